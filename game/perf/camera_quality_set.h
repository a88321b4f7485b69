// Applies the stored performance tier to the camera it sits on: slow tiers see less far.
// Every gameplay and cut-scene camera carries one.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/fx/camera.h"

class camera_quality_set : public engine::Component {
public:
    static constexpr double undecided_wait = 13;  // seconds before a camera gives up waiting for the first tier
    static constexpr double slow_far_clip = 200;

    engine::Ref<engine::Camera> cam;

    void on_enable() override;
    void qualityset();

private:
    // The camera's own far clip, taken before the first change, so that applying the tier
    // again scales it once and not again.
    std::optional<double> original_far_clip_;
};
