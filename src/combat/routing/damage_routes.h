// The tag road of the hero's damage: the attacks that do not find an `IHitable` read the touched object's
// tag and call one named operation of that target's health with a fixed or configured amount. This is the
// one table of that road, by tag and by router; damage_routes.cpp holds it as a table.
//
//     routing::Route(other.Owner(), {.router = routing::Router::Explosion, .amount = Damage});
#pragma once

class Object;

namespace routing {

// The columns of the table: who deals the blow.
enum class Router {
    Smash,  // the robot form's one-shot attack colliders; these three share a column
    Energy,
    Roar,
    Kick,
    TriggerWithDestroy,
    Explosion,  // exploding debris and particle bursts
    Thrown,     // an object that the hero threw
    RobotRifle,
    Attraction,
    LauncherHit,
    LauncherBlast,
};

// How the blow arrived. Some cells differ by it: a dragon takes a collider's blow only while it stays
// inside; a thrown object's collision looks in the target's parents.
enum class Contact { Enter, Stay, Trigger, Collision };

struct Blow {
    Router router;
    // The attacker's own amount: the collider's damage, the router's configured damage, the launcher
    // projectile's. Cells with a fixed amount ignore it.
    int amount = 0;
    Contact contact = Contact::Enter;
    // The kick's push.
    float kickStrength = 0;
};

// False when the tag has no route in the blow's column, so that a one-shot collider keeps looking.
bool Route(Object& target, const Blow& blow);

}  // namespace routing
