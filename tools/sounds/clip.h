// A stretch of stereo sound, and the measuring and finishing that every one gets.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace pemmle::sounds {

constexpr int kSampleRate = 44100;

using Frame = std::array<float, 2>;
using Clip = std::vector<Frame>;

size_t Frames(double seconds);
double Seconds(const Clip& clip);

/// The largest sample; 1 is full scale.
double Peak(const Clip& clip);
/// In decibels of full scale, over the loudest stretch of that many seconds, with deep bass counting less.
double Loudness(const Clip& clip, double window);
void Amplify(Clip& clip, double decibels);

/// Adds the echoes of a soft room, and lengthens the clip to hold them.
void AddReverb(Clip& clip, double wet, double decaySeconds);
/// Cuts the clip where it has died away and fades it to silence.
void TrimTail(Clip& clip);
/// Lays what rings on past the loop's end over its start, so that it repeats without a seam.
void FoldIntoLoop(Clip& clip, size_t length);

}  // namespace pemmle::sounds
