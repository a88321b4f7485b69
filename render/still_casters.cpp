/*
 * Counts how long each caster has kept its mesh and matrix, lists the still ones, and compares
 * that list with the last drawn one; a frame calls begin_frame, then still per caster, then
 * changed.
 */
#include "render/still_casters.h"

namespace render {

void StillCasters::begin_frame() {
    ++frame_;
    still_.clear();
}

bool StillCasters::still(const void* key, const void* mesh, const glm::mat4& model) {
    auto [it, added] = tracks_.try_emplace(key, Track{mesh, model, 0, frame_});
    Track& t = it->second;
    if (!added) {
        const bool same = t.mesh == mesh && t.model == model;
        t.same_frames = same ? t.same_frames + 1 : 0;
        t.mesh = mesh;
        t.model = model;
        t.seen = frame_;
    }
    // First sight counts as 0, so the ninth identical frame is the first to pass.
    if (t.same_frames < kStillFrames) return false;
    still_.push_back({key, mesh, model});
    return true;
}

bool StillCasters::changed(const glm::mat4& light_view_proj, int map_size) {
    std::erase_if(tracks_, [this](const auto& entry) { return entry.second.seen != frame_; });
    if (have_drawn_ && map_size == drawn_size_ && light_view_proj == drawn_view_ &&
        still_ == drawn_)
        return false;
    // The old list left in still_ is cleared by begin_frame.
    drawn_.swap(still_);
    drawn_view_ = light_view_proj;
    drawn_size_ = map_size;
    have_drawn_ = true;
    return true;
}

void StillCasters::forget_drawn() {
    have_drawn_ = false;
    drawn_.clear();
}

} // namespace render
