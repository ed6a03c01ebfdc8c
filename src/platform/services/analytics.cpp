/*
 * Writes each event as a JSON line to a file and tells listeners its name. `Send` builds the line
 * and `Append` stores it, swapping files when the current one is full. The switch, the listeners
 * and the warning flag are kept per run.
 */
#include "platform/services/analytics.h"

#include <ctime>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/device/device.h"

namespace Analytics {
namespace {

namespace fs = std::filesystem;

struct Feed {
    Event<const std::string&> sent;
    bool collecting = false;
    bool warned = false;
};

std::string LineOf(const std::string& name, const std::map<std::string, int>& parameters) {
    nlohmann::json line{{"event", name}, {"time", std::time(nullptr)}};
    if (!parameters.empty()) line["parameters"] = parameters;
    // Invalid UTF-8 in a name is replaced; the default handler would throw instead.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

bool Append(const std::string& line) {
    const fs::path file = Device::DataFolder() / FileName;
    std::error_code failure;
    const uintmax_t size = fs::file_size(file, failure);
    // A missing file sets `failure`, and its size is then meaningless. With 262,100 bytes held, a
    // line of 44 still fits the 262,144 allowed, while one of 45 moves the file aside first.
    if (!failure && size + line.size() > MostBytes) {
        fs::rename(file, Device::DataFolder() / OlderFileName, failure);
        if (failure) return false;
    }
    // Flushed before the stream is tested, so that a failed write shows in the result.
    return static_cast<bool>(std::ofstream(file, std::ios::app) << line << std::flush);
}

}  // namespace

Status CheckAndRepair() {
    std::error_code failure;
    fs::create_directories(Device::DataFolder(), failure);
    return failure ? Status::Unavailable : Status::Available;
}

void SetCollecting(bool on) { PerRun<Feed>().collecting = on; }

void ResetData() {
    std::error_code ignored;
    for (const char* name : {FileName, OlderFileName}) fs::remove(Device::DataFolder() / name, ignored);
}

void Send(const std::string& name, const std::map<std::string, int>& parameters) {
    Feed& feed = PerRun<Feed>();
    const bool lost = feed.collecting && !Append(LineOf(name, parameters));
    // The flag stays set, so a run warns once however many lines are lost.
    if (lost && !std::exchange(feed.warned, true)) Log::Warning("{} cannot be written", FileName);
    // Raised even when nothing is collected or the write failed.
    feed.sent.Raise(name);
}

Event<const std::string&>& OnSent() { return PerRun<Feed>().sent; }

}  // namespace Analytics
