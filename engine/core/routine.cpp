/*
 * Hands control between nested routines and notes what the innermost one waits for. A child takes
 * over its parent's record when awaited, and its end resumes the parent.
 */
#include "engine/core/routine.h"

#include "engine/core/world.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // The continuation has lost its promise type; the cast holds because only a Routine's
        // await_suspend sets it.
        if (p.record) p.record->leaf = Handle::from_address(p.continuation.address());
        return p.continuation;
    }
    if (p.record) p.record->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.record = parent.promise().record;
    child.continuation = parent;
    if (child.record) child.record->leaf = handle_;
    return handle_;
}

void Routine::await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitFor::await_suspend(Routine::Handle h) const {
    RoutineRecord* r = h.promise().record;
    if (!r) return;
    World& w = World::current();
    r->leaf = h;
    r->wait = *this;
    r->suspended_frame = w.time().frame_count;
    // The duration becomes a due time on its own clock: seconds(2) at time 10 wakes at 12.
    if (kind == WaitKind::game_time) r->wake_at = w.time().time + seconds;
    if (kind == WaitKind::real_time) r->wake_at = w.time().unscaled_time + seconds;
}

}  // namespace engine
