// The vehicle table: the shipped file loads with the free first vehicles, and every kind of bad
// table is refused with the file, the entry and the field named.
#include "game/frontend/VehicleTable.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/scratch_folder.h"
#include "game/shared/LevelUnlock.h"

namespace {

// The first vehicle of each list must cost nothing, so a new player has something to drive. The
// others must cost at least one unlock reward and at most three.
TEST(VehicleTableTest, ShippedTableFreesTheFirstVehiclesAndPricesTheRestWithinThreeUnlocks) {
    const VehicleTable t = VehicleTable::LoadShipped();
    // The sizes are asserted, not just expected, because the lines below index into both lists.
    ASSERT_EQ(t.ambulances.size(), 4u);
    ASSERT_EQ(t.stunt_cars.size(), 12u);
    EXPECT_EQ(t.ambulances[0].price, 0);
    EXPECT_EQ(t.stunt_cars[0].price, 0);
    // Pointers let one loop check both lists without copying them, and it starts at 1 to skip the
    // free vehicle.
    for (const auto* list : {&t.ambulances, &t.stunt_cars})
        for (size_t i = 1; i < list->size(); ++i) {
            EXPECT_GE((*list)[i].price, LevelUnlock::UnlockReward) << (*list)[i].name;
            EXPECT_LE((*list)[i].price, 3 * LevelUnlock::UnlockReward) << (*list)[i].name;
        }
}

// Builds a JSON list of n copies of one entry, with a comma before each but the first: two copies
// of X give [X,X]. The default entry is valid, so a case passes its own when the entry itself
// should be bad.
std::string Entries(int n, const std::string& entry = R"({"name": "Car", "price": 10})") {
    std::string s = "[";
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + entry;
    return s + "]";
}

TEST(VehicleTableTest, BadTablesNameFileEntryAndField) {
    const std::string twelve = Entries(12);
    // Each case breaks one thing and keeps what is checked before it valid, so the expected
    // message can come from that fault alone. The messages are matched as parts of the text, which
    // lets the last case leave out the found value.
    const struct {
        std::string body;
        std::string message;
    } cases[] = {
        {"not json", "not valid JSON"},
        {"[1, 2]", "expected an object"},
        {R"({"stunt_cars": )" + twelve + "}", "field \"ambulances\" is missing"},
        {R"({"ambulances": 4, "stunt_cars": )" + twelve + "}", "field \"ambulances\" must be a list"},
        {R"({"ambulances": )" + Entries(3) + R"(, "stunt_cars": )" + twelve + "}",
         "field \"ambulances\" must list 4 vehicles, found 3"},
        {R"({"ambulances": [{"name": "A", "price": 0}, {"name": "B", "price": -5}, {"name": "C", "price": 1},
             {"name": "D", "price": 1}], "stunt_cars": )" + twelve + "}",
         "ambulances[1]: field \"price\" must be a whole number of coins, 0 or more, found -5"},
        {R"({"ambulances": )" + Entries(4) + R"(, "stunt_cars": )" +
             Entries(12, R"({"name": "Car", "price": "cheap"})") + "}",
         "stunt_cars[0]: field \"price\" must be a whole number of coins, 0 or more, found \"cheap\""},
        {R"({"ambulances": )" + Entries(4, R"({"price": 1})") + R"(, "stunt_cars": )" + twelve + "}",
         "ambulances[0]: field \"name\" must be a non-empty text, found nothing"},
        {R"({"ambulances": )" + Entries(4, R"({"name": "A", "price": 1.5})") + R"(, "stunt_cars": )" + twelve + "}",
         "ambulances[0]: field \"price\""},
    };
    ScratchFolder folder;
    const auto file = folder.path() / "vehicles.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // The temporary stream closes at the end of this statement, so the body is fully written
        // before Load reads it. Opening it also empties the file left by the previous case.
        std::ofstream(file) << c.body;
        try {
            VehicleTable::Load(file);
            // Reached when Load returns without throwing. ADD_FAILURE records the failure and lets
            // the remaining cases run.
            ADD_FAILURE() << "loaded a bad table";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            // The full path must be in the message as well, so that whoever edits the table knows
            // which file was refused.
            EXPECT_NE(what.find(file.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

// The folder is new and nothing is written to it, so the file cannot exist. Load must throw the
// same type as for a bad table, not return an empty one.
TEST(VehicleTableTest, MissingFileIsAnError) {
    ScratchFolder folder;
    EXPECT_THROW(VehicleTable::Load(folder.path() / "absent.json"), std::runtime_error);
}

}  // namespace
