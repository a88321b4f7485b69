// Reading step operations and checking a level's steps against the way play walks them.
#include "game/missions/LevelSteps.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "game/missions/TaskButtons.h"

namespace {

using Kind = StepOperation::Kind;

// The shape of the operands after a phrase. Marker, name, whole and number each take one word and
// differ in how that word is read.
enum class Args { none, marker, name, whole, number, two, three };

// One operation as the table spells it, with the kind it becomes and the operands it expects.
struct Phrase {
    std::string_view words;
    Kind kind;
    Args args;
};

// The order of the rows does not matter, since the parser takes the longest phrase that fits.
// MarkerAtDoor has no row of its own: Marker() chooses between the two marker kinds from the
// operand. A new row needs the array size raised with it.
const std::array<Phrase, 19> phrases{{
    {"marker", Kind::MarkerAtWorkingPoint, Args::marker},
    {"controls off", Kind::ControlsOff, Args::none},
    {"button", Kind::Button, Args::name},
    {"hide", Kind::HideButton, Args::name},
    {"panel", Kind::Panel, Args::none},
    {"snap", Kind::Snap, Args::none},
    {"instrument", Kind::Instrument, Args::whole},
    {"drop instrument", Kind::DropInstrument, Args::none},
    {"hospital on foot", Kind::HospitalOnFoot, Args::none},
    {"camera", Kind::Camera, Args::two},
    {"camera heading", Kind::CameraHeading, Args::number},
    {"yaw", Kind::Yaw, Args::number},
    {"move robot", Kind::MoveRobot, Args::three},
    {"set counter", Kind::SetCounter, Args::whole},
    {"add to counter", Kind::AddToCounter, Args::whole},
    {"application marker", Kind::ApplicationMarker, Args::none},
    {"hand-over trigger", Kind::HandOverTrigger, Args::none},
    {"minimap on robot", Kind::MinimapOnRobot, Args::none},
    {"show object", Kind::ShowObject, Args::name},
}};

// Split at white space, without a stream: every level build reads hundreds of steps.
std::vector<std::string> Words(std::string_view text) {
    // Leading, trailing and repeated white space yields no empty words: "  yaw   90 " gives "yaw"
    // and "90", and a blank text gives an empty list.
    constexpr std::string_view space = " \t\n\v\f\r";
    std::vector<std::string> out;
    for (size_t at = text.find_first_not_of(space); at != std::string_view::npos;) {
        // The last word has no white space after it, so the search returns npos; min turns that
        // into the text's length. The next search then starts at the end, finds nothing and stops
        // the loop.
        const size_t end = std::min(text.find_first_of(space, at), text.size());
        out.emplace_back(text.substr(at, end - at));
        at = text.find_first_not_of(space, end);
    }
    return out;
}

// Never returns, so callers may go on as if the condition they tested holds, for example using a
// pointer right after rejecting null.
[[noreturn]] void Bad(const std::string& why) { throw std::invalid_argument(why); }

// The whole word has to be consumed: "-19" is read, while "150x" stops at the x and is rejected.
// from_chars ignores the locale, so the decimal sign is a point on every device.
double Number(const std::string& word) {
    double v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size())
        Bad("\"" + word + "\" is not a number");
    return v;
}

// Reads a count or list position, zero included. "2.5" stops at the point, "-1" is below zero and
// a value too large for int reports an error, so all three are rejected.
int Whole(const std::string& word) {
    int v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || v < 0)
        Bad("\"" + word + "\" is not a whole number");
    return v;
}

// "WorkingPoints[2]" or "DoorPosition[1]".
void Marker(const std::string& word, StepOperation& op) {
    // Words never yields an empty word, so back() has a character to read.
    const auto open = word.find('[');
    if (open == std::string::npos || word.back() != ']')
        Bad("a marker stands at WorkingPoints[i] or DoorPosition[i], not \"" + word + "\"");
    const std::string list = word.substr(0, open);
    // Takes the text between the brackets. In "DoorPosition[1]" the bracket is at 12 and the
    // length is 15, so one character is taken from 13, giving 1. Empty brackets give an empty
    // text, which Whole rejects.
    op.index = Whole(word.substr(open + 1, word.size() - open - 2));
    if (list == "WorkingPoints") {
        op.kind = Kind::MarkerAtWorkingPoint;
    } else if (list == "DoorPosition") {
        op.kind = Kind::MarkerAtDoor;
        // The door count is fixed, so it can be checked at once. The number of working points
        // differs by level; for those NeedsOfSteps reports how many the steps reach.
        if (op.index > 2)
            Bad("DoorPosition[" + std::to_string(op.index) +
                "] is past the end: the ambulance has doors 0 to 2");
    } else {
        Bad("a marker stands at WorkingPoints[i] or DoorPosition[i], not \"" + word + "\"");
    }
}

}  // namespace

