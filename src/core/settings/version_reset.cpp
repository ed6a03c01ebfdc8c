/*
 * Wipes the stored settings when the mark under a given key is not GameVersion. Both entries go
 * through WipeUnlessMarked, with a key each, and ResetIfNewVersion also removes the shop's file.
 */
#include "core/settings/version_reset.h"

#include "core/settings/keys.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"

namespace {

constexpr const char* ShopFile = "ShopDataFile.file";

bool WipeUnlessMarked(const char* versionKey) {
    if (Settings::GetString(versionKey) == GameVersion) return false;
    // The wipe takes the mark with it, so the mark is written afterwards.
    Settings::DeleteAll();
    Settings::SetString(versionKey, GameVersion);
    return true;
}

}  // namespace

void ResetIfNewVersion() {
    // Read before the wipe, which would erase it. A blank mark counts as none.
    const bool ranBefore =
        Settings::GetString(keys::Version).find_first_not_of(" \t\r\n") != std::string::npos;
    if (!WipeUnlessMarked(keys::Version)) return;
    // Given an error code, the removal does not throw when the file cannot be removed.
    std::error_code ignored;
    std::filesystem::remove(Device::DataFolder() / ShopFile, ignored);
    if (ranBefore) Log::Debug("Update{}", GameVersion);
}

void DeletePreviousData::OnEnable() {
    const bool ranBefore = Settings::Has(keys::CurrentVersion);
    if (WipeUnlessMarked(keys::CurrentVersion) && ranBefore) {
        Log::Debug("Game Updated");
    } else {
        Log::Debug("Game Version up-to-date: {}", GameVersion);
    }
}
