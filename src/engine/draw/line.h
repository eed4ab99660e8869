// A line through points, with round joins and caps.
#pragma once

#include <vector>

#include "engine/draw/graphic.h"

namespace pemmle {

class Line : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    std::vector<Vec2> points;
    /// Whether the points and all lengths are in world units, and not in the object's own space.
    bool worldSpace = false;
    float width = 10;

    /// With a gap the line is dashed. Both are measured without the round caps, so a dash of 0 is a dot.
    float dash = 0;
    float gap = 0;
    /// How far the dashes move towards the last point in a second.
    float flowSpeed = 0;

    double StillFor() const override { return gap > 0 && flowSpeed != 0 ? 0 : kStillForever; }

protected:
    void Update() override;

private:
    float flowed = 0;
};

}  // namespace pemmle
