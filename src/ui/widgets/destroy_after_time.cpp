/*
 * Runs a coin's short flight on two tracks that OnStart sets going together: a scale pop that ends
 * in Land, and a sideways swing. While rotate is set, Update writes the scale, multiplying the
 * tweened popScale by the tumble's foreshortening; once it is cleared, the tweens write it
 * directly. A separate timer destroys the whole object, whatever stage the flight has reached.
 */
#include "ui/widgets/destroy_after_time.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/layout/fields.h"
#include "engine/motion/tween.h"
#include "framework/runtime/timer.h"

namespace pemmle {
namespace {

// The coin's scale, in units of a four-hundredth of its drawn size: it appears a little swollen, pops, and settles
// smaller.
constexpr float kScaleUnit = 1.0f / 400;
constexpr float kAppearScale = 450 * kScaleUnit;
constexpr float kPopScale = 500 * kScaleUnit, kPopTime = 0.3f;
constexpr float kLastScale = 300 * kScaleUnit, kShrinkTime = 0.2f;
constexpr float kSwingOutTime = 0.4f, kSwingBackTime = 0.3f;
/// Towards the viewer, in front of what it flies over.
constexpr float kNearer = -300;
constexpr int kSlowestSpin = 15, kFastestSpin = 19;

}  // namespace

PEMMLE_COMPONENT(DestroyAfterTime);

// ---- CoinTumble

void CoinTumble::Turn(std::array<float, 3> axis, float degrees) {
    const float length = std::hypot(axis[0], axis[1], axis[2]);
    if (length == 0) return;
    for (float& each : axis) each /= length;
    const float radians = Radians(degrees);
    const float c = std::cos(radians), s = std::sin(radians), t = 1 - c;
    const auto [x, y, z] = axis;
    // Rodrigues' rotation matrix, applied after the turns so far.
    const std::array<Row, 3> by{Row{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
                                Row{t * x * y + s * z, t * y * y + c, t * y * z - s * x},
                                Row{t * x * z - s * y, t * y * z + s * x, t * z * z + c}};
    // Built apart from turn, as every entry still needs the old values of a whole column.
    std::array<Row, 3> product{};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            for (int k = 0; k < 3; ++k) product[row][col] += by[row][k] * turn[k][col];
        }
    }
    turn = product;
}

void CoinTumble::Reset() {
    *this = {};
}

float CoinTumble::Rotation() const {
    return Degrees(std::atan2(turn[1][0], turn[0][0]));
}

Vec2 CoinTumble::Flattening() const {
    // The columns of turn are the coin's axes as they now point; dropping z leaves their length on
    // screen. Tilted 60 degrees about x, the y axis measures cos 60, so {1, 0.5}.
    return {std::hypot(turn[0][0], turn[1][0]), std::hypot(turn[0][1], turn[1][1])};
}

// ---- DestroyAfterTime

void DestroyAfterTime::Describe(Fields& fields) {
    fields("time", time);
    fields("offsetx", offsetx);
    fields("rotAngle", rotAngle);
    fields("rotate", rotate);
}

void DestroyAfterTime::OnStart() {
    for (float& each : rotrandom) each = Random::Range(-1.0f, 1.0f);
    rotSpeed = Random::Range(kSlowestSpin, kFastestSpin + 1);
    coin = Object().Find("coinFly");
    if (!coin) coin = Object().Find("root");
    coin->Place().depth += kNearer;

    popScale = kAppearScale;
    coin->SetScale(popScale);
    Tween::Value(kAppearScale, kPopScale, kPopTime,
                 {this,
                  [this](float scale) {
                      popScale = scale;
                      if (!rotate) coin->SetScale(scale);
                  }})
        .OnComplete({this, &DestroyAfterTime::Land});
    Sequence(this)
        .Append(Tween::MoveLocalX(coin, offsetx, kSwingOutTime))
        .Append(Tween::MoveLocalX(coin, 0, kSwingBackTime));
    // Pop and shrink take 0.3 + 0.2 seconds and the swing 0.4 + 0.3, so a time below 0.7 cuts the
    // swing short.
    Timer::Schedule(this, time, [this] { Destroy(Object()); });
}

void DestroyAfterTime::Update() {
    if (!rotate) return;
    const float step = static_cast<float>(rotSpeed) * Time::Delta();
    // Turn normalises the axis, so step does not change the angle: it is rotAngle in each frame,
    // and none when the delta is zero.
    tumble.Turn({rotrandom[0] * step, rotrandom[1] * step, rotrandom[2] * step}, rotAngle);
    coin->SetRotation(tumble.Rotation());
    coin->SetScale(tumble.Flattening() * popScale);
}

double DestroyAfterTime::StillFor() const {
    return rotate ? 0 : kStillForever;
}

void DestroyAfterTime::Land() {
    // Cleared first, so that Update no longer overwrites the rotation and scale set below.
    rotate = false;
    tumble.Reset();
    coin->SetRotation(0);
    // Undoes the last foreshortening, so the shrink from 1.25 to 0.75 starts from an evenly scaled
    // coin.
    coin->SetScale(kPopScale);
    Tween::Scale(coin, kLastScale, kShrinkTime);
}

}  // namespace pemmle
