/*
 * Loops over the sprites endlessly; the empty check also spares Rotate a modulo by zero.
 */
#include "game/frontend/ChangeBg.h"

void ChangeBg::start() {
    count = 0;
    if (!bg.empty()) start_routine(Rotate());
}

engine::Routine ChangeBg::Rotate() {
    for (;;) {
        sourceImg->sprite = bg[count];
        count = (count + 1) % static_cast<int>(bg.size());
        co_await engine::seconds(5);
    }
}
