// A stretch of stereo sound, and the measuring and finishing that every one gets.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace pemmle::sounds {

constexpr int kSampleRate = 44100;
/// No sample passes this; the decoder may overshoot a little, and stays under a decibel below full scale.
constexpr double kCeiling = 0.8;  // -1.9 dB
/// Seconds over which each effect eases in and out at its very ends.
constexpr double kEndFade = 0.004;

using Frame = std::array<float, 2>;
using Clip = std::vector<Frame>;

size_t Frames(double seconds);
double Seconds(const Clip& clip);

/// The largest sample; 1 is full scale.
double Peak(const Clip& clip);
double Decibels(double level);

// Loudness is weighted as the ear hears it, with deep bass counting less and the presence range more, and given
// in decibels of full scale as loudness meters give it (LUFS).

/// Of the loudest 0.4 s: what a listener takes away from a short effect. A shorter clip counts as padded with
/// silence, as a click is heard softer than a held note.
double MomentaryLoudness(const Clip& clip);
/// Over the whole clip, leaving out its quiet stretches: what a listener takes away from a piece of music.
double IntegratedLoudness(const Clip& clip);

/// The largest sample in the outermost quarter of a millisecond at either end. Sound that starts or stops there
/// at any level is a step from silence, which a listener hears as a click.
double EndStep(const Clip& clip);

void Amplify(Clip& clip, double decibels);
/// Turns the sound down for a moment wherever it would pass the ceiling, looking ahead so that even the first
/// sample of a strike is held under it. Returns the deepest cut in decibels.
double Limit(Clip& clip, double ceiling);
/// Eases the first and last moments in and out, so that neither end clicks.
void FadeEnds(Clip& clip, double seconds);

/// Adds the echoes of a soft room, and lengthens the clip to hold them.
void AddReverb(Clip& clip, double wet, double decaySeconds);
/// Cuts the clip where it has died away and fades it to silence.
void TrimTail(Clip& clip);
/// Lays what rings on past the loop's end over its start, so that it repeats without a seam.
void FoldIntoLoop(Clip& clip, size_t length);

}  // namespace pemmle::sounds
