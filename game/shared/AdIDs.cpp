/*
 * Puts the whole ad store back to its starting values. The list repeats the header's initialisers
 * by hand, so a new field needs a line here too.
 */
#include "game/shared/AdIDs.h"

void AdIDs::reset() {
    for (std::string* id :
         {&Admobbanner, &Admobbanner2, &Admobbanner3, &AdmobRec, &AdmobRec2, &AdmobRec3,
          &AdmobInterReward, &AdmobInterReward2, &AdmobInterReward3, &AdmobInter, &AdmobInter2,
          &AdmobInter3, &AdmobVideo, &UnityId, &FB_VideoId, &FB_BannerId, &FB_2BannerId,
          &FB_3BannerId, &FB_BannerRecId, &FB_2BannerRecId, &FB_3BannerRecId, &FB_InterId,
          &FB_2InterId, &FB_3InterId, &Account_Name, &icon_linkKey, &fullinters_linkKey})
        id->clear();
    checkAdIcon = checkFull_Exit = checkFull_Pause = checkFull_LevelMain = false;
    checkFull_SuccessFail = false;
    icon_firstload = fullinters_firstload = icon_iterate = fullinters_iterate = false;
    is_ParsingDone = is_AdsOff = false;
    Check_AB = Check_FB = true;
    Check_Firebase = false;
    // Emptied in place, so references to the lists stay valid, though references to their elements
    // do not.
    Iconlist.clear();
    FullInst_list.clear();
}
