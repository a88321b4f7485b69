// Reading and checking the stunt track table.
#include "game/stunt/StuntTracks.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/data/json.h"
#include "engine/platform/paths.h"
#include "game/shared/TableFields.h"
#include "game/stunt/StuntLevels.h"

namespace {

using json = engine::Json;

// The words a piece's "kind" may hold; ReadPiece refuses others. A new PieceKind needs an entry
// here to be usable in the file.
const std::map<std::string, PieceKind> Kinds{
    {"straight", PieceKind::straight}, {"curve", PieceKind::curve},
    {"ramp", PieceKind::ramp},         {"loop", PieceKind::loop},
    {"gap", PieceKind::gap},           {"water", PieceKind::water},
    {"fail", PieceKind::fail},         {"checkpoint", PieceKind::checkpoint},
    {"hero", PieceKind::hero},         {"stunt_on", PieceKind::stunt_on},
    {"stunt_off", PieceKind::stunt_off}, {"finish", PieceKind::finish},
};

// Reads the fields of one JSON object and puts its place in the file before each error. The
// callers count on Fail not returning: ReadPiece uses the found kind right after the check.
class Reader : public TableFields<StuntTrackError> {
public:
    // The base gets its own joined string before where is moved into where_, so the order is
    // sound.
    Reader(const json& object, std::string where) : TableFields(object, where + ": "), where_(std::move(where)) {}

    double Positive(const std::string& field) const {
        const double v = Number(field);
        // Written as a negation so that NaN is refused along with zero and negatives.
        if (!(v > 0)) Fail(field, "must be above 0, not " + std::to_string(v));
        return v;
    }
    // Only an absent field takes the default; a present one is read like any other number.
    double Optional(const std::string& field, double otherwise) const {
        return Has(field) ? Number(field) : otherwise;
    }

    using TableFields::Position;
    // Declaring this overload would hide the base's two-argument Position, so the using line above
    // brings it back.
    engine::Vec3 Position(const std::string& field) const { return Position(Field(field), field); }

    TrackPoint Point(const std::string& field) const {
        return ReadPoint<TrackPoint>(Field(field), field, "a point has a \"position\"");
    }

