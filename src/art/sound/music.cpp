// The menu tune: C major, 120 bpm, 32 bars (AABA', 64 s): bass, comped chords, a lead with a
// ping-pong echo, an arpeggio in the middle sections and light drums. Every note is rendered on
// its own and mixed into a circular buffer: tails that run past the end wrap to the start, so
// the loop is seamless by construction.
#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <string_view>
#include <tuple>

#include "art/sound/recipes.h"

namespace art::snd {
namespace {

// Whole frames per eighth, a quarter of a second. Every length and position below derives from it,
// so the parts share one grid.
constexpr int eighth = rate / 4;  // 120 bpm: a beat is half a second
constexpr int bar_len = 8 * eighth;
constexpr int bars = 32;
constexpr long song_len = static_cast<long>(bars) * bar_len;

// Chords, a bar each ("F G": two chords, half a bar each).
constexpr const char* chords[bars] = {
    "C", "Am", "F",  "G",  "C", "Am", "F G", "C",   // A
    "C", "Am", "F",  "G",  "C", "Am", "F G", "C",   // A'
    "F", "G",  "Em", "Am", "F", "G",  "Em",  "G",   // B
    "C", "Am", "F",  "G",  "C", "Am", "F G", "G7",  // A'' turning back to the top
};

// The lead, a bar each: note+octave:length in eighths; r is a rest. Every bar adds up to 8.
constexpr const char* melody[bars] = {
    "E5:2 G5:2 A5:1 G5:1 E5:2", "A4:2 C5:2 E5:3 D5:1",
    "C5:2 F5:2 A5:2 G5:1 F5:1", "G5:4 D5:2 B4:2",
    "E5:2 G5:2 A5:1 G5:1 E5:2", "A5:2 G5:2 E5:2 C5:2",
    "F5:2 A5:2 G5:2 B5:2",      "C6:6 r:2",
    "G5:1 E5:1 G5:2 C6:2 G5:2", "A5:1 G5:1 E5:2 C5:2 E5:2",
    "F5:1 G5:1 A5:2 C6:2 A5:2", "G5:3 F5:1 E5:2 D5:2",
    "E5:2 G5:2 A5:1 G5:1 E5:2", "A5:2 G5:2 E5:2 C5:2",
    "F5:2 A5:2 G5:2 D5:2",      "C5:6 r:2",
    "A5:3 G5:1 F5:2 A5:2",      "G5:3 F5:1 D5:4",
    "E5:3 D5:1 B4:2 E5:2",      "C5:2 E5:2 A5:4",
    "A5:3 G5:1 F5:2 C6:2",      "B5:3 A5:1 G5:2 D5:2",
    "G5:2 B5:2 E5:2 G5:2",      "D5:2 G5:2 B5:2 D6:2",
    "E5:2 G5:2 A5:1 G5:1 E5:2", "A4:2 C5:2 E5:3 D5:1",
    "C5:2 F5:2 A5:2 G5:1 F5:1", "G5:4 D5:2 B4:2",
    "E5:2 G5:2 A5:1 G5:1 E5:2", "A5:2 G5:2 E5:2 C5:2",
    "F5:2 A5:2 G5:2 B5:2",      "D6:2 B5:2 G5:2 F5:2",
};

// Expects a capital A..G; the table starts at A, so 'C' gives index 2 and pitch class 0.
int pitch_class(char c) {
    constexpr int pcs[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    return pcs[(c - 'A') % 7];
}

// "C#5" -> 73; sets `rest` for "r".
int parse_note(std::string_view s, bool& rest) {
    // Only the first character is tested, and a rest returns 0 as its note, so callers must look
    // at `rest` before using the result.
    rest = s[0] == 'r';
    if (rest) return 0;
    int pc = pitch_class(s[0]);
    std::size_t i = 1;
    // Each accidental also moves i on, because the octave digit is read from s[i] afterwards.
    if (s[i] == '#') ++pc, ++i;
    if (s[i] == 'b') --pc, ++i;
    // The octave is a single digit, and the + 1 puts C4 at 60: "A4" gives 12 * 5 + 9 = 69.
    return 12 * (s[i] - '0' + 1) + pc;
}

struct chord {
    int root = 0;  // pitch class
    // Semitones above the root, a major triad by default. The fourth entry counts only when count
    // is 4.
    int tones[4] = {0, 4, 7, 0};
    int count = 3;
};

chord parse_chord(std::string_view s) {
    chord c;
    c.root = pitch_class(s[0]);
    // What follows the root letter picks the quality: "C" leaves nothing and stays major, "Am"
    // lowers the third to 3 semitones, "G7" adds a fourth tone at 10.
    const std::string_view kind = s.substr(1);
    if (kind.starts_with("m")) c.tones[1] = 3;
    if (kind.ends_with("7")) c.tones[3] = 10, c.count = 4;
    return c;
}

// The chord sounding at eighth e (0..7) of bar b.
chord chord_at(int b, int e) {
    // In a split bar such as "F G", eighths 0..3 give F and 4..7 give G; without a space the whole
    // bar is one chord.
    const std::string_view s = chords[b];
    const std::size_t space = s.find(' ');
    if (space == std::string_view::npos) return parse_chord(s);
    return parse_chord(e < 4 ? s.substr(0, space) : s.substr(space + 1));
}
bool split_bar(int b) {
    return std::string_view(chords[b]).find(' ') != std::string_view::npos;
}

// The note of pitch class pc in [lo, lo + 12).
int place(int pc, int lo) {
    // % keeps the sign of a negative left side, hence the + 12 and second %. place(0, 55): -55 %
    // 12 is -7, plus 12 is 5, giving 60. pc may exceed 11, so callers can pass root + tone
    // directly.
    return lo + ((pc - lo) % 12 + 12) % 12;
}

struct instrument {
    // The cache key holds this id and none of the settings below, so two instruments with the same
    // id would be handed each other's notes.
    int id;  // names the note cache
    wave a = wave::triangle;
    float a_level = 1;
    wave b = wave::square;
    // At 0 the second oscillator is skipped altogether.
    float b_level = 0;
    // A frequency ratio applied to the second oscillator, not a number of semitones.
    double b_detune = 1;
    // Cutoff in Hz; 0 bypasses the filter.
    double lowpass = 0;
    adsr env;
    // A rate of 0 turns vibrato off. The delay is in seconds from the start of the note, after
    // which the depth fades in.
    double vibrato_hz = 0, vibrato_semitones = 0, vibrato_delay = 0;
};

constexpr long echo = 3 * eighth;  // the lead's echo: a dotted quarter later, ping-pong

class renderer {
  public:
    buffer left = buffer(song_len, 0.0f), right = buffer(song_len, 0.0f);
    buffer lead = buffer(song_len, 0.0f);  // mono; panned with its echoes by finish()

    // A note held for `held` frames plus its release; notes repeat a lot, so each distinct one
    // is rendered once.
    const buffer& note(const instrument& ins, int midi, int held) {
        // try_emplace adds an empty buffer only for a new key, and render() fills it in place. Map
        // nodes never move, so references returned earlier stay valid as the cache grows.
        auto [it, fresh] = cache_.try_emplace({ins.id, midi, held});
        if (fresh) render(ins, midi, held, it->second);
        return it->second;
    }

    // Mixes mono into the stereo song at frame `at` (wrapping), pan -1 (left) .. 1 (right).
    void add(const buffer& mono, long at, float gain, float pan) {
        // Equal-power panning: -1..1 maps to an angle of 0..pi/2, so the squares of the two gains
        // add up to 1. Pan 0 gives about 0.707 on each side.
        const double a = (pan + 1) * pi / 4;
        mix(left, mono, at, gain * static_cast<float>(std::cos(a)), true);
        mix(right, mono, at, gain * static_cast<float>(std::sin(a)), true);
    }

    // Pans the lead slightly right, its first echo left and its second right.
    void finish() {
        // Run this once, after the lead is complete: it adds to left and right, so a second call
        // would double the lead. Both echoes read the dry lead, so there is no feedback.
        constexpr double p0 = (0.1 + 1) * pi / 4, p1 = (-0.6 + 1) * pi / 4, p2 = (0.6 + 1) * pi / 4;
        const float g0 = 0.3f, g1 = 0.09f, g2 = 0.04f;
        const float l0 = g0 * std::cos(p0), r0 = g0 * std::sin(p0), l1 = g1 * std::cos(p1),
                    r1 = g1 * std::sin(p1), l2 = g2 * std::cos(p2), r2 = g2 * std::sin(p2);
        for (long i = 0; i < song_len; ++i) {
            // The delayed reads wrap as well: at i = 0 the first echo comes from song_len - echo,
            // so echoes of the last bars sound over the opening.
            const long j1 = i >= echo ? i - echo : i - echo + song_len;
            const long j2 = i >= 2 * echo ? i - 2 * echo : i - 2 * echo + song_len;
            const float x = lead[i], e1 = lead[j1], e2 = lead[j2];
            left[i] += l0 * x + l1 * e1 + l2 * e2;
            right[i] += r0 * x + r1 * e1 + r2 * e2;
        }
    }

  private:
    void render(const instrument& ins, int midi, int held, buffer& out) {
        // The envelope decides the length of the note; the pitch curve and the output are then
        // sized to match it.
        ins.env.render(env_, held);
        const std::size_t n = env_.size();
        dt_.resize(n);
        // f is in cycles per frame. Depth turns semitones into a frequency ratio: 0.12 gives
        // 2^0.01 - 1, a swing of about 0.7 %.
        const double f = midi_hz(midi) / rate,
                     depth = std::exp2(ins.vibrato_semitones / 12.0) - 1.0;
        const long delay = frames(ins.vibrato_delay), ramp = frames(0.15);
        // Without vibrato the LFO still needs some rate; its output is then never read.
        lfo vib(ins.vibrato_hz > 0 ? ins.vibrato_hz : 1);
        for (std::size_t i = 0; i < n; ++i) {
            const long k = static_cast<long>(i) - delay;
            // The LFO advances during the delay too, so its phase counts from the start of the
            // note.
            const double v = ins.vibrato_hz > 0 ? vib.next() : 0.0;
            // After the delay the depth climbs linearly to full over 0.15 s. For the lead that
            // means steady pitch until 0.18 s and full vibrato from 0.33 s.
            dt_[i] =
                k > 0 ? f * (1.0 + depth * v * std::min(1.0, static_cast<double>(k) / ramp)) : f;
        }
        // Both oscillators write into this one buffer, so it is sized and cleared first.
        out.assign(n, 0.0f);
        run_oscillator(ins.a, out.data(), dt_.data(), n, ins.a_level);
        if (ins.b_level > 0) {
            // Scales the pitch curve in place, which is only possible once the first oscillator
            // has used it. Scaling keeps the vibrato of the two in step.
            for (double& d : dt_)
                d *= ins.b_detune;
            run_oscillator(ins.b, out.data(), dt_.data(), n, ins.b_level);
        }
        // The filter runs on the raw oscillators and the envelope is applied last, so the envelope
        // alone shapes how the note starts and ends.
        one_pole lp(ins.lowpass);
        for (std::size_t i = 0; i < n; ++i)
            out[i] = (ins.lowpass > 0 ? lp.lp(out[i]) : out[i]) * env_[i];
    }

    // Keyed by instrument id, midi note and held frames.
    std::map<std::tuple<int, int, int>, buffer> cache_;
    // Scratch space, like dt_, overwritten by each render() and kept to avoid allocating per note.
    buffer env_;
    std::vector<double> dt_;
};

long at(int b, double e) {
    // e may be fractional for hits between eighths. at(1, 3) is 11 eighths, or 2.75 s.
    return static_cast<long>(b) * bar_len + std::lround(e * eighth);
}

void bass(renderer& r) {
    const instrument ins{.id = 0,
                         .a = wave::triangle,
                         .a_level = 0.8f,
                         .b = wave::square,
                         .b_level = 0.25f,
                         .lowpass = 700,
                         .env = {0.004, 0.2, 0.6, 0.05}};
    struct step {
        int e, len, offset;
    };
    // Start and length in eighths, then semitones above the root: root, root again, fifth, octave.
    // Split bars play root and fifth for each of their chords.
    constexpr step whole[] = {{0, 3, 0}, {3, 1, 0}, {4, 2, 7}, {6, 2, 12}};
    constexpr step halves[] = {{0, 2, 0}, {2, 2, 7}, {4, 2, 0}, {6, 2, 7}};
    for (int b = 0; b < bars; ++b)
        for (const step& s :
             split_bar(b) ? std::span<const step>(halves) : std::span<const step>(whole)) {
            // The chord is looked up at the step's own eighth, so the second half of a split bar
            // follows its second chord. Roots land in 36..47.
            const int root = place(chord_at(b, s.e).root, 36);
            // Held a sixth of an eighth short, so the release begins before the next step.
            r.add(r.note(ins, root + s.offset, s.len * eighth - eighth / 6), at(b, s.e), 0.5f, 0);
        }
}

void comp(renderer& r) {
    const instrument ins{.id = 1,
                         .a = wave::triangle,
                         .a_level = 0.7f,
                         .b = wave::pulse25,
                         .b_level = 0.22f,
                         .b_detune = 1.003,
                         .lowpass = 1500,
                         .env = {0.02, 0.35, 0.45, 0.15}};
    struct hit {
        int e, len;
    };
    constexpr hit whole[] = {{0, 3}, {3, 3}, {6, 2}};  // a light charleston push
    constexpr hit halves[] = {{0, 2}, {2, 2}, {4, 2}, {6, 2}};
    std::map<std::tuple<int, int, int>, buffer>
        hits;  // (root, quality, length) -> the voices summed
    for (int b = 0; b < bars; ++b)
        for (const hit& h :
             split_bar(b) ? std::span<const hit>(halves) : std::span<const hit>(whole)) {
            const chord c = chord_at(b, h.e);
            // Third and tone count pack into one number: major 4 * 16 + 3 = 67, minor 51, seventh
            // 68. Count stays below 16, so qualities can't collide.
            auto [it, fresh] = hits.try_emplace({c.root, c.tones[1] * 16 + c.count, h.len});
            if (fresh) {
                const int held = h.len * eighth - eighth / 3;
                // Room for the held part and the release, the same span as the notes mixed into
                // it.
                it->second.assign(static_cast<std::size_t>(held + frames(ins.env.release)), 0.0f);
                // Folding each tone into 55..66 inverts chords instead of moving them in parallel:
                // C major becomes 60, 64 and 55, with G at the bottom.
                for (int t = 0; t < c.count; ++t)  // close voicing around G3..F#4
                    mix(it->second, r.note(ins, place(c.root + c.tones[t], 55), held), 0, 1.0f);
            }
            r.add(it->second, at(b, h.e), 0.12f, -0.3f);
        }
}

void lead(renderer& r) {
    const instrument ins{.id = 2,
                         .a = wave::square,
                         .a_level = 0.5f,
                         .b = wave::triangle,
                         .b_level = 0.6f,
                         .lowpass = 2800,
                         .env = {0.008, 0.25, 0.55, 0.12},
                         .vibrato_hz = 5.5,
                         .vibrato_semitones = 0.12,
                         .vibrato_delay = 0.18};
    // The lead goes to its own mono buffer, not to left and right; finish() places it in the
    // stereo picture.
    for (int b = 0; b < bars; ++b) {
        const std::string_view line = melody[b];
        // Restarts in each bar, so a bar that doesn't add up to 8 leaves a gap or overlaps the
        // next one but doesn't shift the rest of the tune.
        int e = 0;
        for (std::size_t pos = 0; pos < line.size();) {
            std::size_t end = line.find(' ', pos);
            if (end == std::string_view::npos) end = line.size();
            const std::string_view tok = line.substr(pos, end - pos);
            const std::size_t colon = tok.find(':');
            // One digit only, so a length is at most 9 eighths.
            const int len = tok[colon + 1] - '0';
            bool rest = false;
            const int n = parse_note(tok.substr(0, colon), rest);
            // A rest mixes nothing but still advances e below. Notes are held an eighth of an
            // eighth short, which separates repeated pitches.
            if (!rest) mix(r.lead, r.note(ins, n, len * eighth - eighth / 8), at(b, e), 1.0f, true);
            e += len;
            // After the last token this passes line.size() and ends the loop.
            pos = end + 1;
        }
    }
}

void arpeggio(renderer& r) {  // the middle sections (bars 9..24) only
    const instrument ins{
        .id = 3, .a = wave::triangle, .lowpass = 5000, .env = {0.003, 0.12, 0.2, 0.08}};
    constexpr int pattern[] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int b = 8; b < 24; ++b)
        for (int e = 0; e < 8; ++e) {
            // Looked up for each eighth, so the figure changes chord halfway through a split bar.
            const chord c = chord_at(b, e);
            int tones[4];
            for (int t = 0; t < 3; ++t)
                tones[t] = place(c.root + c.tones[t], 72);
            // Folding into 72..83 can break the rising order: F major gives 77, 81, 72. Sorted it
            // is 72, 77, 81, and the fourth step is the lowest tone an octave up, 84.
            std::sort(tones, tones + 3);
            tones[3] = tones[0] + 12;
            r.add(r.note(ins, tones[pattern[e]], eighth * 6 / 10), at(b, e), 0.1f, 0.45f);
        }
}

void drums(renderer& r) {
    // A fixed seed gives the same drums on each run. The three noise calls draw from this one
    // generator, so reordering them changes their sound.
    rng rand(0xD2D2u);
    // Each drum is rendered once here and mixed in again for every hit.
    buffer kick(frames(0.3), 0.0f), snare(frames(0.22), 0.0f), hat(frames(0.06), 0.0f);
    add_tone(kick, 0,
             {.f0 = 150, .f1 = 48, .sweep = 0.07, .env = {0.3, 0.001, 0.01, 0.09}, .amp = 1.0});
    add_noise(kick, 0, {.f0 = 3000, .env = {0.01, 0.0005, 0, 0.002}, .amp = 0.3}, rand);
    add_noise(snare, 0,
              {.filter = biquad::highpass, .f0 = 1200, .env = {0.22, 0.001, 0, 0.05}, .amp = 0.6},
              rand);
    add_tone(
        snare, 0,
        {.w = wave::triangle, .f0 = 190, .f1 = 160, .env = {0.12, 0.001, 0, 0.04}, .amp = 0.5});
    add_noise(hat, 0,
              {.filter = biquad::bandpass,
               .f0 = 7500,
               .q = 0.9,
               .env = {0.06, 0.0005, 0, 0.014},
               .amp = 0.7},
              rand);
    for (int b = 0; b < bars; ++b) {
        // b counts from 0: middle is bars 17..24, and fill is the last bar of each group of eight.
        const bool middle = b >= 16 && b < 24, fill = b % 8 == 7;
        // Kick on beats 1 and 3, snare on 2 and 4; the middle section gets one more kick just
        // before beat 3.
        r.add(kick, at(b, 0), 0.42f, 0);
        r.add(kick, at(b, 4), 0.38f, 0);
        if (middle) r.add(kick, at(b, 3), 0.26f, 0);
        r.add(snare, at(b, 2), 0.22f, 0.05f);
        r.add(snare, at(b, 6), 0.22f, 0.05f);
        // The hats between the beats (odd e) are the louder ones.
        for (int e = 0; e < 8; ++e)
            r.add(hat, at(b, e), e % 2 ? 0.16f : 0.11f, 0.3f);
        // The fill comes on top of the regular snares and grows louder, from 0.205 at e = 5 to
        // about 0.27 at 7.5.
        if (fill)
            for (double e : {5.0, 6.5, 7.0, 7.5})
                r.add(snare, at(b, e), static_cast<float>(0.08 + 0.025 * e), 0.05f);
    }
}

}  // namespace

// The parts only add to the buffers, so their order is free, but finish() must follow lead(). The
// channels are moved out because the renderer ends here.
stereo menu_music() {
    renderer r;
    bass(r);
    comp(r);
    lead(r);
    arpeggio(r);
    drums(r);
    r.finish();
    return {std::move(r.left), std::move(r.right)};
}

}  // namespace art::snd
