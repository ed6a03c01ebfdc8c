// The SQLite file behind `Settings`.
#pragma once

#include <map>

#include "platform/storage/database.h"
#include "platform/storage/settings.h"

class SettingsFile {
public:
    using Contents = std::map<std::string, Settings::Value, std::less<>>;

    struct Changes {
        bool wipeFirst = false;
        std::map<std::string, std::optional<Settings::Value>> values;  // an empty one deletes its key
    };

    explicit SettingsFile(std::filesystem::path path) : path(std::move(path)) {}

    // A file that cannot be read counts as empty, and is renamed aside. Nothing is saved until it has been.
    Contents Load();
    // All or nothing. Throws `std::runtime_error`.
    void Save(const Changes& changes);

private:
    void SetAside();
    void Connect();
    void Commit(const Changes& changes);

    std::filesystem::path path;
    std::optional<Database> database;
    bool unreadable = false;
};
