#pragma once
// The small synthesiser behind every sound of the game: oscillators, noise, envelopes, filters
// and a few buffer tools. Mono float buffers at the platform sample rate, values roughly in
// [-1, 1]; synthesis.cpp normalises and converts them to platform::pcm_sound.
// Internal to src/art/sound: nothing here keeps global state.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/api/audio.h"

namespace art::snd {

inline constexpr int rate = platform::pcm_sound::sample_rate;
inline constexpr double pi = 3.14159265358979323846;

using buffer = std::vector<float>;

inline int frames(double seconds) {
    return static_cast<int>(std::lround(seconds * rate));
}
inline double midi_hz(double note) {
    return 440.0 * std::exp2((note - 69.0) / 12.0);
}
inline double db_gain(double db) {
    return std::pow(10.0, db / 20.0);
}

// xorshift64*: small, fast, deterministic.
class rng {
  public:
    explicit rng(std::uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint64_t next() {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return s_ * 0x2545F4914F6CDD1Dull;
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double a, double b) { return a + (b - a) * uniform(); }
    float white() { return static_cast<float>(uniform() * 2.0 - 1.0); }

  private:
    std::uint64_t s_;
};

// sin(2*pi*phase) for phase in [0, 1), by a folded odd polynomial (error ~4e-6).
inline float sin01(double phase) {
    double x = phase - 0.5;  // [-0.5, 0.5): sin(2pi(x+0.5)) = -sin(2pi x)
    if (x > 0.25) x = 0.5 - x;
    if (x < -0.25) x = -0.5 - x;
    const double y = 2.0 * pi * x, y2 = y * y;
    const double s =
        y * (1.0 + y2 * (-1.0 / 6 + y2 * (1.0 / 120 + y2 * (-1.0 / 5040 + y2 * (1.0 / 362880)))));
    return static_cast<float>(-s);
}
// The same for any phase.
inline float fast_sin(double phase) {
    return sin01(phase - std::floor(phase));
}

// tanh by a Pade approximant (exact enough for saturation, much cheaper than std::tanh).
inline float fast_tanh(float x) {
    if (x > 3) return 1;
    if (x < -3) return -1;
    const float x2 = x * x;
    return x * (27 + x2) / (27 + 9 * x2);
}

// PolyBLEP residual for a unit step at phase 0 (t in [0,1), dt = frequency / rate).
inline double poly_blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

enum class wave { sine, triangle, square, pulse25, saw };

// One sample of a band-limited waveform W at phase in [0,1) advancing by dt per sample.
template <wave W>
inline float wave_at(double phase, double dt) {
    if constexpr (W == wave::sine) {
        return sin01(phase);
    } else if constexpr (W == wave::triangle) {  // naive: harmonics fall at 12 dB/octave
        return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    } else if constexpr (W == wave::saw) {
        return static_cast<float>(2.0 * phase - 1.0 - poly_blep(phase, dt));
    } else {  // square (duty 1/2) or pulse (duty 1/4, its DC removed)
        constexpr double duty = W == wave::square ? 0.5 : 0.25;
        double v = phase < duty ? 1.0 : -1.0;
        v += poly_blep(phase, dt);
        double t2 = phase + (1.0 - duty);
        if (t2 >= 1.0) t2 -= 1.0;
        v -= poly_blep(t2, dt);
        return static_cast<float>(W == wave::square ? v : v + 0.5);
    }
}

// Calls f(std::integral_constant<wave, w>{}): lets inner loops be compiled per waveform.
template <class F>
inline void with_wave(wave w, F&& f) {
    switch (w) {
        case wave::sine:
            return f(std::integral_constant<wave, wave::sine>{});
        case wave::triangle:
            return f(std::integral_constant<wave, wave::triangle>{});
        case wave::square:
            return f(std::integral_constant<wave, wave::square>{});
        case wave::pulse25:
            return f(std::integral_constant<wave, wave::pulse25>{});
        case wave::saw:
            return f(std::integral_constant<wave, wave::saw>{});
    }
}

// Adds level * W into out[i], its frequency (as cycles per sample) given per sample by dt[i].
template <wave W>
void run_oscillator(float* out, const double* dt, std::size_t n, float level) {
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        out[i] += level * wave_at<W>(phase, dt[i]);
        phase += dt[i];
        if (phase >= 1.0) phase -= 1.0;
    }
}
inline void run_oscillator(wave w, float* out, const double* dt, std::size_t n, float level) {
    with_wave(w, [&](auto W) { run_oscillator<W.value>(out, dt, n, level); });
}

// One-pole low-pass (and high-pass as the complement).
struct one_pole {
    float a = 1, y = 0;
    explicit one_pole(double cutoff_hz = 0) {
        if (cutoff_hz > 0) set(cutoff_hz);
    }
    void set(double cutoff_hz) {
        a = static_cast<float>(1.0 - std::exp(-2.0 * pi * cutoff_hz / rate));
    }
    float lp(float x) { return y += a * (x - y); }
    float hp(float x) { return x - lp(x); }
};

// RBJ cookbook biquad, transposed direct form II.
struct biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    enum kind { lowpass, highpass, bandpass };
    void set(kind k, double hz, double q);
    float operator()(float x) {
        const float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// Classic ADSR: linear attack, exponential-ish decay to sustain, linear release after `held`
// seconds. Returns the level at time t (seconds since note-on).
struct adsr {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
    float level(double t, double held) const;
    double length(double held) const { return held + release; }
    // The same curve sampled incrementally (no exp per sample): out gets length(held) frames.
    void render(buffer& out, int held_frames) const;
};

// A sine-like LFO by phasor rotation (two multiplies a sample, no sin calls).
struct lfo {
    double c = 1, s = 0, kc = 1, ks = 0;
    explicit lfo(double hz, double start_phase = 0);
    float next() {
        const double nc = c * kc - s * ks;
        s = s * kc + c * ks;
        c = nc;
        return static_cast<float>(s);
    }
};

// Envelope of the one-shot building blocks: linear attack, a hold at full level, then an
// exponential decay with time constant tau (0: no decay), cut to zero over the last 3 ms.
struct shape {
    double length = 0.2, attack = 0.002, hold = 0, tau = 0.05;
};

// A tone whose frequency glides exponentially from f0 to f1 over `sweep` seconds (0: the whole
// length) with optional vibrato (in semitones) and a one-pole low-pass (0: none).
struct tone {
    wave w = wave::sine;
    double f0 = 440, f1 = 0, sweep = 0;
    shape env;
    double amp = 1;
    double vibrato_hz = 0, vibrato_semitones = 0;
    double lowpass = 0;
};
void add_tone(buffer& b, double at, const tone& t);

// Filtered noise: white, or brown (integrated, a deep rumble); the filter's frequency glides
// exponentially from f0 to f1 over the length. `grain` > 0 chops the noise into grains of that
// many seconds with random levels (crunch, crackle, clatter).
struct noise {
    enum source_kind { white, brown };
    source_kind source = white;
    biquad::kind filter = biquad::lowpass;
    double f0 = 2000, f1 = 0, q = 0.707;
    shape env;
    double amp = 1;
    double grain = 0;
};
void add_noise(buffer& b, double at, const noise& n, rng& r);

// Adds src * gain into dst from frame `at`; with `wrap`, frames past the end wrap to the start
// (building seamless loops).
void mix(buffer& dst, const buffer& src, long at, float gain, bool wrap = false);

float peak(const buffer& b);
void fade_in(buffer& b, double seconds);   // raised cosine, first sample exactly 0
void fade_out(buffer& b, double seconds);  // raised cosine, last sample exactly 0
void soft_clip(buffer& b, float drive);    // tanh saturation, unity gain for small values
void dc_block(buffer& b, double cutoff_hz = 15);
// Folds a rendered buffer of loop + fade frames into a seamless loop of `loop` frames: its tail
// past `loop` is crossfaded (equal power) into the head, so the end joins the start.
buffer fold_loop(const buffer& b, int loop, int fade);

}  // namespace art::snd
