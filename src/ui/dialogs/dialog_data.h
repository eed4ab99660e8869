// The records that features pass to their dialogs.
#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/action.h"

namespace pemmle {

struct IapProductConfig_Data;

/// Name the fields that matter: `DialogData{.coin = 25}`.
struct DialogData {
    int coin = 0;
    const IapProductConfig_Data* iapitem = nullptr;  ///< a row of the product sheet
    std::string para{};                              ///< what opened the dialog
    /// The coins are stored already, by whatever earned them; a gift window then only shows them arriving.
    bool banked = false;
};

/// Values by name.
class DialogParams {
public:
    /// Throws when the key is taken.
    DialogParams& putExtraObject(const std::string& key, std::any value) {
        if (!extras.try_emplace(key, std::move(value)).second) throw std::invalid_argument(key + " is set already");
        return *this;
    }

    /// Throws when the value is of another type.
    template <class T>
    T getExtraObject(const std::string& key, T defValue = {}) const {
        auto found = extras.find(key);
        return found == extras.end() ? defValue : std::any_cast<T>(found->second);
    }

private:
    std::map<std::string, std::any> extras;
};

/// What to do when the player goes on from a window.
struct OnCloseWindow {
    Action<> callback;
};

}  // namespace pemmle
