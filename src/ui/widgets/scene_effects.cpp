// Effects for scenery: fog under water, light that was painted in advance, and a parallax that follows the device.
#include "engine/core/time.h"
#include "engine/draw/image.h"
#include "engine/layout/fields.h"
#include "platform/device/accelerometer.h"

namespace pemmle {
namespace {

/// On the viewer's object: fades the picture `fog` in while that object is at or below the water's surface.
class FogControl : public Component {
public:
    void Describe(Fields& fields) override {
        fields("fog", fog);
        fields("height", height);
        fields("FadeSpeed", fadeSpeed);
        fields("Rate", rate);
    }

protected:
    void OnEnable() override {
        if (Object().WorldPosition().y >= height) fog->SetAlpha(0);
    }

    void Update() override {
        constexpr float kClear = 0.01f;
        rate = std::min(rate + Time::Delta() / fadeSpeed, fadeSpeed);
        bool submerged = Object().WorldPosition().y <= height;
        fog->SetAlpha(submerged ? Lerp(fog->color.a, 1, Clamp01(rate)) : Lerp(fog->color.a, 0, Clamp01(2 * rate)));
        fog->SetEnabled(submerged || fog->color.a > kClear);
    }

private:
    Ref<Graphic> fog;
    float height = 0;  ///< of the surface, in the world
    float fadeSpeed = 10;
    float rate = 1;
};

/// Lays a light map over its object: its own part of the map when several objects share one, otherwise all of it.
class EnableBakedLights : public Graphic {
public:
    void Describe(Fields& fields) override {
        Graphic::Describe(fields);
        fields("lightMap", lightMap);
        fields("scale", scale);
        fields("offset", offset);
        fields("onlyObject", onlyObject);
    }

    void Draw(Painter& painter) override {
        if (lightMap) painter.DrawSprite(lightMap, painter.Area(), color, part);
    }

protected:
    void OnEnable() override {
        static int timesEnabled = 0;
        if (++timesEnabled >= 3) onlyObject = false;
        part = Painter::kWhole;
    }

    void OnStart() override {
        static int timesStarted = 0;
        if (++timesStarted >= 2) onlyObject = false;
        if (!onlyObject) part = {offset, offset + scale};
    }

private:
    Asset<Sprite> lightMap;
    Vec2 scale{1, 1};
    Vec2 offset;
    bool onlyObject = true;
    Rect part = Painter::kWhole;
};

/// Moves its object as the device is tilted.
class TrackCamera : public Component {
public:
    void Describe(Fields& fields) override {
        fields("MoveSpeed", moveSpeed);
        fields("XOffset", reach.x);
        fields("YOffset", reach.y);
        fields("AccelerometerUpdateInterval", updateInterval);
        fields("LowPassKernelWidthInSeconds", smoothingTime);
    }

protected:
    void OnStart() override { tilt = Accelerometer::Read(); }

    void Update() override {
        tilt = Lerp(tilt, Accelerometer::Read(), Clamp01(updateInterval / smoothingTime));
        Object().SetWorldPosition(Lerp(Object().WorldPosition(), tilt * reach, Clamp01(Time::Delta() * moveSpeed)));
    }

private:
    float moveSpeed = 50;
    Vec2 reach{20, 20};
    float updateInterval = 1.0f / 60;
    float smoothingTime = 1;
    Vec2 tilt;
};

}  // namespace

PEMMLE_COMPONENT(FogControl);
PEMMLE_COMPONENT(EnableBakedLights);
PEMMLE_COMPONENT(TrackCamera);

}  // namespace pemmle
