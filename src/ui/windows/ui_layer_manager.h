// Where windows are drawn: the interface's root has one parent object for each layer.
#pragma once

#include <vector>

#include "ui/windows/ui_window_base.h"

namespace pemmle {

class UILayerManager : public Component {
public:
    void Describe(Fields& fields) override { fields("layers", layers); }

    SceneObject& Parent(UIType type) const { return *layers.at(static_cast<std::size_t>(type)); }
    /// Stretches a window over its layer, above the windows that are there.
    void SetLayer(UIWindowBase& window) const;

protected:
    /// Says which layers the interface's root lacks.
    void OnCreate() override;

private:
    /// In the order of `UIType`.
    std::vector<Ref<SceneObject>> layers;
};

}  // namespace pemmle
