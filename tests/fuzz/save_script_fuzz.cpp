// libFuzzer target: any bytes as savefile.ini and as a --script file. The save must load
// without harm, save clean and load back the same values; the script parser must only hand
// out events it checked.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ini.h"
#include "engine/input.h"
#include "game/state/save_file.h"
#include "platform/headless/memory_storage.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void fuzz_save(const std::string& text) {
    platform::headless::memory_storage files;
    files.write(borvash::save_file_name, text);
    borvash::save_store store(&files);
    borvash::profile first;
    store.load(first);
    check(store.save(first) == borvash::save_status::ok);
    const std::string written = files.read(borvash::save_file_name).value_or("");
    check(borvash::save_damage(engine::ini_file::parse(written), written.size()).empty());

    borvash::save_store again(&files);
    borvash::profile second;
    again.load(second);
    check(again.take_notice().empty());  // what the game wrote is never taken for damaged
    for (const auto& f : borvash::save_table()) {
        const double a = f.field(first), b = f.field(second);
        check(a == b || (std::isnan(a) && std::isnan(b)));
    }
}

void fuzz_script(std::string_view text) {
    const engine::script_result r = engine::parse_script(text);
    if (!r.error.empty()) return;
    for (const auto& e : r.events) {
        check(e.frame >= 0);
        check(std::isfinite(e.event.x) && std::isfinite(e.event.y));
        check(e.event.touch >= 0 && e.event.touch < engine::max_touches);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz_save(text);
    fuzz_script(text);
    return 0;
}
