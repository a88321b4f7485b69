// The gameplay scene "QN_GamePlay" (build index 4): the rescue levels of City and Jungle mode,
// built from the rescue level table, and the in-level panels shared with Stunt mode.
#pragma once

namespace content {

void build_QN_GamePlay();

// The scene's level-prop templates and the mission values the runner watches; once per
// process, from content registration.
void register_gameplay_content();

}  // namespace content
