/*
 * Parses XML with pugixml and copies the result into plain nodes that own their strings, so
 * nothing refers to the parser's document afterwards. Searches walk these nodes and answer
 * pointers into the tree, which hold only as long as the tree lives unchanged.
 */
#include "engine/platform/Xml.h"

#include <pugixml.hpp>

namespace ringlets {

namespace {

constexpr int kMaxDepth = 64;

bool Copy(const pugi::xml_node& from, XmlNode& to, int depth) {
    // Bounds the recursion. The root has depth 0, and a single node at depth 65, text included,
    // fails the whole parse.
    if (depth > kMaxDepth) return false;
    to.name = from.name();
    to.text = from.value();
    for (const auto& attribute : from.attributes())
        to.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& child : from.children()) {
        // The reference to the new child stays valid, because no sibling is added until its
        // subtree is done.
        if (!Copy(child, to.children.emplace_back(), depth + 1)) return false;
    }
    return true;
}

void CollectDescendants(const XmlNode& node, std::string_view name, std::vector<const XmlNode*>& found) {
    for (const XmlNode& child : node.children) {
        // Adding a node before its own descendants gives document order.
        if (child.name == name) found.push_back(&child);
        CollectDescendants(child, name, found);
    }
}

}  // namespace

std::optional<std::string> XmlNode::Attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) return value;
    }
    return std::nullopt;
}

const XmlNode* XmlNode::Child(std::string_view elementName) const {
    const auto found = Children(elementName);
    return found.empty() ? nullptr : found.front();
}

std::vector<const XmlNode*> XmlNode::Children(std::string_view elementName) const {
    std::vector<const XmlNode*> found;
    for (const XmlNode& child : children) {
        // Runs of text have no name and are skipped, even when any element will do.
        if (!child.name.empty() && (elementName.empty() || child.name == elementName))
            found.push_back(&child);
    }
    return found;
}

std::vector<const XmlNode*> XmlNode::Descendants(std::string_view elementName) const {
    std::vector<const XmlNode*> found;
    CollectDescendants(*this, elementName, found);
    return found;
}

std::string XmlNode::InnerText() const {
    std::string joined = text;
    for (const XmlNode& child : children) joined += child.InnerText();
    return joined;
}

std::optional<XmlNode> ParseXml(std::string_view text) {
    pugi::xml_document document;
    // The extra flag keeps runs of mere white space between tags, which pugixml drops by default.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata))
        return std::nullopt;
    XmlNode root;
    if (!Copy(document.document_element(), root, 0)) return std::nullopt;
    return root;
}

}  // namespace ringlets
