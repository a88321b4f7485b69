// Stored settings opened in a scratch folder for one test; the destructor closes them, drops
// their listeners and gives the run its data folder back.
#pragma once

#include "engine/platform/paths.h"
#include "engine/storage/prefs.h"
#include "engine/storage/scratch_folder.h"

class ScratchPrefs {
public:
    ScratchPrefs() {
        engine::prefs::reset();
        engine::prefs::open(folder_.path());
    }
    ~ScratchPrefs() {
        engine::prefs::reset();
        engine::set_persistent_data_path(data_before_);
    }
    ScratchPrefs(const ScratchPrefs&) = delete;
    ScratchPrefs& operator=(const ScratchPrefs&) = delete;

    const ScratchFolder& folder() const { return folder_; }

private:
    const std::filesystem::path data_before_ = engine::persistent_data_path();
    ScratchFolder folder_;
};
