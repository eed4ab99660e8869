/*
 * Filters, measures and finishes stereo clips in memory. Both loudness measures start from a
 * running total of ear-weighted energy, which makes the energy of a window one subtraction,
 * however long the window is. The reverb sends a mono mix through a network of delay lines and
 * adds what comes back to the untouched sound. Filters and delay lines remember earlier samples,
 * so frames must pass through them in order. The finishing functions change the clip in place:
 * reverb lengthens it, trimming shortens it, and a gain may push samples past the ceiling until
 * the limiter has run.
 */
#include "clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pemmle::sounds {
namespace {

// Each call moves level by a fixed share, pull, towards the new sample. A cutoff of 5000 Hz gives
// a pull of about 0.51, one of 250 Hz about 0.035.
class LowPass {
public:
    explicit LowPass(double hertz) : pull(1 - std::exp(-2 * std::numbers::pi * hertz / kSampleRate)) {}
    double operator()(double sample) { return level += pull * (sample - level); }

private:
    double pull;
    double level = 0;
};

// A ring buffer in which next marks the oldest sample. Out must be read before In, which
// overwrites that slot and moves on. The length must be above zero, as In takes a modulo by it.
class Delay {
public:
    explicit Delay(size_t frames) : samples(frames) {}
    double Out() const { return samples[next]; }
    void In(double sample) {
        samples[next] = sample;
        next = (next + 1) % samples.size();
    }

    /// Smears a sample in time without colouring it.
    double Diffuse(double sample) {
        // Using one factor both for the feedback and for the subtraction makes this an all-pass
        // filter. It must stay below 1 for the ringing to die away.
        constexpr double kFeedback = 0.6;
        const double stored = sample + kFeedback * Out();
        const double result = Out() - kFeedback * stored;
        In(stored);
        return result;
    }

private:
    std::vector<double> samples;
    size_t next = 0;
};

/// Delay lines that feed each other, each losing treble as a wall does.
class Room {
public:
    explicit Room(double decaySeconds) {
        // Prime lengths keep the echoes from lining up into a pitch.
        for (const size_t frames : {1123, 1361, 1613, 1907, 2243, 2549, 2903, 3319}) {
            // The gain for one pass that takes a wall down by 60 dB in decaySeconds. At 2.4 s the
            // shortest line keeps 0.93 and the longest 0.81, so all fade at the same pace.
            const double keep = std::pow(0.001, static_cast<double>(frames) / kSampleRate / decaySeconds);
            walls.push_back({Delay(frames), LowPass(kDamping), keep});
        }
    }

    Frame Echo(double sample) {
        sample -= rumble(sample);
        for (Delay& diffuser : diffusers) sample = diffuser.Diffuse(sample);
        double sum = 0;
        // Every wall's feedback needs the outputs of all walls from the same frame, so they are
        // summed before any In replaces one.
        for (const Wall& wall : walls) sum += wall.delay.Out();
        Frame echo{};
        for (size_t i = 0; i < walls.size(); ++i) {
            Wall& wall = walls[i];
            const double out = wall.delay.Out();
            echo[i % 2] += static_cast<float>(i % 4 < 2 ? out : -out) / 4;
            // Taking off twice the mean reflects the eight outputs without changing their total
            // energy, so only keep and damping make the echoes fade.
            wall.delay.In(sample + wall.keep * wall.damping(out - 2 * sum / static_cast<double>(walls.size())));
        }
        return echo;
    }

private:
    static constexpr double kDamping = 5000;

    struct Wall {
        Delay delay;
        LowPass damping;
        double keep;
    };

