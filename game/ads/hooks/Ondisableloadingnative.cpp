/*
 * Switches native off on disabling; native must be assigned by then.
 */
#include "game/ads/hooks/Ondisableloadingnative.h"

void Ondisableloadingnative::on_disable() { native->set_active(false); }
