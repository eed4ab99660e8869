/*
 * Keeps objects in a tree and works out their place in it. World values are not stored: each call
 * walks up through the parents, so a moved parent shows at once in everything below it. Changes to
 * the tree or to what is active go through the stage, which is then told to refresh the object.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace pemmle {

// Relative to the pivot. In a parent 200 wide, anchors 0 and 1 with a `sizeDelta` of -20 give a
// width of 180, and a pivot of 0.5 puts it from -90 to 90.
Rect Placement::RectIn(const Rect& parent) const {
    Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size - size * pivot};
}

// The pivot picks a point between the anchors: 0.25 and 0.75 with a pivot of 0.5 give the parent's
// middle, from which `anchoredPosition` counts.
Vec2 Placement::PositionIn(const Rect& parent) const {
    return parent.At(anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
}

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = Stage::Get().Adopt(std::unique_ptr<SceneObject>(new SceneObject), parent.Get());
    object.name = std::move(name);
    Stage::Get().Refresh(object);
    return object;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) Stage::Get().Refresh(*this);
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    // `IsInside` counts the object itself, so this also refuses to make it its own parent.
    if (newParent && newParent->IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    // Read before the move, since all of these depend on the old parent.
    Affine world = LocalToWorld();
    Vec2 size = Size();
    Vec2 worldScale = WorldScale();
    float worldRotation = WorldRotation();

    Stage& stage = Stage::Get();
    stage.Adopt(stage.Detach(*this), newParent.Get());
    if (keep == Keep::World) {
        Vec2 outerScale = parent ? parent->WorldScale() : Vec2{1, 1};
        // A world scale of 3 under a parent scaled by 2 becomes 1.5. A parent scaled to zero
        // cannot be divided out, so the object then keeps its own scale.
        if (outerScale.x != 0 && outerScale.y != 0)
            SetScale({worldScale.x / outerScale.x, worldScale.y / outerScale.y});
        SetRotation(worldRotation - (parent ? parent->WorldRotation() : 0));
        SetSize(size);
        SetWorldPosition(world.origin);
    }
    stage.Refresh(*this);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

// A list of its own, so that a caller can move or destroy children while going through it.
std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> handles;
    handles.reserve(children.size());
    for (const auto& child : children) handles.emplace_back(*child);
    return handles;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Stage::Get().ChildrenOf(parent);
    // An object that is not in the list gets the list's size, which `SetSiblingIndex` recognises
    // as the end.
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Stage::Get().ChildrenOf(parent);
    auto from = siblings.begin() + SiblingIndex();
    if (from == siblings.end()) return;  // destroyed earlier in this frame
    auto self = std::move(*from);
    siblings.erase(from);
    // The index counts without the object itself: moving A to 2 in A B C D gives B C A D. Anything
    // too large means the end, as `MoveToFront` relies on.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void SceneObject::MoveToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Each part of the path may lie at any depth below the one before, and the nearest level is
// searched first: "a/b" also finds a b two levels under a. If the rest is not found below one
// match, the search goes on to the next.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::vector<const SceneObject*> breadthFirst{this};
    for (std::size_t i = 0; i < breadthFirst.size(); ++i) {
        for (const auto& child : breadthFirst[i]->children) {
            breadthFirst.push_back(child.get());
            if (child->name != first) continue;
            if (slash == path.npos) return *child;
            if (auto found = child->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

// Runs no hooks, so that the cloner can still fill in the fields; `Add` brings in the stage as
// well.
Component& SceneObject::Attach(Component::Factory factory) {
    Component& component = *components.emplace_back(factory());
    component.object = this;
    component.factory = factory;
    return component;
}

Component& SceneObject::Add(Component::Factory factory) {
    Component& component = Attach(factory);
    Stage::Get().CreateIfDue(component);
    Stage::Get().SyncRunning(component);
    return component;
}

std::vector<Component*> SceneObject::ComponentsBelow(Include include) const {
    std::vector<Component*> found;
    auto collect = [&](auto& self, const SceneObject& object) -> void {
        for (const auto& component : object.components) found.push_back(component.get());
        for (const auto& child : object.children) {
            // An inactive child hides everything below it. The object that the search starts from
            // is not checked.
            if (include == Include::Inactive || (child->activeSelf && !child->doomed)) self(self, *child);
        }
    };
    collect(collect, *this);
    return found;
}

void SceneObject::SetWorldPosition(Vec2 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

// Depth grows with the parent's horizontal scale: a depth of 3 in a parent at 10 scaled by 2 gives
// 16.
float SceneObject::WorldDepth() const {
    return parent ? parent->WorldDepth() + placement.depth * parent->WorldScale().x : placement.depth;
}

Vec2 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * Scale() : Scale();
}

float SceneObject::WorldRotation() const {
    return Rotation() + (parent ? parent->WorldRotation() : 0);
}

Vec2 SceneObject::OffsetMin() const {
    return placement.anchoredPosition - placement.sizeDelta * placement.pivot;
}

Vec2 SceneObject::OffsetMax() const {
    return OffsetMin() + placement.sizeDelta;
}

// The reverse of `OffsetMin` and `OffsetMax`: 0 and 100 with a pivot of 0.5 give a size of 100 and
// a position of 50.
void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
    placement.sizeDelta = max - min;
    placement.anchoredPosition = min + placement.sizeDelta * placement.pivot;
}

void SceneObject::Stretch() {
    placement.anchorMin = {0, 0};
    placement.anchorMax = {1, 1};
    SetOffsets({}, {});
}

Affine SceneObject::LocalToWorld() const {
    Affine local = placement.MatrixIn(ParentRect());
    // The object's own matrix applies first, then those of its parents outwards.
    return parent ? parent->LocalToWorld() * local : local;
}

void Destroy(Ref<SceneObject> object) {
    if (object) Stage::Get().Doom(*object);
}

void Destroy(Ref<Component> component) {
    if (component) Stage::Get().Doom(*component);
}

void DestroyNow(Ref<SceneObject> object) {
    Destroy(object);
    if (object) Stage::Get().Bury(*object);
}

void DestroyNow(Ref<Component> component) {
    Destroy(component);
    if (component) Stage::Get().Bury(*component);
}

void DestroyChildren(const SceneObject& parent) {
    for (const auto& child : parent.Children()) Destroy(child);
}

}  // namespace pemmle
