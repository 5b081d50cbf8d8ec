#include <gtest/gtest.h>

#include "platform/services/desktop_services.h"
#include "platform/services/service_bundle.h"

namespace {

using namespace platform::services_impl;

TEST(simulated_phone, logs_every_call_and_logs_in_at_once) {
    auto b = make_services(platform::platform_class::android, true);
    platform::services& s = b->api;
    ASSERT_EQ(s.log, &b->log);
    EXPECT_FALSE(s.games->logged_in());
    s.games->login();
    EXPECT_TRUE(s.games->logged_in());
    EXPECT_TRUE(s.games->available());
    s.games->post_achievement("first_worm", 100);
    s.games->post_score("distance", 1234567);
    s.games->post_score("speed", 2.5);
    s.links->open_url("https://example.org/game");
    s.links->share_png("/tmp/shot.png", "look");
    s.stats->event("shop", "buy");
    const std::vector<std::string> want = {
        "login",
        "post_achievement first_worm 100",
        "post_score distance 1234567",
        "post_score speed 2.5",
        "open_url https://example.org/game",
        "share_png /tmp/shot.png",
        "event shop buy",
    };
    EXPECT_EQ(b->log, want);
    EXPECT_TRUE(s.links->network_available());
    b->set_network_available(false);
    EXPECT_FALSE(s.links->network_available());
    EXPECT_FALSE(s.videos->available()) << "no network, no videos";
}

TEST(simulated_phone, a_reward_arrives_after_the_video_has_played) {
    auto b = make_services(platform::platform_class::ios, true);
    platform::reward_video& v = *b->api.videos;
    EXPECT_TRUE(v.poll(10).empty()) << "nothing shown, nothing paid";
    ASSERT_TRUE(v.available());
    v.show("box");
    EXPECT_FALSE(v.available()) << "one video at a time";
    std::vector<platform::reward_report> got;
    int frames = 0;
    while (got.empty() && frames < 1000) {
        got = v.poll(1.0 / 60);
        ++frames;
    }
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NEAR(frames / 60.0, 1.5, 1.5 / 60 + 1e-9);
    EXPECT_EQ(got[0].type, "reward");
    EXPECT_EQ(got[0].currency, "mysterybox");
    EXPECT_DOUBLE_EQ(got[0].amount, 1);
    EXPECT_TRUE(v.poll(5).empty()) << "paid once";
    EXPECT_TRUE(v.available());
}

TEST(desktop_services, nothing_to_log_into_and_no_videos) {
    auto b = make_services(platform::platform_class::desktop, false);
    platform::services& s = b->api;
    s.games->login();
    EXPECT_FALSE(s.games->logged_in());
    EXPECT_FALSE(s.games->available());
    EXPECT_FALSE(s.videos->available());
    s.videos->show("box");
    EXPECT_TRUE(s.videos->poll(10).empty());
    EXPECT_FALSE(s.social->logged_in());
    EXPECT_TRUE(s.links->network_available());
}

TEST(desktop_links, open_only_the_games_own_web_addresses) {
    std::vector<std::string> opened;
    call_log log;
    desktop_links links({"https://borvash.example/", "http://borvash.example/help"}, &log,
                        [&](const std::string& a) {
                            opened.push_back(a);
                            return true;
                        });
    const char* refused[] = {
        "https://evil.example/",      "file:///etc/passwd",
        "javascript:alert(1)",        "https://borvash.example/ && rm -rf ~",
        "https://borvash.example/\"", "",
    };
    for (const char* a : refused)
        links.open_url(a);
    EXPECT_TRUE(opened.empty());
    links.open_url("https://borvash.example/");
    links.open_url("http://borvash.example/help");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://borvash.example/",
                                                "http://borvash.example/help"}));
    EXPECT_EQ(log.back(), "open_url http://borvash.example/help");
}

TEST(is_web_address, accepts_plain_http_addresses_only) {
    struct row {
        const char* address;
        bool ok;
    };
    const row rows[] = {
        {"https://a.example/x?y=1", true},
        {"http://a.example", true},
        {"https:///nohost", false},
        {"ftp://a.example", false},
        {"https://a b", false},
        {"https://a.example/\x01", false},
        {"https://a.example/'x'", false},
        {"HTTPS://a.example", false},
    };
    for (const row& r : rows)
        EXPECT_EQ(is_web_address(r.address), r.ok) << r.address;
}

TEST(number_text, integers_without_a_fraction) {
    EXPECT_EQ(number_text(100), "100");
    EXPECT_EQ(number_text(-3), "-3");
    EXPECT_EQ(number_text(2.25), "2.25");
    EXPECT_EQ(number_text(1e20), "1e+20");
}

}  // namespace
