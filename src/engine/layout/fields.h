// What a component's `Describe` talks to. One description serves loading from a layout, cloning and finding handlers.
//
//     void Describe(Fields& fields) override {
//         fields("title", title);                          // title="Header/Label"
//         fields.Handler("OnBuy", this, &Shop::OnBuy);     // <Button onClick="OnBuy"/>
//     }
//
// A field can be
//     bool, a number, std::string, an enum (by name), Vec2 ("x y"), Insets ("l t r b"), Color
//     Ref<SceneObject> or Ref<AnyComponent>    the nearest object of that name or path; "." is this one
//     Asset<T>                                 an address
//     Handler                                  a handler's name, with an optional argument: "Select(2)"
//     a type with `static T Parse(std::string_view)`, which throws when the text is bad
//     a struct with its own `Describe`         a child element named like the field
//     std::optional or std::vector of these    "a, b, c", or one child element for each struct
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

/// A component's method, named by a layout: the nearest one of that name on the object or above it, or elsewhere with
/// "Path:Name".
struct Handler {
    Ref<Component> target;
    std::string name;
    std::optional<std::string> argument;

    explicit operator bool() const { return bool(target); }
    /// `value` is passed, as text, unless the layout gave an argument. An empty handler does nothing.
    void operator()(std::string_view value = {}) const;
};

namespace detail {

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Insets& value);
void ParseValue(std::string_view text, Color& value);

template <class T>
T Expect(std::optional<T> value, std::string_view text) {
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" is not a valid {}", text, TypeName(typeid(T))));
    return *value;
}

template <class T>
void ParseValue(std::string_view text, T& value) {
    if constexpr (std::is_enum_v<T>) {
        value = Expect(ParseEnum<T>(text), text);
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = Expect(ParseNumber<T>(text), text);
    } else {
        value = T::Parse(text);
    }
}

}  // namespace detail

class Fields {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        switch (mode) {
            case Mode::Load: Load(name, value); break;
            case Mode::Collect: Collect(&value); break;
            case Mode::Copy:
                value = *static_cast<const T*>(NextCollected());
                Remap(value);
                break;
            case Mode::Remap: Remap(value); break;
            case Mode::FindHandler: break;
        }
    }

    /// Offers a method to layouts. It takes nothing, or one value that can be read from text.
    template <class Self, class Result, class Base, class... Param>
    void Handler(std::string_view name, Self* self, Result (Base::*method)(Param...)) {
        if (mode != Mode::FindHandler) return;
        Offer(name, [self, method]([[maybe_unused]] std::string_view text) {
            (self->*method)(Parsed<std::remove_cvref_t<Param>>(text)...);
        });
    }

    /// True while a layout is read: the moment to check values and throw, which names the file and line.
    bool IsLoading() const { return mode == Mode::Load; }

protected:
    enum class Mode { Load, Collect, Copy, Remap, FindHandler };

    explicit Fields(Mode mode) : mode(mode) {}
    ~Fields() = default;

    // Loading.
    virtual std::optional<std::string> Attribute(std::string_view /*name*/) { return std::nullopt; }
    virtual void ForEachChild(std::string_view /*name*/, const std::function<void(Fields&)>& /*read*/) {}
    virtual SceneObject* Resolve(std::string_view /*path*/) { return nullptr; }
    virtual pemmle::Handler ResolveHandler(std::string_view /*text*/) { return {}; }
    /// For an asset that the layout can go without: logs the problem, with file and line.
    virtual void DoWithout(std::string_view problem) { throw std::invalid_argument(std::string(problem)); }
    // Cloning.
    virtual void Collect(const void* /*field*/) {}
    virtual const void* NextCollected() { return nullptr; }
    virtual Tracked* CopyOf(Tracked* source) { return source; }
    // Handlers.
    virtual void Offer(std::string_view /*name*/, std::function<void(std::string_view)> /*call*/) {}

    Mode mode;

private:
    template <class T>
    static constexpr bool kIsStruct = requires(T& value, Fields& fields) {
        value.Describe(fields);
    };

    template <class T>
    static T Parsed(std::string_view text) {
        T value{};
        detail::ParseValue(text, value);
        return value;
    }

    template <class T>
    void Load(std::string_view name, T& value) {
        if constexpr (kIsStruct<T>) {
            ForEachChild(name, [&](Fields& child) { value.Describe(child); });
        } else if (auto text = Attribute(name)) {
            Read(*text, value);
        }
    }
    template <class T>
    void Load(std::string_view name, std::vector<T>& values) {
        if constexpr (kIsStruct<T>) {
            ForEachChild(name, [&](Fields& child) { values.emplace_back().Describe(child); });
        } else if (auto text = Attribute(name)) {
            values.clear();
            if (Trim(*text).empty()) return;
            for (const std::string& item : Split(*text, ',')) Read(Trim(item), values.emplace_back());
        }
    }

    template <class T>
    void Read(std::string_view text, T& value) {
        detail::ParseValue(text, value);
    }
    template <class T>
    void Read(std::string_view text, std::optional<T>& value) {
        Read(text, value.emplace());
    }
    /// A kind of asset with `StandIn(address)`, such as a picture, is one that a layout can do without: when it is
    /// missing or bad, that is logged and the stand-in takes its place, so that a window still opens.
    template <class T>
    void Read(std::string_view text, Asset<T>& value) {
        if (text.empty()) {
            value = nullptr;
        } else if constexpr (requires { T::StandIn(text); }) {
            try {
                value = Assets::Load<T>(text);
            } catch (const std::exception& error) {
                DoWithout(error.what());
                value = T::StandIn(text);
            }
        } else {
            value = Assets::Load<T>(text);
        }
    }
    void Read(std::string_view text, pemmle::Handler& value) { value = ResolveHandler(text); }
    template <class T>
    void Read(std::string_view text, Ref<T>& value) {
        SceneObject* object = Resolve(text);
        if constexpr (std::is_same_v<T, SceneObject>) {
            value = object;
        } else {
            value = object ? object->First<T>() : nullptr;
            if (object && !value)
                throw std::invalid_argument(fmt::format("\"{}\" has no {}", text, TypeName(typeid(T))));
        }
    }

    template <class T>
    void Remap(T& value) {
        if constexpr (kIsStruct<T>) {
            Mode outer = std::exchange(mode, Mode::Remap);
            value.Describe(*this);
            mode = outer;
        }
    }
    template <class T>
    void Remap(Ref<T>& value) {
        value = static_cast<T*>(CopyOf(value.Get()));
    }
    template <class T>
    void Remap(std::vector<T>& values) {
        for (T& value : values) Remap(value);
    }
    void Remap(pemmle::Handler& value) { Remap(value.target); }
};

/// Whether a component offers a handler of that name.
bool HasHandler(Component& component, std::string_view name);

}  // namespace pemmle
