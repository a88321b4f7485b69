/*
 * Turns the vehicle JSON into two lists of fixed length and refuses malformed input. LoadShipped
 * supplies the path, Load reads the text, and Parse checks the document and has ReadList build
 * each list. The checks report through Fail, which joins a place and a reason into one
 * runtime_error, so a caller gets a complete table or an exception, not a partial one.
 */
#include "game/frontend/VehicleTable.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "engine/data/json.h"
#include "engine/platform/paths.h"

namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// Keeps the file's order, so an entry's index is its vehicle number. The count has to match
// exactly: three ambulances where four are expected stop the load.
std::vector<VehicleTable::Entry> ReadList(const engine::Json& j, const char* key, size_t count,
                                          const std::string& file) {
    auto it = j.find(key);
    if (it == j.end()) Fail(file, std::string("field \"") + key + "\" is missing");
    if (!it->is_array()) Fail(file, std::string("field \"") + key + "\" must be a list");
    if (it->size() != count)
        Fail(file, std::string("field \"") + key + "\" must list " + std::to_string(count) +
                       " vehicles, found " + std::to_string(it->size()));
    std::vector<VehicleTable::Entry> out;
    for (size_t i = 0; i < it->size(); ++i) {
        const engine::Json& e = (*it)[i];
        const std::string where = file + ": " + key + "[" + std::to_string(i) + "]";
        if (!e.is_object()) Fail(where, "must be an object with \"name\" and \"price\"");
        VehicleTable::Entry entry;
        auto name = e.find("name");
        // The order of these tests matters: a missing field must be ruled out before name is
        // dereferenced, and a wrong type before the text is fetched.
        if (name == e.end() || !name->is_string() || name->get<std::string>().empty())
            Fail(where, "field \"name\" must be a non-empty text, found " +
                            (name == e.end() ? std::string("nothing") : name->dump()));
        entry.name = name->get<std::string>();
        auto price = e.find("price");
        // The range is tested as long long, so 3000000000 is refused here instead of being
        // narrowed by get<int> below. A price of 12.5 fails the integer test, while 0 passes.
        if (price == e.end() || !price->is_number_integer() || price->get<long long>() < 0 ||
            price->get<long long>() > std::numeric_limits<int>::max())
            Fail(where, "field \"price\" must be a whole number of coins, 0 or more, found " +
                            (price == e.end() ? std::string("nothing") : price->dump()));
        entry.price = price->get<int>();
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace

VehicleTable VehicleTable::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file.string(), "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

VehicleTable VehicleTable::Parse(const std::string& text, const std::string& name) {
    // Declared outside the try block because the checks after it still need the document.
    engine::Json j;
    try {
        j = engine::Json::parse(text);
    } catch (const engine::Json::exception& e) {
        Fail(name, std::string("not valid JSON: ") + e.what());
    }
    if (!j.is_object()) Fail(name, "expected an object with \"ambulances\" and \"stunt_cars\"");
    VehicleTable t;
    t.ambulances = ReadList(j, "ambulances", AmbulanceCount, name);
    t.stunt_cars = ReadList(j, "stunt_cars", StuntCarCount, name);
    return t;
}

VehicleTable VehicleTable::LoadShipped() {
    return Load(engine::content_dir() / "data" / "vehicles.json");
}

// Keeps the order of the entries, so a price can be looked up by vehicle number.
std::vector<int> VehicleTable::Prices(const std::vector<Entry>& entries) {
    std::vector<int> out;
    for (const Entry& e : entries) out.push_back(e.price);
    return out;
}
