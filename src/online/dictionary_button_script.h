// The play screen's button that looks up the words found so far.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace pemmle {

/// The board finds it by its type, and shows and hides its object.
class DictionaryButtonScript : public Component {
public:
    void Describe(Fields& fields) override;

    static bool DictionaryBtnNeedShow();
    /// Starts the list with the words that are found already.
    static void InitDictionaryDialog();

    /// The board adds each word as it is found.
    static inline std::vector<std::string> curDicWords;

private:
    void Click();
};

}  // namespace pemmle
