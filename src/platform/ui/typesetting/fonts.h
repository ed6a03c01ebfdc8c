// The game's three typefaces, read through FreeType: Play regular and bold, and the Material icons. They come
// from the system's font folders, or all from the folder that LIRRA_FONT_DIR names.
#pragma once

#include <compare>
#include <memory>
#include <string_view>

#include "platform/render/bitmap.h"

enum class Typeface : uint8_t { Regular, Bold, Icons };

struct GlyphRequest {
    static constexpr int ShiftsPerPixel = 3;
    static int Quarters(float pixels) { return static_cast<int>(std::lround(pixels * 4)); }

    Typeface face = Typeface::Regular;
    uint32_t glyph = 0;
    int em = 0;       // in quarters of a pixel
    int outline = 0;  // the same
    int shift = 0;    // to the right, in parts of a pixel

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphPicture {
    Bitmap picture;  // white, with a transparent rim
    IVec2 corner;    // the bottom left one, in pixels from the pen
};

class Fonts {
public:
    // Throws a `StartupError` when one cannot be read.
    static Fonts& Get();
    Fonts();
    ~Fonts();

    uint32_t GlyphOf(Typeface face, char32_t letter) const;
    // An unknown name is a logged error, and gives the glyph for what is missing.
    uint32_t IconGlyph(std::string_view name) const;

    // Both in ems.
    float Advance(Typeface face, uint32_t glyph) const;
    float Kerning(Typeface face, uint32_t left, uint32_t right) const;

    GlyphPicture Render(const GlyphRequest& request) const;

private:
    struct Library;
    std::unique_ptr<Library> library;
};
