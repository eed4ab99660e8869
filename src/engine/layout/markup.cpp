/*
 * Parses XML into a tree of `Element`s that remember their file and line, and expands such a tree
 * into plain objects and components. `Expander` works from the top down: it fills in parameters,
 * drops or repeats children, applies styles, and replaces an element that uses a piece with the
 * expanded piece, over which `Merge` lays the user's changes. Parsing alone expands nothing, so
 * pieces and style sheets stay raw until they are used. The styles are shared by all layouts and
 * read again when the mounted folder changes.
 */
#include "engine/layout/markup.h"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"

namespace pemmle {
namespace {

constexpr int kDeepestNesting = 16;

/// A parameter without a value takes away the attributes that mention it.
using Parameters = std::map<std::string, std::optional<std::string>, std::less<>>;

class XmlReader {
public:
    XmlReader(std::string_view xml, const std::string& fileName) : xml(xml), fileName(fileName) {}

    Element Read() {
        pugi::xml_document document;
        if (auto result = document.load_buffer(xml.data(), xml.size()); !result) {
            Element{.origin = Origin(result.offset)}.Fail(result.description());
        }
        return Convert(document.document_element());
    }

private:
    /// Offsets only grow, so lines are counted from the last one asked for.
    std::string Origin(std::ptrdiff_t offset) {
        auto end = std::clamp<std::size_t>(offset, counted, xml.size());
        line += std::ranges::count(xml.substr(counted, end - counted), '\n');
        counted = end;
        return fmt::format("{}:{}", fileName, line);
    }

    Element Convert(pugi::xml_node node) {
        // The origin is asked for before the children are converted, because `Origin` only counts
        // forward. Text between elements is dropped.
        Element element{.tag = node.name(), .origin = Origin(node.offset_debug())};
        for (auto attribute : node.attributes()) element.attributes[attribute.name()] = attribute.value();
        for (auto child : node.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
        }
        return element;
    }

