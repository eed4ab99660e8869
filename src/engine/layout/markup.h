// Reads a layout's XML and expands its shorthands (pieces, parameters, repeats, styles) into plain elements.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pemmle {

struct Element {
    std::string tag;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Element> children;
    std::string origin;  ///< "file:line"

    std::optional<std::string> Attribute(std::string_view name) const;
    /// The attribute, which is removed.
    std::optional<std::string> Take(std::string_view name);
    /// Throws an `AssetError` that names file and line.
    [[noreturn]] void Fail(std::string_view problem) const;
};

/// The document's root element, as written.
Element ParseMarkup(std::string_view xml, const std::string& fileName);

/// A layout with only objects and components left in it.
Element ExpandLayout(Element root);

}  // namespace pemmle
