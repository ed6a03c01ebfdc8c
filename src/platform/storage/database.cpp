/*
 * Wraps one SQLite connection and turns its rows into setting values. The constructor opens the
 * file through a URI that carries the access mode. `Run` then prepares, binds, steps and collects,
 * and `Check` turns every bad result code into an exception.
 */
#include "platform/storage/database.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

namespace {

// Another copy of the game may be closing the file just as this one starts. Saving never waits: it tries
// again.
constexpr int ReadPatienceMs = 2000;

std::string Uri(const std::filesystem::path& path, Database::Access access) {
    std::string uri = "file://";
    for (unsigned char letter : std::filesystem::absolute(path).string()) {
        uri +=
            std::isalnum(letter) || letter == '/' ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    switch (access) {
        case Database::Access::Read: return uri + "?mode=ro";
        // SQLite then assumes that the file does not change, so nobody may write it while it is
        // open this way.
        case Database::Access::ReadFrozen: return uri + "?mode=ro&immutable=1";
        default: return uri;
    }
}

int Bind(sqlite3_stmt* statement, int index, const Settings::Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *whole);
    if (const float* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *real);
    const auto& text = std::get<std::string>(value);
    // `SQLITE_STATIC` means that SQLite does not copy the text. It has to stay in place while the
    // statement runs, which holds because `Run` keeps the caller's arguments by reference
    // throughout.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::optional<Settings::Value> Cell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 whole = sqlite3_column_int64(statement, column);
            // 3,000,000,000 does not fit an int, so the cell comes back empty rather than wrapped
            // to another number.
            if (!std::in_range<int>(whole)) return {};
            return static_cast<int>(whole);
        }
        case SQLITE_FLOAT: {
            // A float cannot hold every double, any more than an int every integer.
            const double real = sqlite3_column_double(statement, column);
            if (std::abs(real) > std::numeric_limits<float>::max()) return {};
            return static_cast<float>(real);
        }
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The length is given because text may contain zero bytes. It is asked for after the
            // text, as fetching the text can convert it and change its size.
            return std::string(text, sqlite3_column_bytes(statement, column));
        }
        default: return {};
    }
}

}  // namespace

Database::Database(const std::filesystem::path& path, Access access) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    // The flags ask for writing and creating, but `mode=ro` in the URI narrows them for both kinds
    // of reading.
    const int result = sqlite3_open_v2(Uri(path, access).c_str(), &opened,
                                       SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually gives a handle even when opening fails. It is owned before the check, so that
    // `Check` can read its message and it is closed when the exception leaves.
    connection.reset(opened);
    Check(result);
    // Without a time-out a locked file fails at once, so a writer gets an exception instead of a
    // wait.
    if (access != Access::Write) sqlite3_busy_timeout(opened, ReadPatienceMs);
}

std::vector<Database::Row> Database::Run(const char* statement,
                                         const std::vector<Settings::Value>& arguments) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), statement, -1, &prepared, nullptr));
    // Owned before anything is bound, so a throwing `Check` still finalizes it. `sqlite3_close`
    // refuses while a statement is left.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);
    // SQLite numbers its parameters from 1.
    for (int i = 0; i < std::ssize(arguments); ++i) Check(Bind(prepared, i + 1, arguments[i]));

    std::vector<Row> rows;
    int result = sqlite3_step(prepared);
    for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.push_back(Cell(prepared, column));
        }
    }
    // The loop also ends on an error, and then the rows read so far are discarded with the
    // exception.
    Check(result);
    return rows;
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(connection.get()));
}