    std::vector<Wall> walls;
    std::array<Delay, 3> diffusers{Delay(149), Delay(379), Delay(557)};
    LowPass rumble{250};
};

float Level(const Frame& frame) {
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

constexpr double kBlockSeconds = 0.4;

/// A filter of two poles and two zeros.
class Biquad {
public:
    Biquad(std::array<double, 3> b, std::array<double, 3> a)
        : b{b[0] / a[0], b[1] / a[0], b[2] / a[0]}, a{1, a[1] / a[0], a[2] / a[0]} {}
    double operator()(double in) {
        const double out = b[0] * in + b[1] * in1 + b[2] * in2 - a[1] * out1 - a[2] * out2;
        // The older values move first, or in1 and out1 would be lost before they are passed on.
        in2 = in1, in1 = in, out2 = out1, out1 = out;
        return out;
    }

private:
    std::array<double, 3> b;
    std::array<double, 3> a;
    double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
};

/// The ear's weighting as loudness meters apply it: a lift of 4 dB over the presence range and a cut of deep
/// bass, worked out for this sample rate.
class EarWeighting {
public:
    double operator()(double sample) { return bassCut(presence(sample)); }

private:
    static Biquad Presence() {
        constexpr double kHertz = 1681.97, kQ = 0.70718, kGain = 3.99984;
        const double k = std::tan(std::numbers::pi * kHertz / kSampleRate);
        const double high = std::pow(10, kGain / 20);
        const double band = std::pow(high, 0.49967);
        return {{high + band * k / kQ + k * k, 2 * (k * k - high), high - band * k / kQ + k * k},
                {1 + k / kQ + k * k, 2 * (k * k - 1), 1 - k / kQ + k * k}};
    }
    static Biquad BassCut() {
        constexpr double kHertz = 38.1355, kQ = 0.50033;
        const double k = std::tan(std::numbers::pi * kHertz / kSampleRate);
        const double a0 = 1 + k / kQ + k * k;
        // Biquad divides by a0, which leaves a numerator of 1, -2, 1. That sums to zero, so a
        // constant offset adds no loudness.
        return {{a0, -2 * a0, a0}, {a0, 2 * (k * k - 1), 1 - k / kQ + k * k}};
    }

    Biquad presence = Presence();
    Biquad bassCut = BassCut();
};

/// The weighted energy of both channels, summed from the start up to each frame.
std::vector<double> WeightedEnergy(const Clip& clip) {
    std::array<EarWeighting, 2> ears;
    // Entry n holds the energy of the first n frames, so there is one entry more than there are
    // frames.
    std::vector<double> energyUpTo = {0};
    energyUpTo.reserve(clip.size() + 1);
    for (const Frame& frame : clip) {
        const double left = ears[0](frame[0]);
        const double right = ears[1](frame[1]);
        energyUpTo.push_back(energyUpTo.back() + left * left + right * right);
    }
    return energyUpTo;
}

double EnergyToLoudness(double meanEnergy) {
    constexpr double kMeterOffset = -0.691;
    // The floor keeps the logarithm finite: silence reads -120.691.
    return kMeterOffset + 10 * std::log10(std::max(meanEnergy, 1e-12));
}

}  // namespace

size_t Frames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

double Seconds(const Clip& clip) {
    return static_cast<double>(clip.size()) / kSampleRate;
}

double Peak(const Clip& clip) {
    float peak = 0;
    for (const Frame& frame : clip) peak = std::max(peak, Level(frame));
    return peak;
}

double Decibels(double level) {
    return 20 * std::log10(level);
}

double MomentaryLoudness(const Clip& clip) {
    const auto energy = WeightedEnergy(clip);
    const size_t window = Frames(kBlockSeconds);
    double loudest = 0;
    for (size_t end = 1; end < energy.size(); ++end) {
        loudest = std::max(loudest, energy[end] - energy[end - std::min(end, window)]);
    }
    // Dividing by the full window is what pads a short clip: 0.1 s of steady sound reads about 6
    // dB less than 0.4 s of it.
    return EnergyToLoudness(loudest / static_cast<double>(window));
}

double IntegratedLoudness(const Clip& clip) {
    constexpr double kSilence = -70;  // Blocks under this are not heard at all.
    constexpr double kQuieter = -10;  // Blocks this far under the average are pauses, not the piece.
    constexpr size_t kBlocksPerWindow = 4;
    const auto energy = WeightedEnergy(clip);
    const size_t window = Frames(kBlockSeconds);
    // Blocks start every 4410 frames, 0.1 s, and so overlap by three quarters.
    const size_t hop = window / kBlocksPerWindow;
    std::vector<double> blocks;
    for (size_t end = window; end < energy.size(); end += hop) {
        blocks.push_back((energy[end] - energy[end - window]) / static_cast<double>(window));
    }
    if (blocks.empty()) return MomentaryLoudness(clip);
    const auto meanAbove = [&](double gate) {
        double sum = 0;
        size_t count = 0;
        for (const double block : blocks) {
            if (EnergyToLoudness(block) > gate) sum += block, ++count;
        }
        return count == 0 ? 0 : sum / static_cast<double>(count);
    };
    // Energies are averaged, not decibels. A first average of -16 puts the second gate at -26. If
    // no block passes the first gate, the average reads -120.691 and the second gate drops low
    // enough for every block to count.
    return EnergyToLoudness(meanAbove(EnergyToLoudness(meanAbove(kSilence)) + kQuieter));
}

double EndStep(const Clip& clip) {
    // 11 frames, or the whole clip if it is shorter; an empty clip gives 0.
    const size_t edge = std::min(clip.size(), Frames(0.00025));
    float step = 0;
    for (size_t i = 0; i < edge; ++i) step = std::max({step, Level(clip[i]), Level(clip[clip.size() - 1 - i])});
    return step;
}

void Amplify(Clip& clip, double decibels) {
    const auto gain = static_cast<float>(std::pow(10, decibels / 20));
    for (Frame& frame : clip) frame = {frame[0] * gain, frame[1] * gain};
}

double Limit(Clip& clip, double ceiling) {
    constexpr double kLookAhead = 0.004;
    constexpr double kRelease = 0.08;
    // A gain that every sample within the look-ahead of a loud one takes, then let back up slowly, then smoothed
    // over the look-ahead: each smoothed gain is an average of gains that are all low enough for that sample.
    const size_t reach = Frames(kLookAhead / 2);
    std::vector<double> needed(clip.size());
    // A level of 1.6 under a ceiling of 0.8 needs a gain of 0.5. The tiny minimum avoids a
    // division by zero in silence.
    for (size_t i = 0; i < clip.size(); ++i) needed[i] = std::min(1.0, ceiling / std::max(1e-9f, Level(clip[i])));
    std::vector<double> held(clip.size());
    const double recovery = 1 - std::exp(-1 / (kRelease * kSampleRate));
    double gain = 1;
    for (size_t i = 0; i < clip.size(); ++i) {
        const size_t from = i - std::min(i, reach);
        const size_t to = std::min(clip.size(), i + reach + 1);
        const double lowest = *std::min_element(needed.begin() + static_cast<ptrdiff_t>(from),
                                                needed.begin() + static_cast<ptrdiff_t>(to));
        // The gain drops at once but closes only about 1/3528 of its gap to 1 with each frame.
        gain = std::min(lowest, gain + recovery * (1 - gain));
        held[i] = gain;
    }
    std::vector<double> heldUpTo = {0};
    for (const double value : held) heldUpTo.push_back(heldUpTo.back() + value);
    double deepest = 1;
    for (size_t i = 0; i < clip.size(); ++i) {
        const size_t from = i - std::min(i, reach);
        const size_t to = std::min(clip.size(), i + reach + 1);
        // This window must not reach further than the minimum above, or it would take in gains
        // that ignored frame i. Away from the ends it averages 177 of them.
        const auto smooth = static_cast<float>((heldUpTo[to] - heldUpTo[from]) / static_cast<double>(to - from));
        clip[i] = {clip[i][0] * smooth, clip[i][1] * smooth};
        deepest = std::min<double>(deepest, smooth);
    }
    return Decibels(deepest);
}

void FadeEnds(Clip& clip, double seconds) {
    // At most half the clip, so the two fades never scale the same frame.
    const size_t length = std::min(clip.size() / 2, Frames(seconds));
    for (size_t i = 0; i < length; ++i) {
        const auto gain = static_cast<float>(
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(length)));
        for (Frame* frame : {&clip[i], &clip[clip.size() - 1 - i]}) *frame = {(*frame)[0] * gain, (*frame)[1] * gain};
    }
}

