// The autoplay command: options, the data folder, the levels in turn and the summary.
#include "app/autoplay/AutoplayCommand.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "app/runner/ScratchFolder.h"
#include "app/runner/Trace.h"

namespace autoplay {

// Turns the options into one PlaySettings, plays the requested levels in order with it, and
// condenses the results into printed lines and an exit code. The trace and the scratch folder are
// locals of PlayCampaign: the settings hold a bare pointer to the trace, so both must stay alive
// until the last PlayLevel call returns. An exception on the way ends the campaign, and Autoplay
// reports it with code 2.
std::vector<LevelResult> PlayCampaign(const AutoplayOptions& options, std::ostream& out) {
    std::optional<runner::ScratchFolder> scratch;
    if (!options.data) scratch.emplace();
    runner::Trace trace;
    if (options.trace) trace = runner::Trace(*options.trace);
    PlaySettings settings;
    settings.data = options.data ? *options.data : scratch->path();
    settings.skip_cutscenes = options.skip_cutscenes;
    settings.time_share = options.time_share;
    settings.trace = options.trace ? &trace : nullptr;
    std::vector<LevelResult> results;
    for (const LevelRequest& request : options.levels) {
        results.push_back(PlayLevel(request, settings));
        // std::endl flushes, so a long campaign shows its progress level by level.
        out << ResultLine(results.back()) << std::endl;
    }
    return results;
}

int Autoplay(const AutoplayOptions& options) {
    std::vector<LevelResult> results;
    try {
        results = PlayCampaign(options, std::cout);
    } catch (const std::exception& e) {
        std::cerr << "rescuebot autoplay: " << e.what() << "\n";
        return 2;
    }
    size_t passed = 0;
    for (const LevelResult& r : results) passed += r.passed;
    std::cout << passed << " passed, " << results.size() - passed << " failed" << std::endl;
    // With no levels requested this compares 0 with 0 and returns 0.
    return passed == results.size() ? 0 : 1;
}

}  // namespace autoplay