    std::string_view xml;
    const std::string& fileName;
    std::size_t counted = 0;
    std::ptrdiff_t line = 1;
};

Element ReadFile(const AssetFile& file) {
    return ParseMarkup(file.Read(), file.path.filename());
}

// Kept as parsed, since each use expands a copy with its own parameters.
struct Piece {
    static constexpr std::array kExtensions{".xml"};
    static Asset<Piece> Load(const AssetFile& file) { return std::make_shared<Piece>(Piece{ReadFile(file)}); }
    Element root;
};

struct StyleSheet {
    static constexpr std::array kExtensions{".styles.xml"};
    static Asset<StyleSheet> Load(const AssetFile& file) {
        return std::make_shared<StyleSheet>(StyleSheet{ReadFile(file)});
    }
    Element root;
};

/// Every style of the mounted folder, as "Tag.name".
const std::map<std::string, Element>& Styles() {
    static std::filesystem::path root;
    static std::map<std::string, Element> styles;
    if (root == Assets::Root()) return styles;
    styles.clear();
    for (const AssetFile& file : Assets::List<StyleSheet>()) {
        Asset<StyleSheet> sheet = StyleSheet::Load(file);
        for (Element style : sheet->root.children) {
            // `name` is taken out so that it does not become an attribute of the styled element.
            std::string key = style.tag + '.' + style.Take("name").value_or("");
            if (!styles.emplace(key, style).second) style.Fail("there is already a style " + key);
        }
    }
    // Set last: when a sheet throws, the next call reads them all again.
    root = Assets::Root();
    return styles;
}

/// Of the styles named, later ones win; the element's own attributes win over all.
void ApplyStyles(Element& element, int depth = 0) {
    auto names = SplitWords(element.Take("style").value_or(""));
    // `merge` keeps the keys that are already there, so the strongest goes first: of "a b", `b` is
    // merged before `a`.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        auto found = Styles().find(element.tag + '.' + *name);
        if (found == Styles().end()) element.Fail(fmt::format("{} has no style \"{}\"", element.tag, *name));
        if (depth > kDeepestNesting) element.Fail("styles refer to each other in a circle");
        // A copy, because the merge below moves attributes out of it. Its own `style` fills only
        // what it leaves open.
        Element style = found->second;
        ApplyStyles(style, depth + 1);
        element.attributes.merge(style.attributes);
    }
}

// Gives nothing when a mentioned parameter has no value; an unknown mention stays as written. A
// name runs as far as letters and digits go: with i = 2, "Row$i" gives "Row2", but "$ix" asks for
// `ix`. Inserted values are not searched for further mentions.
std::optional<std::string> Substitute(std::string_view text, const Parameters& parameters) {
    std::string result;
    for (auto dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        auto end =
            std::find_if_not(text.begin() + dollar + 1, text.end(), [](unsigned char c) { return std::isalnum(c); });
        std::string_view mention(text.begin() + dollar, end);
        auto parameter = parameters.find(mention.substr(1));
        if (parameter != parameters.end() && !parameter->second) return std::nullopt;
        result.append(text.substr(0, dollar)).append(parameter == parameters.end() ? mention : *parameter->second);
        text = {end, text.end()};
    }
    return result.append(text);
}

// Of several matches, one nearest the root wins. The pointer holds only while the child lists
// leading to it stay unchanged.
Element* FindElement(Element& root, const auto& matches) {
    std::vector<Element*> breadthFirst{&root};
    for (std::size_t i = 0; i < breadthFirst.size(); ++i) {
        if (matches(*breadthFirst[i])) return breadthFirst[i];
        for (Element& child : breadthFirst[i]->children) breadthFirst.push_back(&child);
    }
    return nullptr;
}

void RemoveSlots(Element& element) {
    std::erase_if(element.children, [](const Element& child) { return child.tag == "slot"; });
    for (Element& child : element.children) RemoveSlots(child);
}

bool IsSlot(const Element& element) {
    return element.tag == "slot";
}

/// Lays `changes` over `base`: attributes replace, components of one type combine, `<edit>` goes to the object it
/// names, and other children go before the slot in `base` or after its own.
void Merge(Element& base, Element changes) {
    // Keys present in both keep the value from `changes`. The origin follows too, so later errors
    // name the place of use.
    changes.attributes.merge(base.attributes);
    base.attributes = std::move(changes.attributes);
    base.origin = changes.origin;
    std::vector<Element> added;
    for (Element& change : changes.children) {
        if (change.tag == "edit") {
            std::string name = change.Take("name").value_or("");
            Element* target = FindElement(base, [&](const Element& each) {
                return &each != &base && each.tag == "object" && each.Attribute("name") == name;
            });
            if (!target) change.Fail(fmt::format("there is no object \"{}\" to edit", name));
            Merge(*target, std::move(change));
        } else if (change.tag == "object" || IsSlot(change) || base.tag != "object") {
            // In anything but an object, children with equal tags are kept side by side instead of
            // combined, so that lists of structs keep each entry.
            added.push_back(std::move(change));
        } else if (auto same = std::ranges::find(base.children, change.tag, &Element::tag);
                   same != base.children.end()) {
            Merge(*same, std::move(change));
        } else {
            base.children.push_back(std::move(change));
        }
    }

    // Searched after the edits, as they can move elements. Children [Title, slot, Footer] with A
    // added become [Title, A, slot, Footer], and the slot takes later additions after A. Without a
    // slot, additions go to the end.
    Element* holder = FindElement(base, [](const Element& each) { return std::ranges::any_of(each.children, IsSlot); });
    auto& siblings = (holder ? *holder : base).children;
    auto slot = std::ranges::find_if(siblings, IsSlot);
    if (slot != siblings.end() && std::ranges::any_of(added, IsSlot)) slot = siblings.erase(slot);
    siblings.insert(slot, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

class Expander {
public:
    /// Takes the values of the parameters that `root` declares out of `user`'s attributes.
    Element ExpandFile(Element root, Element& user) {
        Parameters parameters;
        for (const Element& child : root.children) {
            if (child.tag != "param") continue;
            std::string name = child.Attribute("name").value_or("");
            // The text was already filled in with the user's own parameters. It is taken so that
            // it is not merged into the piece as an attribute.
            auto given = user.Take(name);
            parameters[name] = given ? given : child.Attribute("default");
        }
        std::erase_if(root.children, [](const Element& child) { return child.tag == "param"; });
        return Expand(std::move(root), parameters);
    }

private:
    Element Expand(Element element, const Parameters& parameters) {
        for (auto& [name, text] : std::exchange(element.attributes, {})) {
            if (auto value = Substitute(text, parameters)) element.attributes[name] = *value;
        }
        // Children are expanded before the piece is brought in, so they see this file's
        // parameters, and styles on their components are already attributes, which win over the
        // piece's.
        for (Element& child : std::exchange(element.children, {})) AddExpanded(element, std::move(child), parameters);
        if (auto piece = element.Take("use")) return UsePiece(*piece, std::move(element));
        if (element.tag != "object") ApplyStyles(element);
        return element;
    }

    void AddExpanded(Element& parent, Element child, const Parameters& parameters) {
        if (auto condition = child.Take("if")) {
            // Decided once, before `repeat`, so the index of that repeat is not known here. Only
            // an empty text or "false" drops the child; "0" keeps it.
            std::string value = Substitute(*condition, parameters).value_or("");
            if (value.empty() || value == "false") return;
        }
        auto repeat = child.Take("repeat");
        if (!repeat) return parent.children.push_back(Expand(std::move(child), parameters));

        auto count = ParseNumber<int>(Substitute(*repeat, parameters).value_or(""));
        if (!count) child.Fail("repeat needs a number");
        // A copy, so `i` and `n` end with this repeat and hide those of an outer one. A count of 3
        // gives i = 0, 1, 2 and n = 1, 2, 3; zero or less gives no children.
        Parameters numbered = parameters;
        for (int i = 0; i < *count; ++i) {
            numbered["i"] = std::to_string(i);
            numbered["n"] = std::to_string(i + 1);
            parent.children.push_back(Expand(child, numbered));
        }
    }

    Element UsePiece(const std::string& address, Element user) {
        if (!Assets::Exists<Piece>(address)) user.Fail(fmt::format("there is no layout \"{}\" to use", address));
        // Counts the pieces open inside one another, not all uses, so many side by side do not
        // reach the limit.
        if (++depth > kDeepestNesting) user.Fail("layouts use each other in a circle");
        Asset<Piece> piece = pieces.emplace_back(Assets::Load<Piece>(address));
        Element expanded = ExpandFile(piece->root, user);
        --depth;

        // The piece's slot is used up, unless the user offers one of its own.
        bool offersSlot = FindElement(user, IsSlot);
        Merge(expanded, std::move(user));
        if (!offersSlot) RemoveSlots(expanded);
        return expanded;
    }

    std::vector<Asset<Piece>> pieces;  // held, so that a piece used many times is read once
    int depth = 0;
};

}  // namespace

std::optional<std::string> Element::Attribute(std::string_view name) const {
    auto found = attributes.find(name);
    return found == attributes.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> Element::Take(std::string_view name) {
    auto found = attributes.find(name);
    if (found == attributes.end()) return std::nullopt;
    return std::move(attributes.extract(found).mapped());
}

// Never returns, which callers rely on when they use a pointer or value right after checking it.
void Element::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", origin, problem));
}

Element ParseMarkup(std::string_view xml, const std::string& fileName) {
    return XmlReader(xml, fileName).Read();
}

Element ExpandLayout(Element root) {
    // An empty user, so the top file's parameters get their defaults or no value.
    Element nobody;
    Element expanded = Expander().ExpandFile(std::move(root), nobody);
    RemoveSlots(expanded);
    return expanded;
}

}  // namespace pemmle
