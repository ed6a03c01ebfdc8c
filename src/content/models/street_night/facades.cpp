// The row of buildings along the night street: their fronts, and the light that their signs and windows
// throw.
#include "content/models/kit/model_builder.h"
#include "content/models/street_night/block_letters.h"
#include "content/models/street_night/glow_mesh.h"
#include "content/models/street_night/street_night.h"

namespace models {
namespace {

using namespace palette;
using namespace facing;
using street_night::GlowMesh;

// These measures serve both the solid front and its glow, which are built separately and have to
// line up. Heights count from the pavement.
constexpr float GroundFloor = 4.3f;
constexpr float Storey = 2.9f;
constexpr float Parapet = .8f;
// The step between flat layers on a front whose wall is at z 0. Panels sit at multiples of it, so
// that surfaces lying over one another don't flicker.
constexpr float Proud = .04f;
constexpr float DoorWidth = 1.3f, DoorHeight = 2.5f;
// The sign's letters: the height of a cell, and how far the sign stands over the ground floor.
constexpr float SignCell = .17f;
// The foot of the letters, measured from the pavement. Five cells of .17 bring their top to 4.25,
// just below GroundFloor.
constexpr float SignHeight = 3.4f;
constexpr float WarehouseCell = .24f;
constexpr float RoofSignCell = .22f, RoofSignLift = .35f;
constexpr float WarehouseHeight = 5.5f;

constexpr Color Lamplight = Color::Hex(0xFFC56E);
constexpr Color Television = Color::Hex(0x8CC8FF);
constexpr Color DarkGlass = Lerp(Ink, Blue, .25f);
constexpr Color Metal = Lerp(Charcoal, Ink, .4f);
constexpr Color Concrete = Lerp(Silver, Steel, .55f);

// A window of an upper storey is lit warm, lit by a television, or dark.
enum class Lit { Dark, Warm, Screen };
// Picks a window's light from its place and the plan's seed alone, with no stored state.
// AddUpperFloors and FacadeGlow both ask, and get the same answer for the same window.
Lit WindowLight(int seed, int storey, int column) {
    // The last product is unsigned, so its overflow wraps by rule. The sum before it is a plain
    // int, so the seed must stay small enough not to overflow it.
    const unsigned mix = static_cast<unsigned>(seed * 7919 + storey * 131 + column * 31 + 17) * 2654435761u;
    // The top byte runs from 0 to 255: below 95 is warm, about 37 in 100; the next 30 values are a
    // television, about 12 in 100; the rest are dark.
    const unsigned pick = mix >> 24;
    if (pick < 95) return Lit::Warm;
    if (pick < 125) return Lit::Screen;
    return Lit::Dark;
}

// Half a metre is kept free at either end, and a narrow front still gets one window. A width of 10
// gives 9 / 2.6, cut down to 3.
int WindowsAcross(float width) { return std::max(1, static_cast<int>((width - 1) / 2.6f)); }
// Shares the usable width out among the windows, so a width of 10 sets its three 3 m apart.
float WindowStep(float width) { return (width - 1) / WindowsAcross(width); }

// Holds for a sign on the wall alone; roof and warehouse signs have larger cells.
float SignWidth(const FacadePlan& plan) { return street_night::WordWidth(plan.sign) * SignCell; }

// Seen from the front, x runs leftwards, so the word is laid from +x.
void AddLetters(ModelBuilder& m, std::string_view word, float cell, Paint paint) {
    const float half = street_night::WordWidth(word) / 2;
    street_night::ForEachStroke(word, [&](Vec2 at, float length) {
        // A stroke is reported by its bottom left corner but At takes a panel's middle, hence the
        // halves. In a word 7 cells wide, a first stroke 1 long lands at 3.5 - 0 - .5 = +3 cells,
        // and one in the last column at -3.
        m.Panel({length * cell, cell}, paint).At((half - at.x - length / 2) * cell, (at.y + .5f) * cell, 0);
    });
}

// Modelled about the middle of the glass and layered outwards: frame, glass, then what lies on the
// glass. The curtain flag has no effect on a dark window.
void AddWindow(ModelBuilder& m, Lit lit, bool curtain) {
    const Vec2 glass{1.3f, 1.55f};
    m.Panel(glass + Vec2(.24f), Concrete).At(0, 0, Proud);
    const Color light = lit == Lit::Warm ? Lamplight : Television;
    if (lit == Lit::Dark) {
        m.Panel(glass, DarkGlass).At(0, 0, 2 * Proud);
        m.Decal({{-.5f, -.8f}, {-.2f, -.8f}, {.35f, .8f}, {.05f, .8f}}, Lerp(DarkGlass, Sky, .25f))
            .At(0, 0, 3 * Proud);
    } else {
        m.Panel(glass, Glow(light, .9f)).At(0, 0, 2 * Proud);
        if (curtain)
            m.Panel({.42f, glass.y}, Glow(Lerp(light, Coral, .5f), .75f)).At(.42f, 0, 3 * Proud).Mirror();
    }
    // The bar shares a layer with the curtains but doesn't meet them: it ends at .04 from the
    // middle, and they begin at .21.
    m.Panel({.08f, glass.y}, Concrete).At(0, 0, 3 * Proud);
    m.Box({glass.x + .5f, .12f, .22f}, Concrete).At(0, -glass.y / 2 - .12f, .08f);
}

void AddUpperFloors(ModelBuilder& m, const FacadePlan& plan) {
    const int across = WindowsAcross(plan.width);
    const float step = WindowStep(plan.width);
    // Counting starts at 1 because the ground floor has a front of its own. A building of one
    // storey gets no windows here.
    for (int storey = 1; storey < plan.storeys; ++storey) {
        // The middle of the windows, 1.6 above their floor. FacadeGlow repeats this sum and the
        // one for x, so they must be changed together.
        const float y = GroundFloor + (storey - 1) * Storey + 1.6f;
        for (int column = 0; column < across; ++column) {
            // Centres the row on the front. Dividing by 2.f keeps the half for an even count: four
            // windows lie at -1.5, -.5, .5 and 1.5 steps.
            const float x = (column - (across - 1) / 2.f) * step;
            const Lit lit = WindowLight(plan.seed, storey, column);
            // Curtains fall on every third window, shifted by one on each storey so that they form
            // diagonals instead of columns.
            m.Group(AddWindow, lit, (column + storey) % 3 == 0).At(x, y, 0);
            // An air conditioner under a few of them.
            if ((plan.seed + storey * 3 + column) % 5 == 0)
                m.Box({.8f, .5f, .45f}, Silver).Inlay(Front, .08f, Steel).At(x + .2f, y - 1.35f, .25f);
        }
    }
}

void AddCornice(ModelBuilder& m, float width, float height) {
    // The ledge marks where the roof would lie, with the parapet above it. Its back is left off
    // because it is against the wall.
    m.Box({width + .3f, .35f, .5f}, Lerp(Concrete, White, .2f)).Without(Back).At(0, height - Parapet, .1f);
    // The coping is .2 tall and centred .1 below the top, so it ends exactly at the building's
    // height.
    m.Box({width + .1f, .2f, .3f}, Concrete).Without(Back).At(0, height - .1f, 0);
}

// Modelled with its foot at the origin, so that callers only shift it sideways or forwards. The
// leaf ends at 2 and the pane over it runs from 2.05 to 2.45, which lets the frame behind show as
// a bar between them.
void AddDoor(ModelBuilder& m, Color frame, Color leaf, bool lit) {
    m.Panel({DoorWidth + .3f, DoorHeight + .2f}, frame).On(0, 0, Proud);
    m.Panel({DoorWidth, DoorHeight - .5f}, leaf).On(0, 0, 2 * Proud);
    m.Panel({DoorWidth, .4f}, lit ? Glow(Lamplight, .8f) : DarkGlass).On(0, DoorHeight - .45f, 2 * Proud);
    m.Box({.08f, .08f, .1f}, Silver).At(DoorWidth / 2 - .2f, 1.05f, 3 * Proud);
    m.Box({DoorWidth + .8f, .25f, .35f}, Concrete).On(0, 0, .15f);
}

// The sign over the ground floor: a dark board, and the letters in neon on it.
// A low shop carries its sign up on its roof, on a frame that the sky shows through.
void AddRoofSign(ModelBuilder& m, const FacadePlan& plan, float height) {
    const float cell = RoofSignCell;
    // Five is the number of rows in a letter. The extra .4 leaves .2 under the letters, where they
    // are placed, and .2 above.
    const float width = street_night::WordWidth(plan.sign) * cell + .8f, tall = 5 * cell + .4f;
    const float y = height + RoofSignLift;
    m.Box({width, tall, .14f}, Ink).Without(Back).On(0, y, .2f);
    m.Group(AddLetters, plan.sign, cell, Glow(plan.neon)).At(0, y + .2f, .28f);
    // The posts start .1 below the building's top and end at the board's foot, so neither end
    // shows a gap.
    m.Box({.1f, RoofSignLift + .1f, .1f}, Metal).On(0, height - .1f, .2f).Row(3, {width / 2.6f, 0, 0});
    // The row is centred, so placing it at half the board's height puts one tube on the lower edge
    // and one on the upper.
    m.Box({width + .1f, .05f, .05f}, Glow(Lerp(plan.neon, White, .3f), .7f))
        .Row(2, {0, tall, 0})
        .At(0, y + tall / 2, .28f);
}

// Chooses the sign's place: none for an empty word, the roof for a single storey, and otherwise
// the wall above the ground floor. FacadeGlow makes the same choice for the light.
void AddSignBoard(ModelBuilder& m, const FacadePlan& plan) {
    if (plan.sign.empty()) return;
    if (plan.storeys == 1) return AddRoofSign(m, plan, FacadeHeight(plan));
    const float width = SignWidth(plan) + .7f;
    // The board spans about 3.2 to 4.35 in height and its face is at z .21, behind the tubes at
    // .22 and the letters at .26.
    m.Box({width, 1.15f, .18f}, Ink).Without(Back).At(0, SignHeight + .37f, .12f);
    m.Group(AddLetters, plan.sign, SignCell, Glow(plan.neon)).At(0, SignHeight, .22f + Proud);
    m.Box({width + .1f, .05f, .06f}, Glow(Lerp(plan.neon, White, .3f), .7f))
        .Row(2, {0, 1.1f, 0})
        .At(0, SignHeight + .37f, .22f);
}

// In a shop's window, `width` across and standing on its sill: shelves of goods, washing machines, glowing
// game cabinets, a counter under paper lanterns, or a lobby's desk and plant.
void AddGoods(ModelBuilder& m, Goods goods, float width) {
    // Works in the window's own space, with the middle of the sill as origin. A width of 5 gives
    // five places, 1 apart, the first centred at -2. There are at least two, however narrow the
    // window.
    const int across = std::max(2, static_cast<int>(width / .9f));
    const float step = width / across, first = -width / 2 + step / 2;
    switch (goods) {
        case Goods::Shelves:
            // A row centred on .7 puts the shelves at .35 and 1.05. The goods below use the same
            // spacing and so stand on them.
            m.Panel({width, .08f}, Metal).At(0, .7f, 0).Row(2, {0, .7f, 0});
            // Rounding the count down keeps the goods inside the glass. At a width of 5 there are
            // nine, and the last one's edge is at 2.4 of 2.5.
            for (int good = 0; good < static_cast<int>(width / .55f); ++good) {
                const Color colour = good % 3 == 0 ? Coral : good % 3 == 1 ? Mint : Sand;
                m.Panel({.3f, .32f + (good % 2) * .12f}, Glow(colour, .55f))
                    .On(-width / 2 + .35f + good * .55f, .75f, 0)
                    .Row(2, {0, .7f, 0});
            }
            break;
        case Goods::Washers:
            for (int washer = 0; washer < across; ++washer) {
                const float x = first + washer * step;
                m.Panel({step - .15f, .95f}, Lerp(White, Silver, .4f)).On(x, 0, 0);
                m.Disc(.3f, Metal, 10).At(x, .45f, Proud);
                m.Disc(.22f, Glow(Lerp(Sky, Blue, .4f), .6f), 10).At(x, .45f, 2 * Proud);
            }
            // Bottles of soap on a shelf over them.
            m.Panel({width, .06f}, Metal).On(0, 1.45f, 0);
            // Twice as many bottles at half the spacing fill the same width as the machines below.
            m.Panel({.14f, .26f}, Glow(Lerp(Sky, Mint, .5f), .6f))
                .On(0, 1.51f, 0)
                .Row(across * 2, {step / 2, 0, 0});
            break;
        case Goods::Cabinets:
            for (int cabinet = 0; cabinet < across; ++cabinet) {
                const float x = first + cabinet * step;
                const Color screen = cabinet % 3 == 0 ? Cyan : cabinet % 3 == 1 ? Coral : Lime;
                // The body is narrower than its place, which leaves .25 of lit window showing
                // between neighbours.
                m.Panel({step - .25f, 1.8f}, Ink).On(x, 0, 0);
                m.Panel({step - .45f, .55f}, Glow(screen)).At(x, 1.2f, Proud);
                m.Panel({step - .35f, .18f}, Glow(Lerp(screen, White, .4f), .8f)).At(x, 1.7f, Proud);
            }
            break;
        case Goods::Counter:
            m.Panel({width, .95f}, Lerp(Brown, Ink, .6f)).On(0, 0, 0);
            m.Panel({width, .06f}, Lerp(Red, Ink, .3f)).On(0, .95f, Proud);
            // The stools before it.
            m.Panel({.4f, .08f}, Metal).At(0, .95f, Proud).Row(across, {step, 0, 0});
            // The lanterns reach 1.92, still under the top of the 2.05 glass; anything taller
            // would stick out over the frame.
            for (int lantern = 0; lantern < across; ++lantern)
                m.Disc(.17f, Glow(lantern % 2 ? Red : Orange), 8).At(first + lantern * step, 1.75f, Proud);
            break;
        case Goods::Lobby:
            m.Panel({width * .45f, 1}, Lerp(Brown, Ink, .2f)).On(width / 6, 0, 0);
            m.Panel({.6f, .35f}, Glow(Gold, .7f)).On(width / 6, 1.05f, Proud);
            m.Panel({.5f, .9f}, Lerp(Green, Ink, .35f)).On(-width / 2 + .5f, 0, 0);
            m.Disc(.4f, Lerp(Green, Ink, .2f), 7).At(-width / 2 + .5f, 1.1f, Proud);
            break;
    }
}

void AddShop(ModelBuilder& m, const FacadePlan& plan) {
    // What the door and the margins leave over, so the front must be wider than 3.9. At a width of
    // 10 the glass is 6.1 wide and runs from -3.9 to 2.2, while the door's frame begins at 2.65.
    const float window = plan.width - DoorWidth - 2.6f;
    const float windowX = -(DoorWidth + .4f) / 2;
    // The lit window, and what shows in it.
    m.Panel({window + .3f, 2.3f}, Metal).On(windowX, .7f, Proud);
    m.Panel({window, 2.05f}, Glow(Lerp(Lamplight, White, .35f), .85f)).On(windowX, .8f, 2 * Proud);
    // The goods share the glass's sill at .8 and lie one layer before it, so they stand out
    // against the light.
    m.Group(AddGoods, plan.goods, window).At(windowX, .8f, 3 * Proud);
    m.Box({window + .6f, .7f, .3f}, plan.walls.Shaded(.8f)).Without(Back).On(windowX, 0, .15f);
    // DoorwayOffset gives this same x to callers, so the two have to agree.
    m.Group(AddDoor, Metal, DarkGlass, true).At(plan.width / 2 - DoorWidth / 2 - .9f, 0, 0);
    // A short awning over both.
    const Outline side{{0, 3.2f}, {.9f, 2.85f}, {.9f, 2.75f}, {0, 3.05f}};
    // The outline is a side view, as distance from the wall and height: the awning slopes from 3.2
    // at the wall to 2.85 at .9 out, and its top meets the foot of the sign board.
    m.Profile(side, plan.width - 1, plan.neon.Shaded(.45f)).Without(Back);
    m.Group(AddSignBoard, plan);
}

// Laid out like the shop, with a slightly narrower front beside the same door position. The width
// must exceed 4.1 for any shutter to remain.
void AddShutters(ModelBuilder& m, const FacadePlan& plan) {
    const float shutter = plan.width - DoorWidth - 2.8f;
    const float shutterX = -(DoorWidth + .5f) / 2;
    m.Panel({shutter + .3f, 3.1f}, Metal).On(shutterX, 0, Proud);
    m.Panel({shutter, 2.9f}, Lerp(Steel, Slate, .5f)).On(shutterX, 0, 2 * Proud);
    // Thirteen seams spread about the row's middle, and the final At adds to the position already
    // given, lifting that middle to about 1.47. They run from .15 to 2.79 on a shutter 2.9 tall.
    m.Panel({shutter, .04f}, Lerp(Slate, Ink, .4f))
        .On(shutterX, .1f, 3 * Proud)
        .Row(13, {0, .22f, 0})
        .At(0, 1.35f, 0);
    m.Box({shutter + .5f, .4f, .45f}, Metal).Without(Back).At(shutterX, 3.05f, .2f);
    // Paint sprayed on it.
    const Outline tag{{-.9f, 0}, {-.4f, .55f}, {.1f, .1f},    {.6f, .7f},  {1, .2f},
                      {.8f, 0},  {.3f, .4f},   {-.2f, -.05f}, {-.6f, .35f}};
    // The seed's parity picks one of two colours. The paint lies half a layer above the seams at
    // 3, so they don't cut through it.
    m.Decal(tag, Lerp(Violet, Coral, plan.seed % 2 ? .3f : .8f))
        .Scale(1.2f)
        .At(shutterX - .6f, 1.2f, 3.5f * Proud);
    m.Decal(Symmetric({{.35f, -.3f}, {.45f, .3f}, {0, .5f}}), Lerp(Mint, Teal, .4f))
        .At(shutterX + 1.2f, 1.9f, 3.5f * Proud);
    m.Group(AddDoor, Metal, Lerp(Slate, Steel, .3f), false).At(plan.width / 2 - DoorWidth / 2 - .9f, 0, 0);
    m.Group(AddSignBoard, plan);
}

void AddBar(ModelBuilder& m, const FacadePlan& plan) {
    // Dark wood round the ground floor, two warm bull's-eye windows and a padded door between.
    m.Panel({plan.width - 1, 3.6f}, Lerp(Brown, Ink, .55f)).On(0, 0, Proud);
    // FacadeGlow sets its halos and pools at these same two places.
    for (float x : {-plan.width / 4 - .3f, plan.width / 4 + .3f}) {
        m.Panel({2.2f, 1.5f}, Lerp(Brown, Ink, .2f)).At(x, 1.9f, 2 * Proud);
        m.Panel({1.9f, 1.2f}, Glow(Lerp(Lamplight, Orange, .35f), .9f)).At(x, 1.9f, 3 * Proud);
        m.Panel({.06f, 1.2f}, Lerp(Brown, Ink, .2f)).At(x, 1.9f, 4 * Proud).Row(3, {.5f, 0, 0});
    }
    // The door moves out by one layer because the wood already takes up the first; otherwise its
    // frame would lie in the same plane.
    m.Group(AddDoor, Lerp(Brown, Ink, .2f), Lerp(Red, Ink, .5f), true).At(0, 0, Proud);
    // A neon glass over the door, and the word across the front.
    const Outline glass{{-.45f, .8f},  {.45f, .8f},    {.05f, .3f}, {.05f, 0},
                        {.25f, -.05f}, {-.25f, -.05f}, {-.05f, 0},  {-.05f, .3f}};
    // The glass hangs just beside the door, and FacadeGlow gives it a halo at the same x.
    m.Decal(glass, Glow(Lerp(plan.neon, White, .2f))).At(1.5f, 1.3f, 2 * Proud);
    m.Disc(.07f, Glow(Gold), 6).At(1.68f, 1.9f, 3 * Proud);
    m.Group(AddSignBoard, plan);
}

void AddTenementFront(ModelBuilder& m, const FacadePlan& plan) {
    m.Group(AddDoor, Concrete, Lerp(Green, Ink, .55f), true).At(0, 0, 0);
    m.Box({DoorWidth + 1, .2f, .8f}, Concrete).At(0, DoorHeight + .45f, .4f);
    // Barred windows either side.
    for (float side : {-1.f, 1.f}) {
        const float x = side * (plan.width / 4 + .4f);
        m.Panel({1.6f, 1.5f}, DarkGlass).At(x, 2.1f, Proud);
        // Six bars .28 apart span 1.4 in all, so the outermost lie inside the 1.6 opening.
        m.Box({.05f, 1.5f, .05f}, Metal).At(x, 2.1f, .08f).Row(6, {.28f, 0, 0});
    }
    // Half a layer out, so this darker foot of the wall passes behind the door and the windows.
    m.Panel({plan.width - .6f, .5f}, plan.walls.Shaded(.7f)).On(0, 0, Proud / 2);
}

// Black iron on the front: a landing under each upper storey's middle windows, with ladders between.
void AddFireEscape(ModelBuilder& m, const FacadePlan& plan) {
    constexpr Color Iron = Lerp(Charcoal, Ink, .6f);
    // Kept a metre clear of either end of the front, and never wider than 5.5.
    const float width = std::min(plan.width - 2, 5.5f);
    for (int storey = 1; storey < plan.storeys; ++storey) {
        // The landing is .5 above its floor, below the windows' glass, which starts about .8 up.
        const float y = GroundFloor + (storey - 1) * Storey + .5f;
        m.Box({width, .07f, 1.1f}, Iron).At(0, y, .6f);
        m.Box({width, .05f, .05f}, Iron).At(0, y + .95f, 1.12f);
        m.Box({width, .04f, .04f}, Iron).At(0, y + .5f, 1.12f);
        // A post for each half metre, so 5.5 gives eleven, centred on the landing.
        m.Box({.04f, .95f, .04f}, Iron)
            .At(0, y + .48f, 1.12f)
            .Row(static_cast<int>(width / .5f), {.5f, 0, 0});
        m.Box({.05f, .95f, 1.1f}, Iron).Without(Front).Without(Back).At(width / 2, y + .48f, .6f).Mirror();
        // The ladder down to the one below, or hanging over the street from the lowest.
        const float side = storey % 2 ? 1.f : -1.f;
        // A full storey reaches the landing below. The lowest starts at 4.8 and drops 1.6, ending
        // 3.2 above the pavement.
        const float drop = storey == 1 ? 1.6f : Storey;
        // Two sloping rails, this one and the next, each moving 1.2 towards the middle as they
        // fall. The side changes with each storey, so the flights zigzag.
        m.Limb({side * (width / 2 - .4f), y, .95f}, {side * (width / 2 - 1.6f), y - drop, .95f}, {.06f, .06f},
               Iron);
        m.Limb({side * (width / 2 - .75f), y, .6f}, {side * (width / 2 - 1.95f), y - drop, .6f}, {.06f, .06f},
               Iron);
    }
}

void AddWarehouse(ModelBuilder& m, const FacadePlan& plan, float height) {
    // Corrugated steel above a concrete sill, the loading door's frame, and the sign on a gantry over it.
    const int ribs = static_cast<int>((plan.width - .8f) / .6f);
    // Ribs stand on the sill's top at .9 and stop .5 below the wall's top. They use the first
    // layer, so the door's frame and opening cover those behind them.
    m.Panel({.12f, height - 1.4f}, Lerp(plan.walls, Ink, .3f)).On(0, .9f, Proud).Row(ribs, {.6f, 0, 0});
    m.Panel({plan.width - .4f, .9f}, Concrete).On(0, 0, Proud);
    const Vec2 door = WarehouseDoorSize;
    m.Panel(door + Vec2(1, .5f), Lerp(Gold, Charcoal, .6f)).On(0, 0, 2 * Proud);
    // The opening is a dark panel rather than a hole. WarehouseDoor models the door itself, from
    // the same WarehouseDoorSize.
    m.Panel(door, Ink.Shaded(.5f)).On(0, 0, 3 * Proud);
    m.Box({door.x + 1.4f, .5f, .6f}, Metal).Without(Back).At(0, door.y + .45f, .3f);
    // Yellow and black stripes up the door's posts.
    for (float side : {-1.f, 1.f})
        for (int band = 0; band < 6; ++band)
            m.Panel({.4f, .38f}, band % 2 ? Ink : Gold)
                .On(side * (door.x / 2 + .25f), band * .75f, 3.5f * Proud);
    // Small windows high along the wall, two of them lit.
    for (int pane = 0; pane < 6; ++pane) {
        const float x = (pane - 2.5f) * plan.width / 6.5f;
        // Leaves out panes over the door and a metre to either side. With a width of 20 the places
        // are about 1.5, 4.6 and 7.7 from the middle, on both sides.
        if (std::abs(x) < door.x / 2 + 1) continue;
        m.Panel({1.4f, .7f}, pane % 3 == 1 ? Glow(Lamplight, .7f) : DarkGlass)
            .At(x, height - 2.2f, 2 * Proud);
    }
    // The gantry and the great sign on it.
    if (!plan.sign.empty()) {
        const float cell = WarehouseCell;
        const float width = street_night::WordWidth(plan.sign) * cell + 1;
        // The board starts .3 above the wall, and the letters .25 above that. FacadeGlow adds up
        // the same margins to find the sign's middle.
        const float y = height + .3f;
        m.Box({width, 5 * cell + .5f, .2f}, Ink).Without(Back).On(0, y, .3f);
        m.Group(AddLetters, plan.sign, cell, Glow(plan.neon)).At(0, y + .25f, .42f);
        m.Box({.12f, .5f, .12f}, Metal).On(0, height - .2f, .3f).Row(4, {width / 3.5f, 0, 0});
        m.Box({width + .2f, .06f, .06f}, Glow(Lerp(plan.neon, White, .4f), .8f))
            .Row(2, {0, 5 * cell + .5f, 0})
            .At(0, y + (5 * cell + .5f) / 2, .42f);
    }
}

void SculptFacade(ModelBuilder& m, const FacadePlan& plan) {
    // Puts a front together in two steps: the wall and the trim that the kinds share, then the
    // ground floor for the plan's kind. The wall's face is at z 0 and the building reaches back to
    // -1.2.
    const float height = FacadeHeight(plan);
    m.ShadeBelow(1.2f);
    // The front and its short returns, which show where a neighbour is lower.
    m.Box({plan.width, height, 1.2f}, plan.walls)
        .Without(Back)
        .Without(Down)
        .Face(Up, Lerp(plan.walls, Ink, .5f))
        .At(0, height / 2, -.6f);
    m.Panel({plan.width, .6f}, Lerp(plan.walls, Ink, .35f)).On(0, 0, Proud / 2);
    // A warehouse has no storeys, so it goes without the ledge, cornice, upper windows and
    // drainpipe.
    if (plan.kind != FrontKind::Warehouse) {
        // The ledge is centred at 4.75, between the sign board, which ends near 4.35, and the
        // first windows' glass from about 5.1.
        m.Box({plan.width + .1f, .3f, .35f}, Lerp(Concrete, White, .15f))
            .Without(Back)
            .At(0, GroundFloor + .45f, .1f);
        AddCornice(m, plan.width, height);
        AddUpperFloors(m, plan);
        // A drainpipe down one corner.
        m.Cylinder(.07f, height - .4f, Metal, 5).On(plan.width / 2 - .25f, 0, .12f);
    }
    switch (plan.kind) {
        case FrontKind::Shop: AddShop(m, plan); break;
        case FrontKind::Shutters: AddShutters(m, plan); break;
        case FrontKind::Bar: AddBar(m, plan); break;
        case FrontKind::Tenement: AddTenementFront(m, plan); break;
        case FrontKind::Warehouse: AddWarehouse(m, plan, height); break;
    }
    // Independent of the kind; with a single storey its loop adds nothing.
    if (plan.fireEscape) AddFireEscape(m, plan);
}

void SculptWarehouseDoor(ModelBuilder& m) {
    const Vec2 door = WarehouseDoorSize;
    m.Box({door.x, door.y, .08f}, Lerp(Steel, Slate, .4f)).On(0, 0, 0);
    // The first call sets the foot and the last adds the rest of the way to the door's middle,
    // about which the sixteen grooves spread. They lie .005 before the door's face at .04.
    m.Panel({door.x, .05f}, Lerp(Slate, Ink, .5f))
        .On(0, .15f, .045f)
        .Row(16, {0, .28f, 0})
        .At(0, door.y / 2 - .15f, 0);
    m.Box({.5f, .12f, .1f}, Silver).On(0, .35f, .06f);
    m.Decal(Symmetric({{.9f, 0}, {.9f, .25f}, {0, .6f}}), Lerp(Red, Ink, .2f)).Scale(.8f).At(0, 3, .05f);
}

// Modelled about its middle, unlike the whole door, which stands on its foot.
void SculptDoorSlat(ModelBuilder& m) {
    m.Box({2.4f, .55f, .06f}, Lerp(Steel, Slate, .4f)).Lean({0, .15f, .1f});
    m.Panel({2.4f, .04f}, Lerp(Slate, Ink, .5f)).At(0, .05f, .035f);
}

}  // namespace

// Gives the top of the wall, which the front, its sign and its glow build on. Three storeys make
// 4.3 + 2 * 2.9 + .8 = 10.9; a warehouse has a fixed height whatever its storeys.
float FacadeHeight(const FacadePlan& plan) {
    if (plan.kind == FrontKind::Warehouse) return WarehouseHeight;
    return GroundFloor + (plan.storeys - 1) * Storey + Parapet;
}

// The x of the door's middle. A width of 10 gives 5 - .65 - .9 = 3.45 for a shop or shutters; the
// other kinds have theirs at the centre.
float DoorwayOffset(const FacadePlan& plan) {
    switch (plan.kind) {
        case FrontKind::Shop:
        case FrontKind::Shutters: return plan.width / 2 - DoorWidth / 2 - .9f;
        default: return 0;
    }
}

ModelData Facade(const FacadePlan& plan) { return BuiltForScene<SculptFacade>(plan); }

// Builds the light as a mesh of its own, in the same coordinates as Facade. It works the layout
// out again from the plan, so a part moved in the front has to be moved here too.
ModelData FacadeGlow(const FacadePlan& plan) {
    GlowMesh glow;
    const float height = FacadeHeight(plan);
    const int across = WindowsAcross(plan.width);
    const float step = WindowStep(plan.width);
    // The warehouse test is in the loop's condition, so such a front skips the windows whatever
    // its storeys.
    for (int storey = 1; plan.kind != FrontKind::Warehouse && storey < plan.storeys; ++storey) {
        const float y = GroundFloor + (storey - 1) * Storey + 1.6f;
        for (int column = 0; column < across; ++column) {
            const Lit lit = WindowLight(plan.seed, storey, column);
            if (lit == Lit::Dark) continue;
            const float x = (column - (across - 1) / 2.f) * step;
            glow.Panel({x, y, .12f}, {1.3f, 1.65f}, .5f,
                       (lit == Lit::Warm ? Lamplight : Television).WithAlpha(.22f));
        }
    }
    const Color neon = plan.neon;
    if (!plan.sign.empty()) {
        const bool great = plan.kind == FrontKind::Warehouse;
        // The cell must be the one that the sign was drawn with. The warehouse is tested first,
        // since it keeps its large letters even with a single storey.
        const float width = street_night::WordWidth(plan.sign) * (great               ? WarehouseCell
                                                                  : plan.storeys == 1 ? RoofSignCell
                                                                                      : SignCell);
        const bool onRoof = !great && plan.storeys == 1;
        // The middle of the letters: the board's foot, the margin below them and half of five
        // cells. A one-storey shop is 5.1 tall, so its sign glows at 5.1 + .35 + .2 + .55 = 6.2.
        const float y = great    ? height + .55f + 2.5f * WarehouseCell
                        : onRoof ? height + RoofSignLift + .2f + 2.5f * RoofSignCell
                                 : SignHeight + .4f;
        glow.Halo({0, y, .5f}, {width * .75f + 1, great ? 2.6f : 1.4f}, neon.WithAlpha(.55f));
        // Its light on the pavement below, and a wash down the wall.
        glow.Pool({0, .03f, 2.2f}, {width * .6f + 1.5f, 2.2f}, neon.WithAlpha(.32f));
        // The wash needs a wall below the letters to fall on, so signs above the roof line have
        // none.
        if (!great && !onRoof)
            glow.Panel({0, SignHeight - 1.2f, .3f}, {width, 1.4f}, 1.2f, neon.WithAlpha(.1f));
    }
    switch (plan.kind) {
        case FrontKind::Shop:
            glow.Pool({-(DoorWidth + .4f) / 2, .03f, 1.6f}, {plan.width / 2, 1.8f},
                      Lamplight.WithAlpha(.45f));
            // The offset and width are those of the shop's glass, and 1.82 is its middle: .8 +
            // 2.05 / 2.
            glow.Panel({-(DoorWidth + .4f) / 2, 1.82f, .2f}, {plan.width - DoorWidth - 2.6f, 2.05f}, .6f,
                       Lamplight.WithAlpha(.25f));
            break;
        case FrontKind::Bar:
            for (float x : {-plan.width / 4 - .3f, plan.width / 4 + .3f}) {
                glow.Halo({x, 1.9f, .25f}, {1.6f, 1.2f}, Orange.WithAlpha(.3f));
                glow.Pool({x, .03f, 1.5f}, {1.8f, 1.4f}, Lamplight.WithAlpha(.4f));
            }
            glow.Halo({1.5f, 1.6f, .25f}, {.9f, .9f}, neon.WithAlpha(.5f));
            break;
        case FrontKind::Tenement: glow.Pool({0, .03f, 1}, {1.3f, 1}, Lamplight.WithAlpha(.3f)); break;
        case FrontKind::Warehouse:
            glow.Pool({0, .03f, 2.5f}, {4, 2.5f}, Lerp(Gold, Orange, .3f).WithAlpha(.18f));
            break;
        // Closed shutters let no light out, so such a front glows from its sign and upper windows
        // alone.
        case FrontKind::Shutters: break;
    }
    return glow.Finish();
}

ModelData WarehouseDoor() { return Built<SculptWarehouseDoor>(); }
ModelData DoorSlat() { return Built<SculptDoorSlat>(); }

// The red light in the warehouse's doorway, sized from WarehouseDoorSize so that it follows the
// opening. It has the foot of the door as its origin.
ModelData WarehouseInsideGlow() {
    const Vec2 door = WarehouseDoorSize;
    // The calls chain on a temporary, which lives until the end of the statement, so Finish can
    // still take the mesh from it.
    return GlowMesh()
        .Panel({0, door.y / 2, .03f}, door - Vec2(.6f), .3f, Lerp(Red, Orange, .3f).WithAlpha(.35f))
        .Halo({0, door.y - .6f, .05f}, {door.x / 2, 1.2f}, Lerp(Red, Orange, .5f).WithAlpha(.5f))
        .Pool({0, .04f, 1.2f}, {door.x / 2 + .5f, 1.6f}, Lerp(Red, Orange, .3f).WithAlpha(.3f))
        .Finish();
}

}  // namespace models
