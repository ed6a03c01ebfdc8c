/*
 * Reacts only to the player. Each bump kicks the crate and raises `OnBumped`; the first one also
 * adds the coins, shows a pooled coin shower, logs an event and raises `OnPaid`.
 */
#include "gameplay/sample/sample_crate.h"

#include "core/analytics/fb_analytics.h"
#include "core/pools/object_pooler.h"
#include "core/pools/pool_ids.h"
#include "gameplay/sample/sample_names.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/settings.h"

namespace {
constexpr float KickAway = 3;
constexpr float KickUp = 3;
constexpr Vec3 ToFoot{0, -0.5f, 0};
}  // namespace

void SampleCrate::OnCollisionEnter(const Collision& collision) {
    if (!collision.other.HasTag(tags::Player)) return;
    const Vec3 kick = Flat(collision.normal) * KickAway + axis::Up * KickUp;
    Get<Rigidbody>()->AddForceAtPosition(kick, collision.point, ForceMode::VelocityChange);
    OnBumped.Raise();

    // Marks the crate as paid before the payment runs, so a second bump finds it set and stops
    // here.
    if (std::exchange(paid, true)) return;
    Settings::AddInt(keys::SampleCoins, Reward);
    Zorvik::ObjectPoolerHandler::objectPooler()
        ->GetObject(pool_ids::CoinShower)
        ->SetPosition(Position() + ToFoot)
        .Show();
    FbAnalytics::Instance().LogEvent("CrateBumped");
    OnPaid.Raise();
}
