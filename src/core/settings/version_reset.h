// Stored settings are good for one version of the game only.
#pragma once

#include "platform/scene/component.h"

// Changed by hand, and with care: a change wipes every player's progress.
inline constexpr const char* GameVersion = "1.0";

// Wipes the settings unless this version stored them. The first scene calls it before anything reads them.
void ResetIfNewVersion();

// The same for any scene that carries it, with a version mark of its own.
class DeletePreviousData : public Component {
private:
    void OnEnable() override;
};
