// The one hook that asks for a rewarded video: its button runs the video walk, and each
// reward adds 500 to the counter on screen (the stored coins are not touched).
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui.h"

class RewardedVideoCaller : public engine::Component {
public:
    engine::Ref<engine::Text> Rewardtext;
    int rewardamount = 0;

    void showvideo();
    void increasetext(void* sender, void* args);
};
