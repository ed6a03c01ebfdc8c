// As much of SQLite as the settings file needs. Every failure throws `std::runtime_error`.
#pragma once

#include <memory>
#include <vector>

#include "platform/storage/settings.h"

struct sqlite3;

class Database {
public:
    enum class Access {
        Read,
        ReadFrozen,  // takes no lock and makes no side file
        Write,       // creates the file if need be
    };
    // A cell is empty when it holds something that is not a setting's value.
    using Row = std::vector<std::optional<Settings::Value>>;

    Database(const std::filesystem::path& path, Access access);

    // `arguments` fill the question marks of `statement`.
    std::vector<Row> Run(const char* statement, const std::vector<Settings::Value>& arguments = {});

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
