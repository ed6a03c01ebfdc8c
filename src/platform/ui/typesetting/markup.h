// Reads UTF-8 with the tags that `text.h` lists into letters that each know their looks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/color.h"

struct MarkedLetter {
    char32_t code = 0;  // for an icon, its glyph
    bool isIcon = false;
    bool bold = false;
    std::optional<Color> color;
    int link = -1;  // an index into the links
};

struct Markup {
    std::vector<MarkedLetter> letters;
    std::vector<std::string> links;
    // Without tags or icons.
    std::string plain;
};

Markup ParseMarkup(std::string_view text);
