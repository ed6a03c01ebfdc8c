// Writes pictures to disk, for screenshots.
#pragma once

#include <filesystem>

#include "platform/render/bitmap.h"

// False, with a logged warning, when the file cannot be written.
bool SavePng(const Bitmap& picture, const std::filesystem::path& file);
