/*
 * Holds the words and pictures of the tutorial as one constant table and picks, field by field,
 * what a phone or the desktop shows. Small constexpr helpers build a page's pair of figures, so a
 * row usually gives just a name and perhaps a frame. tutorial_pages() hands out the table; the
 * three functions after it take one page and fall back to the common field where the desktop one
 * is empty. The table never changes, so references into it stay valid.
 */
#include "game/screens/tutorial.h"

namespace borvash {

namespace {

using F = tutorial_figure;

// A picture of the tutorial's own sets: frame N - 1 shows tutorial picture N.
constexpr std::array<F, 2> phone_set(double frame) {
    // The second figure stays at its defaults, and its empty image means none, so the page shows a
    // single picture.
    return {F{.image = "spr_tutorial_pictures", .frame = frame}, F{}};
}
// The desktop set is a separate image, so each page picks its frame apart from the phone's:
// Powerdash takes frame 1 of both, but Shooting takes frame 4 here and a key image on phones.
constexpr std::array<F, 2> desktop_set(double frame) {
    return {F{.image = "spr_tutorial_pictures_desktop", .frame = frame}, F{}};
}
// Here role stays false, so the name is read as an image and not as a theme role. The frame counts
// from 0.
constexpr std::array<F, 2> one(std::string_view image, double frame = 0) {
    return {F{.image = image, .frame = frame}, F{}};
}
// With role set the name must be a world role, such as stonesprite, and not an image name.
constexpr std::array<F, 2> thing(std::string_view role) {
    return {F{.image = role, .role = true}, F{}};
}
// People hold their gun at the shoulder, 24 above the feet.
constexpr std::array<F, 2> armed(std::string_view role, std::string_view arm) {
    // The arm's other offset, angle and frame keep 0. Designated initialisers must follow the
    // struct's order, so reordering the fields of tutorial_figure can stop this from compiling.
    return {F{.image = role, .role = true, .arm = arm, .arm_dy = -24}, F{}};
}

// The order of the rows is the order of the pages, from 0: Target is 0, Chase-o-meter 6, Electro
// bomb 26. The first seven must stay the centred ones that tutorial_centred_pages counts; Stone at
// 7 opens the world pages. Fields go by position, so an unused one in the middle still needs its
// {}. A row too many does not compile, but a missing one leaves a blank last page without an
// error.
constexpr std::array<tutorial_page, tutorial_page_count> pages = {{
    {"Target",
     {},
     phone_set(2),
     {},  // the desktop shows the common picture: its own set has no page 1
     {},
     "You, as a borvash worm, have#to eat as much as possible,#because after a longe sleep, you "
     "#are hungry... very hungry!",
     {}},
    {"Gameplay (Arrows)",
     "Gameplay",
     phone_set(0),
     desktop_set(0),
     {},
     "The gameplay is pretty easy! You#rotate with the arrow keys and#you accelerate with the A "
     "button.#Thats it!",
     "The gameplay is pretty easy! You#rotate with the 'left'/'right' keys and#you accelerate "
     "with the 'up' button.#Thats it!"},
    {"Gameplay (Analog)",
     "Pause",
     phone_set(3),
     desktop_set(3),
     {},
     "Choose the direction with the#analog stick and accelerate#with the A button.",
     "You can pause the game#by pressing the 'space' button."},
    {"Powerdash",
     {},
     phone_set(1),
     desktop_set(1),
     {},
     "If you press the A button twice in#the air, you make a powerdash.#You can upgrade your "
     "powerdash#for a bigger dashradius.",
     "If you press the 'up' button twice in#the air, you make a powerdash.#You can upgrade your "
     "powerdash#for a bigger dashradius."},
    {"Earthquake",
     {},
     phone_set(1),
     desktop_set(1),
     {},
     "If you press the A button twice in#the ground, you create an earthquake.#The earthquake "
     "destroys all bombs on the field.",
     "If you press the 'up' button twice in#the ground, you create an earthquake.#The "
     "earthquake destroys all bombs on the field."},
    {"Shooting",
     {},
     one("spr_key_shoot", 1),
     desktop_set(4),
     {},
     "This is the shooting button. You can upgrade#the shooting ability, which will improve#the "
     "amount of the bullets you have,#the shooting speed and the impact.",
     "With 'X' you shoot. You can upgrade#the shooting ability, which will improve#the amount of "
     "the bullets you have,#the shooting speed and the impact."},
    {"Chase-o-meter",
     {},
     one("spr_stars", 3),
     {},
     {},
     "It shows how many and what#kind of people and organizations#chase you. (Up to 6 stars)",
     {}},
    {"Stone", {}, thing("stonesprite"), {}, {}, "You can throw the stone by#touching it.", {}},
    {"Bird", {}, thing("bird1sprite"), {}, "Score: +2", "Fly bird, Fly!", {}},
    {"Normal person",
     {},
     thing("person1sprite"),
     {},
     "Score: +5",
     "A simple person who wants#to enjoy the nature.",
     {}},
    {"Farmer",
     {},
     armed("person3sprite", "person3hand"),
     {},
     "Score: +10",
     "A farmer with a shotgun.",
     {}},
    {"Policeman",
     {},
     armed("person2sprite", "person2hand"),
     {},
     "Score: +15",
     "A policeman who has a pistole.",
     {}},
    {"S.S.T man",
     {},
     armed("person4sprite", "person4hand"),
     {},
     "Score: +20",
     "S.S.T means 'Special Secret Team'",
     {}},
    {"Farmer's car",
     {},
     thing("car2sprite"),
     {},
     "Score: +5",
     "A car full of farmers!#Beware, they have shotguns.",
     {}},
    {"Police car",
     {},
     thing("car3sprite"),
     {},
     "Score: +5",
     "A simple police car. Stop! Hands up.#No, just fun, play on.",
     {}},
    {"S.S.T armored vehicle",
     {},
     thing("car4sprite"),
     {},
     "Score: +10",
     "A big and hard to destroy car.#But not for the worm!",
     {}},
    // The barrel sits on the turret ring, raised a little.
    {"Tank",
     {},
     {F{.image = "panzersprite",
        .role = true,
        .arm = "panzerrohr",
        .arm_dx = -4,
        .arm_dy = -12,
        .arm_angle = 20},
      F{}},
     {},
     "Score: +50",
     "A tank which shoots rockets.",
     {}},
    // One with the rocket arm, one with the gun arm.
    {"Roboter",
     {},
     {F{.image = "robotersprite", .role = true, .arm = "roboterrohr", .arm_dy = -12},
      F{.image = "robotersprite",
        .role = true,
        .arm = "roboterrohr",
        .arm_frame = 1,
        .arm_dy = -12}},
     {},
     "Score: +100",
     "A roboter which shoots rockets#or bullets.",
     {}},
    {"Plane",
     {},
     thing("plane1sprite"),
     {},
     "Score: +10",
     "A simple plane who wants to enjoy#the nature... and the worm!",
     {}},
    {"BNN helicopter",
     {},
     thing("helicopter1sprite"),
     {},
     "Score: +10",
     "The BNN helicopter collects#informations for the 'weekly time'.",
     {}},
    {"Military plane",
     {},
     thing("plane2sprite"),
     {},
     "Score: +15",
     "Throws down bombs which will stay#for 10 seconds on/in the ground.",
     {}},
    {"Passenger plane",
     {},
     thing("plane3sprite"),
     {},
     "Score: +35",
     "A passenger plane with hundrets#of people...Hey, it's just a game!",
     {}},
    {"Satellite",
     {},
     thing("satellite"),
     {},
     "Score: +100",
     "A satellite in the deep of the#universe... Me gusta!",
     {}},
    {"Eggs",
     {},
     thing("eggs"),
     {},
     "Health: +10/+15/+20/+25/+30",
     "Mmmmmm, eggs, a lot of proteins!",
     {}},
    {"Mystery box",
     {},
     one("spr_mysterybox_medium"),
     {},
     "Mysterbox +1",
     "Gets spawn under earth at#any time.",
     {}},
    {"Bombs",
     {},
     {F{.image = "bomb", .role = true}, F{.image = "bomb2", .role = true}},
     {},
     "Health: -10",
     "Beware of the bombs, they are#very dangerous!",
     {}},
    {"Electro bomb",
     {},
     thing("bomb3"),
     {},
     "Health: -15 per second",
     "Destroy them before they reach there target.#After they reached there target you "
     "still#can destroy them!",
     {}},
}};

}  // namespace

const std::array<tutorial_page, tutorial_page_count>& tutorial_pages() {
    return pages;
}

std::string_view tutorial_heading(const tutorial_page& p, bool desktop) {
    return desktop && !p.heading_desktop.empty() ? p.heading_desktop : p.heading;
}

std::string_view tutorial_text(const tutorial_page& p, bool desktop) {
    // Each field falls back on its own: on the desktop Powerdash keeps its common heading yet
    // swaps its text, which names the 'up' button instead of the A button.
    return desktop && !p.text_desktop.empty() ? p.text_desktop : p.text;
}

const std::array<tutorial_figure, 2>& tutorial_picture(const tutorial_page& p, bool desktop) {
    // Only the first figure is tested and the pair is taken whole, so a desktop picture must fill
    // slot 0. The result refers into p, which has to outlive it.
    return desktop && !p.picture_desktop[0].image.empty() ? p.picture_desktop : p.picture;
}

}  // namespace borvash
