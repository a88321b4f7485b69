// The XML reader on pugixml. pugixml is lenient where XML is not, so the checks it skips are
// made here.
#include "engine/data/xml.h"

#include <pugixml.hpp>

#include <set>

#include "engine/data/format_error.h"

namespace engine {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw FormatError(FormatFailure::bad_xml, "not well-formed XML: " + what);
}

void check_unique_attributes(const pugi::xml_node& node) {
    // The views point at names held by the parsed document, which outlives this set. Names compare
    // as written, so a:id and b:id count as different attributes.
    std::set<std::string_view> seen;
    for (const pugi::xml_attribute& a : node.attributes())
        if (!seen.insert(a.name()).second)
            fail(std::string("attribute \"") + a.name() + "\" appears twice on <" + node.name() +
                 ">");
}

// Walks the tree without recursion: a hostile file may nest deeper than the stack.
void check_unique_attributes_below(const pugi::xml_node& root) {
    pugi::xml_node node = root;
    // Pre-order walk over the tree's own links: go down to the first child, else climb until a
    // node has a next sibling. The climb stops at root, so root's siblings are not visited.
    while (true) {
        check_unique_attributes(node);
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            continue;
        }
        while (node != root && !node.next_sibling()) node = node.parent();
        if (node == root) return;
        node = node.next_sibling();
    }
}

XmlElement element_of(const pugi::xml_node& node, const std::string& parent_namespace) {
    XmlElement e;
    e.name = node.name();
    for (const pugi::xml_attribute& a : node.attributes())
        e.attributes.emplace_back(a.name(), a.value());
    // An empty xmlns="" still counts as present, so it clears the inherited namespace. Prefixed
    // declarations such as xmlns:a stay ordinary attributes.
    const pugi::xml_attribute ns = node.attribute("xmlns");
    e.default_namespace = ns ? ns.value() : parent_namespace;
    return e;
}

}  // namespace

const std::string* XmlElement::attribute(std::string_view wanted) const {
    // The pointer refers into this element's attributes, so it lasts only while they are
    // unchanged.
    for (const auto& [key, value] : attributes)
        if (key == wanted) return &value;
    return nullptr;
}

XmlDocument read_xml(std::string_view text) {
    // Owns the strings behind the nodes below; element_of copies what the result keeps.
    pugi::xml_document doc;
    // As a fragment, pugixml keeps text and extra elements at the top, for the checks below.
    const pugi::xml_parse_result result = doc.load_buffer(
        text.data(), text.size(),
        pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype | pugi::parse_fragment,
        pugi::encoding_utf8);
    if (!result)
        fail(std::string(result.description()) + " at offset " + std::to_string(result.offset));
    pugi::xml_node root;
    for (const pugi::xml_node& node : doc.children()) {
        switch (node.type()) {
            case pugi::node_element:
                if (root) fail(std::string("a second root element <") + node.name() + ">");
                root = node;
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata:
                fail("text outside the root element");
            // The declaration and doctype are allowed beside the root.
            default:
                break;
        }
    }
    // Empty input reaches this check, because fragment parsing accepts a document without
    // elements.
    if (!root) fail("no root element");
    // Covers the whole tree, although the result holds just the root and its direct children.
    check_unique_attributes_below(root);
    XmlDocument read;
    read.root = element_of(root, "");
    for (const pugi::xml_node& child : root.children())
        if (child.type() == pugi::node_element)
            read.children.push_back(element_of(child, read.root.default_namespace));
    return read;
}

}  // namespace engine
