// The web page's forms of the platform that need no browser: the save folder copied to
// lasting storage after each change, the tab's claim, and the page's services.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/memory_storage.h"
#include "platform/services/page_services.h"
#include "platform/web/page_storage.h"

namespace {

using platform::folder_claim;
using platform::web::page_storage;

// Both callbacks hold a pointer to this object, so a page_folder must stay where it was built and
// never be copied or moved. They read kept and tab when they are called, which lets a test set tab
// after construction. Both fields are declared before files, so they are ready before it is built.
struct page_folder {
    int kept = 0;
    folder_claim tab = folder_claim::held;
    page_storage files{std::make_unique<platform::headless::memory_storage>(), [this] { ++kept; },
                       [this] { return tab; }};
};

TEST(page_storage, every_change_and_only_a_change_is_kept) {
    page_folder p;
    ASSERT_TRUE(p.files.write("savefile.ini", "[Coins]\nallcoins=250\n"));
    EXPECT_EQ(p.kept, 1);
    EXPECT_EQ(p.files.read("savefile.ini"), "[Coins]\nallcoins=250\n");
    (void)p.files.read_checked("savefile.ini", 1000);
    (void)p.files.leftovers("savefile.ini", 1000);
    EXPECT_EQ(p.kept, 1) << "reading changes nothing";
    EXPECT_FALSE(p.files.write("../escape.ini", "x"));
    EXPECT_EQ(p.kept, 1) << "a refused write changes nothing";
    EXPECT_TRUE(p.files.move_aside("missing.ini", ".bad").empty());
    EXPECT_EQ(p.kept, 1) << "nothing moved, nothing to keep";
    // The path returned carries the folder's own prefix, while the calls still take the plain
    // name, as the remove below does.
    EXPECT_EQ(p.files.move_aside("savefile.ini", ".bad"), "memory:savefile.ini.bad");
    EXPECT_EQ(p.kept, 2) << "a damaged file kept aside is kept in lasting storage too";
    EXPECT_TRUE(p.files.remove("savefile.ini.bad"));
    EXPECT_EQ(p.kept, 3);
}

TEST(page_storage, another_tab_holding_the_saves_keeps_this_one_out) {
    struct claim_case {
        folder_claim tab, want;
    };
    // The folder itself (in the page's memory) is always free: the tab decides.
    const std::vector<claim_case> cases = {
        {folder_claim::held, folder_claim::held},
        {folder_claim::in_use, folder_claim::in_use},
        {folder_claim::unavailable, folder_claim::held},  // a browser that cannot tell
    };
    for (const auto& c : cases) {
        page_folder p;
        p.tab = c.tab;
        EXPECT_EQ(p.files.claim(), c.want) << static_cast<int>(c.tab);
    }
}

TEST(page_services, no_phone_store_on_a_page_whatever_the_form) {
    for (auto form : {platform::platform_class::desktop, platform::platform_class::android,
                      platform::platform_class::ios}) {
        // With no links and no callbacks given, the services must still answer each call below.
        auto b = platform::services_impl::make_page_services(form, {}, {});
        platform::services& s = b->api;
        EXPECT_EQ(s.platform, form);
        // Logging in is tried first, so the checks after it show that the request itself changes
        // nothing.
        s.games->login();
        EXPECT_FALSE(s.games->logged_in());
        EXPECT_FALSE(s.games->available());
        s.videos->init("app", "zone");
        EXPECT_FALSE(s.videos->available());
        s.videos->show("zone");
        EXPECT_TRUE(s.videos->poll(60).empty()) << "no reward without a video";
        s.social->request_login("public_profile");
        EXPECT_FALSE(s.social->logged_in());
    }
}

TEST(page_services, links_open_in_a_tab_and_a_shared_picture_is_downloaded) {
    // The callbacks below capture these locals by reference. They are declared before b, so they
    // outlive the services that use them.
    std::vector<std::string> tabs, downloads;
    bool online = true;
    platform::services_impl::page_calls calls;
    calls.open_tab = [&](const std::string& a) {
        tabs.push_back(a);
        return true;
    };
    calls.download = [&](const std::string& path, const std::string& name) {
        downloads.push_back(path + " as " + name);
        return true;
    };
    calls.online = [&] { return online; };
    auto b = platform::services_impl::make_page_services(platform::platform_class::android,
                                                         {"https://borvash.example/"}, calls);
    platform::system_links& links = *b->api.links;
    // This address is not in the list given to make_page_services, so open_tab must not be called
    // for it; the next one is, and gives the single entry in tabs.
    links.open_url("https://elsewhere.example/");
    links.open_url("https://borvash.example/");
    EXPECT_EQ(tabs, std::vector<std::string>{"https://borvash.example/"});
    // The download's name is the last part of the path, highscoresprite.png, and not the title
    // passed beside it.
    links.share_png("/save/highscoresprite.png", "My highscore in Borvash worm");
    // An empty path must not reach the download callback, so downloads keeps one entry.
    links.share_png("", "a picture the storage refused");
    EXPECT_EQ(downloads,
              std::vector<std::string>{"/save/highscoresprite.png as highscoresprite.png"});
    EXPECT_TRUE(links.network_available());
    // Changed after the services were made, so the next answer proves that the callback is asked
    // again and its first result is not kept.
    online = false;
    EXPECT_FALSE(links.network_available()) << "the daily videos ask for the network";
}

}  // namespace
