/*
 * Spreads 60 scraps evenly along the top edge and gives each a `Flourish` that works out its sway,
 * fall, flip and turn from the elapsed seconds alone.
 */
#include "content/screens/theme/confetti.h"

#include <array>
#include <cmath>

#include "content/palette.h"
#include "content/screens/theme/flourish.h"
#include "content/screens/theme/place.h"
#include "platform/math/random.h"
#include "platform/ui/image.h"

using namespace palette;

namespace theme {

void AddConfetti(Object& screen) {
    constexpr int Count = 60;
    constexpr std::array Colors{Gold, Cyan, Orange, White, Coral, Lime};
    // Past the bottom of the tallest screen.
    constexpr float Drop = 1040;
    RandomSource chance(3);
    for (int i = 0; i < Count; ++i) {
        Object& scrap = AddPlaced(screen, "Confetti", {{(i + 0.5f) / Count, 1}, {0, 30}}, {16, 9});
        scrap.Add<Image>(Colors[i % Colors.size()]);
        scrap.Add<Flourish>([speed = chance.Range(200.f, 380.f), lead = chance.Range(-400.f, 200.f),
                             period = chance.Range(0.7f, 1.5f)](float seconds) {
            // The remainder sends a scrap back to the top after a fall of 1040. A negative lead
            // delays it: -400 at speed 200 takes 2 seconds to come down to its starting place.
            return Look{.shift{24 * Wave(seconds, 2 * period), -std::fmod(lead + speed * seconds, Drop)},
                        .scale{1, Wave(seconds, period)},
                        .turn = lead + speed * seconds / 2};
        });
    }
}

}  // namespace theme
