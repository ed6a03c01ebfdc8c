// The fixture of the physics tests: things to build a scene from, and a component that listens for contacts.
#pragma once

#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/platform_test.h"
#include "support/probe.h"

// Writes "Own enter Other" for triggers and "Own hit Other" for collisions, with "exit" and "left" for ends.
class ContactLog : public Component {
public:
    // Keeps a reference, so the diary must outlive the component. Listeners that share a diary
    // also record the order of events between objects.
    explicit ContactLog(Diary& diary) : diary(diary) {}

    // Optional, and called after the note is written, so whatever the callback causes is logged
    // later than its cause.
    std::function<void(Collider&)> onEnter;
    std::function<void(const Collision&)> onHit;
    // Counts triggers and collisions together. Stays are not written to the diary, which would
    // otherwise gain a line for every call.
    int stays = 0;

private:
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnCollisionEnter(const Collision& collision) override {
        Note("hit", collision.other);
        if (onHit) onHit(collision);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionExit(const Collision& collision) override { Note("left", collision.other); }

    void Note(const std::string& what, Collider& other) {
        diary.push_back(Self().Name() + " " + what + " " + other.Self().Name());
    }

    Diary& diary;
};

class PhysicsTest : public PlatformTest {
protected:
    static constexpr Vec3 Down{0, -1, 0};

    void Simulate(int steps = 1) {
        // Each frame is given exactly one physics step of time, so tests can count in steps: 50 of
        // them make a second.
        for (int i = 0; i < steps; ++i) runtime->RunFrame(Time::PhysicsStep);
    }

    static BoxCollider& AddBox(const std::string& name, Vec3 position, Vec3 size = Vec3(1)) {
        return AddObject(name).SetPosition(position).Add<BoxCollider>(size);
    }
    static SphereCollider& AddBall(const std::string& name, Vec3 position, float radius = 0.5f) {
        return AddObject(name).SetPosition(position).Add<SphereCollider>(radius);
    }
    // Its top is at height 0.
    static BoxCollider& AddGround() { return AddBox("Ground", {0, -0.5f, 0}, {640, 1, 640}); }

    // The body goes on the collider's own object, so the shape has to be added first.
    static Rigidbody& Falling(Collider& collider, float mass = 1) {
        return collider.Self().Add<Rigidbody>(mass);
    }
    static Rigidbody& Floating(Collider& collider, float mass = 1) {
        return Falling(collider, mass).SetGravity(false);
    }

    // The capsule is 2 tall with its centre 1 above the object, so the object's position is at the
    // feet. Rotation is frozen to keep it upright.
    static Rigidbody& AddHero(Vec3 feet) {
        Object& hero = AddObject("Hero").SetPosition(feet);
        return Falling(hero.Add<CapsuleCollider>(0.4f, 2.f, axis::Up)).SetConstraints(Freeze::Rotation);
    }

    // A flat floor at height 0 of squares two metres wide, each cut into two triangles.
    static MeshPtr TiledFloor(int halfWidth) {
        auto mesh = std::make_shared<Mesh>();
        // A half width of 4 gives 4 by 4 squares, which is 32 triangles and 96 vertices, as none
        // are shared.
        for (int x = -halfWidth; x < halfWidth; x += 2) {
            for (int z = -halfWidth; z < halfWidth; z += 2) {
                // The order of the corners makes the upper side the front. Reversed, rays from
                // above would miss the floor.
                for (Vec2 corner : {Vec2(0, 0), Vec2(0, 2), Vec2(2, 2), Vec2(0, 0), Vec2(2, 2), Vec2(2, 0)}) {
                    // The index is taken before its vertex is added, when the size is still that
                    // vertex's position.
                    mesh->indices.push_back(mesh->vertices.size());
                    mesh->vertices.push_back({Vec3(x + corner.x, 0, z + corner.y)});
                }
            }
        }
        return mesh;
    }

    ContactLog& Listen(Component& beside) { return beside.Self().Add<ContactLog>(diary); }
    // Empties the diary in place, so the listeners' references stay good and the next read holds
    // only newer entries.
    Diary Read() { return std::exchange(diary, {}); }

    Diary diary;
};
