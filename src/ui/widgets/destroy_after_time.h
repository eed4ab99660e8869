// A flying coin: it pops up tumbling, swings to one side and back, shrinks, and is gone when its time is up.
#pragma once

#include <array>

#include "engine/scene/scene_object.h"

namespace pemmle {

/// A flat coin turned in three dimensions, and how it looks from the front: turned in the plane and foreshortened.
class CoinTumble {
public:
    /// By `degrees` about `axis`, which need not be of unit length. A zero axis turns nothing.
    void Turn(std::array<float, 3> axis, float degrees);
    /// Back to facing the viewer.
    void Reset();

    /// The angle in the plane of the coin's own x axis, in degrees.
    float Rotation() const;
    /// How long the coin's x and y axes look from the front: 1 facing the viewer, 0 edge on.
    Vec2 Flattening() const;

private:
    using Row = std::array<float, 3>;
    std::array<Row, 3> turn{Row{1, 0, 0}, Row{0, 1, 0}, Row{0, 0, 1}};
};

class DestroyAfterTime : public Component {
public:
    void Describe(Fields& fields) override;

    /// Both are read when the component starts.
    float time = 1;
    float offsetx = 0;
    /// Degrees a frame while the coin pops up.
    float rotAngle = 5;
    bool rotate = true;

protected:
    void OnStart() override;
    void Update() override;
    double StillFor() const override;

private:
    void Land();

    /// The child "coinFly", or else "root".
    Ref<SceneObject> coin;
    std::array<float, 3> rotrandom{};
    int rotSpeed = 0;
    CoinTumble tumble;
    float popScale = 1;
};

}  // namespace pemmle
