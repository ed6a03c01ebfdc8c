#include "gameplay/sample/sample_crate.h"

#include "gameplay/sample/sample_names.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings.h"

namespace {
constexpr float KickAway = 3;
constexpr float KickUp = 3;
}  // namespace

void SampleCrate::OnCollisionEnter(const Collision& collision) {
    if (!collision.other.HasTag(tags::Player)) return;
    const Vec3 kick = Flat(collision.normal) * KickAway + axis::Up * KickUp;
    Get<Rigidbody>()->AddForceAtPosition(kick, collision.point, ForceMode::VelocityChange);
    OnBumped.Raise();

    if (std::exchange(paid, true)) return;
    Settings::SetInt(keys::SampleCoins, Settings::GetInt(keys::SampleCoins) + Reward);
    Analytics::Send("CrateBumped");
    OnPaid.Raise();
}
