// The autoplay command: options, the data folder, the levels in turn and the summary.
#include "app/autoplay/AutoplayCommand.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "app/runner/Trace.h"
#include "engine/storage/prefs.h"

namespace autoplay {

namespace {

// A fresh folder under the system's temporary folder, removed when the run ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "rescuebot-autoplay-XXXXXX").string();
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary data folder");
        path_ = name;
    }
    ~ScratchFolder() {
        engine::prefs::close();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

std::vector<LevelResult> PlayCampaign(const AutoplayOptions& options, std::ostream& out) {
    std::optional<ScratchFolder> scratch;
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
        out << ResultLine(results.back()) << std::endl;
    }
    return results;
}

int autoplay_main(int argc, char** argv) {
    AutoplayOptions options;
    try {
        options = ParseAutoplayOptions(std::vector<std::string>(argv, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "rescuebot autoplay: " << e.what() << "\n" << AutoplayUsage;
        return 2;
    }
    if (options.help) {
        std::cout << AutoplayUsage;
        return 0;
    }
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
    return passed == results.size() ? 0 : 1;
}

}  // namespace autoplay
