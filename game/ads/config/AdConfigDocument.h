// A parsed configuration file: the attributes of the root's direct "ADDIDs" children (in no
// XML namespace), in document order.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ADDIDsElement {
    std::vector<std::pair<std::string, std::string>> attributes;

    // The attribute's value, or null when the element does not carry it.
    const std::string* find(std::string_view name) const;
};

struct AdConfigDocument {
    std::vector<ADDIDsElement> elements;

    // Throws AdConfigError (bad_xml) with the parser's reason and the offset.
    static AdConfigDocument parse(std::string_view text);
};
