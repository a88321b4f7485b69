// The configuration loader's own fields that applying a configuration source writes: the two
// server addresses, the promotion image links of the source last applied and the switch that
// lets the global source set the order lists. The loader component carries them, and the
// apply rules and the configuration tool write into them without needing a loader object.
#pragma once

#include <string>

struct ReaderXMLFields {
    std::string Fullscreen_AdA, Fullscreen_AdB, Fullscreen_AdC, Fullscreen_AdD, Fullscreen_AdE,
        Fullscreen_AdF;
    std::string ICON_AdA, ICON_AdB, ICON_AdC, ICON_AdD, ICON_AdE, ICON_AdF, ICON_AdG, ICON_AdH,
        ICON_AdI, ICON_AdJ;
    std::string Game_UR;
    std::string Account_UR;
    bool checkAdmob = false;
};
