/*
 * Sizes root canvases to the window and turns sorting layer names into draw order indices. Fit
 * writes the placement that StillFor later compares with the window, both working from
 * ScaleFactor. The layer names are one list shared by all canvases.
 */
#include "engine/draw/canvas.h"

#include "engine/layout/fields.h"
#include "engine/scene/scenes.h"

namespace pemmle {

PEMMLE_COMPONENT(Canvas);
PEMMLE_COMPONENT(CanvasGroup);
PEMMLE_COMPONENT(ClipMask);

namespace {

std::vector<std::string> sortingLayers;

void FitRootCanvases(const SceneObject& object) {
    // The search goes no deeper here, since a canvas below this one is not a root and Fit would
    // leave it alone.
    if (auto* canvas = object.First<Canvas>()) return canvas->Fit();
    for (int i = 0; i < object.ChildCount(); ++i) FitRootCanvases(object.Child(i));
}

}  // namespace

void Canvas::Describe(Fields& fields) {
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
    fields("overrideSorting", overrideSorting);
    fields("referenceSize", referenceSize);
    fields("match", match);
}

bool Canvas::IsRoot() const {
    // Starting from the parent keeps this canvas from counting as its own ancestor.
    Ref<SceneObject> parent = Object().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

float Canvas::ScaleFactor() const {
    float byWidth = Screen::Size().x / referenceSize.x;
    float byHeight = Screen::Size().y / referenceSize.y;
    // With a window of 1600x900 and a reference of 800x600 the ratios are 2 and 1.5: no match
    // gives 1.5, a match of 0 gives 2, and 0.5 gives about 1.73.
    return match ? std::pow(byWidth, 1 - *match) * std::pow(byHeight, *match) : std::min(byWidth, byHeight);
}

void Canvas::Fit() {
    if (!IsRoot()) return;
    float factor = ScaleFactor();
    float scale = factor / Screen::PixelsPerWorldUnit();
    // Replaces the whole placement, so only depth survives from the old one.
    Object().Place() = {.sizeDelta = Screen::Size() / factor, .scale = {scale, scale}, .depth = Object().Place().depth};
}

double Canvas::StillFor() const {
    if (!IsRoot()) return kStillForever;
    float factor = ScaleFactor();
    float scale = factor / Screen::PixelsPerWorldUnit();
    const auto& place = Object().Place();
    // Exact equality holds only while these expressions mirror those in Fit.
    bool fits = place.sizeDelta == Screen::Size() / factor && place.scale == Vec2{scale, scale};
    return fits ? kStillForever : 0;
}

void Canvas::FitAll() {
    for (const auto& root : Scenes::Roots()) FitRootCanvases(*root);
}

void Canvas::SetSortingLayers(std::vector<std::string> names) {
    sortingLayers = std::move(names);
}

int Canvas::LayerIndex(std::string_view name) {
    auto found = std::ranges::find(sortingLayers, name);
    // An unlisted "Default" yields -1, before every listed layer, which also ends the recursion.
    if (found == sortingLayers.end()) return name == "Default" ? -1 : LayerIndex("Default");
    return static_cast<int>(found - sortingLayers.begin());
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

void ClipMask::Describe(Fields& fields) {
    fields("radius", radius);
    fields("round", round);
}

}  // namespace pemmle
