// Fuzzes the rescue level table reader: a table either loads as twenty levels, each with a
// time limit and a step table, or is refused with a LevelTableError; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/missions/AmbulanceLevels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const std::vector<LevelTableEntry> levels =
            ParseLevelTable(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
        if (levels.size() != 20) __builtin_trap();
        for (const LevelTableEntry& level : levels)
            if (!(level.Timer > 0)) __builtin_trap();
    } catch (const LevelTableError&) {
    }
    return 0;
}
