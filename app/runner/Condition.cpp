/*
 * Turns the text of an `expect` or `wait-until` into a Condition and later tests it against the
 * running game. parse_condition picks the grammar by the first word and throws ScriptError for a
 * bad shape, so evaluate can rely on the operator and value it finds. evaluate reads the live
 * state again on each call, which lets `wait-until` poll it once a frame, and returns both the
 * verdict and the text it saw. Kinds not built in go to the registered extensions in both steps.
 */
#include "app/runner/Condition.h"

#include <charconv>
#include <cmath>

#include "app/runner/PathResolver.h"
#include "engine/core/log.h"
#include "engine/core/watch.h"
#include "engine/core/world.h"
#include "engine/platform/bridge.h"
#include "sdk/analytics/analytics.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"

namespace runner {
namespace {

// The operator must be a word of its own: `a==1` without spaces is not recognised. `op` is left
// untouched when nothing matches.
bool parse_op(const std::string& s, Op& op) {
    static const std::pair<const char*, Op> ops[] = {{"==", Op::eq}, {"!=", Op::ne},
                                                     {"<", Op::lt},  {"<=", Op::le},
                                                     {">", Op::gt},  {">=", Op::ge}};
    for (auto& [text, o] : ops)
        if (s == text) {
            op = o;
            return true;
        }
    return false;
}

// The whole string has to be a number: "12" passes, while "12px" stops at the p and fails, as do
// an empty string and a leading space or plus sign.
bool as_number(const std::string& s, double& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// SUBJECT OP VALUE, where VALUE is the rest of the line and may be empty or hold spaces.
void parse_comparison(Condition& c, bool equality_only) {
    // Two words are enough, because leaving out VALUE means a comparison with the empty string.
    if (c.words.size() < 2) throw ScriptError(c.line, "'" + c.kind + "' needs a name and an operator");
    c.subject = c.words[0];
    if (!parse_op(c.words[1], c.op))
        throw ScriptError(c.line, "'" + c.words[1] + "' is not an operator (== != < <= > >=)");
    if (equality_only && c.op != Op::eq)
        throw ScriptError(c.line, "'" + c.kind + "' compares with == only");
    // Cut from the raw text, not joined from words, so spacing inside the value survives: `name ==
    // a  b` gives "a  b" with both spaces.
    c.value = after_words(c.rest, 2);
}

// A path that does not resolve counts as not held for either wish, so `inactive` is not satisfied
// by an object that is absent. Catching PathError here also lets `wait-until` keep polling until
// the object appears.
ConditionResult with_object(const Condition& c, bool want_active) {
    try {
        engine::Object& o = resolve_path(c.subject);
        const bool active = o.active_in_hierarchy();
        return {active == want_active, active ? "active" : "inactive"};
    } catch (const PathError& e) {
        return {false, e.what()};
    }
}

}  // namespace

// Compares as numbers when both sides parse in full, so "1.0" equals "1"; otherwise as text.
bool compare_values(const std::string& found, Op op, const std::string& wanted) {
    double a = 0, b = 0;
    if (as_number(found, a) && as_number(wanted, b)) {
        switch (op) {
            // The tolerance is relative to the wanted value but never below 1e-9: wanting 2000
            // allows 2e-6, wanting 0.5 allows 1e-9. The four ordering operators below are exact,
            // so 0.30000000000000004 passes `== 0.3` yet fails `<= 0.3`.
            case Op::eq: return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
            case Op::ne: return std::abs(a - b) > 1e-9 * std::max(1.0, std::abs(b));
            case Op::lt: return a < b;
            case Op::le: return a <= b;
            case Op::gt: return a > b;
            case Op::ge: return a >= b;
        }
    }
    // One side is not a number, so equality is plain text equality and an ordering such as "true"
    // < "5" is simply false.
    if (op == Op::eq) return found == wanted;
    if (op == Op::ne) return found != wanted;
    return false;
}

// `line` is used for error messages, and `text` is kept as written for the failure report. Nothing
// here touches the world, so it can run before the game starts.
Condition parse_condition(int line, const std::string& text) {
    Condition c;
    c.line = line;
    c.text = text;
    auto words = split_words(text);
    if (words.empty()) throw ScriptError(line, "a condition is missing");
    c.kind = words[0];
    c.words.assign(words.begin() + 1, words.end());
    c.rest = after_words(text, 1);
    const std::string& k = c.kind;
    if (k == "active" || k == "inactive") {
        if (c.words.size() != 1) throw ScriptError(line, "'" + k + "' needs one PATH");
        c.subject = c.words[0];
    } else if (k == "state" || k == "pref") {
        parse_comparison(c, false);
        if (k == "pref") {
            double v;
            // Stored integers are compared here, so 2.5 could never match and is refused; "3.0" is
            // whole and accepted.
            if (!as_number(c.value, v) || v != std::floor(v))
                throw ScriptError(line, "'pref' compares with an integer, not '" + c.value + "'");
        }
    } else if (k == "pref-str" || k == "text") {
        parse_comparison(c, true);
    } else if (k == "time-scale" || k == "scene") {
        // These kinds have no subject, so the operator is the first word and the value starts
        // after one word instead of two.
        if (c.words.size() < 2 || !parse_op(c.words[0], c.op))
            throw ScriptError(line, "'" + k + "' needs an operator and a value");
        c.value = after_words(c.rest, 1);
        double v;
        if (k == "time-scale" && !as_number(c.value, v))
            throw ScriptError(line, "'" + c.value + "' is not a number");
        if (k == "scene" && c.op != Op::eq) throw ScriptError(line, "'scene' compares with == only");
    } else if (k == "log" || k == "event" || k == "url") {
        if (c.rest.empty()) throw ScriptError(line, "'" + k + "' needs a text");
        // The text is taken as written, operators included: `log a == b` looks for "a == b".
        c.value = c.rest;
    } else if (const ConditionExtension* e = find_condition(k)) {
        if (e->check) e->check(line, c.words);
    } else {
        throw ScriptError(line, "unknown condition '" + k + "'");
    }
    return c;
}

// Missing objects and values come back as results that do not hold, with the reason in `found`, so
// a caller can retry or report them.
ConditionResult evaluate(const Condition& c) {
    const std::string& k = c.kind;
    if (k == "active") return with_object(c, true);
    if (k == "inactive") return with_object(c, false);
    if (k == "state") {
        if (!engine::is_watched(c.subject)) return {false, "no watched value named " + c.subject};
        auto v = engine::read_watched(c.subject);
        // The part before the first dot names the owner in the message: "Player.health" reports no
        // instance of Player.
        if (!v) return {false, "no instance of " + c.subject.substr(0, c.subject.find('.'))};
        return {compare_values(*v, c.op, c.value), *v};
    }
    if (k == "pref") {
        const std::string v = std::to_string(engine::prefs::get_int(c.subject));
        return {compare_values(v, c.op, c.value), v};
    }
    if (k == "pref-str") {
        const std::string v = engine::prefs::get_string(c.subject);
        // Plain equality is enough because the parser admits only == for this kind; the quotes
        // make an empty value visible in the failure message.
        return {v == c.value, "\"" + v + "\""};
    }
    if (k == "text") {
        try {
            engine::Object& o = resolve_path(c.subject);
            auto* t = o.get_component<engine::Text>();
            // A text on the object itself wins. Otherwise its children must hold exactly one,
            // since with several there is no telling which was meant.
            if (!t) {
                auto all = o.get_components_in_children<engine::Text>(true);
                if (all.size() != 1) return {false, "\"" + c.subject + "\" holds no single text"};
                t = all[0];
            }
            return {t->text == c.value, "\"" + t->text + "\""};
        } catch (const PathError& e) {
            return {false, e.what()};
        }
    }
    if (k == "time-scale") {
        const std::string v = engine::watch_text(engine::time().time_scale);
        return {compare_values(v, c.op, c.value), v};
    }
    if (k == "scene") {
        const engine::SceneInfo& s = engine::world().active_scene();
        // Either the name or the build index may match, so `scene == 3` holds for index 3 and also
        // for a scene named "3".
        const bool held = s.name == c.value || std::to_string(s.build_index) == c.value;
        return {held, s.name + " (" + std::to_string(s.build_index) + ")"};
    }
    if (k == "log") {
        // A substring match over debug lines alone; text logged as another kind does not count.
        // The first match is reported.
        for (auto& line : engine::log_lines())
            if (line.kind == engine::LogKind::debug && line.text.find(c.value) != std::string::npos)
                return {true, line.text};
        return {false, "no debug-log line contains it"};
    }
    if (k == "event" || k == "url") {
        // Unlike `log`, an entry has to equal the whole value. On failure all entries seen are
        // listed, as in "a | b", or "none".
        const auto& seen = k == "event" ? sdk::analytics::sent_events() : engine::opened_urls();
        for (const std::string& s : seen)
            if (s == c.value) return {true, s};
        std::string found = seen.empty() ? "none" : "";
        for (size_t i = 0; i < seen.size(); ++i) found += (i ? " | " : "") + seen[i];
        return {false, found};
    }
    if (const ConditionExtension* e = find_condition(k)) return e->evaluate(c.words, c.rest);
    // parse_condition refuses unknown kinds, so this answers a Condition that was not built by it.
    return {false, "unknown condition"};
}

}  // namespace runner
