/*
 * Renders notes by adding up fading sine waves and filtered noise. Text becomes notes timed in
 * beats, and playing expects seconds, so a caller converts between the two. For each note the
 * instrument's overtones are first adjusted to the pitch; then every sample sums them on one
 * shared running phase, shapes the result with a smooth start and end, and adds it to what the
 * clip already holds. Notes can therefore be mixed in one after another, overlapping freely.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>

namespace pemmle::sounds {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHeld = 30;  // The decay of a tone that is blown or sung.
// After seven decays a tone is at about 0.0009 of its start, some 61 dB down, so ending it there
// is not heard.
constexpr double kDecaysToSilence = 7;

}  // namespace

const Instrument kMarimba = {.overtones = {{1, 1, 0.22}, {4, 0.2, 0.05}, {9.9, 0.03, 0.015}}, .attack = 0.003};
const Instrument kKalimba = {.overtones = {{1, 1, 0.42}, {2, 0.1, 0.2}, {3, 0.05, 0.1}, {5.95, 0.1, 0.03}}};
const Instrument kMusicBox = {.overtones = {{1, 1, 0.6}, {2, 0.2, 0.3}, {4, 0.1, 0.14}, {6.27, 0.05, 0.04}}};
// The pair at 1 and 1.003 drifts in and out of step, which gives a slow shimmer: at 523.25 Hz it
// beats about 1.6 times a second. Other instruments here use close ratios in the same way.
const Instrument kBell = {
    .overtones = {{1, 0.8, 0.7}, {1.003, 0.25, 0.8}, {2, 0.25, 0.4}, {3, 0.12, 0.22}, {5.4, 0.05, 0.07}}};
const Instrument kHarp = {
    .overtones = {{1, 1, 0.55}, {2, 0.42, 0.3}, {3, 0.2, 0.18}, {4, 0.09, 0.11}, {5, 0.05, 0.07}, {6, 0.02, 0.05}},
    .attack = 0.006};
const Instrument kPiano = {.overtones = {{1, 0.7, 1.1},
                                         {1.0012, 0.3, 0.5},
                                         {2.001, 0.36, 0.65},
                                         {3.004, 0.14, 0.4},
                                         {4.009, 0.07, 0.25},
                                         {5.018, 0.03, 0.15}},
                           .attack = 0.008,
                           .release = 0.6};
const Instrument kVibes = {.overtones = {{1, 0.85, 1}, {1.007, 0.15, 1}, {4, 0.13, 0.22}, {10, 0.015, 0.04}},
                           .release = 0.7};
const Instrument kWoodBlock = {.overtones = {{1, 1, 0.035}, {2.4, 0.3, 0.016}, {4.1, 0.1, 0.008}}, .attack = 0.002};
// Starts seven semitones low and shoots up while it fades, so the slide is most of what is heard.
const Instrument kBubble = {.overtones = {{1, 1, 0.055}, {2, 0.12, 0.03}}, .attack = 0.005, .scoop = 7};
const Instrument kFlute = {.overtones = {{1, 0.55, kHeld}, {2, 0.12, kHeld}, {3, 0.05, kHeld}, {4, 0.01, kHeld}},
                           .attack = 0.08,
                           .release = 0.16,
                           .vibrato = 0.09,
                           .breath = 0.035};
// The fundamental holds while the upper overtones fade within about a second, so a long note grows
// mellower.
const Instrument kVoice = {.overtones = {{1, 0.6, kHeld}, {2, 0.3, 1}, {3, 0.1, 0.6}, {4, 0.02, 0.5}, {6, 0.015, 0.5}},
                           .attack = 0.04,
                           .release = 0.14,
                           .scoop = 2,
                           .vibrato = 0.16};
const Instrument kPad = {.overtones = {{1, 0.6, kHeld},
                                       {1.003, 0.22, kHeld},
                                       {1.996, 0.14, kHeld},
                                       {2.005, 0.1, kHeld},
                                       {3.003, 0.05, kHeld}},
                         .attack = 0.7,
                         .release = 0.9};
const Instrument kBass = {.overtones = {{1, 1, 0.6}, {2, 0.45, 0.35}, {3, 0.15, 0.2}}, .attack = 0.014, .release = 0.2};
// Noise alone, without overtones. Such an instrument needs a release above 0, because a note that
// rings on takes its length from the first overtone.
const Instrument kBreeze = {.attack = 0.08, .release = 0.14, .breath = 1};
const Instrument kShaker = {.attack = 0.012, .release = 0.06, .breath = 1};

namespace {

// The letter's place in kOctave is its semitone above C, with dots for the black keys: "C4" gives
// 12 * 5 + 0 = 60 and "A4" gives 12 * 5 + 9 = 69. The check comes first, so the search cannot
// miss.
int ReadPitch(const std::string& name) {
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    if (name.size() != 2 || name[0] < 'A' || name[0] > 'G' || name[1] < '0' || name[1] > '9') {
        throw std::invalid_argument("Not a note: " + name);
    }
    return 12 * (name[1] - '0' + 1) + static_cast<int>(kOctave.find(name[0]));
}

/// A smooth step from 0 to 1, which starts and ends a note without a click.
double Ease(double share) {
    // Shares below 0 give 0, which Play relies on to leave a note untouched until its release
    // begins.
    return share >= 1 ? 1 : 0.5 - 0.5 * std::cos(kPi * std::max(share, 0.0));
}

/// Noise in a band around one frequency.
class Breath {
public:
    Breath(double hertz, unsigned seed) : tuning(2 * std::sin(kPi * hertz / kSampleRate)), random(seed) {}

    double Next() {
        constexpr double kWidth = 0.35;
        const double noise = 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1;
        // The order matters: the band uses the value of low just updated, and this feedback keeps
        // the resonance from growing without end at moderate tunings.
        low += tuning * band;
        band += tuning * (noise - low - kWidth * band);
        return low;
    }

private:
    double tuning;
    std::mt19937 random;
    double low = 0;
    double band = 0;
};

/// Overtones at their pitch: high ones are softened and shortened, so that no note is shrill.
std::vector<Overtone> Voiced(std::vector<Overtone> overtones, double hertz) {
    constexpr double kReference = 523.25;
    constexpr double kSoftenAbove = 4500;
    constexpr double kHighest = 12000;
    // At C7, 2093 Hz, the music box loses its overtone of ratio 6.27, at about 13100 Hz, and keeps
    // the one of ratio 4, at about 8400 Hz.
    std::erase_if(overtones, [&](const Overtone& overtone) { return overtone.ratio * hertz > kHighest; });
    for (Overtone& overtone : overtones) {
        // An overtone at 4500 Hz is halved, and one at 9000 Hz falls to a fifth.
        overtone.level /= 1 + std::pow(overtone.ratio * hertz / kSoftenAbove, 2);
        // Depends on the note's frequency and not the overtone's own: two octaves above the
        // reference every decay is halved, two below it is doubled.
        overtone.decay *= std::sqrt(kReference / hertz);
    }
    return overtones;
}

/// By how many semitones the note is off its pitch at a time.
double Bend(const Instrument& instrument, double time) {
    constexpr double kScoopSeconds = 0.014;
    constexpr double kVibratoHertz = 5.2;
    constexpr double kVibratoOnset = 0.4;
    // Vibrato swells in over 0.4 seconds, so short notes stay nearly straight. The scoop shrinks
    // to about a third after 14 milliseconds: from 7 semitones to 2.6.
    return instrument.vibrato * Ease(time / kVibratoOnset) * std::sin(2 * kPi * kVibratoHertz * time) -
           instrument.scoop * std::exp(-time / kScoopSeconds);
}

}  // namespace

std::vector<Note> ReadNotes(std::string_view text, int beatsPerBar) {
    std::vector<Note> notes;
    std::istringstream words{std::string(text)};
    double beat = 0;
    double barEnd = beatsPerBar;
    for (std::string word; words >> word;) {
        if (word == "|") {
            // The comparison is exact, so lengths should be sums of halves, quarters and the like,
            // which a double holds without rounding. "C5:3 G4 |" reaches 4, and the next bar must
            // then end at 8.
            if (beat != barEnd) throw std::invalid_argument("A bar of the wrong length in: " + std::string(text));
            barEnd += beatsPerBar;
            continue;
        }
        const size_t colon = word.find(':');
        const double length = colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1));
        std::istringstream chord(word.substr(0, colon));
        for (std::string name; std::getline(chord, name, '+');) {
            // Notes of a chord share one start and length; a rest adds no note, but still moves
            // the beat on below.
            if (name != "-") notes.push_back({ReadPitch(name), beat, length});
        }
        beat += length;
    }
    return notes;
}

void Play(Clip& clip, const Instrument& instrument, const Note& note, Touch touch) {
    const double hertz = 440 * std::exp2((note.pitch - 69) / 12.0);
    const auto overtones = Voiced(instrument.overtones, hertz);
    const bool ringsOn = instrument.release == 0;
    // A ringing note ignores its written length: it sounds for six decays and eases out over a
    // seventh. A marimba at C5 takes 6 * 0.22 + 0.22 = 1.54 seconds.
    const double held = ringsOn ? overtones.at(0).decay * (kDecaysToSilence - 1) : note.length;
    const double release = ringsOn ? overtones.at(0).decay : instrument.release;
    const size_t first = Frames(note.start);
    const size_t count = Frames(held + release);
    // Only ever grows the clip, with silent frames, so that the mixing below stays within it.
    clip.resize(std::max(clip.size(), first + count));

    // Cosine and sine keep the total power equal wherever the note sits: the middle gives each
    // side about 0.71, and a pan of -1 gives all to the left.
    const double left = touch.level * std::cos((touch.pan + 1) * kPi / 4);
    const double right = touch.level * std::sin((touch.pan + 1) * kPi / 4);
    // Seeding by the start frame makes the noise the same on every run, yet different for notes
    // that start at different times.
    Breath breath(hertz, static_cast<unsigned>(first));
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        double sample = instrument.breath > 0 ? instrument.breath * breath.Next() : 0;
        for (const Overtone& overtone : overtones) {
            // The phase is never wrapped at a full turn, because ratios such as 1.003 would jump
            // there and click.
            sample += overtone.level * std::exp(-time / overtone.decay) * std::sin(phase * overtone.ratio);
        }
        // The attack must be above 0, or the first sample divides 0 by 0. A note shorter than its
        // attack never reaches full level: the pad held for 0.2 seconds gets to about a fifth.
        sample *= Ease(time / instrument.attack) * (1 - Ease((time - held) / release));
        clip[first + i][0] += static_cast<float>(sample * left);
        clip[first + i][1] += static_cast<float>(sample * right);
        // Adding up small steps keeps the wave unbroken while the bend changes the pitch;
        // computing the phase from the time alone would make it leap.
        phase += 2 * kPi * hertz * std::exp2(Bend(instrument, time) / 12) / kSampleRate;
    }
}

}  // namespace pemmle::sounds
