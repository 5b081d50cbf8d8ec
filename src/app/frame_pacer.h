#pragma once
// When logic frames run: 60 a second of game time whatever the display does. A slow frame is
// caught up, so the game's speed never changes; after a stall the clock starts afresh rather
// than racing through the missed frames.

namespace borvash {

class frame_pacer {
  public:
    static constexpr double step = 1.0 / 60.0;
    // Further behind than this (a stall, a debugger, a laptop lid) is not caught up.
    static constexpr double stall = 0.25;

    explicit frame_pacer(double now) : next_(now) {}

    // The clock starts afresh (back from the background).
    void restart(double now) { next_ = now; }
    // A pause of our own (pictures made again after a resize) is not caught up.
    void not_before(double now) {
        if (next_ < now) next_ = now;
    }
    // A loop that sleeps between frames: one frame has run; when the next is due.
    double after_frame(double now);
    // A loop the display drives (a browser calls once per picture): how many logic frames
    // are due at `now`, at most `most`. A frame up to half a step early counts as due, so
    // a display at 60 Hz whose call times wobble still gets exactly one frame each time.
    int due(double now, int most);

    double next() const { return next_; }

  private:
    double next_;
};

}  // namespace borvash
