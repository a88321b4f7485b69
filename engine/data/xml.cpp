// The XML reader on pugixml. pugixml is lenient where XML is not, so the checks it skips are
// made here.
#include "engine/data/xml.h"

#include <pugixml.hpp>

#include <cctype>
#include <set>

#include "engine/data/format_error.h"

namespace engine {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw FormatError(FormatFailure::bad_xml, "not well-formed XML: " + what);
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

bool is_name_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
           c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

// The reference at text[at] ('&'): one of the five predefined entities or a character
// reference to a character XML allows. Returns the offset past its ';'.
std::size_t check_reference(std::string_view text, std::size_t at) {
    const std::size_t end = text.find(';', at);
    if (end == std::string_view::npos || end - at > 16)
        fail("a bare '&' at offset " + std::to_string(at));
    const std::string_view name = text.substr(at + 1, end - at - 1);
    static constexpr std::string_view predefined[] = {"lt", "gt", "amp", "apos", "quot"};
    for (std::string_view p : predefined)
        if (name == p) return end + 1;
    if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        unsigned long code = 0;
        bool valid = !digits.empty();
        for (char d : digits) {
            const bool ok = hex ? std::isxdigit(static_cast<unsigned char>(d)) != 0
                                : std::isdigit(static_cast<unsigned char>(d)) != 0;
            if (!ok || code > 0x10FFFF) { valid = false; break; }
            code = code * (hex ? 16 : 10) + static_cast<unsigned long>(
                std::isdigit(static_cast<unsigned char>(d)) ? d - '0'
                                                           : std::tolower(d) - 'a' + 10);
        }
        const bool allowed = code == 0x9 || code == 0xA || code == 0xD ||
                             (code >= 0x20 && code <= 0xD7FF) ||
                             (code >= 0xE000 && code <= 0xFFFD) ||
                             (code >= 0x10000 && code <= 0x10FFFF);
        if (valid && allowed) return end + 1;
        fail("a character reference to a character XML does not allow at offset " +
             std::to_string(at));
    }
    for (char c : name)
        if (!is_name_char(c)) fail("a bare '&' at offset " + std::to_string(at));
    fail("the undefined entity \"&" + std::string(name) + ";\" at offset " + std::to_string(at));
}

// What the parser underneath lets through: control characters, a '&' that starts no
// known reference, and '<' inside an attribute value. Comments, CDATA sections, processing
// instructions and the document type are passed over whole; the parser checks their ends.
void check_markup(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            fail("control character " + std::to_string(c) + " at offset " + std::to_string(i));
    }
    const auto skip_to = [&](std::size_t from, std::string_view end) {
        const std::size_t found = text.find(end, from);
        return found == std::string_view::npos ? text.size() : found + end.size();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '&') {
            i = check_reference(text, i);
        } else if (c != '<') {
            ++i;
        } else if (text.substr(i, 4) == "<!--") {
            i = skip_to(i + 4, "-->");
        } else if (text.substr(i, 9) == "<![CDATA[") {
            i = skip_to(i + 9, "]]>");
        } else if (text.substr(i, 2) == "<?") {
            i = skip_to(i + 2, "?>");
        } else if (text.substr(i, 2) == "<!") {
            // A document type, with an internal subset in brackets.
            int depth = 0;
            for (++i; i < text.size(); ++i) {
                if (text[i] == '[') ++depth;
                else if (text[i] == ']') --depth;
                else if (text[i] == '>' && depth <= 0) break;
            }
            ++i;
        } else {
            // A tag: walk to its '>', checking the quoted attribute values on the way.
            for (++i; i < text.size() && text[i] != '>';) {
                if (text[i] != '"' && text[i] != '\'') { ++i; continue; }
                const char quote = text[i++];
                while (i < text.size() && text[i] != quote) {
                    if (text[i] == '<')
                        fail("'<' inside an attribute value at offset " + std::to_string(i));
                    i = text[i] == '&' ? check_reference(text, i) : i + 1;
                }
                ++i;
            }
            ++i;
        }
    }
}

XmlElement element_of(const pugi::xml_node& node, const std::string& parent_namespace) {
    XmlElement e;
    e.name = node.name();
    for (const pugi::xml_attribute& a : node.attributes())
        e.attributes.emplace_back(a.name(), a.value());
    const pugi::xml_attribute ns = node.attribute("xmlns");
    e.default_namespace = ns ? ns.value() : parent_namespace;
    return e;
}

}  // namespace

const std::string* XmlElement::attribute(std::string_view wanted) const {
    for (const auto& [key, value] : attributes)
        if (key == wanted) return &value;
    return nullptr;
}

XmlDocument read_xml(std::string_view text) {
    check_markup(text);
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
    XmlDocument read;
    read.root = element_of(root, "");
    for (const pugi::xml_node& child : root.children())
        if (child.type() == pugi::node_element)
            read.children.push_back(element_of(child, read.root.default_namespace));
    return read;
}

}  // namespace engine
