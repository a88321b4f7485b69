// Reading the configuration XML with pugixml. pugixml is lenient where XML is not, so the
// checks it skips and a configuration depends on are made here: one root element, no text
// outside it, no attribute twice on one element.
#include "game/ads/AdConfigDocument.h"

#include <pugixml.hpp>

#include <cstring>
#include <set>

#include "game/ads/AdConfigError.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw AdConfigError(AdConfigFailure::bad_xml, "configuration is not well-formed XML: " + what);
}

void check_unique_attributes(const pugi::xml_node& node) {
    std::set<std::string_view> seen;
    for (const pugi::xml_attribute& a : node.attributes())
        if (!seen.insert(a.name()).second)
            fail(std::string("attribute \"") + a.name() + "\" appears twice on <" + node.name() +
                 ">");
}

// Walks the tree without recursion: a hostile file may nest deeper than the stack.
void check_unique_attributes_below(const pugi::xml_node& root) {
    pugi::xml_node node = root;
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

// An unprefixed element is in the default namespace in scope: for a direct child of the
// root, its own xmlns, else the root's.
bool in_no_namespace(const pugi::xml_node& element, const pugi::xml_node& root) {
    for (const pugi::xml_node& scope : {element, root})
        if (pugi::xml_attribute ns = scope.attribute("xmlns")) return *ns.value() == '\0';
    return true;
}

}  // namespace

const std::string* ADDIDsElement::find(std::string_view name) const {
    for (const auto& [key, value] : attributes)
        if (key == name) return &value;
    return nullptr;
}

AdConfigDocument AdConfigDocument::parse(std::string_view text) {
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
            default:
                break;
        }
    }
    if (!root) fail("no root element");
    check_unique_attributes_below(root);
    AdConfigDocument parsed;
    for (const pugi::xml_node& child : root.children()) {
        if (child.type() != pugi::node_element || std::strcmp(child.name(), "ADDIDs") != 0 ||
            !in_no_namespace(child, root))
            continue;
        ADDIDsElement& e = parsed.elements.emplace_back();
        for (const pugi::xml_attribute& a : child.attributes())
            e.attributes.emplace_back(a.name(), a.value());
    }
    return parsed;
}
