#pragma once
// The rows of the shop's pages. Every row is a line of the catalogue plus the behaviour of its
// kind; it removes itself as soon as its category or page is no longer shown.
#include <string>
#include <string_view>

#include "game/shop/catalogue.h"
#include "game/ui/button.h"
#include "game/ui/screen.h"

namespace borvash::shop {

// Rows are buttons of the kit, so the keys and a pad reach them; the shop owns them.
class shop_row : public ui::button {
  public:
    void step() override;
    void draw() override;

    const article* art = nullptr;
    double currentpage = 0;
    std::string cost_text;  // `cost` as drawn: the price, or the text in its place
    bool cost_coin = true;  // the coin icon after the price

    // The frame of the row's own image (equipped, switched on, the level reached).
    virtual int row_frame() const { return 0; }
    // Per frame, before drawing: the row's frame and its button's label.
    virtual void update() {}
    // The buy button's frame: 0 normal, 1 held down.
    double index() const { return looks_pressed() ? 1 : 0; }
    // Frames left of the refusal's look: a sale the coins did not reach shakes the price red.
    int refused = 0;
    static constexpr int refused_frames = 24;

  protected:
    void draw_focus();
    void draw_icon(double ix, double iy);
    // The sale rule of every coin-priced row: sold only when the coins reach the price. Refused,
    // nothing changes, but the player sees and hears that it was (`refused`, a dull sound).
    bool sell(double cost);
};

class upgrade_row : public shop_row {
  public:
    void update() override;
    void action() override;
    int row_frame() const override;
    double& level() const;
};

// A skin or a theme: bought once, then worn (`design` or `theme`) by a press on it.
class wear_row : public shop_row {
  public:
    void update() override;
    void action() override;
    int row_frame() const override;
    double& worn() const;
};

class gadget_row : public shop_row {
  public:
    void update() override;
    void action() override;
    int row_frame() const override;
};
// Switches a bought gadget; More blood and Confetti never burn together.
void toggle_gadget(globals& g, int gadget_index);

class minigame_row : public shop_row {
  public:
    void update() override;
    void action() override;
};

class mission_row : public shop_row {
  public:
    void update() override;
    void action() override;
    bool claimable() const;
};

class filler_row : public shop_row {
  public:
    void draw() override;
};

// The desktop's stand-in for a page that needs a phone service.
class onlyavaibleinmobile : public actor {
  public:
    void create() override;
    void step() override;
    void draw() override;
    int currentmain = 0, currentpage = 0;
};

// A skin's head or body picture ("head" or "body"), also for the Mixworm.
int skin_image(game& g, int skin, std::string_view part);

// Makes the row of a catalogue line on the shop `owner`, whose panel is centred on (cx, cy).
shop_row& make_row(ui::screen& owner, const article& a, double cx, double cy);

}  // namespace borvash::shop
