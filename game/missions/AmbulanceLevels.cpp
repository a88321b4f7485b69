// Reading and checking the rescue level table.
#include "game/missions/AmbulanceLevels.h"

#include <charconv>
#include <fstream>
#include <sstream>


#include "engine/data/json.h"
#include "engine/platform/paths.h"
#include "game/missions/LevelSteps.h"
#include "game/shared/TableFields.h"

namespace {

using json = engine::Json;

// ParseLevelTable demands exactly this many entries, and the array index becomes the level number,
// 0 to 19. Its error messages spell out 20 as text, so they have to change together with this
// constant.
constexpr int LevelTotal = 20;

// Reads the fields of one level and converts them to the record's types. The methods rely on Fail
// and FailAt not returning: the code after a failed check goes on to use the value as if it were
// valid.
class EntryReader : public TableFields<LevelTableError> {
public:
    // The base gets the text that places an error, for example "FILE: level 3: ".
    EntryReader(const json& entry, const std::string& file, int level)
        : TableFields(entry, file + ": level " + std::to_string(level) + ": ") {}

    // An operation's references into the level's own lists.
    static void Resolve(StepOperation& op, const LevelTableEntry& e) {
        // Throws invalid_argument instead of calling Fail, because only the caller, Steps, knows
        // which step and list position to name. The cast also catches a negative index, which
        // turns into a huge number: with 3 points, 0 to 2 pass, while 3 and -1 are refused.
        if (op.kind == StepOperation::Kind::MarkerAtWorkingPoint &&
            std::size_t(op.index) >= e.WorkingPoints.size())
            throw std::invalid_argument("WorkingPoints[" + std::to_string(op.index) +
                                        "] is past the end: the level has " +
                                        std::to_string(e.WorkingPoints.size()));
        // Scripts name an object by its template. The name is turned into a position in Objects
        // here and stored in op.index.
        if (op.kind == StepOperation::Kind::ShowObject) {
            int found = -1;
            for (std::size_t i = 0; i < e.Objects.size(); ++i)
                if (e.Objects[i].templateName == op.name) {
                    // The search goes on after a match, because a second object from the same
                    // template would leave the name ambiguous.
                    if (found >= 0)
                        throw std::invalid_argument("two of the level's objects are \"" +
                                                    op.name + "\"");
                    found = int(i);
                }
            if (found < 0)
                throw std::invalid_argument("the level has no object \"" + op.name + "\"");
            op.index = found;
        }
    }

    LevelPoint Point(const json& v, const std::string& field) const {
        return ReadPoint<LevelPoint>(v, field, "missing point");
    }
    // Fetches the field by name, whereas the overload above takes a value already in hand, as the
    // list readers need for their elements.
    LevelPoint Point(const std::string& field) const { return Point(Field(field), field); }

    std::vector<LevelPoint> Points(const std::string& field) const {
        std::vector<LevelPoint> out;
        for (const json& v : Array(field)) out.push_back(Point(v, field));
        return out;
    }

    std::vector<engine::Vec3> Positions(const std::string& field) const {
        std::vector<engine::Vec3> out;
        for (const json& v : Array(field)) out.push_back(Position(v, field));
        return out;
    }

    std::vector<LevelProp> Props(const std::string& field) const {
        std::vector<LevelProp> out;
        for (const json& v : Array(field)) {
            // The presence test has to come before the subscript: v is const, so looking up a
            // missing key cannot create it.
            if (!v.is_object() || !v.contains("template") || !v["template"].is_string() ||
                v["template"].get<std::string>().empty())
                Fail(field, "every prop names its template");
            LevelProp prop;
            prop.templateName = v["template"].get<std::string>();
            // The place and heading sit in the prop's own object, beside "template", so the same v
            // is passed on.
            prop.point = Point(v, field);
            // Optional: without it the prop keeps LevelProp's default and is active.
            if (v.contains("active")) {
                if (!v["active"].is_boolean()) Fail(field, "\"active\" is true or false");
                prop.active = v["active"].get<bool>();
            }
            out.push_back(std::move(prop));
        }
        return out;
    }

    std::vector<std::string> Texts(const std::string& field) const {
        std::vector<std::string> out;
        for (const json& v : Array(field)) {
            // Only the type is checked, so an empty line is accepted and still takes up its index.
            if (!v.is_string()) Fail(field, "every line is a text");
            out.push_back(v.get<std::string>());
        }
        return out;
    }

