/*
 * Keeps an icon on the mini map for a target in the world. `OffScreen_start` spawns the icon and
 * must run first, as `OnUpdate` does nothing without it. Each frame the target is projected into
 * the panel, held inside the border if asked, and styled by either `OnCompass` or `OnBorder`,
 * which also choose the size that the icon eases towards.
 */
#include "gameplay/navigation/offscreen_map_icon.h"

#include "gameplay/hud/game_ui.h"
#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "platform/scene/spawn.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"

Vec3 OffScreenMapIconDrawer::TargetPosition() const {
    if (!Target) return {};
    const Vec3 at = Target->Position();
    // Height is dropped, so a target on a roof and one in the street below share a spot.
    return {at.x, 0, at.z};
}

void OffScreenMapIconDrawer::OffScreen_start() {
    if (GameUI::Instance) {
        if (GameUI::Instance->panels.miniMap) RectRoot = Widget::Of(*GameUI::Instance->panels.miniMap);
        MiniMapCamera = GameUI::Instance->mapUI.miniMapView;
    }
    // Without a target set, the icon marks the object that this component sits on.
    if (!Target) Target = Self();
    if (!RectRoot || !iconInfo || !iconInfo->GraphicPrefab) return;
    Object& icon = Spawn(iconInfo->GraphicPrefab, RectRoot->Self());
    cacheItem = icon;
    rt = Widget::Of(icon);
    Graphic = icon.Get<Image>();
    if (Graphic && iconInfo->offScreenSprite) Graphic->SetSprite(iconInfo->offScreenSprite);
    rt->SetOffset({0, 0});
    // The drawer may already be switched off when the icon is made, and the icon has to match it.
    icon.SetActive(IsRunning());
}

void OffScreenMapIconDrawer::OnEnable() {
    // There is no icon yet if this comes before `OffScreen_start`.
    if (cacheItem) cacheItem->Show();
}

void OffScreenMapIconDrawer::OnDisable() {
    if (cacheItem) cacheItem->Hide();
}

float OffScreenMapIconDrawer::ClampBorders(float value, float min, float max, bool& isClamped) {
    // A value exactly on a border does not count as clamped.
    isClamped = value < min || value > max;
    return std::clamp(value, min, max);
}

void OffScreenMapIconDrawer::OnUpdate() {
    if (!Target || !Graphic || !rt || !MiniMapCamera || !RectRoot || !iconInfo) return;
    const OffscreenDrawerIconInfo& info = *iconInfo;
    const Vec3 seen = MiniMapCamera->WorldToViewport(TargetPosition() + info.OffSet);
    const Vec2 panel = RectRoot->Size();
    const Vec2 half = panel / 2.f;
    // Viewport 0..1 becomes an offset from the panel's middle: on a panel 200 wide, 0.75 gives 150
    // - 100 = 50.
    Vec2 at{panel.x * seen.x - half.x, panel.y * seen.y - half.y};
    if (info.OffScreen) {
        // With that panel and a border of 10 the limit is 90, so a target at viewport 1.2, offset
        // 140, is held at 90.
        const Vec2 limit = half - Vec2(info.BorderOffScreen);
        at.x = ClampBorders(at.x, -limit.x, limit.x, clampedX);
        at.y = ClampBorders(at.y, -limit.y, limit.y, clampedY);
    }
    float size = info.Size;
    if (info.useCompassRotation) {
        // False means the icon was just hidden, so its place and size are left alone.
        if (!OnCompass(at, size)) return;
    } else {
        OnBorder(at, half, size);
    }
    position = {at.x, at.y, 0};
    rt->SetOffset(at);
    // A share of the remaining difference: 0.02 s at an easing of 10 closes a fifth of it. The
    // clamp keeps a long frame from overshooting.
    const float ease = std::clamp(Time::Delta() * SizeEasing, 0.f, 1.f);
    rt->SetSize(Lerp(rt->Size(), Vec2(size), ease));
}

bool OffScreenMapIconDrawer::OnCompass(Vec2& at, float& size) {
    const OffscreenDrawerIconInfo& info = *iconInfo;
    // From the hero, as the mini map follows them; the camera's picture is turned about, hence the signs.
    const Ref<Object> hero = GameUI::Instance ? GameUI::Instance->player : Ref<Object>{};
    const Vec3 from = hero ? hero->Position() : MiniMapCamera->Self().Position();
    const Vec3 d = MiniMapCamera->Self().DirectionToLocal(Target->Position() - from);
    const Vec3 n = Normalized(Vec3(-d.x, -d.y, 0));
    const Vec2 ring{0.5f * n.x * info.CompassSize + 0.5f, 0.5f * n.y * info.CompassSize + 0.5f};
    if (std::abs(at.x) >= std::abs(ring.x)) {
        // Undoes the hiding below, once the target is back out at the ring.
        if (!info.drawOnScreenSprite && !cacheItem->IsActive()) cacheItem->Show();
        screenPos = {ring.x, ring.y, 0};
        at = ring;
        size = info.OffScreenSize;
        if (useSeperateOffScreenSprite) Graphic->SetColor(colors::White);
        // The ring's sprite is drawn pointing the other way; an icon that keeps its own look is not turned
        // upside down.
        if (info.offScreenSprite) {
            Use(useSeperateOffScreenSprite ? offScreenSprite : info.offScreenSprite);
            cacheItem->SetLocalScale({1, -1, 1});
        }
        return true;
    }
    if (!info.drawOnScreenSprite) {
        cacheItem->Hide();
        return false;
    }
    size = info.Size;
    if (info.offScreenSprite) Use(onScreenSprite);
    if (!useSeperateOffScreenSprite) Graphic->SetColor(colors::White);
    // Undoes the flip made at the ring.
    cacheItem->SetLocalScale({1, 1, 1});
    return true;
}

void OffScreenMapIconDrawer::OnBorder(Vec2 at, Vec2 half, float& size) {
    const OffscreenDrawerIconInfo& info = *iconInfo;
    const Vec2 limit = half - Vec2(info.BorderOffScreen);
    // Exact comparison works because clamping returns the limit itself, and this limit is computed
    // the same way as in `OnUpdate`.
    const bool atBorder = at.x == limit.x || at.y == limit.y || at.x == -limit.x || at.y == -limit.y;
    if (atBorder) {
        size = info.OffScreenSize;
        if (info.offScreenSprite) {
            Use(useSeperateOffScreenSprite ? offScreenSprite : info.offScreenSprite);
            if (!useSeperateOffScreenSprite) Graphic->SetColor(info.BorderTint);
        }
        return;
    }
    size = info.Size;
    if (info.drawOnScreenSprite) {
        Use(onScreenSprite);
        if (!useSeperateOffScreenSprite) Graphic->SetColor(colors::White);
    }
}

void OffScreenMapIconDrawer::Use(const Sprite& sprite) const {
    // An empty sprite leaves the current picture in place.
    if (sprite) Graphic->SetSprite(sprite);
}
