// The sound effects. Every recipe is a sum of tones (oscillator + pitch glide + envelope) and
// noise bursts (white or brown noise through a gliding filter); levels here are relative, the
// final loudness is set in synthesis.cpp. Times in seconds, frequencies in Hz.
#include <algorithm>
#include <cmath>

#include "art/sound/recipes.h"

namespace art::snd {
namespace {

using bq = biquad;

// Length is rounded to the nearest frame and every sample starts at zero, which the recipes rely
// on because add_tone, add_noise and mix add to what is already there.
buffer make(double seconds) {
    return buffer(static_cast<std::size_t>(frames(seconds)), 0.0f);
}

// Multiplies b by a smooth random level between lo and 1 that changes `hz` times a second.
void wobble(buffer& b, double hz, float lo, rng& r) {
    // Frames per random segment: the 7 Hz used by earthquake gives segments of about 0.143 s. The
    // lower bound of 1 keeps the division by step below defined when hz is far above the sample
    // rate.
    const int step = std::max(1, frames(1.0 / hz));
    float from = 1, to = static_cast<float>(r.range(lo, 1));
    int k = 0;
    for (float& v : b) {
        if (k == step) k = 0;
        // This also runs for the very first sample, so the curve begins at the level drawn above
        // and two draws are spent before any output. Later segments start from the previous
        // target, which keeps the level continuous.
        if (k == 0) from = to, to = static_cast<float>(r.range(lo, 1));
        // Smoothstep: s has zero slope at both ends of a segment, so neighbouring segments join
        // without a kink. A quarter of the way in, s = 0.0625 * 2.5 = 0.156; halfway it is 0.5.
        const float t = static_cast<float>(k++) / step, s = t * t * (3 - 2 * t);
        v *= from + (to - from) * s;
    }
}

// A struck metal bar: inharmonic partials, the higher ones dying first.
void add_metal(buffer& b, double at, double hz, double amp, double tau, rng& r) {
    static constexpr double ratio[] = {1.0, 2.76, 5.40, 8.93};
    static constexpr double level[] = {1.0, 0.6, 0.35, 0.2};
    for (int p = 0; p < 4; ++p) {
        // Each partial gets its own decay time. The fixed factor falls from 1.0 for the lowest to
        // 0.46 for the highest, and the random factor of 0.8 to 1.0 keeps two hits from ringing
        // identically.
        const double t = tau * (1.0 - 0.18 * p) * r.range(0.8, 1.0);
        // The env braces fill shape by position: length, attack, hold, tau. A length of six time
        // constants lets the ring fall to about e^-6 = 0.0025 before the final cut, so the cut is
        // not heard.
        add_tone(b, at, {.f0 = hz * ratio[p], .env = {6 * t, 0.0005, 0, t}, .amp = amp * level[p]});
    }
    // The contact click: 10 ms of bright noise with a 2 ms decay, over long before the partials
    // have faded.
    add_noise(
        b, at,
        {.filter = bq::highpass, .f0 = 3000, .env = {0.01, 0.0003, 0, 0.002}, .amp = amp * 0.6}, r);
}

// A drawbar-organ note (fundamental, octave, twelfth, double octave) with a slow wobble.
void add_organ(buffer& b, double at, double midi, double droop, const shape& env, double amp) {
    static constexpr double mult[] = {1, 2, 3, 4};
    static constexpr double level[] = {1, 0.55, 0.35, 0.2};
    // droop scales the end frequency of all four partials alike, so they stay whole multiples of
    // the fundamental while the note bends. As sweep is left at 0, the bend takes the whole length
    // of env.
    const double f = midi_hz(midi);
    for (int p = 0; p < 4; ++p)
        add_tone(b, at,
                 {.f0 = f * mult[p],
                  .f1 = f * mult[p] * droop,
                  .env = env,
                  .amp = amp * level[p],
                  .vibrato_hz = 6,
                  .vibrato_semitones = 0.3});
}

// ---- the run ----

buffer dig(rng& r) {
    const double len = 1.5, fade = 0.25;  // a 1.5 s loop; the 0.25 s tail folds into the head
    buffer b = make(len + fade);
    // With tau 0 and a hold over the full length, the level stays flat after the 1 ms attack. The
    // loop needs this: the tail that is folded into the head must be as loud as the head.
    const shape all{len + fade + 0.01, 0.001, len + fade, 0};  // the 3 ms cut falls past the end
    add_noise(b, 0, {.source = noise::brown, .f0 = 170, .env = all, .amp = 1.4}, r);
    // The scraping layers get a buffer of their own so that the stroke rhythm below shapes them
    // alone and leaves the brown rumble in b steady.
    buffer scrape = make(len + fade);
    add_noise(scrape, 0,
              {.filter = bq::bandpass, .f0 = 380, .q = 1.3, .env = all, .amp = 0.9, .grain = 0.009},
              r);
    add_noise(scrape, 0,
              {.filter = bq::bandpass, .f0 = 1500, .q = 2, .env = all, .amp = 0.25, .grain = 0.004},
              r);
    // Scraping strokes: sin^2 at 3 Hz gives 6 strokes a second, 9 per loop, so the rhythm
    // itself repeats with the loop.
    for (std::size_t i = 0; i < scrape.size(); ++i) {
        // The sine makes 4.5 turns in 1.5 s and so ends half a turn off, but squaring removes the
        // sign and the stroke pattern still meets itself at the seam. The gain moves between 0.45
        // and 1.0. A new loop length or stroke rate must keep a whole number of strokes.
        const double ph = 3.0 * static_cast<double>(i) / rate;
        b[i] += scrape[i] * (0.45f + 0.55f * fast_sin(ph) * fast_sin(ph));
    }
    // Folding comes before the clods are added. Otherwise clods near either end would be caught in
    // the crossfade, and those in the tail would be heard a second time at the start.
    buffer loop = fold_loop(b, frames(len), frames(fade));
    // Clods of earth knocking on the head: placed with wrap-around so the loop stays seamless.
    for (int k = 0; k < 7; ++k) {
        buffer clod = make(0.12);
        add_tone(clod, 0,
                 {.f0 = r.range(80, 140),
                  .f1 = 50,
                  .sweep = 0.05,
                  .env = {0.12, 0.002, 0, 0.03},
                  .amp = 0.5});
        add_noise(clod, 0,
                  {.filter = bq::bandpass,
                   .f0 = r.range(500, 900),
                   .q = 2,
                   .env = {0.05, 0.001, 0, 0.012},
                   .amp = 0.6},
                  r);
        // Each clod has its own slot of 1.5 / 7 = 0.214 s and lands between 10% and 90% of it, so
        // two starts are at least 0.043 s apart. The latest start is 1.5 * 6.9 / 7 = 1.479 s; that
        // clod runs 0.12 s, so about 0.1 s of it wraps to the start of the loop.
        mix(loop, clod, frames(len * (k + r.range(0.1, 0.9)) / 7), 1.0f, true);
    }
    return loop;
}

// The layers share one generator, and each draw advances it. Adding, removing or reordering a
// random layer therefore changes every random value taken after it in the recipe, even where its
// parameters are untouched.
buffer breakout(rng& r) {
    buffer b = make(0.9);
    add_tone(b, 0,
             {.f0 = 110, .f1 = 38, .sweep = 0.25, .env = {0.6, 0.002, 0.02, 0.15}, .amp = 1.0});
    add_noise(b, 0,
              {.f0 = 3000,
               .f1 = 250,
               .q = 0.8,
               .env = {0.8, 0.004, 0.03, 0.2},
               .amp = 0.9,
               .grain = 0.006},
              r);
    add_noise(b, 0, {.source = noise::brown, .f0 = 300, .env = {0.9, 0.01, 0.05, 0.3}, .amp = 1.3},
              r);
    for (int k = 0; k < 16; ++k) {  // debris falling back, thinning out
        // The power of 1.6 crowds the debris towards the start: a middle draw of 0.5 gives t =
        // 0.06 + 0.7 * 0.33 = 0.29 instead of 0.41. t stays below 0.76, so each 0.03 s piece ends
        // inside the 0.9 s buffer and the factor 1 - t in the amplitude stays positive.
        const double t = 0.06 + 0.7 * std::pow(r.uniform(), 1.6);
        add_noise(b, t,
                  {.filter = bq::bandpass,
                   .f0 = r.range(700, 2500),
                   .q = 3,
                   .env = {0.03, 0.0005, 0, 0.008},
                   .amp = 1.2 * (1.0 - t)},
                  r);
    }
    // Saturation comes last so that the thump, the noise and the debris are squeezed together.
    // Their amplitudes add up to well over 1, and clipping each layer alone would not bound the
    // sum.
    soft_clip(b, 1.5f);
    return b;
}

buffer eat(rng& r) {
    buffer b = make(0.28);
    add_tone(b, 0, {.f0 = 170, .f1 = 70, .sweep = 0.08, .env = {0.15, 0.001, 0, 0.04}, .amp = 0.9});
    add_noise(b, 0,
              {.filter = bq::bandpass,
               .f0 = 1400,
               .f1 = 700,
               .q = 1.0,
               .env = {0.2, 0.003, 0.02, 0.06},
               .amp = 1.1,
               .grain = 0.004},
              r);
    // A second, softer and slightly lower crunch 90 ms after the first turns one bite into a chew.
    // It ends at 0.25 s, inside the 0.28 s buffer.
    add_noise(b, 0.09,
              {.filter = bq::bandpass,
               .f0 = 1100,
               .f1 = 600,
               .q = 1.2,
               .env = {0.16, 0.002, 0, 0.045},
               .amp = 0.8,
               .grain = 0.005},
              r);
    add_noise(b, 0,
              {.source = noise::brown, .f0 = 500, .env = {0.2, 0.005, 0.02, 0.06}, .amp = 1.0}, r);
    return b;
}

buffer squish(rng& r) {
    buffer b = make(0.32);
    // The high q leaves a narrow band of noise that is heard almost as a pitch, so its slide from
    // 1800 down to 250 Hz gives the wet character. The tone below slides down with it under a
    // fast, wide vibrato.
    add_noise(b, 0,
              {.filter = bq::bandpass,
               .f0 = 1800,
               .f1 = 250,
               .q = 6,
               .env = {0.3, 0.005, 0.03, 0.09},
               .amp = 2.2},
              r);
    add_tone(b, 0,
             {.f0 = 420,
              .f1 = 110,
              .sweep = 0.2,
              .env = {0.25, 0.003, 0, 0.07},
              .amp = 0.6,
              .vibrato_hz = 18,
              .vibrato_semitones = 1.5});
    add_noise(b, 0,
              {.source = noise::brown, .f0 = 400, .env = {0.2, 0.002, 0.02, 0.05}, .amp = 0.9}, r);
    return b;
}

// The generator is unnamed because nothing here is random; the parameter remains so that the
// function fits the recipe table like the others.
buffer pickup(rng&) {
    buffer b = make(0.34);
    const double notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // The first three notes last 90 ms but start 50 ms apart, so each overlaps the next. The
        // last one rings longer and ends at 0.15 + 0.19 = 0.34 s, exactly the buffer length;
        // changing either number means changing make as well.
        const shape env{last ? 0.19 : 0.09, 0.002, 0, last ? 0.07 : 0.04};
        add_tone(
            b, 0.05 * i,
            {.w = wave::square, .f0 = midi_hz(notes[i]), .env = env, .amp = 0.3, .lowpass = 4000});
        // A sine an octave above the filtered square restores some brightness that its 4000 Hz
        // low-pass takes away.
        add_tone(b, 0.05 * i, {.f0 = midi_hz(notes[i] + 12), .env = env, .amp = 0.35});
    }
    return b;
}

buffer balloon_pop(rng& r) {
    buffer b = make(0.15);
    // Three layers with different decay times form the pop: broad noise at 18 ms, a sharper band
    // at 6 ms and a short falling tone at 12 ms that gives it a body.
    add_noise(b, 0,
              {.filter = bq::highpass, .f0 = 900, .env = {0.15, 0.0005, 0, 0.018}, .amp = 1.0}, r);
    add_noise(
        b, 0,
        {.filter = bq::bandpass, .f0 = 2500, .q = 1, .env = {0.05, 0.0003, 0, 0.006}, .amp = 1.2},
        r);
    add_tone(b, 0,
             {.f0 = 700, .f1 = 300, .sweep = 0.03, .env = {0.06, 0.001, 0, 0.012}, .amp = 0.4});
    return b;
}

buffer explosion(rng& r) {
    buffer b = make(1.35);
    // A 15 ms burst marks the blast itself; the slower layers below then take over, each with a
    // longer decay than this one.
    add_noise(b, 0, {.f0 = 6000, .env = {0.08, 0.001, 0, 0.015}, .amp = 1.0}, r);
    add_tone(b, 0, {.f0 = 95, .f1 = 32, .sweep = 0.5, .env = {1.2, 0.003, 0.05, 0.3}, .amp = 1.0});
    add_noise(b, 0,
              {.f0 = 2500,
               .f1 = 150,
               .q = 0.9,
               .env = {1.35, 0.004, 0.06, 0.28},
               .amp = 1.4,
               .grain = 0.01},
              r);
    // The slowest layer carries the tail. At 1.35 s it has decayed for 1.23 s with tau 0.45,
    // leaving about 0.065 of its level, and the envelope's closing 3 ms brings that to zero
    // without a click.
    add_noise(b, 0, {.source = noise::brown, .f0 = 220, .env = {1.35, 0.02, 0.1, 0.45}, .amp = 2.2},
              r);
    soft_clip(b, 2.0f);
    return b;
}

buffer parts(rng& r) {
    buffer b = make(0.9);
    double t = 0;
    for (int i = 0; t < 0.72; ++i) {  // a bouncing, settling clatter
        add_metal(b, t, r.range(700, 2200), 0.8 * std::pow(0.85, i) * r.range(0.6, 1.0),
                  r.range(0.05, 0.1), r);
        // The shrinking gaps alone add up to at most 0.13 / (1 - 0.8) = 0.65 s, short of the 0.72
        // s limit. The random part, at least 0.01 s per hit, is what makes the loop end; without
        // it the loop would run forever.
        t += 0.13 * std::pow(0.8, i) + r.range(0.01, 0.04);
    }
    return b;
}

buffer rocket_launch(rng& r) {
    buffer b = make(1.1);
    add_noise(b, 0, {.f0 = 4000, .env = {0.1, 0.001, 0, 0.02}, .amp = 0.8}, r);
    // The main whoosh swells over 0.15 s while its band climbs from 500 to 3500 Hz, in contrast to
    // the 1 ms attack of the ignition burst above.
    add_noise(b, 0,
              {.filter = bq::bandpass,
               .f0 = 500,
               .f1 = 3500,
               .q = 1.2,
               .env = {1.1, 0.15, 0.15, 0.3},
               .amp = 1.8},
              r);
    add_noise(
        b, 0,
        {.filter = bq::highpass, .f0 = 3000, .f1 = 6000, .env = {1.0, 0.1, 0.2, 0.25}, .amp = 0.3},
        r);
    add_noise(b, 0, {.source = noise::brown, .f0 = 250, .env = {1.1, 0.02, 0.2, 0.35}, .amp = 1.6},
              r);
    add_tone(b, 0,
             {.w = wave::saw,
              .f0 = 90,
              .f1 = 260,
              .env = {1.0, 0.1, 0.2, 0.3},
              .amp = 0.2,
              .lowpass = 600});
    return b;
}

buffer egg_splash(rng& r) {
    buffer b = make(0.4);
    // Start times and levels are parallel arrays. The first 12 ms crack ends just as the second
    // begins, and the splash layers start at 20 ms, between the second and third cracks.
    const double crack_at[] = {0, 0.012, 0.027}, crack_amp[] = {0.8, 0.6, 0.5};
    for (int i = 0; i < 3; ++i)
        add_noise(b, crack_at[i],
                  {.filter = bq::highpass,
                   .f0 = 2500,
                   .env = {0.012, 0.0003, 0, 0.003},
                   .amp = crack_amp[i]},
                  r);
    add_noise(b, 0.02,
              {.filter = bq::bandpass,
               .f0 = 2200,
               .f1 = 350,
               .q = 2,
               .env = {0.32, 0.004, 0.01, 0.08},
               .amp = 1.8,
               .grain = 0.006},
              r);
    add_tone(b, 0.02,
             {.f0 = 300,
              .f1 = 90,
              .sweep = 0.15,
              .env = {0.25, 0.004, 0, 0.06},
              .amp = 0.45,
              .vibrato_hz = 25,
              .vibrato_semitones = 2});
    add_noise(b, 0.02,
              {.source = noise::brown, .f0 = 600, .env = {0.3, 0.003, 0.01, 0.06}, .amp = 0.8}, r);
    return b;
}

buffer flap(rng& r) {
    buffer b = make(0.2);
    // All three layers use this one envelope, so they rise and fall as a single puff of air. The
    // 40 ms attack is what makes it a push rather than a hit.
    const shape swell{0.2, 0.04, 0, 0.045};
    add_noise(b, 0, {.f0 = 1400, .f1 = 500, .env = swell, .amp = 0.9}, r);
    add_noise(b, 0, {.filter = bq::bandpass, .f0 = 350, .q = 1.5, .env = swell, .amp = 1.2}, r);
    add_noise(b, 0, {.source = noise::brown, .f0 = 200, .env = swell, .amp = 1.2}, r);
    return b;
}

buffer bullet(rng& r) {
    buffer b = make(0.13);
    add_tone(b, 0,
             {.w = wave::square,
              .f0 = 1300,
              .f1 = 250,
              .sweep = 0.1,
              .env = {0.13, 0.002, 0, 0.04},
              .amp = 0.5,
              .lowpass = 3500});
    // The sine starts exactly an octave below the square (650 against 1300 Hz) and follows it down
    // over the same 0.1 s, adding weight under the filtered edge.
    add_tone(b, 0,
             {.f0 = 650, .f1 = 140, .sweep = 0.1, .env = {0.13, 0.002, 0, 0.045}, .amp = 0.6});
    add_noise(
        b, 0,
        {.filter = bq::bandpass, .f0 = 3000, .q = 1, .env = {0.03, 0.001, 0, 0.008}, .amp = 0.5},
        r);
    return b;
}

buffer shield(rng& r) {
    buffer b = make(0.45);
    const shape env{0.45, 0.005, 0.05, 0.14};
    // The two saws keep a ratio of 3 to 2, a fifth, through the whole glide: 180 and 270 Hz at the
    // start, 240 and 360 at the end. Their vibratos run at 35 and 31 Hz, too fast to follow as
    // pitch, and drift against each other about four times a second.
    add_tone(b, 0,
             {.w = wave::saw,
              .f0 = 180,
              .f1 = 240,
              .env = env,
              .amp = 0.5,
              .vibrato_hz = 35,
              .vibrato_semitones = 3,
              .lowpass = 2500});
    add_tone(b, 0,
             {.w = wave::saw,
              .f0 = 270,
              .f1 = 360,
              .env = env,
              .amp = 0.25,
              .vibrato_hz = 31,
              .vibrato_semitones = 3,
              .lowpass = 2500});
    add_tone(b, 0,
             {.f0 = 600,
              .f1 = 1900,
              .sweep = 0.3,
              .env = {0.45, 0.01, 0.05, 0.15},
              .amp = 0.4,
              .vibrato_hz = 11,
              .vibrato_semitones = 0.5});
    add_noise(b, 0,
              {.filter = bq::bandpass,
               .f0 = 2500,
               .q = 1.5,
               .env = {0.4, 0.002, 0.03, 0.12},
               .amp = 0.8,
               .grain = 0.003},
              r);
    return b;
}

buffer earthquake(rng& r) {
    buffer b = make(2.4);
    const shape env{2.4, 0.35, 0.9, 0.5};
    add_noise(b, 0, {.source = noise::brown, .f0 = 90, .env = env, .amp = 3.0}, r);
    add_tone(b, 0, {.f0 = 34, .env = env, .amp = 0.45, .vibrato_hz = 0.7, .vibrato_semitones = 1});
    // The wobble multiplies everything already in b, so it must come after the two rumble layers
    // and before the rocks, which keep their own levels.
    wobble(b, 7, 0.35f, r);
    for (int k = 0; k < 10; ++k) {  // crumbling rock
        // The latest rock starts before 1.8 s and lasts at most 0.3 s, so all of them finish by
        // 2.1 s of the 2.4 s buffer.
        const double t = r.range(0.1, 1.8);
        add_noise(b, t,
                  {.filter = bq::bandpass,
                   .f0 = r.range(250, 600),
                   .q = 2,
                   .env = {r.range(0.15, 0.3), 0.005, 0, 0.08},
                   .amp = 0.5,
                   .grain = 0.01},
                  r);
    }
    soft_clip(b, 1.5f);
    return b;
}

buffer powerdash(rng& r) {
    buffer b = make(0.55);
    const shape env{0.55, 0.12, 0.03, 0.12};
    // Two bands rise together, the second starting an octave above the first and narrower. With
    // sweep absent from noise, their glide always spans the envelope's whole length.
    add_noise(b, 0,
              {.filter = bq::bandpass, .f0 = 350, .f1 = 3200, .q = 1.8, .env = env, .amp = 2.2}, r);
    add_noise(b, 0, {.filter = bq::bandpass, .f0 = 700, .f1 = 5000, .q = 3, .env = env, .amp = 0.9},
              r);
    add_tone(b, 0,
             {.w = wave::saw,
              .f0 = 160,
              .f1 = 640,
              .env = {0.5, 0.1, 0, 0.1},
              .amp = 0.2,
              .lowpass = 1200});
    return b;
}

// ---- guns ----

// A firearm: a sharp crack, a noise body, a low thump and a duller tail; `size` 0 (light) to
// 1 (heavy) scales lengths down in pitch and up in time.
buffer firearm(rng& r, double len, double size) {
    buffer b = make(len);
    add_noise(b, 0,
              {.filter = bq::highpass,
               .f0 = 2000 - 1000 * size,
               .env = {0.03 + 0.01 * size, 0.0005, 0, 0.004 + 0.006 * size},
               .amp = 1.0},
              r);
    // Only sizes above 0.5 get grain, so of the three callers just the shotgun has a rough,
    // crackling body.
    add_noise(b, 0,
              {.f0 = 4000 - 1500 * size,
               .f1 = 900 - 600 * size,
               .env = {len, 0.001, 0.01 * size, 0.02 + 0.05 * size},
               .amp = 1.1 + 0.3 * size,
               .grain = size > 0.5 ? 0.004 : 0},
              r);
    add_tone(b, 0,
             {.f0 = 190 - 80 * size,
              .f1 = 80 - 38 * size,
              .sweep = 0.04 + 0.06 * size,
              .env = {0.08 + 0.17 * size, 0.001, 0.01 * size, 0.018 + 0.042 * size},
              .amp = 0.8 + 0.2 * size});
    add_noise(b, 0,
              {.source = noise::brown,
               .f0 = 900 - 400 * size,
               .env = {len, 0.004, 0.02 * size, 0.035 + 0.085 * size},
               .amp = 0.6 + 0.6 * size},
              r);
    // The layers all start at full strength together; at size 1 their amplitudes total 4.6.
    // Saturating the sum flattens that peak and makes the shot denser.
    soft_clip(b, 2.5f);
    return b;
}

buffer pistol_base(rng& r) {
    return firearm(r, 0.24, 0.4);
}
buffer shotgun_base(rng& r) {
    return firearm(r, 0.38, 1.0);
}
buffer machinegun_base(rng& r) {
    return firearm(r, 0.13, 0.0);
}

// A laser "pew": a falling square with a sine an octave down, and a detuned saw for width.
void add_zap(buffer& b, double at, double f0, double f1, double len, double amp) {
    // Decay and glide are fractions of len, so a zap keeps its outline at any length: at 0.22 s,
    // tau is 0.073 s and the pitch reaches its end after 0.176 s, leaving a short steady tail.
    const shape env{len, 0.001, 0.01, len / 3};
    add_tone(b, at,
             {.w = wave::square,
              .f0 = f0,
              .f1 = f1,
              .sweep = len * 0.8,
              .env = env,
              .amp = 0.45 * amp,
              .lowpass = 6000});
    // A 1% detune is about 17 cents. Against the square it beats at 22 Hz for f0 = 2200 and slows
    // as the pitch falls, since the offset is a ratio.
    add_tone(b, at,
             {.w = wave::saw,
              .f0 = f0 * 1.01,
              .f1 = f1 * 1.01,
              .sweep = len * 0.8,
              .env = env,
              .amp = 0.2 * amp,
              .lowpass = 6000});
    add_tone(b, at, {.f0 = f0 / 2, .f1 = f1 / 2, .sweep = len * 0.8, .env = env, .amp = 0.4 * amp});
}

buffer pistol_alien(rng&) {
    buffer b = make(0.22);
    add_zap(b, 0, 2200, 380, 0.22, 1.0);
    return b;
}

buffer shotgun_alien(rng& r) {
    buffer b = make(0.38);
    for (int k = 0; k < 3; ++k)
        add_zap(b, 0.012 * k, 1500 * (1 + 0.12 * k), 140, 0.36 - 0.012 * k, 0.6);
    add_noise(b, 0,
              {.filter = bq::bandpass,
               .f0 = 3000,
               .q = 2,
               .env = {0.25, 0.001, 0, 0.06},
               .amp = 0.6,
               .grain = 0.002},
              r);
    add_tone(b, 0, {.f0 = 400, .f1 = 60, .sweep = 0.25, .env = {0.3, 0.002, 0, 0.08}, .amp = 0.6});
    return b;
}

buffer machinegun_alien(rng&) {
    buffer b = make(0.12);
    add_zap(b, 0, 2600, 900, 0.12, 1.0);
    return b;
}

buffer pistol_halloween(rng& r) {
    buffer b = make(0.3);
    add_noise(b, 0,
              {.filter = bq::highpass, .f0 = 1500, .env = {0.03, 0.0005, 0, 0.007}, .amp = 0.9}, r);
    add_noise(b, 0, {.f0 = 2500, .f1 = 500, .env = {0.15, 0.001, 0, 0.03}, .amp = 0.8}, r);
    for (double note : {64.0, 67.0, 70.0})  // a diminished chord that sags: spooky
        add_organ(b, 0, note, 0.94, {0.3, 0.004, 0.02, 0.1}, 0.2);
    return b;
}

buffer gun_halloween(rng& r) {
    buffer b = make(0.36);
    add_noise(b, 0,
              {.filter = bq::highpass, .f0 = 1000, .env = {0.04, 0.0005, 0, 0.01}, .amp = 1.0}, r);
    add_noise(b, 0,
              {.f0 = 2000, .f1 = 300, .env = {0.36, 0.001, 0.01, 0.06}, .amp = 1.2, .grain = 0.005},
              r);
    add_tone(b, 0,
             {.f0 = 120, .f1 = 45, .sweep = 0.1, .env = {0.25, 0.001, 0.01, 0.06}, .amp = 0.9});
    for (double note : {60.0, 66.0, 72.0})  // a tritone with the octave, bending down
        add_organ(b, 0, note, 0.9, {0.36, 0.004, 0.03, 0.12}, 0.18);
    return b;
}

// ---- interface ----

buffer button(rng& r) {
    buffer b = make(0.055);
    // Two short tones with decays of 8 and 12 ms carry the click, and the 6 ms noise burst below
    // supplies the contact itself.
    add_tone(b, 0, {.f0 = 1700, .f1 = 1500, .env = {0.055, 0.0005, 0, 0.008}, .amp = 0.6});
    add_tone(b, 0, {.f0 = 620, .env = {0.055, 0.0005, 0, 0.012}, .amp = 0.5});
    add_noise(
        b, 0,
        {.filter = bq::bandpass, .f0 = 4000, .q = 1, .env = {0.006, 0.0003, 0, 0.0015}, .amp = 0.5},
        r);
    return b;
}

// A purchase refused: a short, dull double buzz, low and muffled, nothing like the bright
// click or the coin.
buffer refused(rng&) {
    buffer b = make(0.24);
    // The second buzz starts exactly where the first ends. By then the first has decayed to about
    // a tenth, and its closing cut followed by the new attack makes the gap that separates them.
    for (double at : {0.0, 0.11})
        add_tone(b, at,
                 {.w = wave::square,
                  .f0 = 150,
                  .f1 = 120,
                  .env = {0.11, 0.003, 0.04, 0.03},
                  .amp = 0.5,
                  .lowpass = 700});
    return b;
}

buffer coin(rng&) {
    buffer b = make(0.45);
    add_tone(b, 0,
             {.w = wave::square,
              .f0 = midi_hz(83),
              .env = {0.08, 0.001, 0.03, 0.05},
              .amp = 0.3,
              .lowpass = 6000});
    add_tone(b, 0, {.f0 = midi_hz(83), .env = {0.08, 0.001, 0.03, 0.05}, .amp = 0.5});
    // The second note, five semitones higher, enters at 0.075 s, 5 ms before the first stops, so
    // no silence falls between them. It runs to 0.075 + 0.375 = 0.45 s, the end of the buffer.
    const shape ring{0.375, 0.001, 0.04, 0.13};
    add_tone(b, 0.075,
             {.w = wave::square, .f0 = midi_hz(88), .env = ring, .amp = 0.3, .lowpass = 6000});
    add_tone(b, 0.075, {.f0 = midi_hz(88), .env = ring, .amp = 0.5});
    add_tone(b, 0.075, {.f0 = 2 * midi_hz(88), .env = {0.3, 0.001, 0, 0.06}, .amp = 0.12});
    return b;
}

buffer coin_tick(rng& r) {
    buffer b = make(0.025);
    add_tone(b, 0, {.f0 = 3200, .env = {0.025, 0.0005, 0, 0.005}, .amp = 0.7});
    add_noise(b, 0,
              {.filter = bq::highpass, .f0 = 5000, .env = {0.004, 0.0002, 0, 0.001}, .amp = 0.3},
              r);
    return b;
}

buffer levelup(rng&) {
    buffer b = make(1.15);
    const double arp[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const shape env{0.12, 0.002, 0.02, 0.1};
        add_tone(
            b, 0.09 * i,
            {.w = wave::pulse25, .f0 = midi_hz(arp[i]), .env = env, .amp = 0.3, .lowpass = 4000});
        add_tone(b, 0.09 * i, {.w = wave::triangle, .f0 = midi_hz(arp[i]), .env = env, .amp = 0.4});
    }
    // The chord enters at 0.36 s, where a fifth arpeggio step of 0.09 s would fall, and lasts 0.79
    // s to end exactly at 1.15 s. Step, start and length have to be changed together.
    const shape hold{0.79, 0.01, 0.15, 0.25};
    for (double note : {72.0, 76.0, 79.0, 84.0, 88.0}) {
        // Each chord note is a pulse and a triangle with identical vibrato settings, so the pair
        // moves as one voice instead of drifting apart.
        add_tone(b, 0.36,
                 {.w = wave::pulse25,
                  .f0 = midi_hz(note),
                  .env = hold,
                  .amp = 0.14,
                  .vibrato_hz = 5.5,
                  .vibrato_semitones = 0.12,
                  .lowpass = 3000});
        add_tone(b, 0.36,
                 {.w = wave::triangle,
                  .f0 = midi_hz(note),
                  .env = hold,
                  .amp = 0.2,
                  .vibrato_hz = 5.5,
                  .vibrato_semitones = 0.12});
    }
    const double sparkle[] = {96, 100, 103};
    for (int i = 0; i < 3; ++i)
        add_tone(b, 0.4 + 0.06 * i,
                 {.f0 = midi_hz(sparkle[i]), .env = {0.3, 0.001, 0, 0.08}, .amp = 0.12});
    return b;
}

// ---- slot machine ----

buffer slot_stop(rng& r, int which) {  // which = 0, 1, 2: the ring climbs an A major triad
    buffer b = make(0.16);
    const double ring[] = {880, 1108.73, 1318.51};
    add_tone(b, 0,
             {.f0 = 130.0 + 15 * which,
              .f1 = 60,
              .sweep = 0.05,
              .env = {0.1, 0.001, 0, 0.025},
              .amp = 0.9});
    add_noise(b, 0,
              {.filter = bq::bandpass,
               .f0 = 2500,
               .q = 1.5,
               .env = {0.015, 0.0005, 0, 0.004},
               .amp = 0.8},
              r);
    // The ring starts 4 ms after the thump, so the impact is heard first. The second partial, at
    // 2.4 times the pitch, is no whole multiple and gives a metallic edge.
    add_tone(b, 0.004, {.f0 = ring[which], .env = {0.155, 0.001, 0, 0.05}, .amp = 0.35});
    add_tone(b, 0.004, {.f0 = ring[which] * 2.4, .env = {0.1, 0.001, 0, 0.025}, .amp = 0.1});
    return b;
}
// The recipe table holds functions that take only the generator, so these three wrappers fix the
// reel number.
buffer slot_stop1(rng& r) {
    return slot_stop(r, 0);
}
buffer slot_stop2(rng& r) {
    return slot_stop(r, 1);
}
buffer slot_stop3(rng& r) {
    return slot_stop(r, 2);
}

buffer slot_spin(rng& r) {
    const int loop = rate;  // 1 s: 20 ratchet ticks, a 60 Hz motor (whole periods)
    // Motor hum: rendered over two loops, the second (settled, periodic) one kept.
    buffer hum = make(2.0);
    const shape steady{2.1, 0.001, 2.1, 0};  // its 3 ms end cut falls past the buffer
    add_tone(hum, 0, {.w = wave::saw, .f0 = 60, .env = steady, .amp = 0.35, .lowpass = 400});
    add_tone(hum, 0, {.f0 = 120, .env = steady, .amp = 0.15});
    // Keeping frames from loop up to 2 * loop skips the attack and the low-pass filter's settling.
    // Both 60 and 120 Hz complete whole cycles in one second, so the last frame leads straight
    // into the first. hum must hold at least 2 * loop frames for this copy.
    buffer out(hum.begin() + loop, hum.begin() + 2 * loop);
    // Whirr of air: noise, folded into a loop.
    buffer whirr = make(1.2);
    add_noise(
        whirr, 0,
        {.filter = bq::bandpass, .f0 = 1200, .q = 0.8, .env = {1.3, 0.001, 1.3, 0}, .amp = 0.25},
        r);
    // Noise has no period to cut at, so unlike the hum it needs the crossfade: 1.2 s is rendered,
    // and the last 0.2 s is blended into the head to give one second.
    buffer whirr_loop = fold_loop(whirr, loop, frames(0.2));
    mix(out, whirr_loop, 0, 1.0f);
    for (int k = 0; k < 20; ++k) {
        buffer tick = make(0.015);
        add_noise(tick, 0,
                  {.filter = bq::bandpass,
                   .f0 = 3200,
                   .q = 2,
                   .env = {0.012, 0.0005, 0, 0.003},
                   .amp = 1.0},
                  r);
        add_tone(tick, 0, {.f0 = 1800, .env = {0.01, 0.0005, 0, 0.003}, .amp = 0.4});
        // Ticks alternate between full and 0.7 level, and their even count keeps the alternation
        // going across the seam. The spacing uses integer division, so it is perfectly even only
        // when rate is a multiple of 20.
        mix(out, tick, k * (loop / 20) + frames(0.01), k % 2 ? 0.7f : 1.0f, true);
    }
    return out;
}

buffer slot_win(rng& r) {
    buffer b = make(1.6);
    const double arp[] = {72, 76, 79, 84, 88, 91, 96};
    for (int i = 0; i < 7; ++i) {
        const shape env{0.15, 0.002, 0.01, 0.08};
        add_tone(b, 0.06 * i, {.w = wave::triangle, .f0 = midi_hz(arp[i]), .env = env, .amp = 0.4});
        add_tone(
            b, 0.06 * i,
            {.w = wave::square, .f0 = midi_hz(arp[i]), .env = env, .amp = 0.2, .lowpass = 4000});
    }
    const double bells[] = {84, 86, 88, 91, 93, 96};
    for (int k = 0; k < 10; ++k) {
        // The modulus must match the number of bells. The notes are a pentatonic set that fits the
        // chord below, so any random overlap sounds consonant. The latest start, 1.2 s, plus the
        // 0.35 s ring stays inside the 1.6 s buffer.
        const double f = midi_hz(bells[r.next() % 6]), t = r.range(0.3, 1.2);
        add_tone(b, t, {.f0 = f, .env = {0.35, 0.001, 0, 0.12}, .amp = 0.25});
        add_tone(b, t, {.f0 = f * 2.76, .env = {0.2, 0.001, 0, 0.05}, .amp = 0.08});
    }
    // The closing chord starts at 0.45 s, while the last arpeggio note (0.36 to 0.51 s) still
    // sounds, and ends at 0.45 + 1.15 = 1.6 s with the buffer.
    const shape hold{1.15, 0.01, 0.2, 0.3};
    for (double note : {72.0, 76.0, 79.0, 84.0})
        add_tone(b, 0.45,
                 {.w = wave::pulse25,
                  .f0 = midi_hz(note),
                  .env = hold,
                  .amp = 0.15,
                  .vibrato_hz = 5.5,
                  .vibrato_semitones = 0.12,
                  .lowpass = 3000});
    return b;
}

}  // namespace

