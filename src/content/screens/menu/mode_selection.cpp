// The mode selection: three cards with a picture each, one to pick, and Next. The secret mode's card carries
// its lock, the countdown to its unlock, and the adverts that open it sooner; the boss fight's stays locked.
#include "content/clips/humanoid/poses.h"
#include "content/models/characters/boxer.h"
#include "content/models/characters/enemy_robot.h"
#include "content/models/characters/robot.h"
#include "content/screens/menu/menu_screens.h"
#include "content/screens/theme.h"
#include "content/screens/theme/sunburst.h"
#include "frontend/menu/main_menu.h"
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "platform/render/portrait.h"
#include "platform/ui/image.h"

using namespace theme;
using namespace poses;

namespace {

// The size of the card alone. Its slot adds the frame on both sides, which makes 336 by 446, and
// that is the size the list has to reckon with.
constexpr Vec2 CardSize{320, 430};
constexpr float PictureSize = 250;
constexpr float FrameWidth = 8;

// What sets one mode's card apart from the others; `name` becomes the name of its slot, and `rays`
// tints the sunburst behind the picture.
struct ModeCard {
    const char* name;
    const char* title;
    const char* words;
    ModelData model;
    Posture posture;
    Color rays;
};

// Captures copies, so the template does not depend on the `ModeCard` it came from, which is a
// local of `AddModeSelection`. The model goes on before the posture, which turns the bones of that
// same subject.
Template Portrayed(ModelData model, Posture posture) {
    return [model, posture](Object& subject) {
        subject.Add<Model>(model);
        posture.TurnBonesOf(subject);
    };
}

// Over the whole card: dark glass, a padlock and what opens it.
Object& AddLock(Object& card, std::string_view words) {
    // Starts shown, and is returned so that the caller can store it in the menu, which may then
    // hide it.
    Object& lock = AddWidget(card, "Lock").Stretch().Self();
    lock.Add<Image>(skins::Card().sprite, palette::Ink.WithAlpha(.72f));
    // Leaves room for the countdown on the secret card: that badge starts 20 below the top and is
    // 52 high, so it ends at 72, and the padlock begins at 84.
    Object& column = AddColumn(lock, "Words", {anchor::Top, {0, -84}});
    AddIcon(column, "lock", {.size = Vec2(88)}, palette::Gold);
    AddHeading(column, "Locked", words, {.size = {CardSize.x - 40, 0}});
    return lock;
}

// A slot holds the card and, behind it, the frame that shows which card is chosen.
Object& AddCard(Object& row, MainMenu& menu, int index, const ModeCard& mode) {
    // The frame fills the slot and the card sits 8 units inside it, so a gold rim of that width
    // shows when the frame does. The frame must be added before the card to lie behind it.
    Object& slot = AddPlaced(row, mode.name, {.size = CardSize + Vec2(2 * FrameWidth)});
    Object& frame = AddWidget(slot, "Selected").Stretch().Self();
    Wear(frame, skins::Gloss(), palette::Gold);
    frame.Hide();
    // The place in this list is the card's index, as it is in `ModeCardAnimators` below. Both are
    // filled by appending, so the cards must be added in the order of their indices.
    menu.selectionImages.push_back(frame);
    Object& card = AddWidget(slot, "Card").Stretch(FrameWidth).Self();
    Wear(card, skins::Panel());

    Object& picture = AddPlaced(card, "Picture", {anchor::Top, {0, -18}, Vec2(PictureSize)});
    AddSunburst(picture, mode.rays.WithAlpha(.5f), {.size = Vec2(PictureSize * 1.2f)});
    picture.Add<Image>(Sprite(AddPortrait(card, Portrayed(mode.model, mode.posture),
                                          {.size = IVec2(320), .yaw = 24, .elevation = 8})));
    AddHeading(card, "Title", mode.title, {anchor::Bottom, {0, 104}, {CardSize.x - 40, 44}});
    AddBody(card, "Words", mode.words, {anchor::Bottom, {0, 22}, {CardSize.x - 40, 80}});

    // On the slot rather than the card, so that frame and card swell together. It is switched off
    // at once, or all three cards would pulse before one is chosen.
    Animator& pulse = AddBreathing(slot);
    pulse.SetEnabled(false);
    menu.ModeCardAnimators.push_back(pulse);

    Button& button = slot.Add<Button>();
    button.OnClick.Bind(menu, &MainMenu::PlayClickSound);
    // Binds the card's own index with the call, so that one method serves the three cards.
    button.OnClick.Bind(menu, &MainMenu::ModSelection, index);
    // Hands back the card, not the slot, so that locks and badges land inside the frame. The slot
    // with the button on it is the card's parent.
    return card;
}

// The countdown to the secret mode's unlock, and the adverts that open it sooner.
void AddSecretWays(Object& card, MainMenu& menu) {
    // "00:00" is a placeholder. The menu gets both the badge, to show or hide, and its label, to
    // write the time to.
    Object& badge = AddChip(card, "Modeselection_sm", "timer", "00:00", {anchor::Top, {0, -20}, {172, 52}});
    menu.Modeselection_sm = badge;
    menu.Modeselection_sm_Text = LabelOf(badge);

    // Lies over the lower part of the card, from 22 to 94 units above its bottom edge, where the
    // mode's words are, and stays clear of the title, which starts at 104.
    Button& watch = AddButton(card, "Adwatch", {"smart_display", "Unlock", Kind::Gold},
                              {anchor::Bottom, {0, 22}, {250, 72}});
    watch.OnClick.Bind(menu, &MainMenu::WatchSpecialReward);
    // A child of the button, so it is hidden and shown with it.
    menu.ModeUnlockNoText =
        AddText(watch.Self(), "ModeUnlockNoText", "0/0",
                {.size = 20, .color = palette::Brown.Shaded(.5f), .bold = true, .wraps = false},
                {anchor::TopRight, {-12, -6}, {60, 24}});
    watch.Self().Hide();
    menu.Adwatch = watch.Self();
}

}  // namespace

