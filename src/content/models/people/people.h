// The people of the city, all on the humanoid skeleton so that they share its clips: passers-by, the service
// robots among them, gangsters, soldiers, policemen, and the two robot bosses. Guns are models of their own,
// for a child on the right hand's grip that the rules show and hide.
//
//     const models::Look look = models::CrowdLook(seed);
//     walker.Add<Model>(models::Person(look.figure)).SetMaterial(look.colours.MakeMaterial());
#pragma once

#include <cstdint>

#include "content/models/kit/paint.h"
#include "platform/render/model_data.h"

namespace models {

enum class Outfit : uint8_t { Office, Tourist, Jogger, Delivery, Casual, Gangster, Soldier, Police };
enum class Hair : uint8_t { Short, Long, Bun, Bald, Cap, Helmet, SunHat };

// What a person's mesh depends on. Their colours are a livery: shirt, trousers, hair, skin.
struct Figure {
    bool female = false;
    bool old = false;
    Outfit outfit = Outfit::Casual;
    Hair hair = Hair::Short;

    bool operator==(const Figure&) const = default;
};

struct Look {
    Figure figure;
    Livery colours;
};

ModelData Person(const Figure& figure);
// A passer-by drawn from the city's small tables of clothes, hair and skin; equal seeds look alike.
Look CrowdLook(uint32_t seed);
// Enemies in their uniforms, with a little variety of skin and hair by `seed`.
Look GangsterLook(uint32_t seed);
Look SoldierLook(uint32_t seed);
Look PolicemanLook(uint32_t seed);
// The agent who calls the hero with every quest.
Look AgentLook();

// A small, friendly robot that runs errands among the crowd, in colours of `seed`.
ModelData ServiceRobot();
Livery ServiceRobotColours(uint32_t seed);

// Held on `humanoid::Grip`, pointing forwards along the fist.
ModelData Pistol();
ModelData Rifle();

// Built to human size: the scene doubles them.
ModelData AuroraZeta();
ModelData MurderWitch();

}  // namespace models
