// Tells the player, once a run, that the saved progress was damaged and where the damaged
// file was kept, so that nothing is lost without a word.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/ui.h"

class DamagedSaveNotice : public engine::Component {
public:
    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Text> message;

    void start() override;
    void Close();
    static void reset() { told = false; }

private:
    static inline bool told = false;
};
