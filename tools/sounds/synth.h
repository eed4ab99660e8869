// The instruments, each a handful of fading sine waves, and the notation that they play from.
#pragma once

#include <string_view>
#include <vector>

#include "clip.h"

namespace pemmle::sounds {

struct Overtone {
    double ratio;  ///< Of the note's frequency.
    double level;
    double decay;  ///< Seconds to fall to about a third, at the C above middle C; higher notes fade sooner.
};

struct Instrument {
    std::vector<Overtone> overtones = {};
    double attack = 0.004;
    double release = 0;  ///< Seconds to fade once the note ends; with 0 it rings on, as a struck thing does.
    double scoop = 0;    ///< Semitones below its pitch at which a note starts.
    double vibrato = 0;  ///< In semitones.
    double breath = 0;   ///< The level of noise around the pitch.
};

extern const Instrument kMarimba, kKalimba, kMusicBox, kBell, kHarp, kPiano, kVibes, kWoodBlock, kBubble;
extern const Instrument kFlute, kVoice, kPad, kBass, kBreeze, kShaker;

struct Note {
    int pitch;  ///< As MIDI counts: 60 is middle C.
    double start;
    double length;
};

/// Reads notes such as "C5 E5:2 -:0.5 C4+G4 |", in beats. A note lasts one beat unless a length follows
/// the colon, "-" rests, "+" joins a chord, and "|" must fall at the end of a bar. There are no sharps or
/// flats: everything is in C major, so any effect agrees with any music. Throws on a mistake.
std::vector<Note> ReadNotes(std::string_view text, int beatsPerBar = 4);

struct Touch {
    double level = 1;
    double pan = 0;  ///< From -1 (left) to 1 (right).
};

/// Mixes one note, timed in seconds, into the clip, which grows as needed.
void Play(Clip& clip, const Instrument& instrument, const Note& note, Touch touch);

}  // namespace pemmle::sounds
