#include "platform/physics/simulation/solver.h"

#include "platform/base/time.h"

namespace physics {
namespace {

// The share of an overlap that one step removes.
constexpr btScalar Easing = 0.4;
// Slower impacts do not bounce, or nothing bouncy would ever lie still.
constexpr btScalar SlowestBounce = 1;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 512;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 1;
    return pools;
}

}  // namespace

SolverParts::SolverParts() : configuration(SmallPools()), dispatcher(&configuration) {
    dispatcher.setDispatcherFlags(0);
    broadphase.m_deferedcollide = true;
}

Solver::Solver()
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &impulses, &configuration),
      ground(0, nullptr, NoShape()) {
    ground.setActivationState(ISLAND_SLEEPING);
    m_gravity.setZero();
    m_solverInfo.m_timeStep = Time::PhysicsStep;
    m_solverInfo.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    m_solverInfo.m_erp2 = Easing;
    m_solverInfo.m_restitutionVelocityThreshold = SlowestBounce;
    // However shallow, an overlap is removed by moving the bodies and never by speeding them up.
    m_solverInfo.m_splitImpulsePenetrationThreshold = 0;
}

btCollisionShape* Solver::NoShape() {
    static btEmptyShape none;
    return &none;
}

Solver::Manifold Solver::NewManifold() {
    return {dispatcher.getNewManifold(&ground, &ground), {&dispatcher}};
}

void Solver::Solve() {
    updateActions(Time::PhysicsStep);
    // This list is how Bullet learns of contacts that it has not found itself, so that bodies which touch
    // wake and sleep together.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        m_predictiveManifolds.push_back(dispatcher.getManifoldByIndexInternal(i));
    }
    calculateSimulationIslands();
    m_predictiveManifolds.resize(0);
    solveConstraints(m_solverInfo);
    updateActivationState(Time::PhysicsStep);
}

}  // namespace physics
