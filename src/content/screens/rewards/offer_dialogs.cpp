// The two sets of watch-an-advert dialogs that offers fill in: the offer, the reward given, and the box for
// when there is no video. The first set has a stage of pictures and skin characters; the second shows the
// one picture that its caller sets.
#include "content/clips/humanoid/poses.h"
#include "content/models/characters/robot.h"
#include "content/models/park/park_props.h"
#include "content/models/vehicles/car.h"
#include "content/screens/rewards/reward_screens.h"
#include "content/screens/theme.h"
#include "content/screens/theme/sunburst.h"
#include "frontend/adverts/ad_manager.h"
#include "platform/render/model.h"
#include "platform/render/portrait.h"
#include "platform/ui/image.h"

using namespace theme;
using namespace poses;

namespace {

constexpr float OfferWidth = 760;
// The stage is a square of 240. A picture of 200 leaves 20 free on each side, while the sunburst
// at 1.2 times the stage is 288 across and reaches 24 past each edge.
constexpr float StageSize = 240;
constexpr float PictureSize = 200;
constexpr float BadgeWidth = 150;
// Portraits are rendered at 360 and shown at 200, which gives 1.8 rendered pixels for each canvas
// unit.
constexpr IVec2 RenderSize{360, 360};

// Lirra's look until her own model is made: the robot in the colours of a fox in the sun.
constexpr Livery LirraLivery{palette::Cream, palette::Orange, palette::Violet, palette::Brown, palette::Gold};

// The field names of one set, which differ by a suffix.
struct DialogSet {
    // Pointers to members of `AdManager`, so that one builder can fill either set. In
    // `ads.*set.offer` the dot binds first: `set.offer` picks the field, then `.*` reaches it in
    // `ads`.
    Ref<Object> AdManager::*offer;
    Ref<Object> AdManager::*noVideo;
    Ref<Object> AdManager::*reward;
    Ref<Text> AdManager::*heading;
    Ref<Text> AdManager::*description;
    Ref<Text> AdManager::*rewardText;
    Ref<Button> AdManager::*watch;
    Ref<Button> AdManager::*closeNoVideo;
    Ref<Button> AdManager::*back;
    Ref<Button> AdManager::*rewardBack;
    Ref<Image> AdManager::*picture;
    // Added to the object names, so "CoinsDialogBox" becomes "CoinsDialogBox1" in the second set.
    // `AddOffer` also uses it to choose the kind of stage.
    std::string suffix;
};

// The values are matched to `DialogSet` by position. Three fields are `Object` references, three
// are `Text` and four are `Button`, so swapping two of the same type still compiles and sends a
// widget to the wrong field.
const DialogSet First{&AdManager::CoinsDialogBox,
                      &AdManager::VideoNotAvailableDialogBox,
                      &AdManager::RewardBox,
                      &AdManager::CoinsBoxTextHeading,
                      &AdManager::CoinBoxTextDescription,
                      &AdManager::RewardText,
                      &AdManager::WatchVideoBtn,
                      &AdManager::CloseBtnADNotAvaible,
                      &AdManager::WatchAdBoxBackBtn,
                      &AdManager::RewardedCompleteBackBtn,
                      &AdManager::RewardimageBox,
                      ""};
// The same order as `First`, with each field being the one that ends in 1.
const DialogSet Second{&AdManager::CoinsDialogBox1,
                       &AdManager::VideoNotAvailableDialogBox1,
                       &AdManager::RewardBox1,
                       &AdManager::CoinsBoxTextHeading1,
                       &AdManager::CoinBoxTextDescription1,
                       &AdManager::RewardText1,
                       &AdManager::WatchVideoBtn1,
                       &AdManager::CloseBtnADNotAvaible1,
                       &AdManager::WatchAdBoxBackBtn1,
                       &AdManager::RewardedCompleteBackBtn1,
                       &AdManager::RewardimageBox1,
                       "1"};

// The model is captured by value because the returned function outlives this call's parameter. The
// model goes on before the pose, which turns the bones of the subject.
Template Standing(ModelData model) {
    return [model](Object& subject) {
        subject.Add<Model>(model);
        (Head({.tilt = 6}) + Arm(Both, {.out = 18, .elbow = 25}) + Leg(Both, {.out = 6}))
            .TurnBonesOf(subject);
    };
}

// For subjects without a pose, such as the car and the boxing ring.
Template Still(ModelData model) {
    return [model](Object& subject) { subject.Add<Model>(model); };
}

// Takes a portrait of the subject and shows it as a flat sprite in the middle of the stage. It
// starts hidden, because all the pictures share that place. The sign of `yaw` decides which way
// the subject is turned.
Object& AddRender(Object& stage, std::string name, const Template& subject, float yaw = 30) {
    Object& picture = AddPlaced(stage, std::move(name), {anchor::Center, {}, Vec2(PictureSize)});
    picture.Add<Image>(
        Sprite(AddPortrait(stage, subject, {.size = RenderSize, .yaw = yaw, .elevation = 12})));
    picture.Hide();
    return picture;
}

// The holder and its icon are both 200 * 0.7 = 140 wide. They are sized separately, so a later
// change of size has to be made to both, as `AddStage` does for the skins.
Object& AddPictureIcon(Object& stage, std::string name, const Symbol& symbol, Color color) {
    Object& picture = AddPlaced(stage, std::move(name), {anchor::Center, {}, Vec2(PictureSize * 0.7f)});
    AddIcon(picture, symbol, {.size = Vec2(PictureSize * 0.7f)}, color);
    picture.Hide();
    return picture;
}

// A ribbon across the foot of the stage: what the skin character shows.
Object& AddRibbon(Object& stage, std::string name, const Symbol& symbol, std::string_view words) {
    // The ribbons of a stage all lie in this one place, so they start hidden and are meant to be
    // shown one at a time.
    Object& ribbon =
        AddChip(stage, std::move(name), symbol, words, {anchor::Bottom, {0, 8}, {BadgeWidth, 44}});
    ribbon.Hide();
    return ribbon;
}

// The pictures in the order of `RewardImage`, over the skin characters; each with the open and unlocked
// looks of the characters.
void AddStage(Object& stage, AdManager& ads) {
    // Both characters are the robot model, the second in another livery and turned the opposite
    // way, at -30 instead of 30.
    ads.RobotSkinCh = AddRender(stage, "RobotSkinCh", Standing(models::Robot()));
    ads.LirraSkinCh = AddRender(stage, "LirraSkinCh", Standing(models::Robot(LirraLivery)), -30);
    // A braced list is evaluated from left to right, so the pictures also join the stage in this
    // order. The positions are used as indexes below: moving an entry means changing `RewardImage`
    // too.
    ads.RewardImagesShow = {
        AddPictureIcon(stage, "CoinsImage", skins::Coin(), colors::White),
        AddPictureIcon(stage, "SkinImage", "checkroom", palette::Cyan),
        AddRender(stage, "CarImage", Still(models::Car(palette::Gold)), -38),
        AddPictureIcon(stage, "LirraSkinImage", "pets", palette::Gold),
        AddRender(stage, "FightRingImage", Still(models::BoxingRing()), 40),
    };
    // The skins' pictures are small, in a corner, since their characters stand in the middle.
    for (const int skin : {static_cast<int>(RewardImage::Skin), static_cast<int>(RewardImage::LirraSkin)}) {
        // Shrinks the holder from 140 to 56 and moves it 8 in from the top right corner.
        Widget::Of(*ads.RewardImagesShow[skin]).Pin(anchor::TopRight, {-8, -8}, Vec2(56));
        // The icon has its own size and would stay at 140 without this. The lookup result is used
        // unchecked, so both skin entries must come from `AddPictureIcon` and have a child called
        // "Icon".
        Widget::Of(*ads.RewardImagesShow[skin]->Find("Icon")).Pin(anchor::Center, {}, Vec2(56));
    }
    // Index i means the same reward in all three lists: picture 2 is the car, with ribbons "Open2"
    // and "Unlocked2". The ribbons are appended while the pictures are assigned, so running this
    // twice on one manager would leave ten of each ribbon beside five pictures.
    for (size_t i = 0; i < ads.RewardImagesShow.size(); ++i) {
        ads.SkinCh_Open.push_back(AddRibbon(stage, "Open" + std::to_string(i), "lock_open", "Try it"));
        ads.SkinCh_Unlock.push_back(
            AddRibbon(stage, "Unlocked" + std::to_string(i), "check_circle", "Yours"));
    }
}

// Builds one offer with the stage on the left, the words beside it and the answers below, and
// stores the parts in the fields that `set` names.
void AddOffer(Object& canvas, AdManager& ads, const DialogSet& set) {
    const Dialog offer =
        AddDialog(canvas, "CoinsDialogBox" + set.suffix, "redeem", "Free reward", OfferWidth);
    Object& content = AddRow(offer.body, "Content", {.size = {Fill, StageSize}});
    Object& stage = AddPlaced(content, "RewardimageBox" + set.suffix, {.size = Vec2(StageSize)});
    Image& card = Wear(stage, skins::Card());
    AddSunburst(stage, palette::Sky.WithAlpha(0.5f), {.size = Vec2(StageSize * 1.2f)});
    // `picture` differs between the sets. Here it is the card behind the whole stage, and the
    // reward pictures are separate objects; in the other branch it is the single icon in front of
    // the sunburst.
    if (set.suffix.empty()) {
        ads.*set.picture = card;
        AddStage(stage, ads);
    } else {
        // The caller sets the sprite and shows it.
        ads.*set.picture = AddIcon(stage, skins::Coin(), {.size = Vec2(PictureSize)}, colors::White);
        (ads.*set.picture)->Hide();
    }
    // The stage has a fixed width, so `Fill` gives the words what is left of the row.
    Object& words = AddColumn(content, "Words", {.size = {Fill, StageSize}});
    ads.*set.heading = AddHeading(words, "CoinsBoxTextHeading" + set.suffix, "Reward available");
    ads.*set.description = AddBody(words, "CoinBoxTextDescription" + set.suffix,
                                   "Watch a short video to get it for free.", {.size = {Fill, 120}});
    Object& answers = AddRow(offer.body, "Answers");
    Button& back = AddButton(answers, "WatchAdBoxBackBtn" + set.suffix,
                             {"close", "No thanks", Kind::Secondary, "Escape"});
    // Declining needs no rule from the manager: the button hides its own dialog. The reference is
    // still stored, so more can be bound to it.
    back.OnClick.Bind(offer.root, &Object::Hide);
    ads.*set.back = back;
    // Unlike the back button, this one gets no action here; it is only handed over through the
    // set's `watch` field.
    ads.*set.watch = AddButton(answers, "WatchVideoBtn" + set.suffix,
                               {"smart_display", "Watch video", Kind::Gold, "Return"});
    ads.*set.offer = offer.root;
}

// The text starts empty and has to be filled through `rewardText` before the dialog is shown. The
// button only closes the dialog and grants nothing itself.
void AddRewardGiven(Object& canvas, AdManager& ads, const DialogSet& set) {
    const Dialog given = AddDialog(canvas, "RewardBox" + set.suffix, "celebration", "Reward unlocked");
    ads.*set.rewardText = AddBody(given.body, "RewardText" + set.suffix, "", {.size = {Fill, 72}});
    Button& back = AddAnswer(given.body, "RewardedCompleteBackBtn" + set.suffix,
                             {"check", "Great", Kind::Primary, "Return"});
    back.OnClick.Bind(given.root, &Object::Hide);
    ads.*set.rewardBack = back;
    ads.*set.reward = given.root;
}

// The words are fixed, so only the dialog and its close button are stored.
void AddNoVideo(Object& canvas, AdManager& ads, const DialogSet& set) {
    const Dialog none =
        AddDialog(canvas, "VideoNotAvailableDialogBox" + set.suffix, "videocam_off", "No video");
    AddBody(none.body, "Words", "There is no video to watch just now. Try again in a little while.");
    Button& close = AddAnswer(none.body, "CloseBtnADNotAvaible" + set.suffix,
                              {"close", "Close", Kind::Secondary, "Escape"});
    close.OnClick.Bind(none.root, &Object::Hide);
    ads.*set.closeNoVideo = close;
    ads.*set.noVideo = none.root;
}

}  // namespace

// Both sets pass through the same three builders, so a change to a dialog reaches both. A further
// set would need its own `DialogSet` with separate fields and a suffix of its own, or it would
// overwrite the references of another.
void AddOfferDialogs(Object& canvas, AdManager& ads) {
    for (const DialogSet* set : {&First, &Second}) {
        AddOffer(canvas, ads, *set);
        AddRewardGiven(canvas, ads, *set);
        AddNoVideo(canvas, ads, *set);
    }
}
