// Plays a named sound of the secret mode where its object appears: a crate's crack, an effect's whoosh.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace secret_mode {

class PlaySFXOnStart : public Component {
public:
    std::string sfx;

private:
    void OnStart() override;
};

}  // namespace secret_mode
