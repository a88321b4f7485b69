// On gameplay objects with a minimap marker: the marker comes on shortly after the object
// shows, and only while the vehicle minimap is on screen.
#pragma once

#include "engine/core/component.h"

class MapCheck : public engine::Component {
public:
    void on_enable() override;

private:
    void ShowMarker();
};
