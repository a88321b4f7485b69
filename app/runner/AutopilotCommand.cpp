// `autopilot on` puts the level bot in the world, on an object that survives scene loads, so
// it plays on through the next level; `autopilot off` takes it away and the controls go back
// to the player.
#include "app/runner/AutopilotCommand.h"

#include "app/runner/Extensions.h"
#include "app/runner/Session.h"
#include "engine/core/world.h"
#include "app/autoplay/bot/LevelBot.h"

namespace runner {
namespace {

void check(const Command& c) {
    require_args(c, 1, 1);
    if (c.args[0] != "on" && c.args[0] != "off")
        throw ScriptError(c.line, "'autopilot' takes on or off, not '" + c.args[0] + "'");
}

void run(const Command& c, Session&) {
    LevelBot* bot = engine::find_object_of_type<LevelBot>();
    if (c.args[0] == "off") {
        if (bot) engine::destroy(&bot->object());
        return;
    }
    if (bot) return;
    engine::Object* holder = engine::create_object("LevelBot");
    engine::world().dont_destroy_on_load(holder);
    holder->add_component<LevelBot>();
}

}  // namespace

void register_autopilot_commands() {
    static bool done = false;
    if (done) return;
    done = true;
    register_command("autopilot", {check, run});
}

}  // namespace runner
