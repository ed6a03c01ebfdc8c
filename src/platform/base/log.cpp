/*
 * Counts, keeps and prints log lines through one journal, made on first use and guarded by one
 * lock. `Write` feeds the channel of its level; `Count` and `Take` read it back.
 */
#include "platform/base/log.h"

#include <array>
#include <mutex>
#include <utility>

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Log {
namespace {

constexpr size_t MostKeptLines = 100;

struct Channel {
    spdlog::level::level_enum level;
    int count = 0;
    std::vector<std::string> kept;
};

struct Journal {
    Journal() {
        spdlog::cfg::load_env_levels();
        output->set_pattern("%^%l%$: %v");
    }

    // The level's number is the index, so `channels` must stay in the order of `Level`.
    Channel& operator[](Level level) { return channels[static_cast<size_t>(level)]; }

    std::mutex mutex;
    std::shared_ptr<spdlog::logger> output = spdlog::stderr_color_mt("lirra");
    std::array<Channel, 3> channels{{{spdlog::level::debug}, {spdlog::level::warn}, {spdlog::level::err}}};
};

Journal& TheJournal() {
    static Journal journal;
    return journal;
}

}  // namespace

void Write(Level level, const std::string& line) {
    Journal& journal = TheJournal();
    std::scoped_lock lock(journal.mutex);
    Channel& channel = journal[level];
    ++channel.count;
    // The 101st line is still counted and printed, but not kept until `Take` has emptied the list.
    if (channel.kept.size() < MostKeptLines) channel.kept.push_back(line);
    // Passed as a plain string, so braces in it are not read as a format.
    journal.output->log(channel.level, spdlog::string_view_t(line));
}

int Count(Level level) {
    Journal& journal = TheJournal();
    std::scoped_lock lock(journal.mutex);
    return journal[level].count;
}

std::vector<std::string> Take(Level level) {
    Journal& journal = TheJournal();
    std::scoped_lock lock(journal.mutex);
    return std::exchange(journal[level].kept, {});
}

}  // namespace Log
