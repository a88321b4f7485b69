// The ad order store: six order lists (0 start, 1 gameplay, 2 exit, 3 video, 4 performance
// actions, 5 frame-rate thresholds) kept as entries of one list, replaced whole from the
// comma-separated order attributes and read one element at a time by the mediation and the
// performance probe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ads/config/AdOrderList.h"

class AdOrderHandler {
public:
    static constexpr int list_count = 6;

    AdOrderList instance;

    void add_data(int AdOrder, std::string AdOrderName, int AdNumber);

    // Drops every entry of the list, then appends one entry per piece of the text split at
    // each ",", untrimmed: "fb,,admob" is three elements, the middle one empty.
    void replace_list(int AdOrder, std::string_view text);

    // The element at that position of that list, or "null" when there is none.
    std::string get_NetworkName(int adorder, int tempadordernumber) const;

    // The list's elements in position order (what the runner watches), and joined by commas.
    std::vector<std::string> elements(int AdOrder) const;
    std::string list_text(int AdOrder) const;

    void clear() { instance.ad_list.clear(); }
};
