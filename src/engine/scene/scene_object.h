// A node of the scene tree: a named rectangle, placed in its parent, that carries components.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pemmle {

/// Where a rectangle sits in its parent's. The anchors are fractions of the parent's rectangle.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;  ///< of the pivot, from its place between the anchors
    Vec2 sizeDelta;         ///< the size beyond what the anchors span
    Vec2 scale{1, 1};
    float rotation = 0;
    float depth = 0;  ///< z; it plays no part in drawing

    /// The rectangle around the pivot, given the parent's.
    Rect RectIn(const Rect& parent) const;
    Vec2 PositionIn(const Rect& parent) const;
    /// From this object's space to its parent's.
    Affine MatrixIn(const Rect& parent) const { return Affine::Of(PositionIn(parent), rotation, scale); }
};

/// A passing change to how an object and its subtree are drawn, such as a button's answer to a press. It is no part of
/// the geometry, so it never disturbs a layout or a tween.
struct Accent {
    float scale = 1;  ///< around the middle of the rectangle
    float opacity = 1;
};

/// What lies over an object and its subtree. Under a window the motions that rest after some passes come to rest at the
/// end of a pass, and under one that hides them whole they hold at once, and nothing of them is drawn; all else goes
/// on.
enum class Cover : std::uint8_t { None, Window, Whole };

enum class Keep { Local, World };
enum class Include { Active, Inactive };

/// The scene owns every object. Memory is freed only between frames, so within a frame a reference stays usable;
/// keep a `Ref` for longer.
class SceneObject final : public Tracked {
public:
    /// A new, active object: the last child of `parent`, or a root of the scene.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// The names from the root down, joined with '/'.
    std::string Path() const;

    // ---- Activity

    bool ActiveSelf() const { return activeSelf; }
    /// Active, as all its ancestors are.
    bool ActiveInScene() const { return activeInScene; }
    /// Runs the create, enable and disable hooks of the whole subtree before it returns.
    void SetActive(bool value);
    /// True from `Destroy` on, while handles still test as alive.
    bool IsBeingDestroyed() const { return doomed || (parent && parent->IsBeingDestroyed()); }

    bool IsKeptAcrossScenes() const { return keptAcrossScenes; }

    /// The interface says what covers which part of the scene.
    void SetCover(Cover value) { cover = value; }
    Cover OwnCover() const { return cover; }
    /// The most of what covers the object and its ancestors.
    Cover CoverInScene() const { return parent ? std::max(cover, parent->CoverInScene()) : cover; }

    // ---- Tree. Sibling order is draw and hit order: later is on top.

    Ref<SceneObject> Parent() const { return parent; }
    /// Becomes the last child of `newParent`, or a root when that is empty.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::Local);
    bool IsInside(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// An index out of range is taken as the nearest end.
    void SetSiblingIndex(int index);
    void MoveToBack() { SetSiblingIndex(0); }
    void MoveToFront();

    /// The nearest descendant of that name, active or not. In "A/B", B is looked for below A in the same way.
    Ref<SceneObject> Find(std::string_view path) const;

    // ---- Components. `T` may also be a base class or an interface.

    /// On an active object the component's create and enable hooks run before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(&MakeComponent<T>));
    }
    Component& Add(Component::Factory factory);

    template <class T>
    Ref<T> Get() const {
        return First<T>();
    }
    template <class T>
    T& GetOrAdd() {
        T* found = First<T>();
        return found ? *found : Add<T>();
    }
    /// `Get` as a pointer: for interfaces, and for walks that keep nothing.
    template <class T>
    T* First() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// On this object or the nearest ancestor.
    template <class T>
    Ref<T> GetInParents() const {
        T* found = First<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// On this object and below it, in draw order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Include include = Include::Active) const {
        std::vector<Ref<T>> found;
        for (Component* component : ComponentsBelow(include)) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    Ref<T> GetInChildren(Include include = Include::Active) const {
        for (Component* component : ComponentsBelow(include)) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // ---- Geometry

    Placement& Place() { return placement; }
    const Placement& Place() const { return placement; }

    Vec2 AnchoredPosition() const { return placement.anchoredPosition; }
    void SetAnchoredPosition(Vec2 value) { placement.anchoredPosition = value; }
    /// Of the pivot, from the parent's pivot.
    Vec2 LocalPosition() const { return placement.PositionIn(ParentRect()); }
    void SetLocalPosition(Vec2 value) { placement.anchoredPosition += value - LocalPosition(); }
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 value);
    float WorldDepth() const;

    Vec2 Scale() const { return placement.scale; }
    void SetScale(Vec2 value) { placement.scale = value; }
    void SetScale(float value) { placement.scale = {value, value}; }
    Vec2 WorldScale() const;
    float Rotation() const { return placement.rotation; }
    void SetRotation(float degrees) { placement.rotation = degrees; }
    float WorldRotation() const;

    Vec2 Size() const { return LocalRect().Size(); }
    /// The real size, whatever the anchors span.
    void SetSize(Vec2 value) { placement.sizeDelta += value - Size(); }
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    /// The lower left and upper right corners, from their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent, and keeps doing so.
    void Stretch();

    /// The rectangle in this object's own space.
    Rect LocalRect() const { return placement.RectIn(ParentRect()); }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    Affine LocalToWorld() const;
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

    Accent accent;

private:
    friend class Stage;
    friend class Cloner;
    friend class LayoutBuilder;

    SceneObject() = default;
    Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }
    std::vector<Component*> ComponentsBelow(Include include) const;
    Component& Attach(Component::Factory factory);

    std::string name;
    std::string tag;
    Placement placement;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInScene = false;
    bool keptAcrossScenes = false;
    bool doomed = false;
    Cover cover = Cover::None;
};

/// Runs the disable hooks at once. The target tests as alive until the frame ends, when its destroy hooks run.
/// An empty handle is ignored.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Component> component);
/// The same, but the target is gone when this returns.
void DestroyNow(Ref<SceneObject> object);
void DestroyNow(Ref<Component> component);
void DestroyChildren(const SceneObject& parent);

/// Copies a subtree, as the last child of `parent` or as a root. References inside it point into the copy.
SceneObject& Clone(const SceneObject& source, Ref<SceneObject> parent = nullptr);

}  // namespace pemmle
