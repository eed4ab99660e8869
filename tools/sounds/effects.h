// Every sound effect of the game, as a few lines of notes.
#pragma once

#include <string_view>
#include <vector>

#include "synth.h"

namespace pemmle::sounds {

struct Phrase {
    const Instrument& instrument;
    std::string_view notes;
    double beat = 0.07;  ///< In seconds.
    double level = 1;
    double start = 0;  ///< In seconds.
};

/// How much attention an effect asks for.
struct Presence {
    double loudness;  ///< Of its loudest moment.
    double reverb;
    double reverbSeconds;
};

/// Words that a voice says over the phrases.
struct Speech {
    std::string_view words;
    double start = 0;  ///< In seconds.
    double rate = 1;   ///< Of its natural pace.
};

struct Effect {
    std::string_view stem;
    Presence presence;
    std::vector<Phrase> phrases;
    Speech speech = {};
};

const std::vector<Effect>& Effects();
Clip Render(const Effect& effect);

}  // namespace pemmle::sounds
