// Times the update of a busy scene. Nothing is drawn. The figures mean something only in a release build.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/draw/image.h"
#include "engine/loop.h"
#include "engine/motion/tween.h"

namespace pemmle {
namespace {

constexpr int kRows = 100;
constexpr int kObjectsPerRow = 20;  // the row itself included
constexpr int kFrames = 3000;

/// Each object has a picture, and each row two tweens that never end.
void BuildScene() {
    for (int r = 0; r < kRows; ++r) {
        SceneObject& row = SceneObject::Create("Row");
        row.Add<Image>();
        for (int c = 1; c < kObjectsPerRow; ++c) SceneObject::Create("Cell", row).Add<Image>();
        Tween::Move(row.Child(0), {r, 100}, 1).Loops(Tween::kForever, LoopType::Yoyo);
        Tween second = r % 2 == 0 ? Tween::Scale(row.Child(1), 2, 0.7f) : Tween::Fade(row.Child(1), 0, 0.7f);
        second.Ease(Ease::InOutSine).Loops(Tween::kForever);
    }
}

std::vector<double> TimeFrames() {
    using Clock = std::chrono::steady_clock;
    std::vector<double> milliseconds;
    for (int frame = 0; frame < kFrames; ++frame) {
        Clock::time_point start = Clock::now();
        Loop::Step();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return milliseconds;
}

}  // namespace
}  // namespace pemmle

int main() {
    using namespace pemmle;
    BuildScene();
    std::vector<double> times = TimeFrames();
    std::ranges::sort(times);
    fmt::print("{} objects, {} running tweens, {} frames\n", kRows * kObjectsPerRow, Tweens::ActiveCount(), kFrames);
    fmt::print("update per frame: median {:.3f} ms, 99th percentile {:.3f} ms\n", times[kFrames / 2],
               times[kFrames * 99 / 100]);
    Loop::Shutdown();
}
