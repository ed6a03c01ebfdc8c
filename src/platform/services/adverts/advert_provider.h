// Who fills the advert slots. The programs choose, and the runtime opens it.
#pragma once

enum class AdvertProvider {
    House,  // the game's own placeholder cards
    None,   // every load fails
};
