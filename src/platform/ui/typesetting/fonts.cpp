/*
 * Opens the font faces with FreeType, looks up glyphs and their measures, and renders single
 * glyphs as white pictures. The constructor opens the faces first and then copies out the kerning
 * and ligature tables, which `FindKerning` and `FindLigature` search later. Measures are divided
 * by the units per em, so that they hold at any text size. `Render` instead sets a pixel size on
 * the shared face, loads the glyph, thickens it if asked and copies its coverage into a bitmap.
 */
#include "platform/ui/typesetting/fonts.h"

#include <cstdlib>
#include <filesystem>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/base/startup_error.h"
#include "platform/ui/typesetting/font_tables.h"

namespace {

struct FontFile {
    const char* folder;
    const char* name;
    const char* package;
};

constexpr const char* SystemFolder = "/usr/share/fonts/truetype";
// In the order of `Typeface`, whose values index the faces and their kerning tables.
constexpr std::array<FontFile, 3> Files{{
    {"play", "Play-Regular.ttf", "fonts-play"},
    {"play", "Play-Bold.ttf", "fonts-play"},
    {"material-design-icons-iconfont", "MaterialIcons-Regular.ttf", "fonts-material-design-icons-iconfont"},
}};

// FreeType counts in 64ths of a pixel.
constexpr int WholePixel = 64;
// Turns a request's quarters into FreeType's units: an em of 97, or 24.25 pixels, becomes 97 * 16
// = 1552.
constexpr int QuarterPixel = WholePixel / 4;

FT_Face Open(FT_Library freeType, const FontFile& file) {
    const char* chosen = std::getenv("LIRRA_FONT_DIR");
    // An empty variable counts as unset. A set one names the folder that holds the files directly,
    // without the subfolders.
    const auto folder = chosen && *chosen ? chosen : std::filesystem::path(SystemFolder) / file.folder;
    const auto path = folder / file.name;
    FT_Face face = nullptr;
    if (FT_New_Face(freeType, path.c_str(), 0, &face) != 0) {
        throw StartupError(fmt::format("cannot read the font {}: install {} or set LIRRA_FONT_DIR",
                                       path.string(), file.package));
    }
    return face;
}

std::vector<uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    // Without a buffer this call only tells the length. For a missing table it stays 0, and
    // searches of the empty result find nothing.
    FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length);
    std::vector<uint8_t> table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

void Thicken(FT_Library freeType, FT_Glyph& glyph, FT_Fixed distance) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(freeType, &stroker);
    FT_Stroker_Set(stroker, distance, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border only, which gives the letter grown by `distance`. The last argument
    // frees the plain glyph and puts the new one in its place.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphPicture PictureOf(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& coverage = rendered.bitmap;
    const IVec2 size(coverage.width, coverage.rows);
    if (size.x == 0 || size.y == 0) return {};
    // One clear pixel on each side: a glyph of 10 by 12 gets a picture of 12 by 14.
    Bitmap picture(size + 2, colors::White.WithAlpha(0));
    for (int y = 0; y < size.y; ++y) {
        // Coverage becomes alpha. Rows are `pitch` bytes apart, which may be more than the width.
        for (int x = 0; x < size.x; ++x)
            picture.At(x + 1, y + 1)[3] = coverage.buffer[y * coverage.pitch + x];
    }
    // `top` is the height of the top row above the baseline. With 9 and 12 rows the bottom is at
    // -3, and at -4 with the rim.
    return {std::move(picture), IVec2(rendered.left, rendered.top - size.y) - 1};
}

}  // namespace

struct Fonts::Library {
    Library() { FT_Init_FreeType(&freeType); }
    // A copy would close the same FreeType library twice.
    Library(const Library&) = delete;
    // Closes the faces too.
    ~Library() { FT_Done_FreeType(freeType); }

    FT_Face operator[](Typeface face) const { return faces[static_cast<size_t>(face)]; }

    FT_Library freeType = nullptr;
    std::vector<FT_Face> faces;
    std::vector<std::vector<uint8_t>> kerning;  // of each face
    std::vector<uint8_t> iconLigatures;
};

Fonts& Fonts::Get() { return PerRun<Fonts>(); }

Fonts::Fonts() : library(std::make_unique<Library>()) {
    for (const FontFile& file : Files) library->faces.push_back(Open(library->freeType, file));
    for (FT_Face face : library->faces) library->kerning.push_back(ReadTable(face, TTAG_kern));
    library->iconLigatures = ReadTable((*library)[Typeface::Icons], TTAG_GSUB);
}

// Defined here because `unique_ptr` needs the whole of `Library` to delete it.
Fonts::~Fonts() = default;

uint32_t Fonts::GlyphOf(Typeface face, char32_t letter) const {
    // Gives 0 when the face lacks the letter.
    return FT_Get_Char_Index((*library)[face], letter);
}

// The icon font has no glyph names. Each icon is the ligature of its name's letters.
uint32_t Fonts::IconGlyph(std::string_view name) const {
    std::vector<uint32_t> letters;
    // The ligature table knows glyphs, not letters, so "play_arrow" is looked up as ten glyph
    // numbers.
    for (char letter : name) letters.push_back(GlyphOf(Typeface::Icons, letter));
    const uint32_t glyph = FindLigature(library->iconLigatures, letters);
    if (glyph == 0) Log::Error("there is no icon named '{}'", name);
    return glyph;
}

float Fonts::Advance(Typeface face, uint32_t glyph) const {
    FT_Fixed advance = 0;
    // Unscaled, so in font units: 1024 of 2048 to the em gives 0.5. A failure leaves 0.
    FT_Get_Advance((*library)[face], glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / (*library)[face]->units_per_EM;
}

float Fonts::Kerning(Typeface face, uint32_t left, uint32_t right) const {
    const int kerning = FindKerning(library->kerning[static_cast<size_t>(face)], left, right);
    return static_cast<float>(kerning) / (*library)[face]->units_per_EM;
}

GlyphPicture Fonts::Render(const GlyphRequest& request) const {
    const FT_Face face = (*library)[request.face];
    // Light hinting sharpens the horizontal strokes of letters and leaves their widths alone.
    const FT_Int32 hinting = request.face == Typeface::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    FT_Glyph glyph = nullptr;
    // The size belongs to the shared face, so each request sets its own. A width of 0 follows the
    // height, and a resolution of 0 means 72 dpi, where a point is a pixel. `FT_Get_Glyph` copies
    // the glyph out of the face, so that it can be changed and must be freed here.
    if (FT_Set_Char_Size(face, 0, request.em * QuarterPixel, 0, 0) != 0 ||
        FT_Load_Glyph(face, request.glyph, hinting) != 0 || FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (request.outline > 0) Thicken(library->freeType, glyph, request.outline * QuarterPixel);
    // In 64ths of a pixel: a shift of 1 is 64 / 3, cut to 21.
    FT_Vector shift{request.shift * WholePixel / GlyphRequest::ShiftsPerPixel, 0};
    // Success replaces the outline with a bitmap glyph, and only then does the cast below hold.
    // After a failure `glyph` is still the outline; either is freed at the end.
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true) == 0;
    GlyphPicture picture = rendered ? PictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture();
    FT_Done_Glyph(glyph);
    return picture;
}
