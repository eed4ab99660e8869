#include "ui/widgets/destroy_after_time.h"

#include "engine/layout/fields.h"
#include "engine/motion/tween.h"
#include "framework/runtime/timer.h"

namespace pemmle {
namespace {

constexpr float kSwollenScale = 1.25f, kSwellTime = 0.3f;
constexpr float kLastScale = 0.75f, kShrinkTime = 0.2f;
constexpr float kSwingOutTime = 0.4f, kSwingBackTime = 0.3f;

}  // namespace

PEMMLE_COMPONENT(DestroyAfterTime);

void DestroyAfterTime::Describe(Fields& fields) {
    fields("time", time);
    fields("offsetx", offsetx);
    fields("coin", coin);
}

void DestroyAfterTime::OnStart() {
    Sequence(this)
        .Append(Tween::Scale(coin, kSwollenScale, kSwellTime))
        .Append(Tween::Scale(coin, kLastScale, kShrinkTime));
    Sequence(this)
        .Append(Tween::MoveLocalX(coin, offsetx, kSwingOutTime))
        .Append(Tween::MoveLocalX(coin, 0, kSwingBackTime));
    Timer::Schedule(this, time, [this] { Destroy(Object()); });
}

}  // namespace pemmle
