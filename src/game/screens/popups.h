#pragma once
// The menu's pop-ups and social plumbing: the info pop-up once per save file, the promotion
// panel after a run, the floating "mobile only" note, the highscore picture and its sharing,
// and the social network's login.
#include <string>

#include "game/core/actor.h"
#include "game/screens/menu.h"
#include "game/ui/button.h"
#include "game/ui/screen.h"

namespace borvash {

// Hands a configured store or social address to the platform; an empty one opens nothing and
// the floating note says so.
void open_address(game& g, const std::string& address);
inline constexpr const char* page_not_set_up = "This page is not set up yet.";

// --- info pop-up
// Shows the info pop-up if this save file has not seen it (never on iOS).
void infoshow(game& g);
// Closes the info pop-up and its buttons.
void infodestroy(game& g);
bool info_shown(game& g);

class info : public ui::screen {
  public:
    void create() override;
    void step() override;
    void draw() override;
    // What its two buttons do.
    void download();
    void no();
};

// --- promotion panel
// The panel is a button of the kit itself (a tap on it clicks and acts as its button does),
// though on no screen: the keys reach its button `ownaddclose` on the main page instead.
class ownad : public ui::button {
  public:
    double which = 0;  // the kind shown, 0..7
    void create() override;
    void draw() override;
    void destroyed() override;
    engine::handle button = 0;  // `ownaddclose`, on the main page
    // The kind's action (after the click).
    void act();
    std::string button_text() const;

  protected:
    void action() override { act(); }
    double face_frame() const override { return 0; }
};
// Draws the kind of a new promotion panel from the state of the save and the platform.
int draw_promotion_kind(game& g);
// Creates the panel on the main page.
void open_promotion(game& g);

// --- floating note
class onlyavaibleonmobile_mouse : public menu_resident {
  public:
    std::string text = "Only avaible in mobile version!";
    double alpha = 1;
    void create() override;
    void begin_step() override;
    void step() override;
    void timer(int n) override;
    void draw() override;
    // Stands over this point instead of following the pointer (a press by keys or a pad).
    void anchor_at(double ax, double ay);

  private:
    bool fading_ = false;
    bool anchored_ = false;
    double anchor_x_ = 0, anchor_y_ = 0;
};
// Shows the note unless one is shown: at the pointer when the pointer pressed, else over the
// focused button, so a player on keys sees it where they look.
void show_mobile_note(game& g, const std::string& text = "Only avaible in mobile version!");

// --- sharing
// Paints the highscore picture, writes it to "highscoresprite.png" and hands it to the
// system's share dialog; on the desktop the player is told where the file lies. Returns the
// file's path (empty when it could not be written).
std::string share_image_ext(game& g);
inline constexpr const char* share_file_name = "highscoresprite.png";

// --- social network login
class facebook_init : public menu_resident {
  public:
    void create() override;
    void timer(int n) override;
    void draw() override {}
    std::string permissions = "public_profile,user_friends";
};

}  // namespace borvash
