// Replacing and reading the ad order lists.
#include "game/ads/config/AdOrderHandler.h"

#include <algorithm>
#include <map>

// Stores and looks up entries by scanning one shared vector, where list number and position
// identify an entry, not its index. replace_list() feeds add_data() piece by piece,
// get_NetworkName() answers for a single position, and list_text() builds on the position order
// that elements() sets up.
void AdOrderHandler::add_data(int AdOrder, std::string AdOrderName, int AdNumber) {
    instance.add_Addata(AdOrder, std::move(AdOrderName), AdNumber);
}

void AdOrderHandler::replace_list(int AdOrder, std::string_view text) {
    std::erase_if(instance.ad_list, [&](const AdOrderData& d) { return d.AdOrder == AdOrder; });
    int position = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // On the last piece comma is npos and substr() clamps the huge length to the end; empty
        // text gives one empty element at position 0.
        add_data(AdOrder, std::string(text.substr(start, comma - start)), position++);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

std::string AdOrderHandler::get_NetworkName(int adorder, int tempadordernumber) const {
    for (const AdOrderData& d : instance.ad_list)
        if (d.AdOrder == adorder && d.AdNumber == tempadordernumber) return d.AdOrderName;
    return "null";
}

std::vector<std::string> AdOrderHandler::elements(int AdOrder) const {
    // The map sorts by position, and try_emplace() keeps the first entry of a duplicate position,
    // as get_NetworkName() does.
    std::map<int, const std::string*> by_position;
    for (const AdOrderData& d : instance.ad_list)
        if (d.AdOrder == AdOrder) by_position.try_emplace(d.AdNumber, &d.AdOrderName);
    std::vector<std::string> out;
    for (const auto& [position, name] : by_position) out.push_back(*name);
    return out;
}

std::string AdOrderHandler::list_text(int AdOrder) const {
    const std::vector<std::string> list = elements(AdOrder);
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + list[i];
    return text;
}
