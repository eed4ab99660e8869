// Layouts: trees of objects written in XML. docs/layouts.md describes the format.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

/// The template of a window, a list row or an effect. Its objects are in no scene and none of their hooks run.
struct Layout {
    static constexpr std::array kExtensions{".xml"};
    static Asset<Layout> Load(const AssetFile& file);

    std::string name;
    std::unique_ptr<SceneObject> root;
};

/// A whole scene: the children of `root` become its root objects.
struct SceneLayout {
    static constexpr std::array kExtensions{".scene.xml"};
    static Asset<SceneLayout> Load(const AssetFile& file);

    std::string name;
    std::unique_ptr<SceneObject> root;
};

/// Builds a layout from text. `name` stands for the file in errors.
Asset<Layout> ParseLayout(std::string_view xml, std::string name = "layout");

/// A live copy of the template, whose create and enable hooks have run. Throws when `layout` is null.
SceneObject& Instantiate(const Asset<Layout>& layout, Ref<SceneObject> parent = nullptr);

/// The same, answering the `T` on the copy's root. Throws when it has none.
template <class T>
T& Instantiate(const Asset<Layout>& layout, Ref<SceneObject> parent = nullptr) {
    return *Instantiate(layout, parent).Get<T>();
}

}  // namespace pemmle
