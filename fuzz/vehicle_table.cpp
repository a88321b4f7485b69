// Fuzzes the vehicle table reader: a table either loads with the right counts, names and
// prices or is refused with a runtime_error; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "game/frontend/VehicleTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const VehicleTable t = VehicleTable::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
        if (t.ambulances.size() != VehicleTable::AmbulanceCount || t.stunt_cars.size() != VehicleTable::StuntCarCount)
            __builtin_trap();
        for (const auto* list : {&t.ambulances, &t.stunt_cars})
            for (const VehicleTable::Entry& e : *list)
                if (e.name.empty() || e.price < 0) __builtin_trap();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
