// A spinner that holds the player up while something is under way.
#pragma once

#include "engine/draw/text.h"
#include "ui/windows/ui_window_base.h"

namespace pemmle {

/// Its layout has a canvas of its own: whoever waits instantiates it, without the window manager.
class WaitDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override;

    /// An empty text keeps the layout's.
    void StartWait(std::string text = {});
    void EndWait();

private:
    Ref<Text> LoadText;
};

}  // namespace pemmle
