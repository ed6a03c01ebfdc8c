// Shows a sprite, tinted, over its widget's rectangle; without a sprite, a plain colour. Bars and dials are
// images that are partly filled.
#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

// Where an image fills from. The last two sweep round from the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}, Color tint = {}) : Graphic(tint), sprite(std::move(sprite)) {}
    explicit Image(Color color) : Graphic(color) {}

    FillFrom Fill = FillFrom::Left;
    // Fits the sprite inside the rectangle in place of stretching it. An icon always is.
    bool KeepsAspect = false;
    // How far the sprite sticks out on every side, to make room for a shadow or a glow that is painted in it.
    float Overhang = 0;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite newSprite) { sprite = std::move(newSprite); }

    // The share that shows, kept within 0..1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }

private:
    void Draw(OverlayWriter& writer, Vec2 size) const override;

    Sprite sprite;
    float fillAmount = 1;
};
