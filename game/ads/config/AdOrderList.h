// The one list of order entries that the six ad order lists share.
#pragma once

#include <string>
#include <vector>

#include "game/ads/config/AdOrderData.h"

struct AdOrderList {
    std::vector<AdOrderData> ad_list;

    void add_Addata(int AdOrder, std::string AdOrderName, int AdNumber);
};
