// Everything the content brings into the process: the build settings' scenes, the object
// templates and named resources, the runner's watched values and engine services. Called once
// by every executable and test program before the first world.
#pragma once

#include <filesystem>

namespace content {

void register_content();
// Back to the process-wide state a fresh process starts with (a run or a test starts clean).
void reset_process_state();
// The start of every run, test world aside: the content registered, the process state fresh,
// the log empty and the stored settings of `data` open. Throws StorageError for a data
// folder that cannot be written.
void begin_run(const std::filesystem::path& data);

}  // namespace content
