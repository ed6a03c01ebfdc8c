// The mark of what the aim assist may lock onto: enemies, bosses, cars, passers-by. It has no members; a
// target's health or damage adapter implements it beside `IHitable`.
//
//     class EnemyHealth : public Component, public IHitable, public IAimLockable { ... };
#pragma once

class IAimLockable {
public:
    virtual ~IAimLockable() = default;
};
