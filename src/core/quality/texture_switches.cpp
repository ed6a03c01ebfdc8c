/*
 * Chooses between textures by the device's memory, once, at start. Some components retexture a
 * model through a material of its own, while another writes into the material it was given. Two of
 * them also keep their object across scenes.
 */
#include "core/quality/texture_switches.h"

#include "core/quality/device_memory.h"
#include "platform/base/log.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"

namespace {

// Materials are shared, so the model gets a copy of its own.
void Retexture(Model& model, TexturePtr texture) {
    // A model that has no material starts from a default one.
    Material own = model.GetMaterial() ? *model.GetMaterial() : Material();
    own.texture = std::move(texture);
    model.SetMaterial(MakeMaterial(std::move(own)));
}

}  // namespace

void TextureLoader::OnStart() { Retexture(*renderer, Choose(device_memory::IsSmall())); }

void Optimize_Assets::OnStart() {
    KeepAcrossScenes(Self());
    // This override replaces the base's start, so the texture is set only because of this call.
    TextureLoader::OnStart();
    Log::Debug("{}", device_memory::IsSmall() ? "is low quality texter" : "is high quality texter");
}

void TextureQualityManager::OnStart() {
    if (!material) return Log::Error("{}: it has no material", Describe());
    // Changes the material in place, so whatever shares it changes too.
    material->texture = Choose(device_memory::IsTiny());
}

void OptimizeTexture::OnStart() {
    KeepAcrossScenes(Self());
    if (!LowEndDevice || lowEndTexture.empty()) return;
    const bool low = device_memory::IsShortOfGraphicsMemory();
    // The index comes from the low-end list for either choice: with three low-end textures it is
    // 2, so the high-end list needs at least three as well.
    Retexture(*Get<Model>(), (low ? lowEndTexture : highEndTexture).at(lowEndTexture.size() - 1));
    Log::Debug("{}", low ? "low quality texture" : "high quality texture");
}
