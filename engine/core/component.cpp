/*
 * Forwards enabling, delayed calls and routines to the world of the component's object, passing
 * the component along as their owner. Object::attach sets object_, so none of these calls may be
 * made earlier, such as in a constructor.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"

namespace engine {

std::string Component::type_name() const { return readable_type_name(typeid(*this).name()); }

void Component::set_enabled(bool enabled) {
    // Only a real change reaches the world, which then finds enabled_ already updated.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    object_->world().refresh(this);
}

void Component::schedule(OperationKey key, std::function<void()> call, double delay,
                         double repeat) {
    object_->world().schedule(this, std::move(key), std::move(call), delay, repeat);
}

// A null key means every operation of this component, not one.
void Component::cancel_invoke() { object_->world().cancel(this, nullptr); }
void Component::cancel(const OperationKey& key) { object_->world().cancel(this, &key); }
bool Component::pending(const OperationKey& key) const {
    return object_->world().pending(this, &key);
}
bool Component::is_invoking() const { return object_->world().pending(this, nullptr); }

RoutineHandle Component::start_routine(Routine routine) {
    return object_->world().start_routine(this, std::move(routine));
}
void Component::stop_routine(RoutineHandle handle) { object_->world().stop_routine(handle); }
void Component::stop_all_routines() { object_->world().stop_routines_of(this); }

}  // namespace engine
