// The stored settings: the game's only saved state. A write shows in every later read at once. All of a
// frame's writes reach the disk together at its end or not at all, so a price and its item are never split,
// and there is nothing to flush.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Settings {

using Value = std::variant<int, float, std::string>;

// A key that is absent, or holds another type, gives `fallback`.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});
std::optional<Value> Get(std::string_view key);
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
// Stops at the largest or the smallest integer, rather than wrap round.
void AddInt(std::string_view key, int amount);

void Delete(std::string_view key);
void DeleteAll();

}  // namespace Settings

// The runtime's side.
namespace settings_store {

inline constexpr const char* FileName = "settings.db";

// Never fails: at worst the game starts afresh, or plays on without saving.
void Open(const std::filesystem::path& folder);
// After a failure, the writes are kept and tried again about once a second.
void SaveFrame();
// Tries at once, also after a failure: the game is about to be paused or to end.
void SaveNow();

}  // namespace settings_store
