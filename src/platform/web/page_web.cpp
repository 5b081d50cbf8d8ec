// The page's side of the browser build: small calls into web/pre.js (Module.borvash).
#include "platform/web/page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>

#include "platform/services/page_services.h"
#include "platform/web/browser_window.h"
#include "platform/web/page_storage.h"

namespace {

// Strings handed back by JavaScript are made with malloc; the caller frees them.
std::string taken(char* s) {
    // Copied before the buffer is freed. A null pointer gives an empty string, and `free` accepts
    // null.
    std::string out = s ? s : "";
    std::free(s);
    return out;
}

}  // namespace

// The bodies are JavaScript: C++ formatting would change what they mean.
// clang-format off
EM_JS(void, borvash_keep_saves, (), { Module.borvash.keepSaves(); });
// The number is decoded by the switch in `tab_claim()` below, so the two must change together.
EM_JS(int, borvash_tab_claim, (), { return Module.borvash.tabClaim(); });
EM_JS(int, borvash_open_tab, (const char* address),
      { return Module.borvash.openTab(UTF8ToString(address)) ? 1 : 0; });
EM_JS(int, borvash_download, (const char* path, const char* name),
      { return Module.borvash.download(UTF8ToString(path), UTF8ToString(name)) ? 1 : 0; });
// Only an explicit `false` counts as offline; a browser that leaves the property undefined is
// taken to be online.
EM_JS(int, borvash_online, (), { return navigator.onLine === false ? 0 : 1; });
EM_JS(void, borvash_set_fullscreen, (int on), { Module.borvash.setFullscreen(!!on); });
EM_JS(int, borvash_fullscreen_left, (), { return Module.borvash.takeFullscreenLeft() ? 1 : 0; });
EM_JS(void, borvash_keep_awake, (), { Module.borvash.keepAwake(); });
// `lengthBytesUTF8` leaves out the terminating zero, hence the + 1: "?dev" needs 5 bytes. The
// buffer belongs to the caller, and `taken()` frees it.
EM_JS(char*, borvash_query, (), {
    var s = location.search || "";
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
});
// A browser without `matchMedia` counts as having a mouse.
EM_JS(int, borvash_coarse_pointer, (), {
    return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0;
});
// A Macintosh agent reporting 5 touch points gives 1, while one reporting 0 gives 0.
EM_JS(int, borvash_apple_device, (), {
    // iPads ask for the desktop site and call themselves a Mac with a touch screen.
    var ua = navigator.userAgent || "";
    return /iPhone|iPad|iPod/.test(ua) || (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1)
               ? 1 : 0;
});
// A square page is not portrait: 600 by 600 gives 0.
EM_JS(int, borvash_portrait, (), { return window.innerHeight > window.innerWidth ? 1 : 0; });
EM_JS(void, borvash_started, (), { Module.borvash.started(); });
EM_JS(void, borvash_hint, (const char* message), { Module.borvash.hint(UTF8ToString(message)); });
EM_JS(void, borvash_tell, (const char* message), { Module.borvash.tell(UTF8ToString(message)); });
EM_JS(void, borvash_count_frames, (int n, const char* where),
      { Module.borvash.countFrames(n, where ? UTF8ToString(where) : ""); });
// clang-format on

namespace platform::web::page {

void keep_saves() {
    borvash_keep_saves();
}

folder_claim tab_claim() {
    // Every number other than 0 and 1 ends as `unavailable`, so an unexpected answer never passes
    // for a held claim.
    switch (borvash_tab_claim()) {
        case 0:
            return folder_claim::held;
        case 1:
            return folder_claim::in_use;
        default:
            return folder_claim::unavailable;
    }
}

bool open_tab(const std::string& address) {
    return borvash_open_tab(address.c_str()) != 0;
}

bool download(const std::string& path, const std::string& file_name) {
    return borvash_download(path.c_str(), file_name.c_str()) != 0;
}

bool online() {
    return borvash_online() != 0;
}

void set_fullscreen(bool on) {
    borvash_set_fullscreen(on ? 1 : 0);
}

bool fullscreen_left() {
    return borvash_fullscreen_left() != 0;
}

void keep_awake() {
    borvash_keep_awake();
}

std::string query() {
    return taken(borvash_query());
}

bool coarse_pointer() {
    return borvash_coarse_pointer() != 0;
}

bool apple_device() {
    return borvash_apple_device() != 0;
}

bool portrait() {
    return borvash_portrait() != 0;
}

void hint(const std::string& message) {
    borvash_hint(message.c_str());
}

void started() {
    borvash_started();
}

void tell(const std::string& message) {
    borvash_tell(message.c_str());
}

void count_frames(int logic_frames, const std::string& where) {
    // An empty `where` crosses as a null pointer, which the JavaScript side turns back into "".
    borvash_count_frames(logic_frames, where.empty() ? nullptr : where.c_str());
}

void run_pictures(void (*picture)()) {
    // A rate of 0 ties the calls to the browser's own animation frames. With EM_FALSE this call
    // returns at once and the caller's locals go away, so whatever `picture` uses must live longer
    // than the calling function.
    emscripten_set_main_loop(picture, 0, EM_FALSE);
}

void stop_pictures() {
    emscripten_cancel_main_loop();
}

namespace {

// The one slot that both browser callbacks read. Registering again replaces the earlier function,
// and null turns saving off.
void (*keeping)() = nullptr;

// The event comes both when the page is hidden and when it is shown again; only hiding saves.
EM_BOOL page_hidden(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (e->hidden && keeping) keeping();
    return EM_FALSE;
}

// Leaving may also hide the page, so `keeping` can run twice for one departure and has to bear
// that.
const char* page_leaving(int, const void*, void*) {
    if (keeping) keeping();
    return nullptr;  // no question to the player
}

}  // namespace

void on_hidden_or_leaving(void (*keep)()) {
    keeping = keep;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, page_hidden);
    emscripten_set_beforeunload_callback(nullptr, page_leaving);
}

std::unique_ptr<backend> make_backend(const backend_options& options) {
    backend_options o = options;
    // The pictures are made again on every visit rather than kept with the saves: the
    // lasting storage holds only what the player would miss.
    if (o.cache_dir.empty()) o.cache_dir = "/atlas-cache";
    // The qualification matters: a plain `make_backend(o)` would find this very function and
    // recurse without end.
    auto b = platform::make_backend(o);
    if (!b) return b;
    // The inner window is moved into the wrapper before `b->win` is assigned, so the assignment
    // replaces an already empty pointer and destroys no window.
    b->win = std::make_unique<browser_window>(
        std::move(b->win), browser_calls{set_fullscreen, keep_awake, fullscreen_left});
    // The same wrapping for the storage: from here on, successful changes made through `b->files`
    // also reach `keep_saves`.
    b->files = std::make_unique<page_storage>(std::move(b->files), keep_saves, tab_claim);
    b->services = services_impl::make_page_services(o.platform, o.web_addresses,
                                                    {open_tab, download, online});
    return b;
}

}  // namespace platform::web::page
