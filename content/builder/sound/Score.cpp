/*
 * Turns layer text into a flat list of notes with absolute times, gains and frequencies. addLayers
 * walks the layers with the combined shift of all styles around them, calls itself for a style,
 * and passes a layer named after a wave to addVoice, which turns its steps into notes. Settings of
 * the whole sound go straight into the Score. Notes stay in source order and are not sorted by
 * time.
 */
#include "content/builder/sound/Score.h"

#include <cmath>

#include "content/builder/source/Row.h"

namespace builder {
namespace {

const std::map<std::string, Wave> kWaves = {
    {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square},
    {"saw", Wave::Saw},     {"bell", Wave::Bell},         {"pluck", Wave::Pluck},
    {"flute", Wave::Flute}, {"strings", Wave::Strings},   {"noise", Wave::Noise}};

// What a use of a style does to all of its layers.
struct Shift {
    // Through nested styles at adds up while gain and pitch multiply. beat, in seconds, is
    // replaced.
    double at = 0, gain = 1, pitch = 1, beat = 0.1;
};

// Hertz, or a name such as A4, F#3 or Bb2.
double frequencyOf(const std::string& pitch) {
    if (const auto hertz = parseNumber(pitch)) return *hertz;
    // A letter's index is its distance from C in semitones: D is 2, E is 4, A is 9.
    constexpr std::string_view kSemitones = "C_D_EF_G_A_B";
    if (pitch.size() < 2 || kSemitones.find(pitch[0]) == kSemitones.npos) fail("\"{}\" is not a note", pitch);
    // 1 for a sharp, -1 for a flat, otherwise 0.
    const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
    const double octave = toNumber(pitch.substr(accidental ? 2 : 1));
    // A4 is 440 Hz and lies 9 semitones above C4. Bb2 gives 2 - 4 + (11 - 1 - 9) / 12 octaves,
    // about 116.5 Hz.
    return 440 * std::exp2(octave - 4 + (double(kSemitones.find(pitch[0])) + accidental - 9) / 12);
}

void addVoice(Score& score, Wave wave, Layer layer, Shift shift) {
    const auto number = [&](const char* key, std::string_view fallback) { return toNumber(layer.take(key, fallback)); };
    const double fixedLength = number("len", "0");
    const double times = number("times", "1");
    Note note{.wave = wave,
              .start = shift.at,
              .attack = number("attack", "0.004"),
              .release = number("release", "0.03"),
              .slide = number("slide", "1"),
              .decay = number("decay", "4"),
              .gain = shift.gain,
              .vibrato = number("vibrato", "0"),
              .tremolo = number("tremolo", "0"),
              .rate = number("rate", "5.5")};
    // Every argument that a voice knows has been taken by now, so a new one must be read above
    // this check.
    if (!layer.named.empty()) fail("{} has no \"{}\"", layer.name, layer.named.begin()->first);
    if (layer.bare.empty()) fail("{} has no notes", layer.name);

    for (int pass = 0; pass < times; ++pass) {
        for (const std::string& step : layer.bare) {
            const auto parts = split(step, ':');
            // With a beat of 0.1, "A4/C5:2" is a chord that takes 0.2 seconds.
            const double duration = shift.beat * (parts.size() > 1 ? toNumber(parts[1]) : 1);
            // len changes how long a note sounds, not when the next one starts, so long notes can
            // overlap.
            note.length = fixedLength > 0 ? fixedLength : duration;
            for (const std::string& pitch : split(parts[0], '/')) {
                // A rest adds no note, but the start below still moves on.
                if (pitch == "-") continue;
                note.frequency = frequencyOf(pitch) * shift.pitch;
                score.notes.push_back(note);
            }
            // Not reset between passes, so repeats follow one another.
            note.start += duration;
        }
    }
}

void addLayers(Score& score, std::vector<Layer> layers, const Styles& styles, Shift outer, int depth) {
    if (depth > kDeepestNesting) fail("\"{}\" plays itself", layers.front().name);
    for (Layer& layer : layers) {
        if (layer.name == "mix") {
            // outer is this call's own copy, so a beat set by mix holds for the layers after it
            // and the styles they use, not for the caller. room, level and loop belong to the
            // whole score.
            const auto set = [&](const char* key, double& value) {
                if (layer.named.contains(key)) value = toNumber(layer.take(key));
            };
            set("beat", outer.beat);
            set("room", score.room);
            set("level", score.level);
            // Counted in beats and read after beat, so beat=0.25 with loop=16 gives 4 seconds.
            if (layer.named.contains("loop")) score.loop = toNumber(layer.take("loop")) * outer.beat;
            if (!layer.named.empty()) fail("mix has no \"{}\"", layer.named.begin()->first);
            continue;
        }
        // A gain of 0.5 on a style and 0.5 on a layer inside it make 0.25. The arguments that
        // place a layer are taken here, so a style or voice receives just the others.
        const Shift shift{outer.at + toNumber(layer.take("at", "0")), outer.gain * toNumber(layer.take("gain", "1")),
                          outer.pitch * toNumber(layer.take("pitch", "1")),
                          layer.named.contains("beat") ? toNumber(layer.take("beat")) : outer.beat};
        if (const std::string* style = styles.find(layer.name)) {
            addLayers(score, applyStyle(*style, layer), styles, shift, depth + 1);
        } else if (kWaves.contains(layer.name)) {
            addVoice(score, kWaves.at(layer.name), layer, shift);
        } else {
            fail("unknown wave or style \"{}\"", layer.name);
        }
    }
}

}  // namespace

// The defaults are set before addLayers runs, so a mix can replace them.
Score::Score(std::string_view layers, const Styles& styles) : room(0.12), level(0.5) {
    addLayers(*this, parseLayers(layers), styles, {}, 0);
    if (notes.empty()) fail("the sound has no notes");
}

// A field added to Note or Score must be added here too, or scores that sound different would
// compare equal.
std::string Score::fingerprint() const {
    std::string text = fmt::format("{} {} {}", loop, room, level);
    for (const Note& n : notes) {
        text += fmt::format(";{} {} {} {} {} {} {} {} {} {} {} {}", int(n.wave), n.start, n.length, n.attack, n.release,
                            n.frequency, n.slide, n.decay, n.gain, n.vibrato, n.tremolo, n.rate);
    }
    return text;
}

}  // namespace builder
