#include "clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pemmle::sounds {
namespace {

class LowPass {
public:
    explicit LowPass(double hertz) : pull(1 - std::exp(-2 * std::numbers::pi * hertz / kSampleRate)) {}
    double operator()(double sample) { return level += pull * (sample - level); }

private:
    double pull;
    double level = 0;
};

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
            const double keep = std::pow(0.001, static_cast<double>(frames) / kSampleRate / decaySeconds);
            walls.push_back({Delay(frames), LowPass(kDamping), keep});
        }
    }

    Frame Echo(double sample) {
        sample -= rumble(sample);
        for (Delay& diffuser : diffusers) sample = diffuser.Diffuse(sample);
        double sum = 0;
        for (const Wall& wall : walls) sum += wall.delay.Out();
        Frame echo{};
        for (size_t i = 0; i < walls.size(); ++i) {
            Wall& wall = walls[i];
            const double out = wall.delay.Out();
            echo[i % 2] += static_cast<float>(i % 4 < 2 ? out : -out) / 4;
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

double Loudness(const Clip& clip, double window) {
    const size_t length = Frames(window);
    LowPass bass(120);
    std::vector<double> energyUpTo = {0};
    double loudest = 0;
    for (const Frame& frame : clip) {
        double sample = (frame[0] + frame[1]) / 2;
        sample -= bass(sample);
        energyUpTo.push_back(energyUpTo.back() + sample * sample);
        const size_t end = energyUpTo.size() - 1;
        loudest = std::max(loudest, energyUpTo[end] - energyUpTo[end - std::min(end, length)]);
    }
    return 10 * std::log10(loudest / static_cast<double>(length));
}

void Amplify(Clip& clip, double decibels) {
    const auto gain = static_cast<float>(std::pow(10, decibels / 20));
    for (Frame& frame : clip) frame = {frame[0] * gain, frame[1] * gain};
}

void AddReverb(Clip& clip, double wet, double decaySeconds) {
    clip.resize(clip.size() + Frames(1.5 * decaySeconds));
    Room room(decaySeconds);
    for (Frame& frame : clip) {
        const Frame echo = room.Echo(wet * (frame[0] + frame[1]) / 2);
        frame = {frame[0] + echo[0], frame[1] + echo[1]};
    }
}

void TrimTail(Clip& clip) {
    constexpr double kInaudibleShare = 0.015;
    const double floor = Peak(clip) * kInaudibleShare;
    while (!clip.empty() && Level(clip.back()) < floor) clip.pop_back();
    const size_t fade = clip.size() / 3;
    for (size_t i = 0; i < fade; ++i) {
        for (float& sample : clip[clip.size() - 1 - i]) sample *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void FoldIntoLoop(Clip& clip, size_t length) {
    for (size_t i = length; i < clip.size(); ++i) {
        clip[i % length][0] += clip[i][0];
        clip[i % length][1] += clip[i][1];
    }
    clip.resize(length);
}

}  // namespace pemmle::sounds
