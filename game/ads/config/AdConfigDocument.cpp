// Reading a configuration file: the engine's XML reader does the parsing and the strictness
// checks; this keeps the "ADDIDs" elements in no namespace.
#include "game/ads/config/AdConfigDocument.h"

#include "engine/data/xml.h"
#include "game/ads/config/AdConfigError.h"

const std::string* ADDIDsElement::find(std::string_view name) const {
    for (const auto& [key, value] : attributes)
        if (key == name) return &value;
    return nullptr;
}

AdConfigDocument AdConfigDocument::parse(std::string_view text) {
    engine::XmlDocument xml;
    try {
        xml = engine::read_xml(text);
    } catch (const AdConfigError& e) {
        throw AdConfigError(e.reason(), std::string("configuration is ") + e.what());
    }
    AdConfigDocument parsed;
    for (engine::XmlElement& child : xml.children) {
        if (child.name != "ADDIDs" || !child.default_namespace.empty()) continue;
        parsed.elements.push_back(ADDIDsElement{std::move(child.attributes)});
    }
    return parsed;
}
