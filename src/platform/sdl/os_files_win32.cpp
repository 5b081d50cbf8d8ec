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
        // Made here and now: whatever has the name already is never opened.
        f.h = CreateFileW(wtmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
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
    // Asked again at the last moment: what took the name since (a folder, a link) stays.
    if (a != INVALID_FILE_ATTRIBUTES &&
        (a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))) {
        DeleteFileW(wtmp.c_str());
        return false;
    }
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
    HANDLE file = INVALID_HANDLE_VALUE;
    HANDLE folder = nullptr;  // a mutex named after the folder
    ~handle() {
        // Closing drops the lock; a mutex left by a process that ended is free again.
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
        if (folder) {
            ReleaseMutex(folder);
            CloseHandle(folder);
        }
    }
};

folder_lock::folder_lock() = default;
folder_lock::~folder_lock() = default;

namespace {

// One name per folder, however it was written: its full path in lower case, hashed.
std::wstring folder_mutex_name(const std::wstring& folder) {
    std::wstring full(MAX_PATH, L'\0');
    DWORD n =
        GetFullPathNameW(folder.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (n >= full.size()) {
        full.resize(n);
        n = GetFullPathNameW(folder.c_str(), n, full.data(), nullptr);
    }
    full.resize(n);
    while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/'))
        full.pop_back();
    if (!full.empty()) CharLowerBuffW(full.data(), static_cast<DWORD>(full.size()));
    unsigned long long h = 14695981039346656037ull;
    for (const wchar_t c : full)
        h = (h ^ static_cast<unsigned long long>(c)) * 1099511628211ull;
    wchar_t buf[64];
    swprintf(buf, 64, L"borvash-save-folder-%016llx", h);
    return buf;
}

}  // namespace

folder_lock::result folder_lock::take(const fs::path& file) {
    handle_.reset();
    const std::wstring w = wide(file);
    const std::wstring folder =
        wide(file.parent_path().empty() ? fs::path(".") : file.parent_path());
    if (w.empty() || folder.empty()) return result::unavailable;
    const DWORD fa = GetFileAttributesW(folder.c_str());
    if (fa == INVALID_FILE_ATTRIBUTES || !(fa & FILE_ATTRIBUTE_DIRECTORY)) return result::no_folder;
    auto h = std::make_unique<handle>();

    // The folder's mutex, for every session of the machine when allowed, else for this one.
    const std::wstring name = folder_mutex_name(folder);
    h->folder = CreateMutexW(nullptr, FALSE, (L"Global\\" + name).c_str());
    if (!h->folder) h->folder = CreateMutexW(nullptr, FALSE, (L"Local\\" + name).c_str());
    if (h->folder) {
        const DWORD got = WaitForSingleObject(h->folder, 0);
        if (got == WAIT_TIMEOUT) {
            CloseHandle(h->folder);
            h->folder = nullptr;
            return result::taken_by_another;
        }
        if (got != WAIT_OBJECT_0 && got != WAIT_ABANDONED) {
            CloseHandle(h->folder);
            h->folder = nullptr;
        }
    }

    // The lock file, when it is a plain file: no sharing, so while this handle is open nobody
    // else can open it.
    const DWORD a = GetFileAttributesW(w.c_str());
    if (a == INVALID_FILE_ATTRIBUTES ||
        !(a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))) {
        h->file = CreateFileW(w.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h->file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION)
            return result::taken_by_another;
    }
    if (h->file == INVALID_HANDLE_VALUE && !h->folder) return result::unavailable;
    handle_ = std::move(h);
    return result::held;
}

void catch_stop_requests() {
    SetConsoleCtrlHandler(on_console_event, TRUE);
}

bool stop_requested() {
    return InterlockedCompareExchange(&stop_flag, 0, 0) != 0;
}

void request_stop() {
    InterlockedExchange(&stop_flag, 1);
}

}  // namespace platform::os
