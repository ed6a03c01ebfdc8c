#include "content/screens/quest/quest_parts.h"
#include "content/screens/theme.h"
#include "content/screens/theme/confetti.h"
#include "content/screens/theme/entrance.h"
#include "content/screens/theme/sunburst.h"
#include "frontend/shop/open_shop_button.h"
#include "gameplay/components/deactive_delay_cash.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/quests/quest_up_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

using namespace theme;

namespace {

constexpr float DialogWidth = 640;
// The celebration follows the banner after four seconds.
constexpr float BannerSeconds = 4;
constexpr float NoticeSeconds = 3;
// Wider than the screen is tall, so that the rays reach past the dialog to the corners.
constexpr float PartySunburst = 1500;
constexpr Place ShopPlace{anchor::TopRight, {-300, -18}};
constexpr TextStyle Figure{
    .size = 30, .color = TextColor, .bold = true, .align = anchor::Right, .wraps = false};

// Well under the objective, which may take two lines, in the scene that the controls have left: the quest's
// end in big letters, and its music.
void AddBanner(Object& hud, GameManager& manager) {
    Object& banner = AddPanel(hud, "PowerUpWindow", {anchor::Center, {0, -60}, {780, 110}});
    banner.Get<Image>()->BlocksTouches = false;
    // The quest's end gives it the clip of a win or of an abort; it sounds as the banner comes up.
    banner.Add<AudioSource>().PlayOnEnable = true;
    // Hidden first, so that the component keeps this time for every showing.
    banner.Hide();
    banner.Add<DeactiveDelayCash>().LifeTime = BannerSeconds;
    banner.Add<Entrance>();
    Object& line = AddRow(banner, "Line", {.size = {Fill, Fill}});
    line.Get<Layout>()->Padding = {Inset, 0};
    AddIcon(line, "emoji_events", {.size = {60, 60}}, palette::Gold);
    manager.PowerUpText = AddText(
        line, "PowerUpText", "", {.size = 34, .color = palette::Gold, .bold = true, .edge = TextEdge::Shadow},
        {.size = {Fill, 90}});
    manager.PowerUpWindow = banner;
}

// A short notice that hides itself.
Ref<Object> AddNotice(Object& hud, std::string name, const Symbol& symbol, std::string_view words) {
    return AddToast(hud, std::move(name), symbol, words, NoticeSeconds, {anchor::Top, {0, -276}, {620, 68}});
}

Text& AddTallyLine(Object& body, std::string name, const Symbol& symbol, std::string_view words) {
    Object& card = AddCard(body, std::move(name), {.size = {Fill, 64}});
    AddIcon(card, symbol, {.size = {36, 36}}, palette::Gold);
    AddBody(card, "Words", words, {anchor::Left, {}, {Fill, 0}});
    return AddText(card, "Value", "0", Figure, {.size = {140, 44}});
}

// The dance has gone and the city's view with it: the win stands on gold rays turning over the night, under
// falling confetti.
void AddPartyBackdrop(Object& root) {
    root.Get<Image>()->SetColor(palette::Ink);
    Object& party = AddWidget(root, "Party").Stretch().Self();
    party.SetSiblingIndex(0);
    AddSunburst(party, palette::Gold.WithAlpha(0.55f), {.size = Vec2(PartySunburst)});
    AddConfetti(party);
}

// The quest passed: the reward counting up, the coins paid, and room for the advert's countdown.
void AddPassed(Object& screens, GameManager& manager, QuestScreens& result) {
    const Dialog passed =
        AddDialog(screens, "PassedScreen", "workspace_premium", "Quest passed", DialogWidth);
    auto& tally = passed.body.Add<QuestUpManager>();
    tally.Time_text = AddTallyLine(passed.body, "Time", "timer", "Time bonus");
    tally.Quest_text = AddTallyLine(passed.body, "Quest", "flag", "Quest bonus");
    tally.Rewards_text = AddTallyLine(passed.body, "Reward", "redeem", "Reward");
    Text& total = AddTallyLine(passed.body, "Total", skins::Coin(), "Total");
    total.SetStyle(
        {.size = 36, .color = palette::Gold, .bold = true, .align = anchor::Right, .wraps = false});
    tally.total_text = total;
    manager.QuestUpManager = tally;
    AddChip(passed.body, "Coins", skins::Coin(), "+1200 coins", {.size = {260, 52}});
    result.advertCountdown = AddPlaced(passed.body, "AdvertCountdown", {.size = {Fill, 52}});
    AddPartyBackdrop(passed.root);
    manager.PassedScreen = passed.root;
}

void AddRewardedVideo(Object& dialogs, GameManager& manager) {
    const Dialog question =
        AddDialog(dialogs, "RewardedVideoQuestionWindow", "smart_display", "Free coins", DialogWidth);
    AddBody(question.body, "Words", "Watch a short video to earn coins for the shop.");
    Object& answers = AddRow(question.body, "Answers");
    AddButton(answers, "NoToRewardedVideo", {"close", "No thanks", Kind::Secondary, "Escape"})
        .OnClick.Bind(manager, &GameManager::NoToRewardedVideo);
    AddButton(answers, "YesToRewardedVideo", {"smart_display", "Watch", Kind::Gold, "Return"})
        .OnClick.Bind(manager, &GameManager::YesToRewardedVideo);
    manager.RewardedVideoQuestionWindow = question.root;

    const Dialog success =
        AddDialog(dialogs, "RewardedVideoSuccessWindow", skins::Coin(), "Coins earned", DialogWidth);
    AddBody(success.body, "Words", "Thanks for watching. Your coins are in your wallet.");
    AddAnswer(success.body, "BackFromRewardedSuccess", {"check", "Great", Kind::Primary, "Return"})
        .OnClick.Bind(manager, &GameManager::BackFromRewardedSuccess);
    manager.RewardedVideoSuccessWindow = success.root;

    const Dialog failure =
        AddDialog(dialogs, "RewardedVideoFailureWindow", "wifi_off", "No video", DialogWidth);
    AddBody(failure.body, "Words", "No video is ready right now. Try again later.");
    AddAnswer(failure.body, "BackFromRewardedFailure", {"arrow_back", "Back", Kind::Secondary, "Escape"})
        .OnClick.Bind(manager, &GameManager::BackFromRewardedFailure);
    manager.RewardedVideoFailureWindow = failure.root;
}

// The notice before a rewarded advert, which the player may still turn down.
void AddPreAdvert(Object& dialogs, GameManager& manager) {
    const Dialog box = AddDialog(dialogs, "RewardBox", "redeem", "A reward is waiting", DialogWidth);
    AddBody(box.body, "Words", "A short video brings your reward.");
    Object& countdown =
        AddChip(box.body, "RewardedInterstialAdPanel", "hourglass_top", "3", {.size = {260, 52}});
    countdown.Hide();
    manager.RewardedInterstialAdPanel = countdown;
    manager.RewardedInterstialAdPanelText = LabelOf(countdown);
    AddAnswer(box.body, "CloseDirectAds", {"close", "No thanks", Kind::Secondary, "Escape"})
        .OnClick.Bind(manager, &GameManager::CloseDirectAds);
    manager.RewardBox = box.root;
}

void AddQuestWindow(Object& dialogs, GameManager& manager) {
    const Dialog window = AddDialog(dialogs, "QuestWindow", "flag", "A quest for you", DialogWidth);
    AddBody(window.body, "Words", "The gang is at it again. Will you take the job?");
    Object& answers = AddRow(window.body, "Answers");
    AddButton(answers, "DeclineQuest", {"close", "Not now", Kind::Secondary, "Escape"})
        .OnClick.Bind(manager, &GameManager::DeclineQuest);
    AddButton(answers, "AcceptQuest", {"check", "Take it", Kind::Primary, "Return"})
        .OnClick.Bind(manager, &GameManager::AcceptQuest);
    manager.QuestWindow = window.root;
}

// Opens the shop over the paused city.
void AddShopButton(Object& status, GameManager& manager) {
    Button& shop = AddRoundButton(status, "ShopBtn", {.icon = "storefront", .key = "B"}, ShopPlace);
    shop.Self().Add<OpenShopButton>();
    manager.ShopBtn = shop.Self();
}

}  // namespace

void AddQuestEnd(Object& hud, Object& status, Object& screens, Object& dialogs, GameManager& manager,
                 QuestScreens& result) {
    AddBanner(hud, manager);
    manager.QuestAbortedMap =
        AddNotice(hud, "QuestAbortedMap", "wrong_location", "Back to the city. The quest waits on the map.");
    manager.QuestCompletePopup = AddNotice(hud, "QuestCompletePopup", "task_alt", "Quest complete!");
    AddPassed(screens, manager, result);
    AddRewardedVideo(dialogs, manager);
    AddPreAdvert(dialogs, manager);
    AddQuestWindow(dialogs, manager);
    AddShopButton(status, manager);
}
