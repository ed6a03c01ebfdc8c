#include "content/screens/tutorial/tutorial_screens.h"

#include "content/screens/adverts/house_cards.h"
#include "content/screens/loading/loader.h"
#include "content/screens/theme.h"
#include "content/screens/tutorial/lesson_box_fit.h"
#include "content/screens/tutorial/lesson_fade.h"
#include "content/screens/tutorial/yard_parts.h"
#include "core/loading/loading_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

using namespace theme;

namespace {

// The progress stands beside the pause button, above where the fans of forms and attacks open and left of
// the banner, which takes the middle of the top edge; the lesson stands under it, down the left edge, where
// neither fan reaches and the stick is lower. The hint keeps to the bottom middle, between the two thumbs'
// controls of every form.
constexpr float BoxWidth = 420;
constexpr Place ProgressPlace{anchor::TopLeft, {120, -24}, {232, 80}};
static_assert(120 + 232 < (Canvas::ReferenceSize.x - StripSize.x) / 2);
constexpr Place BoxPlace{anchor::TopLeft, {24, -112}, {BoxWidth, 164}};
constexpr Place HintPlace{anchor::Bottom, {-20, 100}, {400, 88}};
constexpr float StarSize = 30;
constexpr float HintSeconds = 4;

// Read over the scene, so the lesson's own controls and the look pad under it still take their fingers.
void LetTouchesThrough(Object& panel) { panel.Get<Image>()->BlocksTouches = false; }

void AddProgress(Object& screens, TutorialScreens& result) {
    Object& panel = AddPanel(screens, "TrainingProgress", ProgressPlace);
    LetTouchesThrough(panel);
    // The bar and its figure over the stars that it lights.
    Object& lines = AddColumn(panel, "Lines", {.size = {Fill, Fill}}, 4);
    Object& row = AddRow(lines, "Line", {.size = {Fill, 30}}, 8);
    row.Get<Layout>()->Padding = {12, 0};
    AddIcon(row, "fitness_center", {.size = {26, 26}}, palette::Cyan);
    result.progress = AddGauge(row, "TrainingCompleteSlider", palette::Teal, {.size = {Fill, 14}});
    result.progress->SetValue(0);
    result.percentage =
        AddText(row, "TrainingComplete_", "0%",
                {.size = 22, .color = TextColor, .bold = true, .wraps = false}, {.size = {58, 30}});
    // Each lit star over its unlit place, so that a band that is reached only adds a glow.
    Object& stars = AddRow(lines, "Star", {.size = {5 * StarSize + 4 * 2, StarSize}}, 2);
    for (int i = 0; i < 5; ++i) {
        Object& place = AddPlaced(stars, "Place" + std::to_string(i), {.size = Vec2(StarSize)});
        AddStar(place, "Unlit", false, StarSize);
        Object& lit = AddStar(place, "Star" + std::to_string(i), true, StarSize);
        lit.Hide();
        result.stars.push_back(lit);
    }
}

void AddLessonBox(Object& screens, TutorialScreens& result) {
    constexpr float Width = BoxWidth - 2 * Inset;
    constexpr float IconRoom = 42;
    constexpr float WordsTop = 58;
    Object& box = AddPanel(screens, "TutorialBox", BoxPlace);
    Widget::Of(box).SetPivot(anchor::TopLeft);
    LetTouchesThrough(box);
    AddIcon(box, "school", {anchor::TopLeft, {Inset, -20}, {30, 30}}, palette::Gold);
    result.heading = AddHeading(box, "TutorialHeadingText", "",
                                {anchor::TopLeft, {Inset + IconRoom, -18}, {Width - IconRoom, 34}});
    result.text = AddBody(box, "TutorialText", "", {anchor::TopLeft, {Inset, -WordsTop}, {Width, 96}});
    // From the top, so that the box can end under the last line.
    TextStyle style = result.text->Style();
    style.align = anchor::TopLeft;
    result.text->SetStyle(style);
    auto& fit = box.Add<LessonBoxFit>();
    fit.words = result.text;
    fit.around = WordsTop + 20;
    box.Hide();
    result.box = box;
}

void AddHint(Object& screens, TutorialScreens& result) {
    Object& hint = AddToast(screens, "InteractableTutorialWindow", "lightbulb", "", HintSeconds, HintPlace);
    result.hintText = LabelOf(hint);
    result.hintWindow = hint;
}

// Over the whole screen and under the windows; it never takes a touch.
void AddFade(Object& screens, TutorialScreens& result) {
    Object& fade = AddWidget(screens, "FadeImage").CoverCanvas().Self();
    fade.Add<Image>(palette::Ink);
    auto& group = fade.Add<CanvasGroup>();
    group.BlocksTouches = false;
    group.Alpha = 0;
    fade.Add<LessonFade>().group = group;
    fade.Hide();
    result.fade = fade;
}

}  // namespace

Object& AddStar(Object& parent, std::string name, bool lit, float size) {
    Object& star = AddPlaced(parent, std::move(name), {anchor::Center, {}, Vec2(size)});
    if (lit) {
        AddIcon(star, "star", {anchor::Center, {}, Vec2(size)}, palette::Gold);
    } else {
        AddIcon(star, "star", {anchor::Center, {}, Vec2(size)}, palette::Slate);
        AddIcon(star, "star_border", {anchor::Center, {}, Vec2(size)}, QuietColor);
    }
    return star;
}

TutorialScreens AddTutorialScreens(Object& canvas) {
    TutorialScreens result;
    Object& screens = AddWidget(canvas, "TutorialScreens").Self();
    Object& windows = AddCanvas(canvas, "TutorialWindows", Tier::Banner);
    // Over the start window, so that a player may skip before training starts; under the tour's caption.
    Object& corner = AddCanvas(canvas, "TutorialSkips", Tier::Banner);
    Object& dialogs = AddCanvas(canvas, "TutorialDialogs", Tier::Dialog);
    AddLessonStrip(screens, result);
    AddFade(screens, result);
    AddYardSkips(corner, dialogs, result);
    AddYardWindows(screens, windows, dialogs, result);
    AddTourCaption(result);
    Object& loader = AddLoader(dialogs, "Loading_Tutorial");
    loadingManager::In(loader).AimAt(GameScene::GamePlayMain);
    result.loader = loader;
    return result;
}

void AddLessonStrip(Object& screens, TutorialScreens& result) {
    AddProgress(screens, result);
    AddLessonBox(screens, result);
    AddHint(screens, result);
}
