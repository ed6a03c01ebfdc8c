/*
 * Restarts the runtime as devices with different memory sizes and checks which of two textures
 * each quality switch picks. LightChoices builds one target for each switch, lets a step run and
 * reads the outcome back as a string of names, so one table row states the whole behaviour of a
 * device. Two further tests cover material sharing and the figures of the performance overlay.
 */
#include "core/quality/performance_overlay.h"
#include "core/quality/sprite_switches.h"
#include "core/quality/texture_switches.h"
#include "core/quality/traffic_handler.h"
#include "platform/render/model.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/platform_test.h"

namespace {

class DeviceQuality : public PlatformTest {
protected:
    // Tries one of each switch on that device, and names those that went for the lighter choice.
    std::string LightChoices(int systemMb, int graphicsMb) {
        Restart({.device = {systemMb, graphicsMb}});
        Image& logo = AddObject("Logo").Add<Image>();
        Image& sign = AddObject("Sign").Add<Image>();
        Model& wall = AddObject("Wall").Add<Model>(ModelData{});
        Model& roof = AddObject("Roof").Add<Model>(ModelData{});
        Model& road = AddObject("Road").Add<Model>(ModelData{});
        const MaterialPtr paving = MakeMaterial();
        Object& traffic = AddHiddenObject("Traffic");

        auto& sprites = logo.Self().Add<SpriteLoader>();
        sprites.lowQualitySprite = lowSprite;
        sprites.highQualitySprite = high;
        sprites.image = {logo};
        auto& atlas = sign.Self().Add<SptieLoader>();
        // The "Other" entry holds the high texture as a decoy: picking the first entry instead of
        // the one named "SpriteName" would leave "sign" out of the result.
        atlas.lowQualityAtlas = {{"Other", high}, {"SpriteName", lowSprite}};
        atlas.highQualityAtlas = {{"SpriteName", high}};
        atlas.spriteRenderer = sign;
        AddSwitch<TextureLoader>().renderer = wall;
        AddSwitch<Optimize_Assets>().renderer = roof;
        AddSwitch<TextureQualityManager>().material = paving;
        auto& optimize = road.Self().Add<OptimizeTexture>();
        // Preset to true, yet the road must still get its high texture on a device with enough
        // memory, as the first row of the table expects.
        optimize.LowEndDevice = true;
        // The lists are mirrored, so the result shows that the second element ends up on the
        // model: low from this list, high from the next.
        optimize.lowEndTexture = {high, low};
        optimize.highEndTexture = {low, high};
        AddObject("Handler", [&](Object& self) { self.Add<trafficHandlerByFPS>().gameObjects = {traffic}; });
        Step();

        std::string light;
        const auto note = [&](const char* name, const TexturePtr& chosen) {
            // Compares by pointer, and everything but the high texture counts as light. A switch
            // that did nothing would leave its target without that texture and be named even on
            // the strongest device.
            if (chosen != high) light += light.empty() ? name : std::string(" ") + name;
        };
        note("logo", logo.GetSprite().Data()->texture);
        note("sign", sign.GetSprite().Data()->texture);
        note("wall", wall.GetMaterial()->texture);
        note("roof", roof.GetMaterial()->texture);
        note("road", road.GetMaterial()->texture);
        note("paving", paving->texture);
        // Traffic has no texture, so its visibility is translated into one. It starts hidden,
        // which means the handler has to show it on a strong device.
        note("traffic", traffic.IsShown() ? high : low);
        return light;
    }

    // Serves the switches that have this pair of texture fields. The caller still has to set the
    // model or material on the returned switch before the next step.
    template <class Switch>
    Switch& AddSwitch() {
        auto& added = AddObject("Switch").Add<Switch>();
        added.lowQualityTexture = low;
        added.highQualityTexture = high;
        return added;
    }

    const TexturePtr low = std::make_shared<Texture>(Bitmap({1, 1}));
    const TexturePtr high = std::make_shared<Texture>(Bitmap({2, 2}));
    const Sprite lowSprite{low};
};

TEST_F(DeviceQuality, EachSwitchDrawsItsOwnLine) {
    // Rows sit on both sides of each border, and names follow the order of the note calls. Traffic
    // goes at 2048 MB of system memory or less, whatever the graphics memory. Logo, sign, wall and
    // roof turn light when either size is below 2048, the road at 1024 MB of graphics memory or
    // less, and the paving when either size is 30 or less.
    const std::tuple<int, int, const char*> devices[] = {
        {2049, 2048, ""},
        {2048, 2048, "traffic"},
        {2047, 4096, "logo sign wall roof traffic"},
        {8192, 2047, "logo sign wall roof"},
        {8192, 1025, "logo sign wall roof"},
        {8192, 1024, "logo sign wall roof road"},
        {31, 4096, "logo sign wall roof traffic"},
        {30, 4096, "logo sign wall roof paving traffic"},
        {8192, 30, "logo sign wall roof road paving"},
    };
    for (const auto& [systemMb, graphicsMb, light] : devices) {
        EXPECT_EQ(LightChoices(systemMb, graphicsMb), light) << systemMb << " MB, " << graphicsMb << " MB";
    }
}

TEST_F(DeviceQuality, RetexturingAModelSparesThoseThatShareItsMaterial) {
    const MaterialPtr shared = MakeMaterial({.twoSided = true});
    Model& wall = AddObject("Wall").Add<Model>(ModelData{.material = shared});
    AddSwitch<TextureLoader>().renderer = wall;
    Step();
    EXPECT_EQ(wall.GetMaterial()->texture, high);
    EXPECT_TRUE(wall.GetMaterial()->twoSided);
    // The wall got a material of its own that kept twoSided; writing to the shared one would have
    // retextured its other users.
    EXPECT_EQ(shared->texture, nullptr);
}

TEST_F(DeviceQuality, TheOverlayCountsEachShownMeshOnceAndSurvivesAPause) {
    // 750 vertices and 250 triangles. House and Roof are shown and Ruin is hidden, so the totals
    // are 2 x 250 = 500, "0.5k", and 2 x 750 = 1500, "1.5k".
    const ModelData piece{std::make_shared<Mesh>(std::vector<Vertex>(750), std::vector<uint32_t>(3 * 250))};
    Object& house = AddObject("House").Add<Model>(piece).Self();
    house.AddChild("Roof").Add<Model>(piece);
    house.AddHiddenChild("Ruin").Add<Model>(piece);
    auto& overlay = AddObject("Overlay").Add<FPS_SYS>();
    for (Ref<Text>* text : {&overlay.FPS_text, &overlay.Tris_text, &overlay.Vertix_text}) {
        *text = overlay.Self().AddChild("Figure").Add<Text>();
    }

    Step(10);
    Time::SetScale(0);
    Step(10);
    Time::SetScale(1);
    // A frame of no length, which must not spoil the rate by a division by zero.
    runtime->RunFrame(0);
    Step(20);
    EXPECT_EQ(overlay.FPS_text->GetText(), "60 fps");
    EXPECT_EQ(overlay.Tris_text->GetText(), "0.5k Tris");
    EXPECT_EQ(overlay.Vertix_text->GetText(), "1.5k Verts");

    // 625 frames of 1/1250 s make half a second, by which time the new rate must have replaced the
    // old one.
    for (int frame = 0; frame < 625; ++frame) runtime->RunFrame(1.0 / 1250);
    EXPECT_EQ(overlay.FPS_text->GetText(), "1,250 fps");
}

}  // namespace
