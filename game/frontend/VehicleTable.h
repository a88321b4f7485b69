// The vehicle table of the selection screens (content/data/vehicles.json): name and price in
// coins of every ambulance and stunt car, by vehicle number. Read when the scene is built;
// a bad table is an error naming the file, the entry and the field.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct VehicleTable {
    static constexpr int AmbulanceCount = 4;
    static constexpr int StuntCarCount = 12;

    struct Entry {
        std::string name;
        int price = 0;
    };
    std::vector<Entry> ambulances;
    std::vector<Entry> stunt_cars;

    // Throws std::runtime_error: "FILE: ambulances[2]: field \"price\" ...".
    static VehicleTable Load(const std::filesystem::path& file);
    // The same from text; `name` names it in the messages.
    static VehicleTable Parse(const std::string& text, const std::string& name);
    // content/data/vehicles.json
    static VehicleTable LoadShipped();

    static std::vector<int> Prices(const std::vector<Entry>& entries);
};
