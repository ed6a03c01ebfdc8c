/*
 * Answers reads from a copy of the settings in memory, and gathers writes beside it as unsaved
 * changes. Opening fills the copy from the file; saving hands the changes over as one unit and
 * forgets them only when that succeeds. Opening must come before the first save with changes,
 * because it creates the file object that saving uses.
 */
#include "platform/storage/settings.h"

#include <algorithm>
#include <climits>

#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/base/time.h"
#include "platform/storage/settings_file.h"

namespace {

constexpr double RetrySeconds = 1;

struct Store {
    std::optional<SettingsFile> file;
    SettingsFile::Contents values;
    SettingsFile::Changes unsaved;
    std::optional<double> retryAt;  // set while saving fails
};

template <class T>
T Read(std::string_view key, T fallback) {
    const auto& values = PerRun<Store>().values;
    const auto found = values.find(key);
    // The type must match exactly: a stored int read as a float gives the fallback and is not
    // converted.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

// The comparison covers the type as well as the value, so a float 1 written over an int 1 is a
// change and is saved.
void Write(std::string_view key, Settings::Value value) {
    // Some rules store the same value in every frame.
    if (Settings::Get(key) == value) return;
    Store& store = PerRun<Store>();
    store.values[std::string(key)] = value;
    store.unsaved.values[std::string(key)] = std::move(value);
}

}  // namespace

namespace Settings {

int GetInt(std::string_view key, int fallback) { return Read(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Read(key, fallback); }
std::string GetString(std::string_view key, std::string fallback) { return Read(key, std::move(fallback)); }

std::optional<Value> Get(std::string_view key) {
    const auto& values = PerRun<Store>().values;
    const auto found = values.find(key);
    if (found == values.end()) return {};
    return found->second;
}

bool Has(std::string_view key) { return PerRun<Store>().values.contains(key); }

void SetInt(std::string_view key, int value) { Write(key, value); }
void SetFloat(std::string_view key, float value) { Write(key, value); }
void SetString(std::string_view key, std::string value) { Write(key, std::move(value)); }

void AddInt(std::string_view key, int amount) {
    // The sum is made in 64 bits, because an int would overflow before it could be clamped.
    SetInt(key, static_cast<int>(std::clamp<int64_t>(int64_t{GetInt(key)} + amount, INT_MIN, INT_MAX)));
}

void Delete(std::string_view key) {
    Store& store = PerRun<Store>();
    // The empty entry tells the file to delete the key, and replaces any write to it that is still
    // unsaved.
    if (store.values.erase(std::string(key)) > 0) store.unsaved.values[std::string(key)].reset();
}

void DeleteAll() {
    Store& store = PerRun<Store>();
    store.values.clear();
    // Earlier unsaved writes would not outlive the wipe, so they are dropped; later ones are
    // applied after it.
    store.unsaved = {.wipeFirst = true};
}

}  // namespace Settings

namespace settings_store {

void Open(const std::filesystem::path& folder) {
    Store& store = PerRun<Store>();
    store.values = store.file.emplace(folder / FileName).Load();
}

void SaveFrame() {
    const auto retryAt = PerRun<Store>().retryAt;
    if (!retryAt || Time::Reached(*retryAt, Time::Base::Real)) SaveNow();
}

void SaveNow() {
    Store& store = PerRun<Store>();
    // A wipe counts as a change even when no value was written after it.
    if (!store.unsaved.wipeFirst && store.unsaved.values.empty()) return;
    try {
        store.file->Save(store.unsaved);
        store.unsaved = {};
        store.retryAt.reset();
    } catch (const std::runtime_error& failure) {
        // Warns once for a row of failures, since `retryAt` stays set until a save succeeds.
        if (!store.retryAt) Log::Warning("progress cannot be saved for now: {}", failure.what());
        store.retryAt = Time::RealNow() + RetrySeconds;
    }
}

}  // namespace settings_store
