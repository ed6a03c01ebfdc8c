#include "bake/effects/effect.h"

#include "bake/effects/layer.h"

namespace bake {

std::vector<Clip> RenderEffect(Block& recipe) {
    Clip clip{.name = recipe.head.TakeWord("a name"), .channels = {Signal()}};
    const size_t loop = Samples(recipe.head.TakeNumber("loop", 0, {0.05, 30}));
    const Mastering mastering(recipe.head);

    // Seeded by the name, so that editing one recipe changes no other.
    std::seed_seq seed(clip.name.begin(), clip.name.end());
    std::mt19937 chance(seed);
    for (Line& line : recipe.body) EffectLayer(line, Seconds(loop)).AddTo(clip.channels.front(), chance);

    mastering.Finish(clip, loop, recipe.head);
    return {clip};
}

}  // namespace bake
