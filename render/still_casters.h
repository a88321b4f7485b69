// Tells the sun's shadow casters that keep still from those that move, so the still ones can
// be drawn once into a kept shadow depth and only the moving ones each frame. A caster counts
// as still once its mesh and model matrix stayed the same for kStillFrames frames; the kept
// depth is out of date as soon as the still set differs in any way (a caster moved, was
// switched off, destroyed or added) or the sun's view of it changed.
#pragma once

#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace render {

class StillCasters {
public:
    static constexpr int kStillFrames = 8;

    // Starts a frame's list of casters.
    void begin_frame();
    // Notes a caster of this frame, in the same order every frame; true when it counts as
    // still. `key` tells casters apart (their mesh renderer), `mesh` tells their shapes apart.
    bool still(const void* key, const void* mesh, const glm::mat4& model);
    // True when this frame's still casters or the sun's view differ from those last drawn:
    // the caller draws them now, and they count as drawn from then on. Casters not noted
    // this frame are forgotten.
    bool changed(const glm::mat4& light_view_proj, int map_size);
    // The kept depth is gone (say, shadows were off): the next frame draws it afresh.
    void forget_drawn();

private:
    struct Caster {
        const void* key;
        const void* mesh;
        glm::mat4 model;
        bool operator==(const Caster&) const = default;
    };
    struct Track {
        const void* mesh;
        glm::mat4 model;
        int same_frames;
        unsigned seen;
    };
    std::unordered_map<const void*, Track> tracks_;
    unsigned frame_ = 0;
    std::vector<Caster> still_, drawn_;
    glm::mat4 drawn_view_{0};
    int drawn_size_ = 0;
    bool have_drawn_ = false;
};

} // namespace render
