/*
 * Turns markup into a tree of template objects in two passes. `MakeObject` first creates the
 * objects and attaches their components, then `Build` runs each component's `Describe` with a
 * `FieldReader`, which can resolve names against the finished tree. Whatever is read is taken out
 * of its element, so an attribute or child that is left over is reported as unknown. Errors gain
 * the file and line in `ReadElement`, which lets parsing code throw plain messages.
 */
#include "engine/layout/layout.h"

#include "engine/layout/fields.h"
#include "engine/layout/markup.h"

namespace pemmle {
namespace {

// Gives nothing when the attribute is missing, but throws when its text cannot be read, so a
// typing mistake does not pass for a default.
template <class T>
std::optional<T> TakeValue(Element& element, std::string_view name) {
    auto text = element.Take(name);
    if (!text) return std::nullopt;
    T value{};
    detail::ParseValue(*text, value);
    return value;
}

/// A place in a rectangle: two fractions, or words such as "top" and "bottom-left".
std::optional<Vec2> TakeFraction(Element& element, std::string_view name) {
    // Only looked at, so that `TakeValue` can still take it. A digit anywhere means numbers: "0 1"
    // is read as a `Vec2`, "top-left" as words.
    auto text = element.Attribute(name);
    if (!text || text->find_first_of("0123456789") != text->npos) return TakeValue<Vec2>(element, name);
    // Each word moves one axis away from the center: "top" gives {0.5, 1} and "bottom-left" gives
    // {0, 0}.
    Vec2 fraction{0.5f, 0.5f};
    for (const std::string& word : Split(*element.Take(name), '-')) {
        if (word == "left" || word == "right") {
            fraction.x = word == "right";
        } else if (word == "bottom" || word == "top") {
            fraction.y = word == "top";
        } else if (word != "center") {
            throw std::invalid_argument(fmt::format("\"{}\" is not a place", *text));
        }
    }
    return fraction;
}

Placement TakePlacement(Element& element) {
    Placement place;
    // `anchor` sets both corners, so it has to be read before `anchorMax`, which then moves one of
    // them.
    place.anchorMin = place.anchorMax = TakeFraction(element, "anchor").value_or(place.anchorMin);
    place.anchorMax = TakeFraction(element, "anchorMax").value_or(place.anchorMax);
    place.pivot = TakeFraction(element, "pivot").value_or(place.pivot);
    place.anchoredPosition = TakeValue<Vec2>(element, "pos").value_or(Vec2{});
    place.sizeDelta = TakeValue<Vec2>(element, "size").value_or(Vec2{});
    // `width` and `height` win over the same axis of `size`.
    place.sizeDelta.x = TakeValue<float>(element, "width").value_or(place.sizeDelta.x);
    place.sizeDelta.y = TakeValue<float>(element, "height").value_or(place.sizeDelta.y);
    place.scale = TakeValue<Vec2>(element, "scale").value_or(place.scale);
    place.rotation = TakeValue<float>(element, "rotation").value_or(0);
    place.depth = TakeValue<float>(element, "depth").value_or(0);

    std::string stretch = element.Take("stretch").value_or("none");
    // Taken even when nothing stretches, so a margin alone is accepted and has no effect.
    Insets margin = TakeValue<Insets>(element, "margin").value_or(Insets{});
    // Replaces what the anchors, `pos` and `size` gave for that axis, and needs the pivot read
    // above. Margins of 10 and 20 with a pivot of 0.5 give a size delta of -30 and a position of
    // 10 - 30 * 0.5 = -5.
    auto stretchAxis = [&](int axis, float before, float after) {
        place.anchorMin[axis] = 0;
        place.anchorMax[axis] = 1;
        place.sizeDelta[axis] = -before - after;
        place.anchoredPosition[axis] = before + place.sizeDelta[axis] * place.pivot[axis];
    };
    if (stretch == "x" || stretch == "all") stretchAxis(0, margin.left, margin.right);
    if (stretch == "y" || stretch == "all") stretchAxis(1, margin.bottom, margin.top);
    if (stretch != "x" && stretch != "y" && stretch != "all" && stretch != "none") {
        throw std::invalid_argument("stretch is x, y, all or none");
    }
    return place;
}

/// Runs `read`, and gives what it throws the element's file and line.
void ReadElement(Element& element, const auto& read) {
    try {
        read();
    } catch (const std::exception& error) {
        element.Fail(fmt::format("<{}>: {}", element.tag, error.what()));
    }
    // Checked outside the `try`, so this message is not wrapped in a second one.
    if (!element.attributes.empty()) {
        element.Fail(fmt::format("<{}> has no field \"{}\"", element.tag, element.attributes.begin()->first));
    }
}

/// Sets fields from an element, taking each attribute and child out of it so that what is left can be reported.
class FieldReader final : public Fields {
public:
    /// `fileName` is the layout's own, which a problem in one of its pieces also names.
    static void Read(Element& element, SceneObject& owner, std::string_view fileName,
                     const std::function<void(Fields&)>& describe) {
        FieldReader reader(element, owner, fileName);
        ReadElement(element, [&] { describe(reader); });
        for (const Element& child : element.children) {
            child.Fail(fmt::format("<{}> has no field \"{}\"", element.tag, child.tag));
        }
    }

private:
    FieldReader(Element& element, SceneObject& owner, std::string_view fileName)
        : Fields(Mode::Load), element(element), owner(owner), fileName(fileName) {}

