// Words said by a synthetic voice, for the effects that praise the player out loud.
#pragma once

#include <string_view>

#include "clip.h"

namespace pemmle::sounds {

/// Festival's HMM voice of an American woman, from Debian's packages festival and festvox-us-slt-hts. It says
/// the same words the same way every time, so the shipped clips can be made again.
constexpr std::string_view kSpeaker = "voice_cmu_us_slt_arctic_hts";

/// Says the words at their natural pace times the rate, in the middle of the stereo field and with its loudest
/// sample at full scale. Throws when the synthesiser is missing or fails.
Clip Speak(std::string_view words, double rate = 1);

/// Changes a clip's sample rate to ours, keeping its pitch.
Clip Resample(const Clip& clip, int fromRate);

}  // namespace pemmle::sounds
