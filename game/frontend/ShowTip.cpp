/*
 * Puts one random tip in the label; an empty list leaves it unchanged.
 */
#include "game/frontend/ShowTip.h"

#include "engine/core/random.h"

void ShowTip::start() {
    if (tips.empty()) return;
    n = engine::random_range(0, static_cast<int>(tips.size()));
    text->text = tips[n];
}