    std::optional<std::string> Attribute(std::string_view name) override {
        auto text = element.Take(name);
        if (!text || !text->ends_with("/*")) return text;
        listed = Resolve(text->substr(0, text->size() - 2));
        std::string items;
        for (int i = 0; i < listed->ChildCount(); ++i) items += fmt::format("{}#{}", i == 0 ? "" : ",", i);
        return items;
    }

    void ForEachChild(std::string_view name, const std::function<void(Fields&)>& read) override {
        for (Element& child : element.children) {
            // Each child gets a reader of its own, so its leftovers are reported with its own
            // line. The children are erased only after the loop, because erasing shifts the
            // others.
            if (child.tag == name) Read(child, owner, fileName, read);
        }
        std::erase_if(element.children, [&](const Element& child) { return child.tag == name; });
    }

    /// Looks below the owner first, then below each of its ancestors in turn.
    SceneObject* Resolve(std::string_view path) override {
        if (path.empty()) return nullptr;
        if (path == ".") return &owner;
        // For an object without a parent, ".." goes on to the search by name.
        if (path == ".." && owner.Parent()) return owner.Parent().Get();
        if (listed && path.starts_with('#')) return &listed->Child(ParseNumber<int>(path.substr(1)).value());
        for (SceneObject* scope = &owner; scope; scope = scope->Parent().Get()) {
            if (auto found = scope->Find(path)) return found.Get();
            if (scope->Name() == path) return scope;
        }
        throw std::invalid_argument(fmt::format("there is no object \"{}\"", path));
    }

    pemmle::Handler ResolveHandler(std::string_view text) override {
        if (text.empty()) return {};
        pemmle::Handler handler;
        // The argument is cut off first, so that a colon in it is not taken for the end of a path.
        // "Shop:Select(2)" gives the argument "2", the name "Select" and a search that starts at
        // the object Shop.
        if (auto open = text.find('('); open != text.npos && text.ends_with(')')) {
            handler.argument = text.substr(open + 1, text.size() - open - 2);
            text = text.substr(0, open);
        }
        auto colon = text.find(':');
        // Without a colon, `npos + 1` wraps to 0 and the whole text is the name.
        handler.name = text.substr(colon + 1);
        for (SceneObject* scope = colon == text.npos ? &owner : Resolve(text.substr(0, colon)); scope;
             scope = scope->Parent().Get()) {
            for (const auto& component : scope->Components()) {
                handler.target = *component;
                if (HasHandler(*component, handler.name)) return handler;
            }
        }
        throw std::invalid_argument(fmt::format("nothing handles \"{}\"", text));
    }

