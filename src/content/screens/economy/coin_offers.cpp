// Coins and XP for an advert in the city: a coin and a star in the top bar, each opening its offer.
#include <string>

#include "content/screens/economy/economy_screens.h"
#include "content/screens/quest/steps_aside.h"
#include "content/screens/theme.h"
#include "frontend/economy/coins_xp_button.h"
#include "frontend/economy/reward_manager.h"
#include "platform/scene/spawn.h"

using namespace theme;

namespace {

constexpr float OfferWidth = 640;
// Also the height of the row that holds the picture and the words, so a longer text needs a larger
// value here.
constexpr float PictureSize = 120;
// Under the shop's button and the coins, left of the secret mode's badge: the banner takes the middle of the
// top edge.
constexpr Place WalletPlace{anchor::TopRight, {-208, -92}};

// The words are a string because they are put together with the amount when the screen is built;
// the name and title are literals.
struct Offer {
    const char* name;
    Symbol picture;
    const char* title;
    std::string words;
};

// Both offers share this layout and differ in their texts and in the manager's method that the
// gold button calls. The returned root belongs to the canvas, so it outlasts the local dialog.
Object& AddOffer(Object& canvas, RewardManager& rewards, const Offer& offer, void (RewardManager::*watch)()) {
    const Dialog dialog = AddDialog(canvas, offer.name, "redeem", offer.title, OfferWidth);
    Object& content = AddRow(dialog.body, "Content", {.size = {Fill, PictureSize}});
    AddIcon(content, offer.picture, {.size = Vec2(PictureSize)}, palette::Gold);
    AddBody(content, "Words", offer.words, {.size = {Fill, PictureSize}});
    Object& answers = AddRow(dialog.body, "Answers");
    // Refusing just hides the box and tells the manager nothing.
    AddButton(answers, "Back", {"close", "No thanks", Kind::Secondary, "Escape"})
        .OnClick.Bind(dialog.root, &Object::Hide);
    // This press goes to the manager alone and doesn't hide the box here; the manager is handed
    // the box by AddCoinOffers.
    AddButton(answers, "WatchVideo", {"smart_display", "Watch video", Kind::Gold, "Return"})
        .OnClick.Bind(rewards, watch);
    return dialog.root;
}

void AddWalletButtons(Object& hud, std::vector<Ref<Object>> fans) {
    Object& wallet = AddRow(hud, "Wallet", WalletPlace);
    // The fans of attacks and forms open over its place.
    wallet.Add<StepsAside>().forWidgets = std::move(fans);
    // No click is bound here. The kind set on CoinsXpButton is what tells the two buttons apart,
    // so a new button needs a kind of its own.
    const auto add = [&](const char* name, const Face& face, Buttonis kind) {
        Button& button = AddRoundButton(wallet, name, face);
        button.Self().Add<CoinsXpButton>().ThisButtonUsefor = kind;
    };
    add("MoreXP", {"star", "+XP", Kind::Secondary}, Buttonis::Xp);
    add("MoreCoins", {skins::Coin(), "+Coins", Kind::Secondary}, Buttonis::Coin);
}

}  // namespace

// The fans are taken by value and moved along to the wallet, so they are empty here after
// AddWalletButtons.
RewardManager& AddCoinOffers(Object& hud, std::vector<Ref<Object>> fans) {
    Object& root = AddObject("RewardManager");
    auto& rewards = root.Add<RewardManager>();
    AddWalletButtons(hud, std::move(fans));
    // One canvas carries all four boxes. It hangs under the manager's own object, apart from the
    // heads-up display where the wallet stands.
    Object& canvas = AddCanvas(root, "CoinOffers", Tier::Dialog);
    // The amount in the words comes from the manager's constant, so the offer's text follows when
    // that constant changes. The XP offer does the same.
    rewards.CoinsDialogBox =
        AddOffer(canvas, rewards,
                 {"CoinsDialogBox", skins::Coin(), "Free coins",
                  "Watch a short video and get " + std::to_string(RewardManager::CoinsReward) + " coins."},
                 &RewardManager::AddCoins);
    rewards.XPDialogBox =
        AddOffer(canvas, rewards,
                 {"XPDialogBox", "star", "Free XP",
                  "Watch a short video and get " + std::to_string(RewardManager::XPReward) + " XP."},
                 &RewardManager::AddXP);

    // Fixed words, so the manager keeps just the root, to show the box.
    const Dialog none = AddDialog(canvas, "VideoNotAvailableDialogBox", "videocam_off", "No video");
    AddBody(none.body, "Words", "There is no video to watch just now. Try again in a little while.");
    AddAnswer(none.body, "Close", {"close", "Close", Kind::Secondary, "Escape"})
        .OnClick.Bind(none.root, &Object::Hide);
    rewards.VideoNotAvailableDialogBox = none.root;

    const Dialog given = AddDialog(canvas, "RewardBox", "celebration", "Reward");
    // Starts empty, with a height of 72 set aside. The manager keeps the text as well as the box,
    // because the words depend on the reward.
    rewards.RewardBoxText = AddBody(given.body, "RewardBoxText", "", {.size = {Fill, 72}});
    AddAnswer(given.body, "Great", {"check", "Great", Kind::Primary, "Return"})
        .OnClick.Bind(given.root, &Object::Hide);
    rewards.RewardBox = given.root;
    return rewards;
}
