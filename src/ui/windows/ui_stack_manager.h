// What a window does to those below it on its layer, when it opens and when it closes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/windows/ui_window_base.h"

namespace pemmle {

class UIStackManager : public Component {
public:
    void OnUIOpen(UIWindowBase& window, OpenType type);
    /// With `recoveryLast`, a covered window that is now on top is shown again.
    void OnUIClose(UIWindowBase& window, bool recoveryLast);

    int Count(UIType type) { return static_cast<int>(StackOf(type).size()); }
    /// The top window of a stack; empty when it has none.
    Ref<UIWindowBase> GetLastUI(UIType type);

    /// Hides a window. One that is on its way out closes instead.
    static void Cover(UIWindowBase& window);

protected:
    void OnCreate() override;

private:
    void OnSceneLoaded(const std::string& name);
    /// Top last, and without the windows that are gone.
    std::vector<Ref<UIWindowBase>>& StackOf(UIType type);

    std::map<UIType, std::vector<Ref<UIWindowBase>>> stacks;
};

}  // namespace pemmle
