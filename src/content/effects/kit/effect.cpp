/*
 * Puts a list of layers on an object as one particle system and settles what becomes of the object
 * when they end: it stays, hides or is destroyed.
 */
#include "content/effects/kit/effect.h"

#include "platform/base/log.h"

namespace effects {

ParticleSystem& AddEffect(Object& object, std::vector<ParticleRecipe> layers) {
    // Must be read before the next line moves the layers away.
    const bool loops = std::ranges::any_of(layers, &ParticleRecipe::loop);
    auto& system = object.Add<ParticleSystem>(std::move(layers));
    system.Ending = loops ? WhenDone::Stay : WhenDone::Hide;
    return system;
}

Template Disposable(Template effect) {
    return {effect.Name(), [effect](Object& object) {
                effect.ApplyTo(object);
                const Ref<ParticleSystem> system = object.Get<ParticleSystem>();
                if (!system) return Log::Error("{} is not a particle effect", object.Path());
                // Replaces the ending that AddEffect chose, so it has to come after ApplyTo.
                system->Ending = WhenDone::Destroy;
            }};
}

}  // namespace effects
