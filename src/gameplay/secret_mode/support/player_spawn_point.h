// Where the hero of the secret mode appears: the fighter chosen for the mode, or this point's own.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace secret_mode {

class PlayerSpawnPoint : public Component {
public:
    Template defaultPlayerPrefab;

private:
    void OnCreate() override;
};

}  // namespace secret_mode
