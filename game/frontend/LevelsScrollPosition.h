// Opens the City or Jungle level list scrolled so that the current level is in view.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class LevelsScrollPosition : public engine::Component {
public:
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Object> content2;

    // How far a list at `currentLevel` is scrolled along x: 0, -185 or -1000.
    static double ScrollOffset(int currentLevel);

    void start() override;
};
