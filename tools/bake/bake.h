// Turns the text files of `assets/` into clips. `assets/README.md` describes the three formats.
#pragma once

#include <filesystem>
#include <istream>

#include "bake/clip.h"

namespace bake {

// The extension of `file` chooses the format. A bad line throws, with "file:line: " before the reason.
std::vector<Clip> Render(const std::filesystem::path& file, std::istream& text);

void Save(const Clip& clip, const std::filesystem::path& folder);

}  // namespace bake
