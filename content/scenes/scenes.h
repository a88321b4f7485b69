// The build settings: every scene by index and name, in order.
#pragma once

namespace content {

void register_scenes();

// A small scene for the runner's own tests: a button that counts, a panel it can hide, a
// setting it writes.
void build_RunnerDemo();

// The runner's readings of the frame-rate probe and the quality it chose.
void register_perf_watches();

}  // namespace content
