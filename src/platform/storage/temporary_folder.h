// A fresh folder that is removed again, with all that is in it. Tools and tests keep their data in one.
#pragma once

#include <filesystem>

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
