// An on-screen button held by touch (pedals, fly up and down, the hold-to-move button): while
// held and bound it holds `axis` at `axis_value` and/or keeps `key` down.
#pragma once

#include <string>

#include "engine/ui/ui.h"

namespace engine {

class TouchButton : public UiElement {
public:
    std::string axis;         // empty: none
    double axis_value = 1;
    std::string key;          // empty: none

    bool binding_enabled() const { return binding_enabled_; }
    // Off while held lets go of the axis and the key.
    void set_binding_enabled(bool on);

    void press();
    void release();
    bool is_held() const { return held_; }

    void on_disable() override;

private:
    void apply(bool on);

    bool binding_enabled_ = true;
    bool held_ = false;
    bool applied_ = false;
};

}  // namespace engine
