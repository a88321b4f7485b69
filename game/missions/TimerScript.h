// The level timer: counts the level's time limit down while the level clock runs and fails
// the level at zero. Rescue levels take the limit from their record, stunt levels from the
// stunt manager.
#pragma once

#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "engine/ui/ui.h"

class TimerScript : public engine::Component {
public:
    static inline engine::Instance<TimerScript> instance;

    engine::Ref<engine::Text> timerText;
    float timeCount = 0;

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
};
