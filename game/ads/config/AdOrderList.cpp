// Appending to the shared order list.
#include "game/ads/config/AdOrderList.h"

void AdOrderList::add_Addata(int AdOrder, std::string AdOrderName, int AdNumber) {
    ad_list.push_back({AdOrder, std::move(AdOrderName), AdNumber});
}
