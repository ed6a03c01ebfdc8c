// A picture to draw with. It needs no GL to exist: the renderer uploads it when it is first drawn, and again
// after an edit. Texture coordinates run from (0, 0) at the bottom left of the picture to (1, 1) at the top
// right.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "platform/render/bitmap.h"

struct Sampling {
    bool repeat = false;
    bool smooth = true;
    bool mipmaps = false;
};

class Texture {
public:
    explicit Texture(Bitmap picture, Sampling sampling = {})
        : picture(std::move(picture)), sampling(sampling) {}
    // Of that size, with no pixels here: only GL draws into it, as into a camera's picture.
    explicit Texture(IVec2 size, Sampling sampling = {}) : sizeInGL(size), sampling(sampling) {}
    // Painted when its pixels are first wanted, which for most is when it is first drawn: a big picture that
    // a player may never see costs no memory till then. `paint` gives a picture of `size`.
    Texture(IVec2 size, std::function<Bitmap()> paint, Sampling sampling = {})
        : sizeInGL(size), sampling(sampling), paint(std::move(paint)) {}

    IVec2 Size() const { return picture.Pixels().empty() ? sizeInGL : picture.Size(); }
    const Bitmap& Picture() const {
        if (paint) picture = std::exchange(paint, {})();
        return picture;
    }
    const Sampling& GetSampling() const { return sampling; }

    Bitmap& Edit() { return EditRows(0, Size().y); }
    // Only rows `first` to `end` (not included), counted from the top, are to change: a renderer that holds
    // the picture as it was when last sent is sent only those.
    Bitmap& EditRows(int first, int end) {
        Picture();
        unsentRows = unsentRows.first == unsentRows.second
                         ? std::pair(first, end)
                         : std::pair(std::min(first, unsentRows.first), std::max(end, unsentRows.second));
        ++revision;
        return picture;
    }
    uint32_t Revision() const { return revision; }

    // For the renderer. The rows edited since the revision that was last sent, which was `SentRevision`.
    std::pair<int, int> UnsentRows() const { return unsentRows; }
    uint32_t SentRevision() const { return sentRevision; }
    void Sent() const {
        sentRevision = revision;
        unsentRows = {};
    }

private:
    mutable Bitmap picture;
    IVec2 sizeInGL{0};
    Sampling sampling;
    uint32_t revision = 0;
    mutable uint32_t sentRevision = 0;
    mutable std::pair<int, int> unsentRows;
    mutable std::function<Bitmap()> paint;
};

using TexturePtr = std::shared_ptr<Texture>;
