/*
 * Moves the selection on and raises both stored counts, stopping at the last level.
 */
#include "core/settings/career_levels.h"

#include "core/settings/keys.h"
#include "platform/storage/settings.h"

void CareerLevels::LevelComplete() {
    if (isLastLevelSelected()) return;
    ++selectedLevelIndex;
    // With 5 levels the stored count stops at 4 here, though the selection has moved on already.
    if (Settings::GetInt(keys::TotalUnlockedLevels) >= totalCareerModeLevels - 1) return;
    Settings::AddInt(keys::CurrentLevel, 1);
    Settings::AddInt(keys::TotalUnlockedLevels, 1);
}
