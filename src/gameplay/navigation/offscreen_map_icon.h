// Icons on the mini map for what the player looks for: quest givers, the quest's place, the item. Each
// thing's drawer makes one icon on the mini map's panel and keeps it where the mini map's camera sees the
// thing. Off the map the icon waits at the panel's border or, in compass mode, on a ring around the
// middle, pointing from the hero to the thing. Sizes, border and sprites come from one shared settings
// record; the size eases, so an icon swells as it reaches the ring.
//
//     thing.Add<OffScreenMapIconDrawer>().iconInfo = QuestIconInfo();
#pragma once

#include <memory>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/ui/sprite.h"

class Camera;
class Image;
class Widget;

struct OffscreenDrawerIconInfo {
    // An object with an `Image`: the icon.
    Template GraphicPrefab;
    // The ring's diameter, in panel units.
    float CompassSize = 195;
    // Keep the icon inside the panel.
    bool OffScreen = true;
    // Keep drawing the icon while the thing is inside the ring or the panel.
    bool drawOnScreenSprite = false;
    bool useCompassRotation = true;
    float BorderOffScreen = 0.01f;
    // At the border or on the ring, and otherwise.
    float OffScreenSize = 35;
    float Size = 20;
    Sprite offScreenSprite;
    Vec3 OffSet;
    // The border icon's tint when it has no sprite of its own.
    Color BorderTint{1, 0.92f, 0.016f};
};

class OffScreenMapIconDrawer : public Component {
public:
    // The share of the gap to its target size that the icon closes in a second.
    static constexpr float SizeEasing = 8;

    Ref<Widget> RectRoot;
    Ref<Camera> MiniMapCamera;
    std::shared_ptr<const OffscreenDrawerIconInfo> iconInfo;
    // Its own object when not set.
    Ref<Object> Target;
    bool useSeperateOffScreenSprite = false;
    Sprite offScreenSprite, onScreenSprite;
    Ref<Object> cacheItem;
    Ref<Widget> rt;
    Ref<Image> Graphic;
    bool clampedX = false, clampedY = false;
    Vec3 screenPos, position;

    // On the ground plane: the target's height does not matter on a map.
    Vec3 TargetPosition() const;
    void OffScreen_start();
    static float ClampBorders(float value, float min, float max, bool& isClamped);

private:
    void OnStart() override { OffScreen_start(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // Returns false when the icon is hidden for this frame.
    bool OnCompass(Vec2& at, float& size);
    void OnBorder(Vec2 at, Vec2 half, float& size);
    void Use(const Sprite& sprite) const;
};
