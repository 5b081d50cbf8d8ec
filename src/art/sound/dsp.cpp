/*
 * Adds synthesised tones and filtered noise into float buffers and reshapes finished buffers. A
 * tone is built in stages: a list of phase steps, an oscillator run with an optional low-pass,
 * then the envelope while it is summed in. Noise goes frame by frame through source, filter, grain
 * level and envelope. Both take their envelope from shape_run, which has to be stepped once per
 * frame from the first frame on. Both add to what the buffer already holds and drop what falls
 * outside it, so layers can be stacked.
 */
#include "art/sound/dsp.h"

#include <algorithm>

namespace art::snd {

// Only the coefficients change; z1 and z2 are kept, so add_noise can retune a running filter
// without restarting it. The clamp keeps w0 below pi.
void biquad::set(kind k, double hz, double q) {
    hz = std::clamp(hz, 10.0, 0.45 * rate);
    const double w0 = 2.0 * pi * hz / rate, cw = std::cos(w0), alpha = std::sin(w0) / (2.0 * q);
    double nb0 = 0, nb1 = 0, nb2 = 0;
    switch (k) {
        case lowpass:
            nb0 = (1 - cw) / 2, nb1 = 1 - cw, nb2 = (1 - cw) / 2;
            break;
        case highpass:
            nb0 = (1 + cw) / 2, nb1 = -(1 + cw), nb2 = (1 + cw) / 2;
            break;
        case bandpass:  // 0 dB at the centre
            nb0 = alpha, nb1 = 0, nb2 = -alpha;
            break;
    }
    const double a0 = 1 + alpha;
    b0 = static_cast<float>(nb0 / a0), b1 = static_cast<float>(nb1 / a0);
    b2 = static_cast<float>(nb2 / a0);
    a1 = static_cast<float>(-2 * cw / a0), a2 = static_cast<float>((1 - alpha) / a0);
}

float adsr::level(double t, double held) const {
    if (t < 0) return 0;
    // After `decay` seconds exp(-3), about 5%, of the drop is left: with sustain 0.7 the level is
    // then near 0.715.
    auto on = [this](double u) {
        if (u < attack) return u / attack;
        return sustain + (1 - sustain) * std::exp(-3.0 * (u - attack) / decay);
    };
    if (t < held) return static_cast<float>(on(t));
    const double r = 1.0 - (t - held) / release;
    return r <= 0 ? 0.0f : static_cast<float>(on(held) * r);
}

void adsr::render(buffer& out, int held_frames) const {
    const int n_att = std::max(1, frames(attack)), n_rel = std::max(1, frames(release));
    out.resize(static_cast<std::size_t>(held_frames + n_rel));
    const float k = static_cast<float>(std::exp(-3.0 / (decay * rate)));
    const float s = static_cast<float>(sustain);
    float g = 1, level = 0;
    for (int i = 0; i < held_frames; ++i) {
        if (i < n_att) {
            level = static_cast<float>(i) / n_att;
        } else {
            level = s + (1 - s) * g;
            g *= k;
        }
        out[i] = level;
    }
    // Release starts from the last held level, so a note let go during the attack fades from
    // there; with held_frames 0 the tail is silent.
    for (int i = 0; i < n_rel; ++i)
        out[held_frames + i] = level * (1.0f - static_cast<float>(i) / n_rel);
}

lfo::lfo(double hz, double start_phase) {
    c = std::cos(2 * pi * start_phase), s = std::sin(2 * pi * start_phase);
    kc = std::cos(2 * pi * hz / rate), ks = std::sin(2 * pi * hz / rate);
}

namespace {

// Incremental evaluation of a `shape` (no exp per sample).
struct shape_run {
    int n_att, n_hold, n_total, n_cut, i = 0;
    float level = 1, k;
    explicit shape_run(const shape& s)
        : n_att(std::max(1, frames(s.attack))),
          n_hold(n_att + frames(s.hold)),
          n_total(frames(s.length)),
          n_cut(std::max(1, std::min(frames(0.003), n_total / 2))),
          k(s.tau > 0 ? static_cast<float>(std::exp(-1.0 / (s.tau * rate))) : 1.0f) {}
    // The cut factor is 1 at frame n_total - n_cut and 1 / n_cut at the last frame. Past n_total
    // it would turn negative, so callers stop there.
    float next() {
        float e;
        if (i < n_att) {
            e = static_cast<float>(i) / n_att;
        } else if (i < n_hold) {
            e = 1;
        } else {
            e = level;
            level *= k;
        }
        if (i >= n_total - n_cut) e *= static_cast<float>(n_total - i) / n_cut;
        ++i;
        return e;
    }
};

}  // namespace

void add_tone(buffer& b, double at, const tone& t) {
    shape_run env(t.env);
    const long start = frames(at),
               n = std::min<long>(env.n_total, static_cast<long>(b.size()) - start);
    if (n <= 0) return;
    const double f1 = t.f1 > 0 ? t.f1 : t.f0;
    const int n_sweep = std::max(1, frames(t.sweep > 0 ? t.sweep : t.env.length));
    // Multiplying by k n_sweep times takes f0 to f1, where the pitch then stays.
    const double k = std::pow(f1 / t.f0, 1.0 / n_sweep);
    // Depth as a frequency ratio: 0.3 semitones give about 0.0175, a swing of 1.75%.
    const double vib = std::exp2(t.vibrato_semitones / 12.0) - 1.0;
    std::vector<double> dt(static_cast<std::size_t>(n));
    double f = t.f0 / rate;
    lfo wobble(t.vibrato_hz > 0 ? t.vibrato_hz : 1.0);
    for (long i = 0; i < n; ++i) {
        dt[i] = t.vibrato_hz > 0 ? f * (1.0 + vib * wobble.next()) : f;
        if (i < n_sweep) f *= k;
    }
    buffer v(static_cast<std::size_t>(n), 0.0f);
    run_oscillator(t.w, v.data(), dt.data(), v.size(), 1.0f);
    if (t.lowpass > 0) {
        one_pole lp(t.lowpass);
        for (float& x : v)
            x = lp.lp(x);
    }
    const float amp = static_cast<float>(t.amp);
    for (long i = 0; i < n; ++i) {
        // Stepped even for frames before the buffer, to keep the envelope aligned with v.
        const float e = env.next();
        if (start + i >= 0) b[start + i] += amp * e * v[i];
    }
}

void add_noise(buffer& b, double at, const noise& n, rng& r) {
    shape_run env(n.env);
    const long start = frames(at);
    const double f1 = n.f1 > 0 ? n.f1 : n.f0;
    const bool sweeping = f1 != n.f0;
    // The ratio for 32 frames, because the filter is retuned once in 32 frames and not on each
    // one.
    const double k = std::pow(f1 / n.f0, 32.0 / std::max(1, env.n_total));
    double f = n.f0;
    biquad flt;
    flt.set(n.filter, f, n.q);
    const int grain = n.grain > 0 ? std::max(1, frames(n.grain)) : 0;
    float grain_level = 1, brown = 0;
    int grain_left = 0;
    const float amp = static_cast<float>(n.amp);
    for (int i = 0; i < env.n_total; ++i) {
        const long idx = start + i;
        if (idx >= static_cast<long>(b.size())) break;
        if (sweeping && (i & 31) == 31) {
            f *= k;
            flt.set(n.filter, f, n.q);
        }
        // The counter starts at 0, so frame 0 draws a level. With grain 3 it then reads 2, 1, 0
        // and the next draw comes at frame 3.
        if (grain && grain_left-- == 0) {
            grain_left = grain - 1;
            grain_level = static_cast<float>(0.15 + 0.85 * r.uniform());
        }
        float x = r.white();
        // A leaky sum of the white noise: the 0.996 pulls it back towards 0, so it cannot wander
        // off.
        if (n.source == noise::brown) x = brown = 0.996f * brown + 0.08f * x;
        const float v = flt(x) * grain_level;
        const float e = env.next();
        if (idx >= 0) b[idx] += amp * e * v;
    }
}

void mix(buffer& dst, const buffer& src, long at, float gain, bool wrap) {
    const long n = static_cast<long>(dst.size()), m = static_cast<long>(src.size());
    if (n == 0) return;
    long pos = at, i = 0;
    // With 10 frames, at = -3 becomes 7 when wrapping. Without wrap, the first 3 source frames are
    // skipped instead.
    if (wrap) {
        pos %= n;
        if (pos < 0) pos += n;
    } else if (pos < 0) {
        i = -pos, pos = 0;
    }
    if (pos >= n) return;
    while (i < m) {  // contiguous runs: at most one wrap per lap
        const long run = std::min(m - i, n - pos);
        float* d = dst.data() + pos;
        const float* s = src.data() + i;
        for (long j = 0; j < run; ++j)
            d[j] += gain * s[j];
        i += run, pos += run;
        if (pos == n) {
            if (!wrap) break;
            pos = 0;
        }
    }
}

float peak(const buffer& b) {
    float p = 0;
    for (float v : b)
        p = std::max(p, std::fabs(v));
    return p;
}

void fade_in(buffer& b, double seconds) {
    const int n = std::min<int>(frames(seconds), static_cast<int>(b.size()));
    for (int i = 0; i < n; ++i)
        b[i] *= static_cast<float>(0.5 - 0.5 * std::cos(pi * i / n));
}

void fade_out(buffer& b, double seconds) {
    const int n = std::min<int>(frames(seconds), static_cast<int>(b.size()));
    // On an empty buffer this wraps round, but n is 0 and the loop never uses it.
    const std::size_t last = b.size() - 1;
    for (int j = 0; j < n; ++j)
        b[last - j] *= static_cast<float>(0.5 - 0.5 * std::cos(pi * j / n));
}

// Dividing by drive restores the gain of small values and puts the ceiling at 1 / drive: 0.5 for
// drive 2.
void soft_clip(buffer& b, float drive) {
    for (float& v : b)
        v = fast_tanh(drive * v) / drive;
}

void dc_block(buffer& b, double cutoff_hz) {
    const float r = static_cast<float>(std::exp(-2.0 * pi * cutoff_hz / rate));
    float x1 = 0, y1 = 0;
    for (float& v : b) {
        const float y = v - x1 + r * y1;
        x1 = v, y1 = y, v = y;
    }
}

// Needs loop + fade frames in b and fade no longer than loop. The first frame out is nearly
// b[loop], the natural successor of the last one, b[loop - 1]; by the end of the fade the head has
// taken over.
buffer fold_loop(const buffer& b, int loop, int fade) {
    buffer out(b.begin(), b.begin() + loop);
    for (int i = 0; i < fade; ++i) {
        const double t = (i + 0.5) / fade;
        out[i] =
            static_cast<float>(b[loop + i] * std::cos(t * pi / 2) + b[i] * std::sin(t * pi / 2));
    }
    return out;
}

}  // namespace art::snd
