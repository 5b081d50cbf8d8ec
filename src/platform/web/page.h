#pragma once
// What the game asks of the web page around it (web/pre.js and web/index.html answer).
// Defined in page_web.cpp, built into the browser's form only.
#include <memory>
#include <string>

#include "platform/api/storage.h"
#include "platform/backend.h"

namespace platform::web::page {

// The folder the page keeps in the browser's lasting storage (IndexedDB), mounted and read
// before the game starts.
inline constexpr const char* save_folder = "/save";

// Copies the save folder to lasting storage (in the background; changes made meanwhile are
// copied after).
void keep_saves();
// Whether this tab holds the site's save claim (asked of the browser before the game starts).
folder_claim tab_claim();
bool open_tab(const std::string& address);
bool download(const std::string& path, const std::string& file_name);
bool online();
void set_fullscreen(bool on);
// Whether the browser left the full screen the game asked for (once per time).
bool fullscreen_left();
void keep_awake();

std::string query();  // the address's search part
bool coarse_pointer();
bool apple_device();
bool portrait();  // the page is taller than wide

// The game has drawn its first picture: the loading bar goes.
void started();
// A message over the page, for what stops the game (another tab holds the saves).
void tell(const std::string& message);
// A note over the page while the game waits (empty: none).
void hint(const std::string& message);
// Frames run for one picture of the display, for the page's frame counter, and where the game
// stands (empty: unchanged).
void count_frames(int logic_frames, const std::string& where);

// From now on the page calls `picture` once per picture of the display, and the browser has
// control back between two; `stop_pictures` ends that (from inside `picture`).
void run_pictures(void (*picture)());
void stop_pictures();
// `keep` runs as the page is hidden or left: it may never come back (a phone closes it, the
// player closes the tab), so the progress is saved then, not at the next picture.
void on_hidden_or_leaving(void (*keep)());

// The desktop's backend in the page's clothes: the window, the storage and the services above.
std::unique_ptr<backend> make_backend(const backend_options& options);

}  // namespace platform::web::page
