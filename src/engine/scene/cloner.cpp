/*
 * Copies in two passes: the first builds the tree and maps each source object and component to its
 * twin, the second fills in the components' fields. The copy joins the stage after both.
 */
#include "engine/scene/cloner.h"

#include "engine/scene/stage.h"

namespace pemmle {

std::unique_ptr<SceneObject> Cloner::Copy(const SceneObject& source) {
    Cloner cloner;
    auto copy = cloner.CopyTree(source);
    // Waits for the whole tree, because a field can refer to an object that is copied later than
    // its own component.
    for (auto [from, to] : cloner.components) cloner.CopyFields(*from, *to);
    return copy;
}

std::unique_ptr<SceneObject> Cloner::CopyTree(const SceneObject& source) {
    std::unique_ptr<SceneObject> copy(new SceneObject);
    copies[&source] = copy.get();
    copy->name = source.name;
    copy->tag = source.tag;
    copy->placement = source.placement;
    copy->activeSelf = source.activeSelf;
    for (const auto& component : source.components) {
        if (component->doomed) continue;
        Component& twin = copy->Attach(component->factory);
        twin.enabled = component->enabled;
        copies[component.get()] = &twin;
        components.emplace_back(component.get(), &twin);
    }
    for (const auto& child : source.children) {
        if (!child->doomed) copy->children.emplace_back(CopyTree(*child))->parent = copy.get();
    }
    return copy;
}

void Cloner::CopyFields(Component& source, Component& copy) {
    // The source lists its fields' addresses and the copy takes them back by position, so
    // `Describe` has to name the same fields in the same order on both.
    collected.clear();
    nextCollected = 0;
    mode = Mode::Collect;
    source.Describe(*this);
    mode = Mode::Copy;
    copy.Describe(*this);
}

Tracked* Cloner::CopyOf(Tracked* source) {
    auto found = copies.find(source);
    // What lies outside the copied tree has no twin, so the reference stays as it was.
    return found == copies.end() ? source : found->second;
}

SceneObject& Clone(const SceneObject& source, Ref<SceneObject> parent) {
    SceneObject& copy = Stage::Get().Adopt(Cloner::Copy(source), parent.Get());
    Stage::Get().Refresh(copy);
    return copy;
}

}  // namespace pemmle
