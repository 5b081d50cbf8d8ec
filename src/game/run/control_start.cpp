// The run controller's start of a run: its on-screen keys, and two frames in, either the
// first-run path (the control choice on phones and tablets, the tutorial) or the power-ups.
#include "engine/numbers.h"
#include "game/run/analog.h"
#include "game/run/control.h"
#include "game/run/firsttut.h"
#include "game/run/touch_keys.h"
#include "game/run/whichcontrol.h"
#include "game/world/powerups.h"

namespace borvash {

void control::lay_touch_keys() {
    lay_run_keys(G());
    G().create<touch_keys>(x, y);
}

void control::open_start_overlay() {
    game& gm = G();
    globals& v = gv();
    if (engine::truthy(v.saved.whichcontrol)) {
        gm.create<powerups>(x, y);
        return;
    }
    // The first run always begins on the arrows; the choice screen may bring the stick back.
    if (engine::truthy(v.saved.gameplay)) {
        lay_arrow_keys(gm);
        v.saved.gameplay = 0;
        gm.remove_all<analog>();
    }
    if (gm.mobile()) {
        gm.create<whichcontrol>(x, y);
    } else {
        v.saved.whichcontrol = 1;
        open_first_tutorial(gm);
    }
}

}  // namespace borvash
