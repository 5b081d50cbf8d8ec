/*
 * Both kinds of loop advance one due time by whole steps; a lag beyond `stall` restarts it from
 * now.
 */
#include "app/frame_pacer.h"

namespace borvash {

double frame_pacer::after_frame(double now) {
    next_ += step;
    if (now > next_ + stall) next_ = now;
    return next_;
}

int frame_pacer::due(double now, int most) {
    if (now > next_ + stall) next_ = now;
    int n = 0;
    while (n < most && next_ <= now + step / 2) {
        next_ += step;
        ++n;
    }
    return n;
}

}  // namespace borvash