    // "steps": {"1": {"advance": [...], "arrival": [...]}, ...}; each operation checked
    // against the level's own lists.
    LevelSteps Steps(const LevelTableEntry& e) const {
        const json& v = Field("steps");
        if (!v.is_object()) Fail("steps", "an object of steps keyed by number is expected");
        LevelSteps steps;
        for (const auto& [key, step] : v.items()) {
            unsigned int number = 0;
            const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), number);
            // from_chars stops at the first character that is not a digit without reporting an
            // error, so the end position is compared too. "12" gives 12, "3a" stops early and is
            // refused, and "0" is refused by the last test.
            if (ec != std::errc() || end != key.data() + key.size() || number == 0)
                Fail("steps", "\"" + key + "\" is not a step number");
            // Ends inside an open quote that each use closes: the first operation of step 2's
            // advance list is reported as step 2: field "advance"[0].
            const std::string at = "step " + key + ": field \"";
            if (!step.is_object()) FailAt(at + "steps\"", "a step is an object");
            LevelStep& out = steps[number];
            for (const auto& [part, ops] : step.items()) {
                std::vector<StepOperation>* list = part == "advance"   ? &out.advance
                                                   : part == "arrival" ? &out.arrival
                                                                       : nullptr;
                if (!list) FailAt(at + part + "\"", "a step has an \"advance\" and an \"arrival\"");
                (part == "advance" ? out.hasAdvance : out.hasArrival) = true;
                // The flag above is set whatever the list holds, so an empty "arrival": [] still
                // counts as an arrival part.
                if (!ops.is_array()) FailAt(at + part + "\"", "a list of operations is expected");
                for (std::size_t k = 0; k < ops.size(); ++k) {
                    const std::string where = at + part + "\"[" + std::to_string(k) + "]";
                    if (!ops[k].is_string()) FailAt(where, "an operation is a text");
                    try {
                        list->push_back(ParseStepOperation(ops[k].get<std::string>()));
                        // Works on the stored operation rather than a copy, since Resolve may
                        // write its index. Errors from parsing and from resolving share the
                        // handler below, which adds the position.
                        Resolve(list->back(), e);
                    } catch (const std::invalid_argument& bad) {
                        FailAt(where, bad.what());
                    }
                }
            }
        }
        // The chain can be judged only once the steps have all been read, so this follows the
        // loop. Its error concerns the steps as a whole and is reported on the field, not on one
        // operation.
        try {
            CheckStepChain(steps);
        } catch (const std::invalid_argument& bad) {
            Fail("steps", bad.what());
        }
        return steps;
    }

};

// Reads the fields first and then compares the lists with what the step script uses, so a script
// that outruns its level's data is refused here rather than during play.
LevelTableEntry ReadEntry(const json& j, const std::string& file, int level) {
    EntryReader r(j, file, level);
    LevelTableEntry e;
    e.level = level;
    e.VehiclePoint = r.Point("VehiclePoint");
    e.PatientPoint = r.Point("PatientPoint");
    e.HospitalPoint = r.Point("HospitalPoint");
    e.vehiclePickPoint = r.Point("vehiclePickPoint");
    e.WorkingPoints = r.Points("WorkingPoints");
    e.Patient = r.Point("Patient");
    e.WorkingText = r.Texts("WorkingText");
    e.levelInstruction = r.Text("levelInstruction");
    e.Objects = r.Props("Objects");
    e.PatientVlc = r.Points("PatientVlc");
    e.CutScene = r.Text("CutScene");
    e.GamePlayObject = r.Props("GamePlayObject");
    e.WayToPick = r.Positions("WayToPick");
    e.WaytoDrop = r.Positions("WaytoDrop");
    e.Timer = r.Number("Timer");
    // Must come after WorkingPoints and Objects are filled, because Resolve looks operations up in
    // them. Read earlier, valid references would be refused as past the end or unknown.
    e.Steps = r.Steps(e);

    if (e.CutScene.empty()) r.Fail("CutScene", "the level names its cut scene");
    // Zero passes; only negative limits are refused.
    if (e.Timer < 0) r.Fail("Timer", "negative time limit " + std::to_string(e.Timer));
    const LevelNeeds needs = NeedsOfSteps(e.Steps);
    // Lines are indexed by step number starting at 0, so a script reaching step 7 needs 8 lines.
    // That is why this test uses <= while the counts below use <.
    if (e.WorkingText.size() <= needs.highestStep)
        r.Fail("WorkingText", std::to_string(e.WorkingText.size()) +
                                  " lines, but the level's script reaches step " +
                                  std::to_string(needs.highestStep));
    // Compares counts, not indexes: 3 entries satisfy a need of 3.
    auto atLeast = [&](const char* field, std::size_t have, std::size_t need) {
        if (have < need)
            r.Fail(field, std::to_string(have) + " entries, the level's script uses " +
                              std::to_string(need));
    };
    atLeast("WorkingPoints", e.WorkingPoints.size(), needs.workingPoints);
    atLeast("Objects", e.Objects.size(), needs.objects);
    atLeast("PatientVlc", e.PatientVlc.size(), needs.patientVlc);
    return e;
}

}  // namespace

// The first bad level throws, so no shortened table is ever returned. Levels are read in file
// order, which makes an entry's position in the result equal to its level field.
std::vector<LevelTableEntry> ParseLevelTable(const std::string& text, const std::string& file) {
    json doc;
    try {
        // Only syntax errors are caught here; a well-formed document of the wrong shape is refused
        // by the checks that follow.
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        throw LevelTableError(file + ": not a JSON document: " + e.what());
    }
    if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array())
        throw LevelTableError(file + ": field \"levels\": a list of the 20 levels is expected");
    const json& levels = doc["levels"];
    if (levels.size() != LevelTotal)
        throw LevelTableError(file + ": field \"levels\": " + std::to_string(levels.size()) +
                              " levels, the game has 20");
    std::vector<LevelTableEntry> out;
    for (int level = 0; level < LevelTotal; ++level) {
        const json& entry = levels[level];
        if (!entry.is_object())
            throw LevelTableError(file + ": level " + std::to_string(level) +
                                  ": a level is an object of fields");
        out.push_back(ReadEntry(entry, file, level));
    }
    return out;
}

std::vector<LevelTableEntry> LoadLevelTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LevelTableError(file.string() + ": cannot be read");
    // The whole text is read before parsing, so files and in-memory text go through the same
    // checks. An empty file yields empty text, which is refused as not being JSON.
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLevelTable(text.str(), file.string());
}

// Only builds the path; whether the file can be read shows when LoadLevelTable opens it.
std::filesystem::path LevelTablePath() {
    return engine::content_dir() / "data" / "rescue-levels.json";
}
