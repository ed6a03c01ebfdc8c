// The padlocks: each lies over its button, takes the finger that would press it, and offers to open it for an
// advert. The 3-2-1 panel stands ready for a rewarded interstitial.
#include "content/screens/economy/economy_screens.h"
#include "content/screens/play/play_screens.h"
#include "content/screens/theme.h"
#include "frontend/locks/lockinfo.h"
#include "frontend/locks/powe_lock_manager.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/scene/spawn.h"

using namespace theme;

namespace {

constexpr int LockCount = 25;
constexpr float PadlockSize = 40;
constexpr float CountDownSize = 160;

// What a padlock needs to know of the button under it. A spare padlock has an empty button, which
// must not be dereferenced.
struct Covered {
    Ref<Object> button;
    std::string name;
    Symbol icon;
};

// Name and icon are read off the finished button, so it must already have its label and icon. The
// name is a copy: a later change of the label doesn't reach the padlock.
Covered CoverOf(const Ref<TouchButton>& button) {
    Object& object = button->Self();
    return {object, LabelOf(object).GetText(), Sprite(IconOf(object).GetSprite())};
}

// By index: the special attacks first, then the forms, then what is left of both fans.
std::vector<Covered> CoveredButtons(const PlayScreens& screens) {
    // The order here is the numbering of the padlocks, so a button put in the middle shifts the
    // index of those after it.
    std::vector<Covered> covered;
    const std::vector<Ref<TouchButton>>& attacks = screens.attacks.buttons;
    // With a limit of 12 and 14 attacks, the attacks take 0 to 11, five forms take 12 to 16 and
    // the last two attacks 17 and 18. With 10 attacks the forms would start at 10, as no gap is
    // left for the missing ones.
    const size_t firstGroup = std::min<size_t>(PoweLockManager::GroupLimit, attacks.size());
    for (size_t i = 0; i < firstGroup; ++i) covered.push_back(CoverOf(attacks[i]));
    // The forms are plain buttons, not touch buttons, so CoverOf can't take them and its steps are
    // repeated here.
    for (const Ref<Button>& form : screens.formButtons) {
        Object& object = form->Self();
        covered.push_back({object, LabelOf(object).GetText(), Sprite(IconOf(object).GetSprite())});
    }
    for (size_t i = firstGroup; i < attacks.size(); ++i) covered.push_back(CoverOf(attacks[i]));
    for (const Ref<TouchButton>& flight : screens.attacks.flightButtons) covered.push_back(CoverOf(flight));
    return covered;
}

// The padlock is a child of the button and fills it, so it moves and hides with it. Its own button
// receives the press and passes on the index, which must equal the padlock's place in PowerLock.
Object& AddPadlock(Object& parent, PoweLockManager& locks, int index, const Covered& covered) {
    Object& lock = AddPlaced(parent, "Lock" + std::to_string(index), {anchor::Center, {}, Vec2(Fill)});
    WearRound(lock, skins::Disc(Kind::Secondary), palette::Ink.WithAlpha(0.8f));
    AddIcon(lock, "lock", {anchor::Center, {}, Vec2(PadlockSize)}, palette::Gold);
    lock.Add<Button>().OnClick.Bind(locks, &PoweLockManager::LockButtonClick_Fun, index);
    auto& info = lock.Add<Lockinfo>();
    info.LockName = covered.name;
    info.Icon = covered.icon.sprite;
    lock.Hide();
    return lock;
}

// Builds the panel hidden and hands the manager the two things it works with: the panel itself and
// the text of the seconds. The "3" is just the text it starts with.
void AddCountDown(Object& canvas, PoweLockManager& locks) {
    Object& panel = AddBackdrop(canvas, "RewardedInterstialAdPanel");
    Object& card = AddPanel(panel, "Card", {anchor::Center, {}, {420, 300}});
    Object& column = AddColumn(card, "Words", {anchor::Center, {}, {Fill, Fill}});
    AddHeading(column, "Title", "Your video starts in");
    const TextStyle seconds{.size = 88,
                            .color = palette::Gold,
                            .bold = true,
                            .wraps = false,
                            .edge = TextEdge::Outline,
                            .edgeColor = palette::Ink};
    locks.RewardedInterstialAdPanelText =
        AddText(column, "Seconds", "3", seconds, {.size = {Fill, CountDownSize * 0.7f}});
    AddButton(column, "CloseADDPanel", {"close", "Cancel", Kind::Secondary, "Escape"})
        .OnClick.Bind(locks, &PoweLockManager::CloseADDPanel);
    panel.Hide();
    locks.RewardedInterstialAdPanel = panel;
}

}  // namespace

// Reads the buttons once, so one that joins the fans afterwards gets no padlock.
PoweLockManager& AddAbilityLocks(const PlayScreens& screens) {
    Object& root = AddObject("PowerLocks");
    auto& locks = root.Add<PoweLockManager>();
    const std::vector<Covered> covered = CoveredButtons(screens);
    // Padlocks with no button of their own wait, hidden, where nothing shows them.
    Object& spare = AddCanvas(root, "SpareLocks", Tier::Hud);
    // The count is fixed whatever the number of buttons. With 20 buttons, padlocks 20 to 24 go to
    // the spare canvas; with 27, the last two buttons get none.
    for (int n = 0; n < LockCount; ++n) {
        const bool over = n < static_cast<int>(covered.size());
        Object& parent = over ? *covered[n].button : spare;
        // Pushed in step with n, which keeps each padlock's index and its position the same. The
        // spare ones get a stand-by name and icon, so their Lockinfo is filled in too.
        locks.PowerLock.push_back(
            AddPadlock(parent, locks, n, over ? covered[n] : Covered{{}, "power", "bolt"}));
    }
    AddCountDown(AddCanvas(root, "LockCountDown", Tier::Dialog), locks);
    return locks;
}
