// What a row of a .sounds file asks the synthesiser to play.
#pragma once

#include <string>
#include <vector>

#include "content/builder/source/Names.h"

namespace builder {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Pluck, Flute, Strings, Noise };

struct Note {
    Wave wave = Wave::Sine;
    double start = 0, length = 0, attack = 0, release = 0;  // seconds
    double frequency = 0;                                   // for noise, the middle of its band
    double slide = 1;                                       // the frequency at the end over that at the start
    double decay = 0;                                       // how fast it dies away over its length
    double gain = 1;
    double vibrato = 0, tremolo = 0, rate = 0;
};

struct Score {
    std::vector<Note> notes;
    double loop = 0;  // seconds; what sounds beyond them is heard at the start
    double room = 0;
    double level = 0;  // the loudest sample

    Score(std::string_view layers, const Styles& styles);
    // Equal for scores that sound the same.
    std::string fingerprint() const;
};

}  // namespace builder
