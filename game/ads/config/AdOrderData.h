// One element of an ad order list: which list, the element's text and its position.
#pragma once

#include <string>

struct AdOrderData {
    int AdOrder = 0;
    std::string AdOrderName;
    int AdNumber = 0;
};