void AddReverb(Clip& clip, double wet, double decaySeconds) {
    // The added frames are silent, and running them through the room draws out the echoes.
    clip.resize(clip.size() + Frames(1.5 * decaySeconds));
    Room room(decaySeconds);
    for (Frame& frame : clip) {
        const Frame echo = room.Echo(wet * (frame[0] + frame[1]) / 2);
        frame = {frame[0] + echo[0], frame[1] + echo[1]};
    }
}

void TrimTail(Clip& clip) {
    constexpr double kInaudibleShare = 0.015;
    // About 36.5 dB under the peak. In a silent clip the floor is 0 and no level lies below it, so
    // nothing is cut.
    const double floor = Peak(clip) * kInaudibleShare;
    while (!clip.empty() && Level(clip.back()) < floor) clip.pop_back();
    const size_t fade = clip.size() / 3;
    for (size_t i = 0; i < fade; ++i) {
        for (float& sample : clip[clip.size() - 1 - i]) sample *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void FoldIntoLoop(Clip& clip, size_t length) {
    for (size_t i = length; i < clip.size(); ++i) {
        // The modulo wraps a tail longer than the loop round as often as needed; length must be
        // above zero.
        clip[i % length][0] += clip[i][0];
        clip[i % length][1] += clip[i][1];
    }
    clip.resize(length);
}

}  // namespace pemmle::sounds
