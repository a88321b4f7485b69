/*
 * Feeds virtual input and object positions into the running game from script lines. Each command
 * pairs a check that looks at argument shapes alone with an action that resolves names when the
 * line is reached, since the objects exist only then. Names may hold spaces in `axis`, `key` and
 * `move`, so their values are counted from the end of the line.
 */
#include "app/runner/InputCommands.h"

#include <string>

#include "app/runner/Extensions.h"
#include "app/runner/PathResolver.h"
#include "app/runner/Session.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"

namespace runner {
namespace {

// The words before the last `n`, joined by single spaces (a name that holds spaces).
std::string leading_words(const Command& c, size_t n) {
    // `axis Mouse X 0.5` with n = 1 gives "Mouse X". Writing i + n < size avoids the unsigned wrap
    // that size - n would suffer with fewer than n arguments.
    std::string out;
    for (size_t i = 0; i + n < c.args.size(); ++i) out += (i ? " " : "") + c.args[i];
    return out;
}

void place(engine::Object& o, const engine::Vec3& position) {
    o.transform().set_position(position);
    // The body takes the pose now, so raycasts and the next step see it there.
    if (auto* physics = engine::world().get_system<engine::PhysicsWorld>()) physics->sync();
}

// Turns a PathError into the session's failure, so a wrong name ends the run with the line quoted.
// Arguments are resolved inside `body` for that reason.
template <typename F>
void with_paths(const Command& c, Session& s, F&& body) {
    try {
        body();
    } catch (const PathError& e) {
        s.fail(c, e.what());
    }
}

}  // namespace

void register_input_commands() {
    static bool done = false;
    if (done) return;
    done = true;

    register_command(
        "axis", {[](const Command& c) {
                     if (c.args.size() < 2) throw ScriptError(c.line, "'axis' needs a name and a value");
                     // Called for its throw; the value is parsed again when the line runs.
                     number_arg(c, c.args.size() - 1);
                 },
                 [](const Command& c, Session&) {
                     engine::set_axis(leading_words(c, 1), number_arg(c, c.args.size() - 1));
                 }});
    register_command(
        "key", {[](const Command& c) {
                    if (c.args.size() < 2 || (c.args.back() != "down" && c.args.back() != "up"))
                        throw ScriptError(c.line, "'key' needs a name and down or up");
                },
                [](const Command& c, Session&) {
                    engine::set_key(leading_words(c, 1), c.args.back() == "down");
                }});
    register_command(
        "move", {[](const Command& c) {
                     if (c.args.size() < 4) throw ScriptError(c.line, "'move' needs a path and X Y Z");
                     // `move Big Crate 1 2 3` has five arguments: indices 2 to 4 must be numbers,
                     // and the first two form the name.
                     for (size_t i = c.args.size() - 3; i < c.args.size(); ++i) number_arg(c, i);
                 },
                 [](const Command& c, Session& s) {
                     const size_t n = c.args.size();
                     const engine::Vec3 p(number_arg(c, n - 3), number_arg(c, n - 2),
                                          number_arg(c, n - 1));
                     with_paths(c, s, [&] { place(resolve_path(leading_words(c, 3)), p); });
                 }});
    // Two paths side by side cannot be told apart if they hold spaces, so each must be a single
    // word here.
    register_command("move-to", {[](const Command& c) { require_args(c, 2, 2); },
                                 [](const Command& c, Session& s) {
                                     with_paths(c, s, [&] {
                                         // Both paths resolve before anything moves, so a bad
                                         // target leaves the object where it was. The position is
                                         // copied, not the rotation.
                                         engine::Object& o = resolve_path(c.args[0]);
                                         const engine::Object& to = resolve_path(c.args[1]);
                                         place(o, to.transform().position());
                                     });
                                 }});
}

}  // namespace runner
