// Copies a tree of objects through its components' `Describe`. Internal to the engine: the game uses `Clone` and
// `Instantiate`.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/layout/fields.h"

namespace pemmle {

class Cloner final : Fields {
public:
    /// The copy is in no scene yet.
    static std::unique_ptr<SceneObject> Copy(const SceneObject& source);

private:
    Cloner() : Fields(Mode::Collect) {}

    std::unique_ptr<SceneObject> CopyTree(const SceneObject& source);
    void CopyFields(Component& source, Component& copy);

    void Collect(const void* field) override { collected.push_back(field); }
    const void* NextCollected() override { return collected.at(nextCollected++); }
    Tracked* CopyOf(Tracked* source) override;

    std::unordered_map<const Tracked*, Tracked*> copies;
    std::vector<std::pair<Component*, Component*>> components;
    std::vector<const void*> collected;
    std::size_t nextCollected = 0;
};

}  // namespace pemmle
