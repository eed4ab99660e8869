/*
 * Reads the text of simple field values and looks up handlers by name. The lookup keeps no table:
 * it runs the component's `Describe` with a finder that skips plain fields and listens only for
 * offered methods, and both `Handler` calls and `HasHandler` go through it.
 */
#include "engine/layout/fields.h"

namespace pemmle {
namespace {

class HandlerFinder final : public Fields {
public:
    static std::function<void(std::string_view)> Find(Component& component, std::string_view name) {
        HandlerFinder finder(name);
        component.Describe(finder);
        return finder.found;
    }

private:
    explicit HandlerFinder(std::string_view wanted) : Fields(Mode::FindHandler), wanted(wanted) {}

    void Offer(std::string_view name, std::function<void(std::string_view)> call) override {
        // When a name is offered twice, the later offer replaces the earlier one. The call holds a
        // bare pointer to the component, so it must not outlive it.
        if (name == wanted) found = std::move(call);
    }

    std::string_view wanted;
    std::function<void(std::string_view)> found;
};

/// `Count` numbers, or one that stands for all of them.
template <std::size_t Count>
std::array<float, Count> ParseFloats(std::string_view text) {
    auto words = SplitWords(text);
    if (words.size() != Count && words.size() != 1) {
        throw std::invalid_argument(fmt::format("\"{}\" is not {} numbers", text, Count));
    }
    std::array<float, Count> numbers{};
    // With one word the index is always 0, so "4" fills all `Count` numbers with 4. Three words
    // for an `Insets` have thrown above.
    for (std::size_t i = 0; i < Count; ++i) detail::ParseValue(words[i % words.size()], numbers[i]);
    return numbers;
}

}  // namespace

void Handler::operator()(std::string_view value) const {
    if (!target) return;
    // Looked up afresh at each call; a name that the component does not offer does nothing.
    if (auto call = HandlerFinder::Find(*target, name)) call(argument ? *argument : value);
}

bool HasHandler(Component& component, std::string_view name) {
    return bool(HandlerFinder::Find(component, name));
}

void detail::ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false")
        throw std::invalid_argument(fmt::format("\"{}\" is not true or false", text));
    value = text == "true";
}

void detail::ParseValue(std::string_view text, std::string& value) {
    value = ReplaceAll(text, "\\n", "\n");
}

void detail::ParseValue(std::string_view text, Vec2& value) {
    auto [x, y] = ParseFloats<2>(text);
    value = {x, y};
}

void detail::ParseValue(std::string_view text, Insets& value) {
    auto [left, top, right, bottom] = ParseFloats<4>(text);
    value = {left, top, right, bottom};
}

void detail::ParseValue(std::string_view text, Color& value) {
    value = Expect(Color::Parse(text), text);
}

}  // namespace pemmle
