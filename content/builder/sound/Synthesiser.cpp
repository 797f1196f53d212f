/*
 * Renders a score to 16-bit mono samples and packs them as WAV or MP3. The notes are summed as
 * floats, so they may exceed full scale until the end. Echoes are added next, then the part beyond
 * the loop is folded back, and the peak is measured last, because each earlier step changes it.
 * Random seeds follow from a note's position in the score, so the same score gives the same
 * samples.
 */
#include "content/builder/sound/Synthesiser.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>

namespace builder {
namespace {

using Signal = std::vector<float>;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kRoomSeconds = 1.5;

size_t toSamples(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// Whole turns are dropped before the change to float, which would lose precision as the phase
// grows.
float sine(double turns) { return std::sin(static_cast<float>(kTurn * (turns - std::floor(turns)))); }

// One note's source of sound. Waves are sums of a few partials, which keeps them soft.
class Oscillator {
public:
    Oscillator(Wave wave, unsigned seed) : wave_(wave), random_(seed) {}

    double next(double frequency, double age) {
        // The phase, in turns, is summed and not computed from the age, so the frequency can slide
        // or wobble without a jump in the wave.
        phase_ += frequency / kSampleRate;
        const auto partial = [&](double multiple, double weight) {
            // Partials from 0.4 of the sample rate upwards are left out. Beyond half of it they
            // would fold back as false tones.
            return multiple * frequency < kSampleRate / 2.5 ? weight * sine(phase_ * multiple) : 0;
        };
        const auto saw = [&](double detune, int partials) {
            double sum = 0;
            for (int k = 1; k <= partials; ++k) sum += partial(k * detune, 0.6 / k);
            return sum;
        };
        switch (wave_) {
            case Wave::Sine: return partial(1, 1);
            case Wave::Triangle: return partial(1, 0.9) - partial(3, 0.1) + partial(5, 0.04);
            case Wave::Square: return partial(1, 0.8) + partial(3, 0.26) + partial(5, 0.15) + partial(7, 0.08);
            case Wave::Saw: return saw(1, 7);
            case Wave::Flute: return partial(1, 0.85) + partial(2, 0.2) + partial(3, 0.07);
            // Two saws, 0.3% below and above the pitch. At 440 Hz they are about 2.6 Hz apart and
            // beat slowly against each other.
            case Wave::Strings: return 0.6 * (saw(0.997, 4) + saw(1.003, 4));
            case Wave::Bell: {
                // The upper partials fade faster than the fundamental: after 0.2 seconds ring is
                // 0.37 and its square 0.14. Multiples that are not whole give the metallic colour.
                const double ring = std::exp(-5 * age);
                return partial(1, 0.7) + partial(2, 0.25 * ring) + partial(2.76, 0.2 * ring) +
                       partial(5.4, 0.12 * ring * ring);
            }
            case Wave::Pluck: {
                const double bite = std::exp(-7 * age);
                return partial(1, 0.7) + partial(2, 0.35 * bite) + partial(3, 0.2 * bite * bite) +
                       partial(4, 0.12 * bite * bite);
            }
            case Wave::Noise: return noise(frequency);
        }
        return 0;
    }

private:
    // White noise through a band filter, about equally loud in any band.
    double noise(double frequency) {
        // The filter's coefficient for its centre frequency. The clamp keeps it above zero, since
        // it is divided by below, and low enough for the filter to stay stable.
        const double step = 2 * sine(std::clamp(frequency, 20.0, 7000.0) / (2 * kSampleRate));
        const double white = 2.0 * double(random_()) / std::minstd_rand::max() - 1;
        low_ += step * band_;
        // Uses low_ as just updated, so the order of these two lines is part of the filter.
        band_ += step * (white - low_ - 0.8 * band_);
        return band_ * 0.8 / std::sqrt(step);
    }

    Wave wave_;
    std::minstd_rand random_;
    double phase_ = 0, low_ = 0, band_ = 0;
};

// Adds the note to what is already in the signal, which grows as needed and does not shrink. The
// release comes after the length, so a note of 0.1 with a release of 0.03 takes 0.13 seconds.
void play(const Note& note, unsigned seed, Signal& signal) {
    const size_t first = toSamples(note.start), count = toSamples(note.length + note.release);
    signal.resize(std::max(signal.size(), first + count));
    Oscillator oscillator(note.wave, seed);
    // A factor for each sample that multiplies up to slide over the whole note: 2 ends an octave
    // higher, 1 stays level.
    const double glide = std::pow(note.slide, 1.0 / double(count));
    // The gain falls by exp(-decay) over the length, so a decay of 4 leaves about 2% when the
    // release begins.
    const double fade = std::exp(-note.decay / (note.length * kSampleRate));
    double frequency = note.frequency, gain = note.gain;
    for (size_t i = 0; i < count; ++i, frequency *= glide, gain *= fade) {
        const double age = double(i) / kSampleRate;
        // One slow wave drives both effects: a vibrato of 0.01 moves the frequency by 1% each way,
        // and a tremolo of 1 swings between full gain and silence.
        const double wobble = sine(age * note.rate);
        // The floor of a millisecond avoids a division by zero for a note without attack or
        // release.
        const double envelope = std::min(1.0, age / std::max(note.attack, 1e-3)) *
                                std::min(1.0, (note.length + note.release - age) / std::max(note.release, 1e-3)) *
                                (1 - note.tremolo * (0.5 + 0.5 * wobble));
        signal[first + i] += float(gain * envelope * oscillator.next(frequency * (1 + note.vibrato * wobble), age));
    }
}

// Damped echoes at spacings that share no rhythm.
void addRoom(Signal& signal, double amount) {
    signal.resize(signal.size() + toSamples(kRoomSeconds));
    // Each delay line is fed from this copy, so the echoes of one do not run into the next.
    const Signal dry = signal;
    for (const size_t delay : {1687, 2053, 2399, 2917, 3413, 4001}) {
        Signal line(delay);
        float damped = 0;
        for (size_t i = 0; i < signal.size(); ++i) {
            // The slot still holds what was written delay samples ago. Smoothing it dulls the echo
            // a little more on each round, and feeding back 0.72 of it, less than 1, makes the
            // echoes die away.
            damped += 0.4f * (line[i % delay] - damped);
            line[i % delay] = dry[i] + 0.72f * damped;
            signal[i] += float(amount / 3) * damped;
        }
    }
}

void appendLittleEndian(std::string& bytes, size_t value, int count) {
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Samples synthesise(const Score& score) {
    Signal signal;
    unsigned seed = 0;
    // Each note has its own seed, so two noise notes at once do not simply double the same noise.
    for (const Note& note : score.notes) play(note, ++seed * 7919, signal);
    if (score.room > 0) addRoom(signal, score.room);
    if (const size_t length = toSamples(score.loop)) {
        // With a loop of 4 seconds, what sounds at 4.5 is added at 0.5. The resize after it also
        // pads a signal shorter than the loop with silence.
        for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
        signal.resize(length);
    }
    // Starts just above zero, so that a silent signal is not divided by zero below.
    float peak = 1e-6f;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    while (score.loop == 0 && signal.size() > 1 && std::abs(signal.back()) < peak / 1000) signal.pop_back();

    // A sound starts and ends at rest, so that it does not click. A loop runs on into its own start, which a fade there
    // would break with a dip at every round.
    const double edge = score.loop > 0 ? 0 : double(toSamples(0.001));
    Samples samples(signal.size());
    for (size_t i = 0; i < signal.size(); ++i) {
        // Rises over the first millisecond and falls over the last, with the end samples exactly
        // at zero.
        const double rest = edge > 0 ? std::min(1.0, double(std::min(i, signal.size() - 1 - i)) / edge) : 1.0;
        // Dividing by the peak brings the loudest sample to 1, so a level of 0.5 puts it near
        // 16383. Capping the level at 1 keeps the result within 16 bits.
        samples[i] = static_cast<int16_t>(signal[i] / peak * std::min(score.level, 1.0) * rest * INT16_MAX);
    }
    return samples;
}

std::string encodeWav(const Samples& samples) {
    const size_t length = samples.size() * sizeof(int16_t);
    std::string bytes = "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 for the format chunk, 8 for
    // the data chunk's head, then the samples.
    appendLittleEndian(bytes, 36 + length, 4);
    bytes += "WAVEfmt ";
    // Size of the format, plain samples, one channel, samples and bytes a second, bytes and bits a sample.
    for (const auto& [value, size] :
         {std::pair{16, 4}, {1, 2}, {1, 2}, {kSampleRate, 4}, {2 * kSampleRate, 4}, {2, 2}, {16, 2}}) {
        appendLittleEndian(bytes, value, size);
    }
    bytes += "data";
    appendLittleEndian(bytes, length, 4);
    for (int16_t sample : samples) appendLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
    return bytes;
}

std::string encodeMp3(const Samples& samples) {
    constexpr int kKilobits = 80;
    // The owner closes the encoder on each way out, including the failures below.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> owner(lame_init(), lame_close);
    lame_t lame = owner.get();
    lame_set_in_samplerate(lame, kSampleRate);
    // Set explicitly, as LAME may otherwise choose a lower output rate to suit the bitrate.
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_brate(lame, kKilobits);
    lame_set_quality(lame, 5);
    if (lame_init_params(lame) < 0) fail("cannot start the MP3 encoder");

    // 1.25 bytes a sample plus a fixed margin, which has to hold the flushed frames as well.
    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 16384);
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer(lame, samples.data(), nullptr, int(samples.size()), bytes.data(), room);
    // The encoder holds samples back until it is flushed. A negative body is passed on as tail, so
    // that one check covers both calls.
    const int tail = body < 0 ? body : lame_encode_flush(lame, bytes.data() + body, room - body);
    if (tail < 0) fail("cannot encode the MP3");
    // This first frame tells a player how much padding to skip, so that music loops without a gap.
    lame_get_lametag_frame(lame, bytes.data(), bytes.size());
    // The tag frame has taken the place of the blank frame that the encoder put first, so the
    // length is still body plus tail.
    return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace builder
