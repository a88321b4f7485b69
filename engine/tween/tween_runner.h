// The component that holds and advances an object's tweens; the tween functions add it on
// first use. Engine-internal: game code uses tween.h.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenRunner : public Component {
public:
    Tween& add(TweenProperty property, const Vec3& to, double duration);
    void cancel_all();
    void cancel(uint64_t id);
    bool empty() const;

    void update() override;

private:
    void sweep();

    // Owned one by one, so a Tween& stays valid while callbacks add more.
    std::vector<std::unique_ptr<Tween>> tweens_;
    bool stepping_ = false;
};

}  // namespace engine
