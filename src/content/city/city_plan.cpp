#include "content/city/city_plan.h"

#include <array>
#include <string_view>

namespace city {
namespace {

// North at the top, as on the map. T towers, S shops, H houses, P the park, B the harbour on the south-west
// shore, where every block has the sea to its south or west.
// clang-format off
constexpr std::array<std::string_view, Blocks> Map = {
    "HHHHHHHH",
    "HHSSSPPH",
    "HSSTSPPH",
    "HSTTTPPH",
    "SSTTTSSH",
    "BSSTSSHH",
    "BSSSSHHH",
    "BBBSHHHH",
};
// clang-format on

constexpr float Verge = RoadWidth / 2 + PavementWidth;

District FromLetter(char letter) {
    switch (letter) {
        case 'T': return District::Towers;
        case 'H': return District::Houses;
        case 'P': return District::Park;
        case 'B': return District::Harbour;
        default: return District::Shops;
    }
}

std::vector<BlockSpot> Survey() {
    std::vector<BlockSpot> blocks;
    for (int row = 0; row < Blocks; ++row) {
        for (int column = 0; column < Blocks; ++column) blocks.push_back(Block(column, row));
    }
    return blocks;
}

}  // namespace

District DistrictOf(int column, int row) { return FromLetter(Map[Blocks - 1 - row][column]); }

BlockSpot Block(int column, int row) {
    const Vec3 min{RoadLine(column) + Verge, 0, RoadLine(row) + Verge};
    const Vec3 max{RoadLine(column + 1) - Verge, 0, RoadLine(row + 1) - Verge};
    return {column, row, DistrictOf(column, row), {min, max}};
}

const std::vector<BlockSpot>& AllBlocks() {
    static const std::vector<BlockSpot> blocks = Survey();
    return blocks;
}

float RoadLine(int index) { return index * BlockPitch - HalfSize; }

// On the pavement on the east side of the avenue through the middle, at the foot of the towers.
// By the shop windows, between a lamp and a tree, so that neither stands between the robot and its camera.
Vec3 HeroStart() { return {RoadWidth / 2 + PavementWidth - .6f, KerbHeight, -BlockPitch / 2 - 5}; }

}  // namespace city
