// Where analytics events go: a file of JSON lines in the data folder. None leaves the machine.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/base/event.h"

namespace Analytics {

// When the file is full it takes the place of the older one, and a new one is begun.
inline constexpr const char* FileName = "analytics.jsonl";
inline constexpr const char* OlderFileName = "analytics.old.jsonl";
inline constexpr uintmax_t MostBytes = 256 * 1024;

enum class Status { Unavailable, Available };

// Makes sure that there is a folder to write in.
Status CheckAndRepair();
// Nothing is written until this is switched on.
void SetCollecting(bool on);
// Deletes all that was written.
void ResetData();

void Send(const std::string& name, const std::map<std::string, int>& parameters = {});
// For whatever checks them.
Event<const std::string&>& OnSent();

}  // namespace Analytics
