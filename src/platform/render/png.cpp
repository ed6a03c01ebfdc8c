/*
 * Packs the pixels into the premultiplied words that cairo expects and lets it write them as a
 * PNG.
 */
#include "platform/render/png.h"

#include <cairo.h>

#include "platform/base/log.h"

bool SavePng(const Bitmap& picture, const std::filesystem::path& file) {
    const IVec2 size = picture.Size();
    std::vector<uint32_t> words;
    words.reserve(picture.Pixels().size());
    for (Rgba8 pixel : picture.Pixels()) {
        const auto [red, green, blue, alpha] = Premultiplied(pixel);
        // Alpha is widened first, as 255 shifted by 24 would overflow an `int`. Opaque red becomes
        // 0xFFFF0000.
        words.push_back(uint32_t{alpha} << 24 | red << 16 | green << 8 | blue);
    }

    // The surface borrows `words`, which must outlive it.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);

    if (status == CAIRO_STATUS_SUCCESS) return true;
    Log::Warning("cannot write {}: {}", file.string(), cairo_status_to_string(status));
    return false;
}
