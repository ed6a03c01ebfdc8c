// The HUD's bars: the hero's follows the hero, the enemy's the enemy hit last, and goes 2 s after it is down.
#include "gameplay/secret_mode/support/hud_health_bar.h"

#include "gameplay/secret_mode/fighters/health_system.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/platform_test.h"

namespace {

using namespace secret_mode;
using StreetHealthBars = PlatformTest;

// Puts fighters with a HealthSystem beside a bar built by AddBar, takes hit points away and reads
// the slider, name and portrait. The bar is never told which fighter to show: it has to find the
// hero by itself, or pick up the enemy from the blow. A Step comes before the first check so that
// the components have started.
HealthSystem& AddFighter(const char* tag, const char* name) {
    Object& fighter = AddObject(name);
    fighter.SetTag(tag);
    HealthSystem& health = fighter.Add<HealthSystem>();
    health.PlayerName = name;
    return health;
}

UIHUDHealthBar& AddBar(bool isPlayer) {
    Object& bar = AddObject(isPlayer ? "PlayerBar" : "EnemyBar");
    UIHUDHealthBar& hud = bar.Add<UIHUDHealthBar>();
    hud.isPlayer = isPlayer;
    hud.HpSlider = bar.AddChild("Slider").Add<Slider>();
    hud.nameField = bar.AddChild("Name").Add<Text>();
    hud.playerPortrait = bar.AddChild("Portrait").Add<Image>();
    return hud;
}

TEST_F(StreetHealthBars, TheHerosBarShowsTheHeroAndFollowsItsHitPointsAlone) {
    HealthSystem& hero = AddFighter("Player", "Lirra");
    hero.HUDPortrait = Sprite::Icon("face");
    HealthSystem& thug = AddFighter("Enemy", "Dax");
    UIHUDHealthBar& bar = AddBar(true);
    Step();
    EXPECT_EQ(bar.nameField->GetText(), "Lirra");
    EXPECT_EQ(bar.playerPortrait->GetSprite(), hero.HUDPortrait);
    EXPECT_EQ(bar.HpSlider->Value(), 1);
    hero.SubstractHealth(5);
    // The thug is hit last and harder; a bar that listened to everyone would now show .25 instead
    // of the hero's .75.
    thug.SubstractHealth(15);
    EXPECT_FLOAT_EQ(bar.HpSlider->Value(), .75f);
}

TEST_F(StreetHealthBars, TheEnemysBarShowsTheEnemyHitLastAndGoesTwoSecondsAfterItFalls) {
    HealthSystem& hero = AddFighter("Player", "Lirra");
    HealthSystem& dax = AddFighter("Enemy", "Dax");
    HealthSystem& mok = AddFighter("Enemy", "Mok");
    UIHUDHealthBar& bar = AddBar(false);
    Step();
    EXPECT_FALSE(bar.Self().IsActive()) << "until an enemy is hit";
    // A blow to the hero must not bring up the enemy's bar.
    hero.SubstractHealth(5);
    EXPECT_FALSE(bar.Self().IsActive());

    dax.SubstractHealth(5);
    EXPECT_TRUE(bar.Self().IsActive());
    EXPECT_EQ(bar.nameField->GetText(), "Dax");
    EXPECT_FLOAT_EQ(bar.HpSlider->Value(), .75f);
    // Dax has 15 of 20 left, so this fells him and starts the two seconds until the bar goes.
    dax.SubstractHealth(20);
    Wait(1s);
    mok.SubstractHealth(5);
    // Now 2.5 s after Dax fell: his countdown would have hidden the bar by this time if the blow
    // to Mok had not called it off.
    Wait(1.5s);
    EXPECT_TRUE(bar.Self().IsActive()) << "another enemy hit keeps it up";
    EXPECT_EQ(bar.nameField->GetText(), "Mok");

    mok.SubstractHealth(20);
    // The checks at 1.9 s and 2.1 s stand on either side of the two seconds.
    Wait(1.9s);
    EXPECT_TRUE(bar.Self().IsActive());
    Wait(0.2s);
    EXPECT_FALSE(bar.Self().IsActive());
}

}  // namespace
