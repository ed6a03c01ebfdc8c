/*
 * Creates a uniquely named folder on construction and deletes it on destruction.
 */
#include "platform/storage/temporary_folder.h"

#include <cstdlib>

#include "platform/base/startup_error.h"

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lirra-XXXXXX";
    // `mkdtemp` writes the chosen name over the X's, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw StartupError("cannot make a temporary folder like " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