// The third value is true for just the two recipes that return seamless loops, dig and slot_spin;
// a recipe whose end does not join its start should keep false. Rows that omit the fourth value
// take the default that recipe gives it.
std::vector<recipe> effect_recipes() {
    return {
        {"snd_dig", dig, true, -3},
        {"snd_breakout", breakout, false},
        {"snd_eat", eat, false},
        {"snd_squish", squish, false},
        {"snd_pickup", pickup, false},
        {"snd_balloon_pop", balloon_pop, false},
        {"snd_explosion", explosion, false},
        {"snd_parts", parts, false},
        {"snd_rocket_launch", rocket_launch, false},
        {"snd_egg_splash", egg_splash, false},
        {"snd_flap", flap, false},
        {"snd_bullet", bullet, false},
        {"snd_shield", shield, false},
        {"snd_earthquake", earthquake, false},
        {"snd_powerdash", powerdash, false},
        {"snd_pistol_base", pistol_base, false},
        {"snd_shotgun_base", shotgun_base, false},
        {"snd_machinegun_base", machinegun_base, false},
        {"snd_pistol_alien", pistol_alien, false},
        {"snd_shotgun_alien", shotgun_alien, false},
        {"snd_machinegun_alien", machinegun_alien, false},
        {"snd_pistol_halloween", pistol_halloween, false},
        {"snd_gun_halloween", gun_halloween, false},
        {"snd_button", button, false},
        {"snd_coin", coin, false},
        {"snd_refused", refused, false},
        {"snd_coin_tick", coin_tick, false, -4},
        {"snd_levelup", levelup, false},
        {"snd_slot_stop1", slot_stop1, false},
        {"snd_slot_stop2", slot_stop2, false},
        {"snd_slot_stop3", slot_stop3, false},
        {"snd_slot_spin", slot_spin, true, -6},
        {"snd_slot_win", slot_win, false},
    };
}

}  // namespace art::snd
