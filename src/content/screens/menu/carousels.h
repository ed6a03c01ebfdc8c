// The older selection screens of the main menu: vehicles, animals and robots, each stepped through on a
// turntable, with four stat bars and a price in coins.
#pragma once

#include <array>
#include <string>

#include "platform/math/color.h"
#include "platform/render/model_data.h"
#include "platform/scene/object.h"
#include "platform/ui/sprite.h"

class MainMenu;

struct Carousels {
    // Each window, hidden; showing one opens it, and its back button hides it.
    Ref<Object> vehicles, animals, robots;
};

Carousels AddCarousels(Object& canvas, MainMenu& menu);

// A turntable on a lit stage of its own, far from every scene, that only its camera draws, into `view`.
// Shared with the gun carousel of play.
struct CarouselStage {
    Ref<Object> root;  // hidden; show it with its window
    Ref<Object> turntable;
    Ref<Object> camera;
    Sprite view;
};

CarouselStage AddCarouselStage(const std::string& name, Vec3 where);
// A model on the turntable, hidden, scaled so that its longest side is `size` metres and standing on the
// middle of the turntable.
Object& AddTurntableModel(const CarouselStage& stage, const std::string& name, const ModelData& model,
                          float size);
// Puts all that has been added to the stage where only its camera sees it.
void FinishStage(const CarouselStage& stage);

// One of the four bars of a carousel's entries.
struct CarouselStat {
    const char* label;
    const char* icon;
    Color color;
};

struct CarouselLook {
    const char* name;  // of the window
    const char* icon;
    const char* title;
    const std::array<CarouselStat, 4>& stats;
    // What a swipe over the picture does.
    const char* hint;
    // The button that goes on with the entry shown.
    const char* goOnName;
    const char* goOnIcon;
    const char* goOnLabel;
    // With a price, a lock and the window for too few coins.
    bool forCoins;
};

class Button;
class Image;
class Text;

// What the rules of one carousel are handed.
struct CarouselWindow {
    Ref<Object> window;  // hidden
    Ref<Text> name;
    std::array<Ref<Image>, 4> bars;
    // Only for coins: the price on the buy button, the lock and the window for too few coins.
    Ref<Text> priceTag, coins;
    Ref<Object> next, buy, locked, noCash;
    Ref<Button> back, previous, forward, buyButton, nextButton;
};

// The window over the stage's picture: the title and back, the picture with a swipe to turn it and arrows to
// step, the entry's name and bars, and its buttons.
CarouselWindow AddCarouselWindow(Object& canvas, const CarouselLook& look, const CarouselStage& stage);
