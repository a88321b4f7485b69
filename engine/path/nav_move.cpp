/*
 * Leads a NavAgent through a list of points: head_for gives it one target, and advance waits for
 * arrival, reports the point and picks the next. At an end of the list, path_end decides whether
 * to stop, restart from the first point or go on.
 */
#include "engine/path/nav_move.h"

#include "engine/path/nav_agent.h"

namespace engine {

void NavMove::awake() {
    if (!get_component<NavAgent>()) object().add_component<NavAgent>();
}

NavAgent& NavMove::agent() const {
    NavAgent* a = get_component<NavAgent>();
    if (!a) throw MissingReference("the navigation agent of " + object().path());
    return *a;
}

double NavMove::speed() const { return agent().speed; }
void NavMove::set_speed(double speed) { agent().speed = speed; }

void NavMove::head_for(int index) {
    target_ = index;
    reported_ = false;
    agent().set_destination(points[index]);
}

void NavMove::begin() { head_for(0); }

void NavMove::advance(double) {
    if (!reported_) {
        NavAgent& a = agent();
        // A destination given while the agent was off did not take; give it again.
        if (!a.has_path()) {
            if (a.is_live()) a.set_destination(points[target_]);
            return;
        }
        if (!a.has_arrived()) return;
        // Set before the callback, so a point is reported once even if later calls return here
        // after a stop.
        reported_ = true;
        const int this_run = run();
        reached(target_);
        // The callback may have ended this run or begun another, and going on would then overwrite
        // the new target.
        if (run() != this_run || !active()) return;
    }
    if (at_end(target_)) {
        const EndAction action = path_end();
        if (action == EndAction::stop) return;
        if (action == EndAction::restart) {
            head_for(0);
            return;
        }
    }
    head_for(target_ + direction());
}

void NavMove::halt() {
    if (NavAgent* a = get_component<NavAgent>()) a->reset_path();
}

void NavMove::hold(bool held) {
    if (NavAgent* a = get_component<NavAgent>()) a->is_stopped = held;
}

}  // namespace engine
