#include "platform/ui/drawing/atlas.h"

#include "support/platform_test.h"

namespace {

using AtlasPacking = PlatformTest;

TexturePatch Packed(IVec2 size, int shade) {
    return Atlas::Get().Picture(std::make_shared<Texture>(Bitmap(size, Color(shade / 255.f, 0, 0))));
}

// A screen's few tall pictures and its many small ones of every height share one page, none over another.
TEST_F(AtlasPacking, PicturesOfManyHeightsShareAPageWithoutOverlapping) {
    std::vector<IVec2> sizes = {{390, 390}, {240, 240}, {220, 220}, {220, 220}, {160, 160}, {120, 168}};
    for (int i = 0; i < 200; ++i) sizes.push_back({12 + i % 23, 8 + i * 7 % 57});
    std::vector<TexturePatch> patches;
    for (size_t i = 0; i < sizes.size(); ++i) patches.push_back(Packed(sizes[i], int(i)));

    for (size_t i = 0; i < patches.size(); ++i) {
        EXPECT_EQ(patches[i].texture, patches[0].texture);
        const Rect a = patches[i].region;
        EXPECT_NEAR(a.Size().x * 1024, sizes[i].x, .01f);
        for (size_t j = 0; j < i; ++j) {
            const Rect b = patches[j].region;
            const bool apart =
                a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
            EXPECT_TRUE(apart) << i << " lies over " << j;
        }
    }
    // Each keeps its own pixels: the middle of each patch is its colour.
    const Bitmap& page = patches[0].texture->Picture();
    for (size_t i = 0; i < patches.size(); ++i) {
        const Vec2 middle = patches[i].region.Center() * 1024.f;
        EXPECT_EQ(page.At(int(middle.x), 1023 - int(middle.y))[0], uint8_t(i)) << i;
    }
}

// What overflows the first page goes to smaller ones, each patch still mapping its own pixels; once the pages
// hold their most, the atlas starts again on a first page.
TEST_F(AtlasPacking, LaterPagesAreSmallerAndTheAtlasStartsAgainWhenFull) {
    std::vector<TexturePatch> patches;
    for (int i = 0; i < 60; ++i) patches.push_back(Packed({300, 300}, i));
    std::vector<int> sizes;
    for (size_t i = 0; i < patches.size(); ++i) {
        const TexturePatch& patch = patches[i];
        const int size = patch.texture->Size().x;
        if (sizes.empty() || patch.texture != patches[i - 1].texture) sizes.push_back(size);
        EXPECT_NEAR(patch.region.Size().x * size, 300, .01f);
        const Vec2 middle = patch.region.Center() * float(size);
        EXPECT_EQ(patch.texture->Picture().At(int(middle.x), size - 1 - int(middle.y))[0], uint8_t(i)) << i;
    }
    // Nine on the first page, one on each later one; twelve later pages fill the room of four first ones.
    std::vector<int> expected = {1024};
    for (int page = 0; page < 12; ++page) expected.push_back(512);
    expected.push_back(1024);
    EXPECT_THAT(std::vector(sizes.begin(), sizes.begin() + 14), testing::ElementsAreArray(expected));
}

}  // namespace
