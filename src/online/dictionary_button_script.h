// The play screen's button that looks up the words found so far.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace pemmle {

/// The board finds it by its type, and shows and hides its object.
class DictionaryButtonScript : public Component {
public:
    // TODO(online)
    static bool DictionaryBtnNeedShow() { return false; }
    static void InitDictionaryDilog() { curDicWords.clear(); }

    static inline std::vector<std::string> curDicWords;
};

}  // namespace pemmle
