#include "platform/storage/settings_file.h"

#include "platform/base/log.h"

namespace fs = std::filesystem;

namespace {

// The write-ahead log holds the newest saves, so it goes wherever the file goes.
constexpr const char* FileSuffixes[] = {"-wal", "-shm", ""};

fs::path WithSuffix(fs::path path, const std::string& suffix) { return path += suffix; }

SettingsFile::Contents ReadAll(Database database) {
    SettingsFile::Contents contents;
    // No table yet, when the game was stopped during its very first save.
    if (database.Run("SELECT name FROM sqlite_schema").empty()) return contents;
    for (const Database::Row& row : database.Run("SELECT key, value FROM settings")) {
        const auto* key = row[0] ? std::get_if<std::string>(&*row[0]) : nullptr;
        if (key && row[1]) contents[*key] = *row[1];
    }
    return contents;
}

SettingsFile::Contents Read(const fs::path& path) {
    try {
        return ReadAll(Database(path, Database::Access::Read));
    } catch (const std::runtime_error&) {
        // Reading makes side files, which a read-only folder or a full disk refuses. With no log to replay,
        // it can do without them.
        std::error_code absent;
        const auto logSize = fs::file_size(WithSuffix(path, "-wal"), absent);
        if (!absent && logSize > 0) throw;
        return ReadAll(Database(path, Database::Access::ReadFrozen));
    }
}

}  // namespace

SettingsFile::Contents SettingsFile::Load() {
    std::error_code ignored;
    if (fs::status(path, ignored).type() == fs::file_type::not_found) return {};
    try {
        return Read(path);
    } catch (const std::runtime_error& failure) {
        Log::Warning("{} cannot be read, so it is set aside: {}", path.string(), failure.what());
    }
    unreadable = true;
    SetAside();
    return {};
}

void SettingsFile::Save(const Changes& changes) {
    try {
        if (unreadable) SetAside();
        if (unreadable) throw std::runtime_error("the unreadable file cannot be renamed");
        if (!database) Connect();
        Commit(changes);
    } catch (const std::runtime_error&) {
        // Closing rolls back, and the next try sees the disk afresh.
        database.reset();
        throw;
    }
}

void SettingsFile::SetAside() {
    std::error_code failure;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, failure); ++number) {
        aside = WithSuffix(path, ".unreadable-" + std::to_string(number));
    }
    for (const char* suffix : FileSuffixes) {
        fs::rename(WithSuffix(path, suffix), WithSuffix(aside, suffix), failure);
        if (failure && failure != std::errc::no_such_file_or_directory) return;
    }
    unreadable = false;
}

void SettingsFile::Connect() {
    fs::create_directories(path.parent_path());
    database.emplace(path, Database::Access::Write);
    database->Run("PRAGMA journal_mode = WAL");
    // A commit then survives the game being killed without making the frame wait for the disk.
    database->Run("PRAGMA synchronous = NORMAL");
    database->Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void SettingsFile::Commit(const Changes& changes) {
    database->Run("BEGIN IMMEDIATE");
    if (changes.wipeFirst) database->Run("DELETE FROM settings");
    for (const auto& [key, value] : changes.values) {
        if (value) {
            database->Run("REPLACE INTO settings VALUES (?, ?)", {key, *value});
        } else {
            database->Run("DELETE FROM settings WHERE key = ?", {key});
        }
    }
    database->Run("COMMIT");
}