// Finds the phrase the text begins with, treats the remaining words as its operands, and checks
// their number before reading them. Button names are checked here too, so code that runs or walks
// the steps can look them up without testing for null.
StepOperation ParseStepOperation(const std::string& text) {
    const std::vector<std::string> words = Words(text);
    const Phrase* best = nullptr;
    std::size_t bestLength = 0;
    for (const Phrase& p : phrases) {
        const std::vector<std::string> pw = Words(p.words);
        // Keeps the longest match. "camera heading 90" fits both "camera" and "camera heading";
        // the two-word phrase wins and leaves one operand, where the shorter one would see
        // "heading" as an angle.
        if (pw.size() > words.size() || pw.size() <= bestLength) continue;
        if (std::equal(pw.begin(), pw.end(), words.begin())) {
            best = &p;
            bestLength = pw.size();
        }
    }
    if (!best) Bad("unknown operation \"" + text + "\"");
    const std::vector<std::string> args(words.begin() + bestLength, words.end());
    const std::size_t wanted = best->args == Args::none    ? 0
                               : best->args == Args::two   ? 2
                               : best->args == Args::three ? 3
                                                           : 1;
    // The count must match exactly, which also guarantees that the args[0] to args[2] accesses
    // below exist.
    if (args.size() != wanted)
        Bad("\"" + std::string(best->words) + "\" takes " + std::to_string(wanted) +
            " argument(s), found \"" + text + "\"");
    StepOperation op{best->kind, {}, 0, 0, 0, engine::Vec3(0)};
    switch (best->args) {
        case Args::none: break;
        case Args::marker: Marker(args[0], op); break;
        case Args::name: op.name = args[0]; break;
        case Args::whole: op.index = Whole(args[0]); break;
        case Args::number: op.a = Number(args[0]); break;
        case Args::two:
            op.a = Number(args[0]);
            op.b = Number(args[1]);
            break;
        case Args::three: op.by = {Number(args[0]), Number(args[1]), Number(args[2])}; break;
    }
    if (op.kind == Kind::Button || op.kind == Kind::HideButton) {
        const TaskButton* button = FindTaskButton(op.name);
        if (!button) Bad("no task button is named \"" + op.name + "\"");
        // A negative advance marks a button that no step may show. Hiding such a button from a
        // step is still allowed.
        if (op.kind == Kind::Button && button->advance < 0)
            Bad("\"" + op.name + "\" is shown by its task action, not by a step");
    }
    return op;
}

// Collects the smallest list sizes that satisfy all scripts of the level, in both advance and
// arrival. It compares nothing with the level's record; the caller does that with the result.
LevelNeeds NeedsOfSteps(const LevelSteps& steps) {
    LevelNeeds needs;
    // Spray buttons are summed over the whole level, not taken step by step, because each one
    // stands for a fire of its own.
    std::size_t sprays = 0;
    auto count = [&](const std::vector<StepOperation>& ops) {
        for (const StepOperation& op : ops) {
            switch (op.kind) {
                case Kind::MarkerAtWorkingPoint:
                    // A position needs a list one longer than itself: WorkingPoints[2] needs three
                    // entries.
                    needs.workingPoints = std::max(needs.workingPoints, std::size_t(op.index) + 1);
                    break;
                case Kind::Snap: needs.workingPoints = std::max<std::size_t>(needs.workingPoints, 1); break;
                case Kind::Button:
                    // The door actions work on Objects[0], [2] and [3]; each fire is an object.
                    if (op.name == "Pullbutton" || op.name == "CuttingButton")
                        needs.objects = std::max<std::size_t>(needs.objects, 4);
                    if (op.name == "SprayingButton") ++sprays;
                    break;
                case Kind::ShowObject:
                    // Uses the object's place, so the index has to be filled in from the name
                    // before this count means anything.
                    needs.objects = std::max(needs.objects, std::size_t(op.index) + 1);
                    break;
                case Kind::ApplicationMarker:
                    // The applied item is built from the template of Objects[1].
                    needs.objects = std::max<std::size_t>(needs.objects, 2);
                    needs.patientVlc = std::max<std::size_t>(needs.patientVlc, 1);
                    break;
                default: break;
            }
        }
    };
    for (const auto& [number, step] : steps) {
        needs.highestStep = std::max(needs.highestStep, number);
        count(step.advance);
        count(step.arrival);
    }
    // Fires share the list with the other objects, so the larger need counts, not the sum: with a
    // Pullbutton (4 objects), five sprays need 5 and three sprays still need 4.
    needs.objects = std::max(needs.objects, sprays);
    return needs;
}

