/*
 * Turns a seed into a figure and a livery by arithmetic alone, with no state, so an equal seed
 * gives an equal look. CrowdLook takes a whole kind from one table and then draws the colours from
 * the others through Pick; the uniformed looks after it vary far less. The kinds come to fourteen
 * figures, ten plus an old version of four, so a crowd of whatever size needs no more than
 * fourteen meshes and gets the rest of its variety from the material.
 */
#include <array>

#include "content/models/people/people.h"
#include "content/palette.h"

// The tables that a crowd is drawn from. Each seed picks from every table by a different stride, so that 30
// passers-by in a row share few whole looks.
namespace {

using models::Figure;
using models::Hair;
using models::Look;
using models::Outfit;

constexpr std::array Skins{Color::Hex(0xF3D2B8), Color::Hex(0xE2B28F), Color::Hex(0xC68B62),
                           Color::Hex(0x9A6243), Color::Hex(0x6E4430)};
constexpr std::array HairColours{palette::Ink, palette::Brown, palette::Sand, palette::Brick,
                                 palette::Charcoal};
constexpr std::array Shirts{palette::White, palette::Sky,    palette::Coral, palette::Mint,
                            palette::Cream, palette::Violet, palette::Gold,  palette::Lime};
constexpr std::array Trousers{palette::Slate, palette::Charcoal, palette::Brown,
                              palette::Sand,  palette::Steel,    Color::Hex(0x3B4F7A)};

struct Kind {
    Outfit outfit;
    bool female;
    Hair hair;
};
constexpr std::array Kinds{
    Kind{Outfit::Office, false, Hair::Short},   Kind{Outfit::Office, true, Hair::Bun},
    Kind{Outfit::Tourist, false, Hair::SunHat}, Kind{Outfit::Tourist, true, Hair::Long},
    Kind{Outfit::Jogger, false, Hair::Short},   Kind{Outfit::Jogger, true, Hair::Bun},
    Kind{Outfit::Delivery, false, Hair::Cap},   Kind{Outfit::Casual, true, Hair::Long},
    Kind{Outfit::Casual, false, Hair::Short},   Kind{Outfit::Office, false, Hair::Bald},
};

// The second term moves the cycle on by one after each pass through the table: with ten kinds and
// stride 1, seed 9 takes entry 9, but seed 10 takes (10 + 1) % 10 = 1. A stride that shares no
// factor with the table's size reaches every entry in one pass, so check the strides when a table
// grows.
template <class Table>
auto Pick(const Table& table, uint32_t seed, uint32_t stride) {
    return table[(seed * stride + seed / table.size()) % table.size()];
}

Color Grey(bool old, Color hair) { return old ? palette::Silver : hair; }

}  // namespace

Look models::CrowdLook(uint32_t seed) {
    const Kind kind = Pick(Kinds, seed, 1);
    // Every third office worker or tourist is old; the bald man always is.
    const bool old =
        kind.hair == Hair::Bald ||
        ((kind.outfit == Outfit::Office || kind.outfit == Outfit::Tourist) && seed / Kinds.size() % 3 == 2);
    Look look{.figure = {.female = kind.female, .old = old, .outfit = kind.outfit, .hair = kind.hair}};
    Color shirt = Pick(Shirts, seed, 3);
    Color legs = Pick(Trousers, seed, 5);
    // The jacket comes from the trousers' table to make a suit. Strides 2 and 5 differ by 3 and
    // the table has six entries, so an even seed gets a matching pair and an odd one a jacket
    // three entries away.
    if (kind.outfit == Outfit::Office && !kind.female) shirt = Pick(Trousers, seed, 2).Shaded(.9f);
    if (kind.outfit == Outfit::Delivery) shirt = palette::Orange, legs = palette::Brown;
    look.colours = {shirt, legs, Grey(old, Pick(HairColours, seed, 7)), Pick(Skins, seed, 3), palette::Cyan};
    return look;
}

Look models::GangsterLook(uint32_t seed) {
    const Figure figure{.outfit = Outfit::Gangster, .hair = seed % 2 ? Hair::Cap : Hair::Short};
    const Color hoodie = seed % 3 == 1 ? palette::Charcoal : palette::Red;
    // The legs take the other colour of the pair, so that a gangster wears red whichever hoodie he
    // drew.
    const Color legs = hoodie == palette::Red ? palette::Charcoal : palette::Red.Shaded(.7f);
    return {figure, {hoodie, legs, palette::Ink, Pick(Skins, seed, 2), palette::Red}};
}

Look models::SoldierLook(uint32_t seed) {
    constexpr Color Camouflage = Lerp(palette::Green, palette::Brown, .45f);
    return {{.outfit = Outfit::Soldier, .hair = Hair::Helmet},
            {Camouflage, Camouflage.Shaded(.8f), palette::Brown, Pick(Skins, seed, 2), palette::Cyan}};
}

Look models::PolicemanLook(uint32_t seed) {
    return {{.outfit = Outfit::Police, .hair = Hair::Cap},
            {palette::Blue, palette::Blue.Shaded(.45f), palette::Ink, Pick(Skins, seed, 3), palette::Cyan}};
}

// The agent who guides the hero: a teal suit, the hero's own colour, so that she reads as a friend.
Look models::AgentLook() {
    return {{.female = true, .outfit = Outfit::Office, .hair = Hair::Bun},
            {palette::Teal.Shaded(.75f), palette::Ink, palette::Ink, Skins[2], palette::Cyan}};
}