    void DoWithout(std::string_view problem) override {
        // An origin is "file:line", so that of an element from a piece starts with another file's
        // name.
        const bool inPiece = !element.origin.starts_with(fmt::format("{}:", fileName));
        Log::Error("{}{}: <{}>: {}", inPiece ? fmt::format("{}, in ", fileName) : "", element.origin, element.tag,
                   problem);
    }

    Element& element;
    SceneObject& owner;
    std::string_view fileName;
    SceneObject* listed = nullptr;  // the parent in the last "Parent/*", whose children were handed out as "#index"
};

}  // namespace

/// Makes all objects and components first, so that a field can refer to any of them.
class LayoutBuilder {
public:
    static std::unique_ptr<SceneObject> Build(std::string_view xml, const std::string& fileName,
                                              std::string_view rootTag) {
        // `root` must stay alive, with its objects' child lists unchanged, until the loop below
        // ends, because `components` points into them.
        Element root = ExpandLayout(ParseMarkup(xml, fileName));
        if (root.tag != rootTag) root.Fail(fmt::format("the root must be <{}>", rootTag));
        // Used only when the markup gives no name: "shop.scene.xml" names its root "shop".
        root.attributes.try_emplace("name", fileName.substr(0, fileName.find('.')));

        LayoutBuilder builder;
        auto object = builder.MakeObject(root);
        for (auto [element, component] : builder.components) {
            FieldReader::Read(*element, component->Object(), fileName, [&](Fields& fields) {
                // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): it loses the binding that the lambda captures
                fields("enabled", component->enabled);
                component->Describe(fields);
            });
        }
        return object;
    }

private:
    // Reads an object's own attributes at once but leaves those of components to `Build`, as they
    // may refer to objects not made yet.
    std::unique_ptr<SceneObject> MakeObject(Element& element) {
        std::unique_ptr<SceneObject> object(new SceneObject);
        ReadElement(element, [&] {
            object->name = element.Take("name").value_or("Object");
            object->tag = element.Take("tag").value_or("");
            object->activeSelf = TakeValue<bool>(element, "active").value_or(true);
            object->placement = TakePlacement(element);
        });
        for (Element& child : element.children) {
            if (child.tag == "object") {
                // The parent link is needed before any field is read, because `Resolve` climbs
                // along it.
                object->children.emplace_back(MakeObject(child))->parent = object.get();
            } else if (Component::Factory factory = FindComponentFactory(child.tag)) {
                components.emplace_back(&child, &object->Attach(factory));
            } else {
                child.Fail(fmt::format("there is no component <{}>", child.tag));
            }
        }
        return object;
    }

    std::vector<std::pair<Element*, Component*>> components;
};

Asset<Layout> Layout::Load(const AssetFile& file) {
    return std::make_shared<Layout>(
        Layout{file.name, LayoutBuilder::Build(file.Read(), file.path.filename(), "object")});
}

Asset<SceneLayout> SceneLayout::Load(const AssetFile& file) {
    return std::make_shared<SceneLayout>(
        SceneLayout{file.name, LayoutBuilder::Build(file.Read(), file.path.filename(), "scene")});
}

// `name`, up to its first dot, also names a root that has no name of its own.
Asset<Layout> ParseLayout(std::string_view xml, std::string name) {
    return std::make_shared<Layout>(Layout{name, LayoutBuilder::Build(xml, name, "object")});
}

SceneObject& Instantiate(const Asset<Layout>& layout, Ref<SceneObject> parent) {
    if (!layout) throw AssetError("there is no template to instantiate");
    return Clone(*layout->root, parent);
}

}  // namespace pemmle
