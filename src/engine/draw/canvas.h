// Components that act on a whole subtree: its size and sorting, its opacity, and what is cut from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/screen.h"
#include "engine/scene/component.h"

namespace pemmle {

/// A root canvas (one with no canvas above it) makes its object cover the window, in units of `referenceSize`.
/// Any canvas gives its subtree a place in the draw order. Objects under no canvas sort as "Default", 0.
class Canvas final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsRoot() const;
    /// Window pixels for each unit of a root canvas.
    float ScaleFactor() const;
    /// Sizes a root canvas to the window. That happens by itself; call it to see a change of the fields at once.
    void Fit();
    /// For the host, when the window has changed size.
    static void FitAll();
    /// Still while it fits the window as it is.
    double StillFor() const override;

    /// Names the sorting layers, back to front. A name that is not listed sorts as "Default".
    static void SetSortingLayers(std::vector<std::string> names);
    static int LayerIndex(std::string_view name);

    /// Empty: the layer of the canvas above, or "Default".
    std::string sortingLayer;
    int sortingOrder = 0;
    /// When false, a nested canvas sorts with the canvas above it.
    bool overrideSorting = true;

    Vec2 referenceSize = Screen::kReferenceSize;
    /// 0 keeps the reference width and 1 the height. Without it, the reference size is fitted inside the window.
    std::optional<float> match;

protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
};

/// Fades a subtree, or takes it out of the pointer's reach.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Hides whatever the object and its subtree draw outside its upright rectangle, from the eye and from the pointer.
/// A nested canvas that sorts by itself escapes the masks above it.
class ClipMask final : public Component {
public:
    void Describe(Fields& fields) override;

    float radius = 0;    ///< of the corners
    bool round = false;  ///< a circle or a pill, whatever the size
};

}  // namespace pemmle
