#include "game/core/button.h"

namespace borvash {

void button::pressed() {
    held_down = true;
    image_index = 1;
}

void button::released() {
    // Only a press that began here counts, so the release of a press that opened a screen
    // cannot fire a button that appeared under the finger.
    if (!held_down) return;
    held_down = false;
    click();
    action();
}

void button::released_anywhere() {
    held_down = false;
    image_index = 0;
}

void button::click() {
    G().snd_play(G().sound("snd_button"));
}

}  // namespace borvash
