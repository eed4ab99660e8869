/*
 * Checks the texts that a layout names while it loads, and later writes them into a label.
 * LocalizeText writes from OnStart, and LocalizationAdapter from RefreshText, which its setters
 * also use.
 */
#include "data/text/localized_labels.h"

#include <fmt/args.h>

#include "data/text/language_manager.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"

namespace pemmle {

PEMMLE_COMPONENT(LocalizeText);
PEMMLE_COMPONENT(LocalizationAdapter);

void LocalizeText::Describe(Fields& fields) {
    fields("key", languageKey);
    fields("value", value);
    // An empty key passes, and OnStart then leaves the label's own text alone.
    if (fields.IsLoading() && !languageKey.empty() && !LanguageManager::Has(languageKey)) {
        throw std::invalid_argument(fmt::format("there is no text with the key \"{}\"", languageKey));
    }
}

void LocalizeText::OnStart() {
    if (languageKey.empty()) return;
    // With the value 12, "Level {0}" shows as "Level 12". Without a value the text is not
    // formatted, so braces stay as they are.
    Object().Get<Text>()->SetText(value ? LanguageManager::Get(languageKey, *value)
                                        : LanguageManager::Get(languageKey));
}

void LocalizationAdapter::Describe(Fields& fields) {
    fields("textID", textID);
    fields("textParams", textParams);
    fields("label", label);
    if (fields.IsLoading() && textID != kNoText && !LanguageManager::Get(textID)) {
        throw std::invalid_argument(fmt::format("there is no text with the number {}", textID));
    }
}

void LocalizationAdapter::SetText(int id, std::vector<std::string> params) {
    // The number must be set first, because SetTextParams redraws at once.
    textID = id;
    SetTextParams(std::move(params));
}

void LocalizationAdapter::SetTextParams(std::vector<std::string> params) {
    textParams = std::move(params);
    RefreshText();
}

void LocalizationAdapter::SetTextEmpty() {
    // The number is kept, so the next RefreshText brings the text back.
    Label().SetText("");
}

void LocalizationAdapter::RefreshText() {
    if (textID == kNoText) return;
    std::string text = LocalLanguage::Item(textID);
    fmt::dynamic_format_arg_store<fmt::format_context> values;
    // The values are strings, so a number format such as {0:d} in a text would throw.
    for (const std::string& param : textParams) values.push_back(param);
    Label().SetText(textParams.empty() ? text : fmt::vformat(text, values));
}

Text& LocalizationAdapter::Label() {
    // A label named in the layout wins; otherwise the object's own Text is looked up once and
    // kept.
    if (!label) label = Object().Get<Text>();
    return *label;
}

}  // namespace pemmle
