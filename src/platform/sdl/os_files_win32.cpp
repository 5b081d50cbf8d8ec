#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "platform/sdl/os_files.h"

namespace platform::os {

namespace {

namespace fs = std::filesystem;

// A console control handler runs on its own thread; it can only touch this flag, the one
// piece of process state the game keeps outside its objects.
volatile LONG stop_flag = 0;

BOOL WINAPI on_console_event(DWORD type) {
    switch (type) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
            InterlockedExchange(&stop_flag, 1);
            return TRUE;
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            // Windows ends the process as soon as this returns: hold it while the frame loop
            // saves and leaves main, which ends the process (and this thread) itself.
            InterlockedExchange(&stop_flag, 1);
            Sleep(4000);
            return TRUE;
        default:
            return FALSE;
    }
}

// Paths reach us as UTF-8 (std::filesystem::path::u8string); Windows wants UTF-16.
std::wstring wide(const fs::path& p) {
    const std::u8string u8 = p.u8string();
    const std::string s(u8.begin(), u8.end());
    if (s.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.data(),
                                      static_cast<int>(s.size()), nullptr, 0);
    if (n <= 0) return {};
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.data(), static_cast<int>(s.size()),
                        w.data(), n);
    return w;
}

struct handle_closer {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~handle_closer() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};

}  // namespace

unsigned long process_id() {
    return static_cast<unsigned long>(GetCurrentProcessId());
}

bool write_durably(const fs::path& tmp, const std::string& content, const fs::path& like) {
    const std::wstring wtmp = wide(tmp);
    if (wtmp.empty()) return false;
    // Windows keeps only the read-only bit; the rest of the access rights follow the folder.
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    const std::wstring wlike = wide(like);
    if (!wlike.empty()) {
        const DWORD a = GetFileAttributesW(wlike.c_str());
        if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY))
            attributes = FILE_ATTRIBUTE_READONLY;
    }
    bool ok = false;
    {
        handle_closer f;
        f.h = CreateFileW(wtmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (f.h == INVALID_HANDLE_VALUE) return false;
        ok = true;
        std::size_t done = 0;
        while (ok && done < content.size()) {
            const std::size_t left = content.size() - done;
            const DWORD chunk = left > 1u << 30 ? 1u << 30 : static_cast<DWORD>(left);
            DWORD written = 0;
            ok = WriteFile(f.h, content.data() + done, chunk, &written, nullptr) && written > 0;
            done += written;
        }
        ok = ok && FlushFileBuffers(f.h);
        if (CloseHandle(f.h) == 0) ok = false;
        f.h = INVALID_HANDLE_VALUE;
    }
    if (ok && attributes != FILE_ATTRIBUTE_NORMAL) SetFileAttributesW(wtmp.c_str(), attributes);
    if (!ok) DeleteFileW(wtmp.c_str());
    return ok;
}

bool replace_file(const fs::path& tmp, const fs::path& target) {
    const std::wstring wtmp = wide(tmp), wtarget = wide(target);
    if (wtmp.empty() || wtarget.empty()) return false;
    // A read-only target refuses to be replaced; the new file carries the bit itself.
    const DWORD a = GetFileAttributesW(wtarget.c_str());
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY))
        SetFileAttributesW(wtarget.c_str(), a & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    if (!MoveFileExW(wtmp.c_str(), wtarget.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        if (a != INVALID_FILE_ATTRIBUTES) SetFileAttributesW(wtarget.c_str(), a);
        DeleteFileW(wtmp.c_str());
        return false;
    }
    return true;
}

bool move_file(const fs::path& from, const fs::path& to) {
    const std::wstring wfrom = wide(from), wto = wide(to);
    if (wfrom.empty() || wto.empty()) return false;
    return MoveFileExW(wfrom.c_str(), wto.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

struct folder_lock::handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~handle() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);  // closing drops the lock
    }
};

folder_lock::folder_lock() = default;
folder_lock::~folder_lock() = default;

folder_lock::result folder_lock::take(const fs::path& file) {
    handle_.reset();
    const std::wstring w = wide(file);
    if (w.empty()) return result::unavailable;
    auto h = std::make_unique<handle>();
    // No sharing: while this handle is open, nobody else can open the file.
    h->h = CreateFileW(w.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h->h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? result::taken_by_another
                                                         : result::unavailable;
    handle_ = std::move(h);
    return result::held;
}

void catch_stop_requests() {
    SetConsoleCtrlHandler(on_console_event, TRUE);
}

bool stop_requested() {
    return InterlockedCompareExchange(&stop_flag, 0, 0) != 0;
}

}  // namespace platform::os
