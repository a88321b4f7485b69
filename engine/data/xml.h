// Reading an XML document's root element and its direct child elements. The reader is
// stricter than the parser underneath, where a configuration depends on it: one root
// element, no text outside it, no attribute twice on one element anywhere in the tree.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct XmlElement {
    std::string name;  // as written, prefix included
    std::vector<std::pair<std::string, std::string>> attributes;  // in document order
    // The default namespace in scope ("" for none): the element's own xmlns, else its
    // parent's.
    std::string default_namespace;

    // The attribute's value, or null when the element does not carry it.
    const std::string* attribute(std::string_view name) const;
};

struct XmlDocument {
    XmlElement root;
    std::vector<XmlElement> children;  // the root's child elements, in document order
};

// Throws FormatError (bad_xml) "not well-formed XML: " with the reason and the offset.
XmlDocument read_xml(std::string_view text);

}  // namespace engine
