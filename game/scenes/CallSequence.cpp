// The emergency call: 2 s, first line; 10 s, second line; 10 s, both panels close and the
// doctor hangs up; 2 s, the policeman hangs up; 3 s, then the member's ending.
#include "game/scenes/CallSequence.h"

#include "game/missions/KR_GameManager.h"
#include "game/scenes/SceneSteps.h"

namespace scenes {

engine::Routine CallSequence(CallCast cast, CallEnding ending) {
    SetCall(cast.doctor, 2);
    SetCall(cast.police, 2);
    co_await engine::seconds(2);
    cast.first->set_active(true);
    co_await engine::seconds(10);
    cast.second->set_active(true);
    co_await engine::seconds(10);
    cast.first->set_active(false);
    cast.second->set_active(false);
    SetCall(cast.doctor, 3);
    co_await engine::seconds(2);
    SetCall(cast.police, 3);
    co_await engine::seconds(3);
    if (ending == CallEnding::Skip) {
        SetInstructionText();
        cast.doctor->set_active(false);
        co_await engine::seconds(2.4);
        if (KR_GameManager* manager = KR_GameManager::instance.get()) manager->skip();
        co_return;
    }
    cast.doctor->set_active(false);
    co_await engine::seconds(4);
    ShowInstructionPanel(ending == CallEnding::PanelWithText);
}

} // namespace scenes
