// The grid arithmetic of the environment sets.
#include "content/prefabs/RescueLayout.h"

#include <stdexcept>
#include <string>

namespace content::layout {

namespace {

// Turns road indices into world positions on a theme's grid. The index check sits in line, and
// every other function reaches it through junction, so an index outside the grid throws
// std::out_of_range wherever it comes in.
double line(const ThemeGrid& grid, int index) {
    if (index < 0 || index >= grid.lines)
        throw std::out_of_range("road " + std::to_string(index) + " is outside the grid");
    // Centres the roads on the origin; 2.0 keeps the half step of an even count. In kCity index 0
    // gives (0 - 2.5) * 240 = -600 and index 5 gives 600.
    return (index - (grid.lines - 1) / 2.0) * grid.spacing;
}

}  // namespace

engine::Vec3 junction(const ThemeGrid& grid, int i, int j) {
    return grid.origin + engine::Vec3(line(grid, i), kGroundY, line(grid, j));
}

engine::Vec3 road_along_x(const ThemeGrid& grid, int i, int j) {
    return (junction(grid, i, j) + junction(grid, i + 1, j)) / 2.0;
}

engine::Vec3 road_along_z(const ThemeGrid& grid, int i, int j) {
    return (junction(grid, i, j) + junction(grid, i, j + 1)) / 2.0;
}

engine::Vec3 hospital_position(const ThemeGrid& grid) {
    const engine::Vec3 a = junction(grid, kHospitalBlock, kHospitalBlock);
    // The far corner needs line kHospitalBlock + 1 to exist: kVillage's 5 lines end at index 4, so
    // 3 is the highest block it allows.
    const engine::Vec3 b = junction(grid, kHospitalBlock + 1, kHospitalBlock + 1);
    return (a + b) / 2.0;
}

engine::Vec3 hospital_entrance(const ThemeGrid& grid) {
    return road_along_x(grid, kHospitalBlock, kHospitalBlock + 1);
}

}  // namespace content::layout