namespace {

// Where play goes after one script: the same step's arrival (a marker), a later step's
// advance, or the end of the table.
struct Next {
    // The value none means that no way on was found; end means that the level finishes, and the
    // step number is then not used.
    enum { none, arrival, advance, end } where = none;
    unsigned int step = 0;
};

// Works out where play goes after one script by following its operations without running them. It
// mirrors the effects in Run and the buttons' advance values, so an operation that gains or loses
// a way on must be changed here as well.
Next NextOf(const std::vector<StepOperation>& ops, unsigned int step, const std::string& part) {
    Next next;
    long counter = step;
    auto set = [&](Next n, const std::string& by) {
        // A script may have one way on. With two, such as a marker and a button, the next step
        // would depend on what the player does first, so the table is rejected.
        if (next.where != Next::none)
            Bad("step " + std::to_string(step) + " " + part + ": two ways on (" + by + ")");
        next = n;
    };
    for (const StepOperation& op : ops) {
        switch (op.kind) {
            case Kind::MarkerAtWorkingPoint:
            case Kind::MarkerAtDoor:
            case Kind::HandOverTrigger: set({Next::arrival, step}, "a marker"); break;
            case Kind::Button: {
                // The button's advance is the number of steps its task moves play forward; 0 means
                // that the task ends the level.
                const int advance = FindTaskButton(op.name)->advance;
                if (advance == 0)
                    set({Next::end, 0}, op.name);
                else
                    set({Next::advance, step + unsigned(advance)}, op.name);
                break;
            }
            case Kind::Panel:
            case Kind::ApplicationMarker: set({Next::advance, step + 1}, "the working panel"); break;
            case Kind::HospitalOnFoot:
            case Kind::ShowObject: set({Next::end, 0}, "the level's end"); break;
            case Kind::SetCounter: counter = op.index; break;
            case Kind::AddToCounter: counter += op.index; break;
            default: break;
        }
    }
    // A counter change moves what follows, the marker's arrival included.
    const long moved = counter - long(step);
    if (next.where == Next::arrival || next.where == Next::advance) {
        // Signed arithmetic keeps a target below 1 visible; in unsigned it would wrap to a huge
        // step number.
        const long to = long(next.step) + moved;
        if (to <= 0) Bad("step " + std::to_string(step) + " " + part + ": the counter goes below 1");
        next.step = unsigned(to);
    }
    return next;
}

}  // namespace

// Follows the single path through the table from step 1 to the level's end, marking each script it
// visits, then looks for scripts left unmarked. The first problem found throws.
void CheckStepChain(const LevelSteps& steps) {
    std::map<unsigned int, std::pair<bool, bool>> seen;  // advance, arrival reached
    // Ambulance levels begin with step 1's advance; robot levels with the marker play start
    // spawned, so with step 1's arrival.
    auto first = steps.find(1);
    if (first == steps.end()) Bad("step 1: missing, play starts there");
    // If step 1 has an advance, the walk begins there, and its arrival has to be reached through
    // that script.
    Next at{first->second.hasAdvance ? Next::advance : Next::arrival, 1};
    std::string came = "play start";
    for (int guard = 0; at.where == Next::advance || at.where == Next::arrival; ++guard) {
        // Advances must go to a later step, but a counter change can send a marker to the arrival
        // of an earlier or the same step. Such a loop would never end, so the walk gives up after
        // about a thousand scripts.
        if (guard > 1000) Bad("the steps go round in a circle");
        const bool advance = at.where == Next::advance;
        const std::string part = advance ? "advance" : "arrival";
        const std::string name = "step " + std::to_string(at.step) + " " + part;
        auto it = steps.find(at.step);
        // A script that is absent is an error when play leads to it, and the message names the
        // script that led there.
        if (it == steps.end() || !(advance ? it->second.hasAdvance : it->second.hasArrival))
            Bad(name + ": missing, but " + came + " leads there");
        (advance ? seen[at.step].first : seen[at.step].second) = true;
        const Next next = NextOf(advance ? it->second.advance : it->second.arrival, at.step, part);
        if (next.where == Next::none) Bad(name + ": leads nowhere (no marker, button, panel or end)");
        // An advance has to reach a higher step. In step 4, "set counter 3" with a button of
        // advance 1 gives 4 + 1 - 1 = 4, which is rejected.
        if (next.where == Next::advance && next.step <= at.step)
            Bad(name + ": leads back to step " + std::to_string(next.step));
        came = name;
        at = next;
    }
    for (const auto& [number, step] : steps) {
        // For a step the walk never touched, the map lookup creates an entry with both marks
        // false, so its scripts are reported as unreached.
        const auto s = seen[number];
        if ((step.hasAdvance && !s.first) || (step.hasArrival && !s.second))
            Bad("step " + std::to_string(number) + " " +
                (step.hasAdvance && !s.first ? "advance" : "arrival") + ": play never reaches it");
    }
}
