/*
 * Keeps an entry's `IsUnlocked` in step with the stored settings: creation reads the flag, and
 * unlocking writes it.
 */
#include "frontend/carousels/carousel_stats.h"

#include "core/settings/keys.h"
#include "platform/storage/settings.h"

namespace {

constexpr int UnlockedFlag = 1;

}  // namespace

void CarouselEntry::UnlockItem() {
    IsUnlocked = true;
    Settings::SetInt(keys::Unlocked(Key, Index), UnlockedFlag);
}

void CarouselEntry::CheckUnlockStatus() {
    const bool indexed = Settings::GetInt(keys::Unlocked(Key, Index)) == UnlockedFlag;
    const bool plain = OverRideKeyIndexing && Settings::GetInt(Key) == UnlockedFlag;
    if (indexed || plain) IsUnlocked = true;
}

void CarouselEntry::OnCreate() {
    if (DefaultUnlockedItem) {
        // Unlocked in memory only: nothing is stored, so the entry depends on this setting at
        // every creation.
        IsUnlocked = true;
    } else {
        CheckUnlockStatus();
    }
}
