// Components that fill the `Text` on their object from the text tables. A layout that names an unknown text is an
// error.
//
//     <Text style="title"/><LocalizeText key="Common_Text_Level"/>
//     <Text/><LocalizationAdapter textID="70039"/>
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace pemmle {

class Text;

/// Shows a text by key, once, when it starts.
class LocalizeText : public Component {
public:
    void Describe(Fields& fields) override;

    std::string languageKey;
    /// Fills the text's {0}.
    std::optional<int> value;

protected:
    void OnStart() override;
};

/// Shows a text of the tile game by number, whenever it becomes active.
class LocalizationAdapter : public Component {
public:
    void Describe(Fields& fields) override;

    /// `params` fill {0}, {1}, ...; without any the text is shown as it is.
    void SetText(int id, std::vector<std::string> params = {});
    void SetTextParams(std::vector<std::string> params);
    void SetTextEmpty();
    void RefreshText();

protected:
    void OnEnable() override { RefreshText(); }

private:
    static constexpr int kNoText = 0;

    Text& Label();

    int textID = kNoText;
    std::vector<std::string> textParams;
    Ref<Text> label;
};

}  // namespace pemmle
