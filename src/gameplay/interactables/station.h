// The city's stations: walk, drive or fly into one and it serves once, then recharges after its own time.
// The first use of each kind shows its hint. They share this base and keep their own names.
//
//     auto& atm = object.Add<ATMTrigger>();
//     atm.ATMRechargeTime = 60;
//     atm.Particles = object.AddChild("Glow", effects::ReadyGlow);
#pragma once

#include "platform/scene/component.h"

class Animator;

class Station : public Component {
public:
    // Used, and recharging.
    bool Once = false;
    // The ready glow; a station may have none.
    Ref<Object> Particles;

protected:
    // Seconds of game time.
    virtual float RechargeTime() const = 0;
    // The reward, its sound and the kind's own touch.
    virtual void Serve() = 0;
    virtual int Hint() const = 0;
    // The stored flag of the kind's first use.
    virtual const char* TutorialKey() const = 0;
    virtual void OnFirstUse() {}
    virtual void AfterUse() {}
    void Recharge();

private:
    void OnTriggerEnter(Collider& other) override;
    void ShowFirstUseHint();
};

class ATMTrigger : public Station {
public:
    static constexpr int Coins = 100;

    float ATMRechargeTime = 60;
    Ref<Object> CoinShower;

    void RechargeATM() { Recharge(); }

private:
    float RechargeTime() const override { return ATMRechargeTime; }
    void Serve() override;
    int Hint() const override { return 3; }
    const char* TutorialKey() const override;
    void AfterUse() override;
};

class FoodStallTrigger : public Station {
public:
    float FoodStallRechargeTime = 60;
    int HealthPoints = 0;
    Ref<Animator> SalesWoman;

    void RechargeFoodStall() { Recharge(); }

private:
    float RechargeTime() const override { return FoodStallRechargeTime; }
    void Serve() override;
    int Hint() const override { return 1; }
    const char* TutorialKey() const override;
    void OnFirstUse() override;
};

class EnergyChargerTrigger : public Station {
public:
    // A full bar.
    static constexpr int Energy = 1000;

    float EnergyRechargeTime = 60;

    void RechargeEnergyCharger() { Recharge(); }

private:
    float RechargeTime() const override { return EnergyRechargeTime; }
    void Serve() override;
    int Hint() const override { return 2; }
    const char* TutorialKey() const override;
    void AfterUse() override;
};
