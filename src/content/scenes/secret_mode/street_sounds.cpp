/*
 * Turns one table of names, clips and mix settings into the list that an `AudioPlayer` plays from.
 * The names are the shared constants that the move tables and fighters use, so a new constant
 * needs a row here before it can sound. `BuildStreetAudioPlayer` copies the rows into the player
 * in order, then gives it a source for music.
 */
#include "content/scenes/secret_mode/street_sounds.h"

#include "gameplay/secret_mode/audio/audio_player.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

namespace {

using namespace street_sounds;
using secret_mode::AudioItem;

// Blows come thick in a combo, and footsteps on every stride: these keep a crowd of them from piling up.
constexpr float BlowGap = .05f, StepGap = .12f, VoiceGap = .4f;

// The rows fill these fields by position, so their order matters. Fields left off keep their
// defaults: a row with just a name and clips plays at full volume, with no gap and no loop. To set
// `loop`, a row must also spell out `volume` and `gap`.
struct Listed {
    const char* name;
    std::vector<const char*> clips;
    float volume = 1;
    float gap = 0;
    bool loop = false;
};

// Built on the first call and kept. Two clips in a row are variants of one sound under a single
// name.
const std::vector<Listed>& Listing() {
    static const std::vector<Listed> listing = {
        {Music, {"street_night"}, 1, 0, true},
        {BossMusic, {"street_boss"}, 1, 0, true},
        {FootStep, {"street_step", "street_step_b"}, .6f, StepGap},
        {DefendHit, {"street_block"}, .9f, BlowGap},
        {Drop, {"street_drop"}, 1, BlowGap},
        {EnemyDeath, {"street_enemy_down"}, 1, BlowGap},
        {ButtonStart, {"street_start"}},
        {PunchHit, {"street_punch", "street_punch_b"}, 1, BlowGap},
        {KickHit, {"street_kick"}, 1, BlowGap},
        {HeavyHit, {"street_heavy"}, 1, BlowGap},
        {Whoosh, {"street_swish"}, .7f, BlowGap},
        {CrateBreak, {"street_crate_break"}},
        {BarrelBreak, {"street_barrel_break"}},
        {HealthPickup, {"street_health"}},
        {WeaponPickup, {"street_grab"}},
        {BatSwing, {"street_bat_swing"}, .8f, BlowGap},
        {BatHit, {"street_bat_hit"}, 1, BlowGap},
        {BatBreak, {"street_bat_break"}},
        {SpecialThrow, {"street_throw"}},
        {SpecialSpin, {"street_spin"}, .7f},
        {SpecialHit, {"street_special_hit"}, 1, BlowGap},
        {HandPointer, {"street_blip"}, .7f},
        {HeroJump, {"hero_grunt_jump"}, .8f, VoiceGap},
        {HeroLand, {"hero_grunt_land"}, .7f, VoiceGap},
        {HeroHit, {"hero_grunt_hit", "hero_grunt_hit_b"}, .9f, VoiceGap},
        {HeroKnockdown, {"hero_grunt_fall"}, 1, VoiceGap},
        {HeroDeath, {"hero_power_down"}},
        {EnemyHit, {"gang_grunt", "gang_grunt_b"}, .8f, VoiceGap},
        {BossHit, {"boss_grunt"}, 1, VoiceGap},
        {BossTaunt, {"street_boss_laugh", "street_boss_scrap"}, 1, 3},
        {GangShout, {"street_thug_get", "street_thug_there"}, .9f, 3},
    };
    return listing;
}

}  // namespace

void BuildStreetAudioPlayer(Object& player) {
    auto& sounds = player.Add<secret_mode::AudioPlayer>();
    for (const Listed& listed : Listing()) {
        AudioItem item{.name = listed.name,
                       .volume = listed.volume,
                       .MinTimeBetweenCall = listed.gap,
                       .loop = listed.loop};
        for (const char* clip : listed.clips) item.clip.emplace_back(clip);
        // The item is moved, clips and all, and is not used again.
        sounds.AudioList.push_back(std::move(item));
    }
    // The music's source sits on a child object of its own.
    sounds.source = player.AddChild("Music").Add<AudioSource>();
}
