// The runner's ad commands: `ad NETWORK FORMAT fill|nofill [SECONDS]` plans the next load of
// that ad, `ad-close`, `ad-finish` and `ad-skip` end the ad on screen, and every ad happening
// of the stand-ins is written to the trace as kind "ad".
#pragma once

namespace runner {

// Idempotent; called before a script is checked.
void register_ad_commands();

}  // namespace runner
