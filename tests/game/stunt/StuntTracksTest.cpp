// The stunt track table: the shipped table loads with its fifteen tracks, and a malformed one
// stops with an error naming the file, the track and the field.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "game/stunt/StuntLevels.h"
#include "game/stunt/StuntTracks.h"

namespace {

using nlohmann::json;

json Point(double x, double z) { return {{"position", {x, 0, z}}, {"heading", 0}}; }

// The smallest table that the parser accepts. The malformed cases each start from it and break one
// thing, so its contents must stay valid.
json MinimalTable() {
    json tracks = json::array();
    for (int level = 0; level < 15; ++level) {
        json t;
        t["name"] = "Level" + std::to_string(level);
        t["time"] = 60;
        t["carPos"] = Point(0, -4);
        t["start"] = Point(0, -20);
        // The opening is taken from StuntLevels because the parser checks each track against it.
        // Only a dive also needs `startStunt`.
        switch (StuntLevels::OpeningOf(level)) {
            case StuntLevels::Opening::dive: t["opening"] = "dive"; t["startStunt"] = {0, 0, -6}; break;
            case StuntLevels::Opening::carChoice: t["opening"] = "carChoice"; break;
            case StuntLevels::Opening::carAtOnce: t["opening"] = "car"; break;
        }
        // The order matters to the cases below: they spoil piece 0 as the straight and erase piece
        // 1 to remove the finish.
        t["pieces"] = json::array({{{"kind", "straight"}, {"length", 50}}, {{"kind", "finish"}}});
        tracks.push_back(t);
    }
    return {{"roboPos", Point(0, -14)}, {"secondCarPos", Point(0, -4)}, {"blockCollider", Point(0, 1)},
            {"tracks", tracks}};
}

// Returns the parser's message, or an empty string when the table is accepted. The table is turned
// back into text first, so the parser goes through its full reading path. An exception of another
// type is not caught and fails the test.
std::string ErrorOf(const json& table) {
    try {
        ParseStuntTracks(table.dump(), "tracks.json");
    } catch (const StuntTrackError& e) {
        return e.what();
    }
    return "";
}

TEST(StuntTracksTest, TheShippedTableHasFifteenTracksEachEndingAtItsFinish) {
    const StuntTrackTable table = LoadStuntTracks(StuntTracksPath());
    // An assertion rather than an expectation, as the checks below are only meaningful for a
    // complete table.
    ASSERT_EQ(table.tracks.size(), 15u);
    for (const StuntTrack& t : table.tracks) {
        EXPECT_EQ(t.name, "Level" + std::to_string(t.level));
        EXPECT_GT(t.time, 0);
        EXPECT_EQ(t.pieces.back().kind, PieceKind::finish);
    }
    // Proves that the unspoiled table is accepted. Without this, a malformed case might be
    // rejected for a fault in the base table.
    EXPECT_EQ(ErrorOf(MinimalTable()), "");
}

TEST(StuntTracksTest, AMalformedTableNamesTheFileTheTrackAndTheField) {
    // `spoil` damages one field of a good table, and `message` is the part of the error text that
    // must appear. It need not be the whole text, so most entries leave out the file name.
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* message;
    };
    // Erasing index 14 leaves fourteen tracks, and the message must give that count. The ramp
    // rises 6 over a length of 5, which is too steep. Missing fields, wrong values and pieces in
    // the wrong order each have their own entries.
    const Case cases[] = {
        {"fourteen tracks", [](json& t) { t["tracks"].erase(14); }, "tracks.json: field \"tracks\": 14 tracks"},
        {"a track misnamed", [](json& t) { t["tracks"][3]["name"] = "Level4"; },
         "tracks.json: track 3: field \"name\""},
        {"no time limit", [](json& t) { t["tracks"][5].erase("time"); }, "track 5: field \"time\": missing"},
        {"a negative limit", [](json& t) { t["tracks"][5]["time"] = -3; }, "track 5: field \"time\": must be above 0"},
        {"the wrong opening", [](json& t) { t["tracks"][4]["opening"] = "car"; },
         "track 4: field \"opening\": level 4 opens with \"carChoice\""},
        {"a dive without its jump pad", [](json& t) { t["tracks"][6].erase("startStunt"); },
         "track 6: field \"startStunt\": missing"},
        {"an unknown piece", [](json& t) { t["tracks"][2]["pieces"][0]["kind"] = "spiral"; },
         "track 2: piece 0: field \"kind\": unknown piece \"spiral\""},
        {"a straight without length", [](json& t) { t["tracks"][2]["pieces"][0].erase("length"); },
         "track 2: piece 0: field \"length\": missing"},
        {"a ramp too steep", [](json& t) { t["tracks"][2]["pieces"][0] = {{"kind", "ramp"}, {"length", 5}, {"rise", 6}}; },
         "track 2: piece 0: field \"rise\""},
        {"no finish", [](json& t) { t["tracks"][9]["pieces"].erase(1); }, "track 9: field \"pieces\": the track ends"},
        {"road after the finish",
         [](json& t) { t["tracks"][9]["pieces"].push_back({{"kind", "straight"}, {"length", 5}}); },
         "track 9: field \"pieces\": the finish is the last piece"},
        {"no robot start", [](json& t) { t.erase("roboPos"); }, "tracks.json: field \"roboPos\": missing"},
    };
    for (const Case& c : cases) {
        // Built again for each case so that the damage does not add up from one case to the next.
        json table = MinimalTable();
        c.spoil(table);
        EXPECT_NE(ErrorOf(table).find(c.message), std::string::npos) << c.what << ": " << ErrorOf(table);
    }
    // Valid JSON of the wrong shape, an array instead of an object, must also end in a
    // StuntTrackError that names the file.
    EXPECT_NE(ErrorOf(json::parse("[1]")).find("tracks.json"), std::string::npos);
    // ErrorOf cannot be used here: it takes a parsed value, and dumping one gives well-formed
    // text. Broken text has to be passed to the parser directly.
    try {
        ParseStuntTracks("{", "tracks.json");
        // Reached only when the parser accepts the broken text, since a throw skips this line.
        ADD_FAILURE() << "broken JSON was read";
    } catch (const StuntTrackError& e) {
        EXPECT_NE(std::string(e.what()).find("tracks.json: not a JSON document"), std::string::npos);
    }
}

}  // namespace
