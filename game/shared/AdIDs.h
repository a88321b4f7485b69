// The process-wide store of ad identifiers, ad-moment switches, network switches and the
// promotion link lists. Plain static fields: every ad, promotion, probe and analytics site
// reads and writes them directly; nothing here is persisted.
#pragma once

#include "engine/core/process_state.h"

#include <string>
#include <vector>

struct AdIDs {
    // Identifiers, empty until the first configuration source is applied.
    static inline std::string Admobbanner, Admobbanner2, Admobbanner3;
    static inline std::string AdmobRec, AdmobRec2, AdmobRec3;
    static inline std::string AdmobInterReward, AdmobInterReward2, AdmobInterReward3;
    static inline std::string AdmobInter, AdmobInter2, AdmobInter3;
    static inline std::string AdmobVideo;
    static inline std::string UnityId;
    static inline std::string FB_VideoId;
    static inline std::string FB_BannerId, FB_2BannerId, FB_3BannerId;
    static inline std::string FB_BannerRecId, FB_2BannerRecId, FB_3BannerRecId;
    static inline std::string FB_InterId, FB_2InterId, FB_3InterId;
    static inline std::string Account_Name;
    static inline std::string icon_linkKey;
    static inline std::string fullinters_linkKey;

    // Switches and progress flags.
    static inline bool checkAdIcon = false;
    static inline bool checkFull_Exit = false;
    static inline bool checkFull_Pause = false;
    static inline bool checkFull_LevelMain = false;
    static inline bool checkFull_SuccessFail = false;
    static inline bool icon_firstload = false;
    static inline bool fullinters_firstload = false;
    static inline bool icon_iterate = false;
    static inline bool fullinters_iterate = false;
    static inline bool is_ParsingDone = false;
    static inline bool is_AdsOff = false;
    static inline bool Check_AB = true;
    static inline bool Check_FB = true;
    static inline bool Check_Firebase = false;

    // Created once and never replaced: readers may keep a reference for the whole run.
    static inline std::vector<std::string> Iconlist;
    static inline std::vector<std::string> FullInst_list;

    // Back to the values a process starts with (tests and the runner start each run clean).
    static void reset();
    static inline const engine::ProcessState process_state{&reset};
};
