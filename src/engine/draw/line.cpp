/*
 * Draws a line whole, or as dashes cut out by distance along it and shifted a little further in
 * each update.
 */
#include "engine/draw/line.h"

#include "engine/core/time.h"
#include "engine/layout/fields.h"

namespace pemmle {

PEMMLE_COMPONENT(Line);

namespace {

/// The piece of a line between two distances along it.
std::vector<Vec2> Between(const std::vector<Vec2>& points, float from, float to) {
    std::vector<Vec2> piece;
    float walked = 0;
    for (std::size_t i = 1; i < points.size() && walked <= to; ++i) {
        float length = Distance(points[i - 1], points[i]);
        // Skipping segments without length avoids a division by zero. Each segment reached adds
        // both its clamped ends, so a dash of length 0 still yields two equal points.
        if (length > 0 && walked + length >= from) {
            for (float at : {from, to})
                piece.push_back(Lerp(points[i - 1], points[i], Clamp01((at - walked) / length)));
        }
        walked += length;
    }
    return piece;
}

}  // namespace

void Line::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("points", points);
    fields("worldSpace", worldSpace);
    fields("width", width);
    fields("dash", dash);
    fields("gap", gap);
    fields("flowSpeed", flowSpeed);
}

void Line::Update() {
    // The remainder keeps the sign of `flowed`, so it stays within one period either way.
    if (gap > 0) flowed = std::fmod(flowed + flowSpeed * Time::Delta(), dash + gap);
}

void Line::Draw(Painter& painter) {
    if (points.size() < 2) return;
    Painter pen = worldSpace ? painter.InWorld() : painter;
    float period = dash + gap;
    // Dashes finer than a pixel would not show, so the line is drawn whole.
    if (gap <= 0 || period * pen.PixelsPerUnit() < 1) return pen.DrawLine(points, width, color);

    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    // Starts a period early for the dash that is still entering: with a period of 30 and `flowed`
    // at 10, dashes start at -20, 10, 40.
    for (float start = flowed - period; start <= length; start += period) {
        pen.DrawLine(Between(points, start, start + dash), width, color);
    }
}

}  // namespace pemmle
