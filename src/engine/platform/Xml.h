#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ringlets {

/// An XML element, or a run of text (which has no name). Names keep their prefixes: "table:table-row".
struct XmlNode {
    std::string name;
    std::string text;  // of a run of text only
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlNode> children;

    std::optional<std::string> Attribute(std::string_view attributeName) const;
    /// The first child element of that name, or null.
    const XmlNode* Child(std::string_view elementName) const;
    /// The child elements of that name; all child elements when it is empty.
    std::vector<const XmlNode*> Children(std::string_view elementName = "") const;
    /// The elements of that name at any depth below, in document order.
    std::vector<const XmlNode*> Descendants(std::string_view elementName) const;
    /// All text at any depth, joined.
    std::string InnerText() const;
};

/// The root element; none for damaged or too deeply nested text. Declared entities are never expanded.
std::optional<XmlNode> ParseXml(std::string_view text);

}  // namespace ringlets
