// The street's fighters as the player sees them: on the night street, side on, from the fight's camera. Set
// LIRRA_PICTURES to a folder to keep the pictures.
#include "content/clips/brawl/brawl.h"
#include "content/models/brawlers/brawlers.h"
#include "content/models/characters/robot.h"
#include "content/scenes/secret_mode/night_street.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "support/sheets.h"

namespace {

struct Fighter {
    const char* name;
    std::vector<ModelData> models;
    float scale;
};

// Where a fighter shows against the street: the pixels that it changes, their extent and their colour.
struct Silhouette {
    IVec2 size{0};
    // Of its brightest part, where its colour shows rather than the night's.
    Color mean;
    // How far, on average, its pixels are from the street behind them.
    float contrast = 0;
};

class BrawlerPictures : public PictureTest {
protected:
    BrawlerPictures() {
        Restart();
        Screen::SetSize({1280, 720});
        street = BuildNightStreet();
        spot = street.heroStart;
        AddObject("Camera").SetPosition(spot + Vec3(0, 2, 10)).LookAt(spot + Vec3(0, 1.35f, 0)).Add<Camera>();
        Step();
        TakePicture();
        empty = picture;
    }

    Object& Stand(const Fighter& fighter, Vec3 at, float yaw = -90) {
        Object& actor = AddObject(fighter.name).SetPosition(at).SetLocalEuler({0, yaw, 0});
        actor.SetLocalScale(Vec3(fighter.scale));
        for (const ModelData& model : fighter.models) actor.Add<Model>(model);
        FreezeAt(actor, clips::brawl::Stance(), 0);
        return actor;
    }

    Silhouette Measure() const {
        IVec2 low(1 << 20), high(-1);
        std::vector<Vec3> colours;
        float difference = 0;
        int count = 0;
        for (int y = 0; y < picture.Size().y; ++y) {
            for (int x = 0; x < picture.Size().x; ++x) {
                const Rgba8 now = picture.At(x, y), before = empty.At(x, y);
                const Vec3 a = Vec3(now[0], now[1], now[2]) / 255.f,
                           b = Vec3(before[0], before[1], before[2]) / 255.f;
                const float change = Length(a - b);
                if (change < .06f) continue;
                low = glm::min(low, IVec2(x, y));
                high = glm::max(high, IVec2(x, y));
                colours.push_back(a);
                difference += change;
                ++count;
            }
        }
        if (count == 0) return {};
        const auto luminance = [](Vec3 c) { return Dot(c, Vec3(.3f, .59f, .11f)); };
        std::ranges::sort(colours, {}, luminance);
        const auto brightest = colours.begin() + colours.size() * 6 / 10;
        Vec3 sum(0);
        for (auto it = brightest; it != colours.end(); ++it) sum += *it;
        const Vec3 mean = sum / float(colours.end() - brightest);
        return {high - low + 1, Color(mean.r, mean.g, mean.b), difference / count};
    }

    NightStreet street;
    Vec3 spot;
    Bitmap empty;
};

TEST_F(BrawlerPictures, TheGangReadApartAtAGlanceOnTheNightStreet) {
    const Fighter gang[] = {{"thug", {models::Thug()}, models::ThugScale},
                            {"bruiser", {models::Bruiser()}, models::BruiserScale},
                            {"kicker", {models::Kicker()}, models::KickerScale},
                            {"boss", {models::GangBoss()}, models::BossScale}};
    std::map<std::string, Silhouette> side, front;
    for (const Fighter& fighter : gang) {
        for (const auto& [yaw, seen] : {std::pair(-90.f, &side), {0.f, &front}}) {
            Object& actor = Stand(fighter, spot, yaw);
            Step(2);
            TakePicture();
            KeepIfAsked(picture, "LIRRA_PICTURES",
                        std::string("brawler-") + fighter.name + (yaw == 0 ? "-front" : ""));
            (*seen)[fighter.name] = Measure();
            Destroy(actor);
            Step();
        }
        SCOPED_TRACE(fighter.name);
        // It stands out of the dark street, not a shadow in it.
        EXPECT_GT(side[fighter.name].contrast, .2f);
    }
    // Sizes: the thug the smallest, the boss far the tallest, the bruiser the broadest from the front.
    EXPECT_LT(side["thug"].size.y, side["kicker"].size.y);
    EXPECT_LT(side["thug"].size.y, side["bruiser"].size.y);
    EXPECT_GT(side["boss"].size.y, side["bruiser"].size.y * 1.1f);
    for (const char* other : {"thug", "kicker", "boss"})
        EXPECT_GT(front["bruiser"].size.x, front[other].size.x) << other;
    // Colours: no two kinds alike.
    for (const Fighter& one : gang) {
        for (const Fighter& other : gang) {
            if (&one >= &other) continue;
            EXPECT_GT(Distance(side[one.name].mean.Channels(), side[other.name].mean.Channels()), .08f)
                << one.name << " and " << other.name;
        }
    }
}

// For the eye: the hero and the four kinds in a row where the fight begins.
TEST_F(BrawlerPictures, DISABLED_LineUpOnTheStreet) {
    const Fighter five[] = {{"hero", {models::Robot(), models::StreetWraps()}, 1},
                            {"thug", {models::Thug()}, models::ThugScale},
                            {"bruiser", {models::Bruiser()}, models::BruiserScale},
                            {"kicker", {models::Kicker()}, models::KickerScale},
                            {"boss", {models::GangBoss()}, models::BossScale}};
    for (int i = 0; i < 5; ++i) Stand(five[i], spot + Vec3(3.4f - i * 1.7f, 0, 0), i == 0 ? -90 : 90);
    Step(2);
    TakePicture();
    SavePng(picture, SheetFolder("LIRRA_PICTURES", "lirra-pictures") / "brawlers-on-the-street.png");
}

}  // namespace