    const std::string& where() const { return where_; }

private:
    std::string where_;
};

// Fills only the fields its kind uses; the rest keep their zero defaults.
TrackPiece ReadPiece(const json& j, const std::string& where) {
    if (!j.is_object()) throw StuntTrackError(where + ": a piece is an object of fields");
    const Reader r(j, where);
    const std::string kind = r.Text("kind");
    const auto found = Kinds.find(kind);
    if (found == Kinds.end()) r.Fail("kind", "unknown piece \"" + kind + "\"");
    TrackPiece p;
    p.kind = found->second;
    // Read for every kind, triggers included; absent means 12, but a written width must be above
    // 0.
    p.width = r.Has("width") ? r.Positive("width") : DefaultRoadWidth;
    switch (p.kind) {
        case PieceKind::straight: p.length = r.Positive("length"); break;
        case PieceKind::curve:
            p.angle = r.Number("angle");
            // Either sign is allowed: -90 and 180 pass, 0 and 181 fail.
            if (p.angle == 0 || std::abs(p.angle) > 180) r.Fail("angle", "a turn of 0 to 180 degrees either way");
            p.radius = r.Positive("radius");
            break;
        case PieceKind::ramp:
            p.length = r.Positive("length");
            p.rise = r.Number("rise");
            // The limit itself is refused: at length 10, a rise of 9.9 or -9.9 passes, 10 or -10
            // doesn't.
            if (std::abs(p.rise) >= p.length) r.Fail("rise", "steeper than 45 degrees");
            break;
        case PieceKind::loop: p.radius = r.Positive("radius"); break;
        case PieceKind::gap:
            p.length = r.Positive("length");
            p.drop = r.Optional("drop", 0);
            break;
        case PieceKind::water:
        case PieceKind::fail:
            p.length = r.Positive("length");
            p.depth = r.Positive("depth");
            break;
        // Checkpoint, hero, stunt_on, stunt_off and finish need nothing beyond the width.
        default: break;
    }
    return p;
}

StuntTrack ReadTrack(const json& j, const std::string& file, int level) {
    const std::string where = file + ": track " + std::to_string(level);
    if (!j.is_object()) throw StuntTrackError(where + ": a track is an object of fields");
    const Reader r(j, where);
    StuntTrack t;
    t.level = level;
    t.name = r.Text("name");
    // Ties a track's place in the array to its name, which is also the resource name the manager
    // loads. Two swapped tracks are caught here: the entry at index 2 must be "Level2".
    if (t.name != "Level" + std::to_string(level))
        r.Fail("name", "track " + std::to_string(level) + " is named \"Level" + std::to_string(level) +
                           "\", not \"" + t.name + "\"");
    t.time = r.Positive("time");
    t.carPos = r.Point("carPos");
    t.start = r.Point("start");

    // Every Opening needs a case below, or the comparison after the switch would get a null
    // pointer.
    const char* opening = nullptr;
    switch (StuntLevels::OpeningOf(level)) {
        case StuntLevels::Opening::dive: opening = "dive"; break;
        case StuntLevels::Opening::carChoice: opening = "carChoice"; break;
        case StuntLevels::Opening::carAtOnce: opening = "car"; break;
    }
    // The file's word is only checked, not stored; OpeningOf decides how a level opens.
    if (r.Text("opening") != opening)
        r.Fail("opening", std::string("level ") + std::to_string(level) + " opens with \"" + opening + "\"");
    // Required for dive levels only; elsewhere it stays zero and the field isn't read.
    if (StuntLevels::OpeningOf(level) == StuntLevels::Opening::dive) t.startStunt = r.Position("startStunt");

    const json& pieces = r.Array("pieces");
    for (size_t i = 0; i < pieces.size(); ++i)
        t.pieces.push_back(ReadPiece(pieces[i], where + ": piece " + std::to_string(i)));
    for (size_t i = 0; i < t.pieces.size(); ++i)
        if (t.pieces[i].kind == PieceKind::finish && i + 1 != t.pieces.size())
            r.Fail("pieces", "the finish is the last piece, but piece " + std::to_string(i) + " is one");
    // Emptiness is tested first, because back() on an empty vector is undefined.
    if (t.pieces.empty() || t.pieces.back().kind != PieceKind::finish)
        r.Fail("pieces", "the track ends with a \"finish\" piece");
    return t;
}

}  // namespace

// Checks from the outside in, and the first problem throws, so a caller gets a complete table or
// none.
StuntTrackTable ParseStuntTracks(const std::string& text, const std::string& file) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        // Turned into StuntTrackError, so callers handle bad syntax and bad fields as one type.
        throw StuntTrackError(file + ": not a JSON document: " + e.what());
    }
    if (!doc.is_object()) throw StuntTrackError(file + ": the table is an object of fields");
    const Reader top(doc, file);
    StuntTrackTable table;
    table.roboPos = top.Point("roboPos");
    table.secondCarPos = top.Point("secondCarPos");
    table.blockCollider = top.Point("blockCollider");
    const json& tracks = top.Array("tracks");
    // Checked before the loop, which indexes tracks by level without a bounds test.
    if (tracks.size() != StuntLevels::LevelCount)
        top.Fail("tracks", std::to_string(tracks.size()) + " tracks, the game has " +
                               std::to_string(StuntLevels::LevelCount));
    for (int level = 0; level < StuntLevels::LevelCount; ++level)
        table.tracks.push_back(ReadTrack(tracks[level], file, level));
    return table;
}

// Reads the whole file into memory and leaves the checks to ParseStuntTracks; the path becomes the
// start of each error message.
StuntTrackTable LoadStuntTracks(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw StuntTrackError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseStuntTracks(text.str(), file.string());
}

std::filesystem::path StuntTracksPath() { return engine::content_dir() / "data" / "stunt-tracks.json"; }
