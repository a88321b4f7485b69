// Registers the ad commands and the trace listener with the runner's extensions.
#include "app/runner/AdCommands.h"

#include <stdexcept>

#include "app/runner/Extensions.h"
#include "app/runner/Session.h"
#include "game/ads/mediation/AdWalkLog.h"
#include "sdk/ads/ad_plan.h"

namespace runner {
namespace {

// Used twice for the same line: check_plan calls it for what it throws, the run action for what it
// returns, so a line accepted at parse time plans just what was checked. For `ad NET FORMAT fill
// 2.5` it gives fill true and seconds 2.5; with three arguments seconds keeps LoadOutcome's
// default.
sdk::ads::LoadOutcome outcome_of(const Command& c) {
    require_args(c, 3, 4);
    const std::string& word = c.args[2];
    if (word != "fill" && word != "nofill")
        throw ScriptError(c.line, "'ad' takes fill or nofill, not '" + word + "'");
    sdk::ads::LoadOutcome o;
    o.fill = word == "fill";
    if (c.args.size() == 4) o.seconds = number_arg(c, 3);
    if (o.seconds < 0) throw ScriptError(c.line, "an ad delay cannot be negative");
    return o;
}

void check_plan(const Command& c) {
    // The result is dropped; the call is made for its ScriptErrors, and it must come first because
    // it proves that args[0] and args[1] exist.
    outcome_of(c);
    try {
        // An unknown network or format is rethrown as ScriptError, the one type Session::run
        // catches while checking, so the message gains its line number.
        sdk::ads::check_format(c.args[0], c.args[1]);
    } catch (const std::invalid_argument& e) {
        throw ScriptError(c.line, e.what());
    }
}

// `end` is captured by value because the action stays in the registry long after this call has
// returned.
void register_end(const char* verb, sdk::ads::AdEnd end) {
    register_command(verb, {[](const Command& c) { require_args(c, 0, 0); },
                            [end](const Command& c, Session& session) {
                                if (!sdk::ads::end_ad_on_screen(end))
                                    session.fail(c, "no ad is on screen");
                            }});
}

}  // namespace

void register_ad_commands() {
    // Start hooks are appended, not replaced, so a second registration would write each ad event
    // to the trace twice.
    static bool done = false;
    if (done) return;
    done = true;
    register_command("ad", {check_plan, [](const Command& c, Session&) {
                                sdk::ads::plan(c.args[0], c.args[1], outcome_of(c));
                            }});
    register_end("ad-close", sdk::ads::AdEnd::close);
    register_end("ad-finish", sdk::ads::AdEnd::finish);
    register_end("ad-skip", sdk::ads::AdEnd::skip);
    // The listener lives until the next run's reset clears the stand-ins' listeners.
    on_session_start([](Session& session) {
        // The session is held by reference, so this listener may be called only while that Session
        // exists.
        sdk::ads::add_ad_listener([&session](const sdk::ads::AdEvent& e) {
            session.trace().write("ad", {{"network", e.network},
                                         {"format", e.format},
                                         {"what", e.what},
                                         {"detail", e.detail}});
        });
        // One record per network a mediation walk asked, for reading a run's ad decisions.
        AdWalkLog::add_listener([&session](const AdWalkRecord& r) {
            // These records share the kind "ad" with the events above; a reader tells them apart
            // by the field "walk" in place of "network".
            session.trace().write("ad", {{"walk", r.walk},
                                         {"moment", r.moment},
                                         {"list", r.list},
                                         {"position", r.position},
                                         {"key", r.key},
                                         {"answer", r.answer},
                                         {"fallback", r.fallback}});
        });
    });
}

}  // namespace runner
