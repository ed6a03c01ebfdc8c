/*
 * At start each component asks whether the device is small and assigns the matching sprite, given
 * directly or looked up in an atlas.
 */
#include "core/quality/sprite_switches.h"

#include "core/quality/device_memory.h"
#include "platform/scene/spawn.h"
#include "platform/ui/image.h"

namespace {
constexpr const char* NameInAtlas = "SpriteName";
}  // namespace

void SpriteLoader::OnStart() {
    KeepAcrossScenes(Self());
    const Sprite& sprite = device_memory::IsSmall() ? lowQualitySprite : highQualitySprite;
    for (const Ref<Image>& each : image) each->SetSprite(sprite);
}

void SptieLoader::OnStart() {
    const SpriteAtlas& atlas = device_memory::IsSmall() ? lowQualityAtlas : highQualityAtlas;
    // The lookup throws when the key is missing, so both atlases need a sprite by this name.
    spriteRenderer->SetSprite(atlas.at(NameInAtlas));
}
