/*
 * Turns the solver's contact manifolds into collision calls for pairs that begin to touch. Note
 * gathers new pairs in impacts and adds up their impulses; Report then tells both sides of each
 * and makes touchedNow the touchedBefore of the next round. A pair that stays in touch is
 * therefore not told again.
 */
#include "engine/physics/ContactTracker.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/Body.h"
#include "engine/physics/Conversions.h"

namespace forecourt {

void ContactTracker::Note(const btPersistentManifold& manifold) {
    if (manifold.getNumContacts() == 0) return;
    const Body &firstBody = Body::Of(*manifold.getBody0()), &secondBody = Body::Of(*manifold.getBody1());
    const btManifoldPoint& sample = manifold.getContactPoint(0);
    const Fixture *first = firstBody.FindFixture(sample.m_index0), *second = secondBody.FindFixture(sample.m_index1);
    if (!first || !second || !(IsHeard(*first, Hook::Collision) || IsHeard(*second, Hook::Collision))) return;

    const PairKey key = KeyOf(*first, *second);
    if (touchedBefore.contains(key)) {
        touchedNow.insert(key);
        return;
    }

    Vec3 impulse, weightedArms;
    float total = 0;
    const Vec3 origin = FromBullet(sample.m_positionWorldOnB);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        impulse += FromBullet(point.m_normalWorldOnB) * point.m_appliedImpulse;
        // Weights each contact point by its impulse, measured from the first point. With points at
        // 0 and 2 along an axis and impulses 1 and 3, the result is 0 + 6 / 4 = 1.5.
        weightedArms += (FromBullet(point.m_positionWorldOnB) - origin) * point.m_appliedImpulse;
        total += point.m_appliedImpulse;
    }
    // Points that are near but push nothing don't begin a touch, so the pair can still be reported
    // once it presses.
    if (total <= 0) return;

    const Vec3 point = origin + weightedArms / total;
    const Vec3 relativeVelocity = secondBody.VelocityBeforeStep(point) - firstBody.VelocityBeforeStep(point);
    touchedNow.insert(key);
    // A later manifold of the same pair adds only its impulse; point, normal and velocity stay
    // those of the first.
    Impact& impact = impacts
                         .try_emplace(key, Party(*first), Party(*second), point, FromBullet(sample.m_normalWorldOnB),
                                      relativeVelocity)
                         .first->second;
    impact.impulse += impulse;
}

void ContactTracker::Report() {
    touchedBefore = std::exchange(touchedNow, {});
    for (const auto& [key, impact] : std::exchange(impacts, {})) {
        // A hook run earlier in this loop may have ended either collider.
        if (!impact.first.IsLive() || !impact.second.IsLive()) continue;
        const auto tell = [&](const Party& own, const Party& other, float side) {
            const Collision collision{*own.collider,        *other.collider,       impact.point,
                                      impact.normal * side, impact.impulse * side, impact.relativeVelocity * side};
            own.Send(Hook::Collision, [&](Behaviour& behaviour) { behaviour.OnCollision(collision); });
        };
        tell(impact.first, impact.second, 1);
        tell(impact.second, impact.first, -1);
    }
}

}  // namespace forecourt