void AddModeSelection(Object& canvas, MainMenu& menu) {
    Object& window = AddWidget(canvas, "ModeSelectionWindow").Stretch().Self();
    // Nothing reaches the stage through it.
    window.Add<Image>(Sprite(), palette::Ink.WithAlpha(.45f)).BlocksTouches = true;
    menu.ModeSelectionWindow = window;

    // The order fixes each mode's number: 0 for the open world, 1 for the secret mode, 2 for the
    // boss fight. `ModSelection` receives that number, so moving an entry changes what the menu is
    // told.
    const ModeCard modes[] = {
        {"OpenWorld", "Open world", "The whole city, its quests and its gangs.", models::Robot(),
         Standing() + Head({.tilt = 6}) + Arm(Right, {.out = 150, .elbow = 20}), palette::Sky},
        {"SecretMode", "Secret mode", "Wave after wave of robots, fist to fist.", models::EnemyRobot(),
         Standing() + Arm(Both, {.forward = 70, .out = 20, .across = -40, .elbow = 90}), palette::Violet},
        {"BossFight", "Boss fight", "One on one with the champion.", models::Boxer(),
         Standing() + Torso({.bend = 8}) + Arm(Both, {.forward = 60, .out = 12, .across = -30, .elbow = 110}),
         palette::Red},
    };
    // Wide enough for three slots and the two gaps between them, 1008 units plus the gaps, and 454
    // high, 8 more than a slot. A fourth card would need a new width or scrolling.
    ScrollView& list =
        AddList(window, "ModesScrollRect",
                {anchor::Center,
                 {0, 10},
                 {3 * (CardSize.x + 2 * FrameWidth) + 2 * Gap, CardSize.y + 2 * FrameWidth + 8}},
                ScrollView::Horizontal);
    menu.ModesScrollRect = list;
    Object& cards = list.Content();
    Object& open = AddCard(cards, menu, 0, modes[0]);
    Object& secret = AddCard(cards, menu, 1, modes[1]);
    Object& boss = AddCard(cards, menu, 2, modes[2]);
    (void)open;
    menu.SecretModeLock = AddLock(secret, "Opens in the city once time is up");
    // The slot, which carries the button, and not the card inside it. This relies on `AddCard`
    // putting the card directly under its slot.
    menu.ModeSelectionBtn = secret.Parent();
    // Has to come after the lock: added later, the countdown and the advert button lie over the
    // dark glass instead of under it.
    AddSecretWays(secret, menu);
    menu.BossModeLock = AddLock(boss, "Coming soon");

    Button& back = AddButton(window, "ModesBack", {"arrow_back", "Back", Kind::Secondary, "Escape"},
                             {anchor::BottomLeft, {28, 28}});
    back.OnClick.Bind(menu, &MainMenu::BackToMainMenu);
    Button& next = AddButton(window, "NextButton", {"play_arrow", "Next", Kind::Primary, "Return"},
                             {anchor::BottomRight, {-28, 28}, {240, 84}});
    next.OnClick.Bind(menu, &MainMenu::NextScene);
    AddBreathing(next.Self());
    // Hidden, like the frames, because no card is chosen at the start; the menu can show it
    // through `NextButton`.
    next.Self().Hide();
    menu.NextButton = next.Self();
    window.Hide();
}
