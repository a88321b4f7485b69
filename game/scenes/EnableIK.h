// A handle that, while shown, lets the character holding it put its hands on it.
#pragma once

#include "engine/core/component.h"

class EnableIK : public engine::Component {
public:
    void on_enable() override;
    void on_disable() override;
};
