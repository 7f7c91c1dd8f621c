#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class JunkyardCarManager;
class MeshRenderer;
class Outline;
class ParticleEmitter;
class RustMetalPart;

/// A rust car in the junkyard, smashed with the hammer. Every blow knocks a piece of scrap off it; a blow on one of
/// its panels also dents that panel, until it falls off. Once as many pieces as it holds have come off it is done:
/// it sinks into the ground and counts towards the yard's reward car.
class RustObject final : public Behaviour {
public:
    /// Makes one piece of scrap under a parent, at the parent's place.
    using MetalTemplate = std::function<RustMetalPart&(Node& parent)>;

    static constexpr int leastPieces = 20, mostPieces = 24;
    /// A blow's dent, and the dent at which a panel comes off: five blows.
    static constexpr float dentPerBlow = 20, fullDent = 100;
    static constexpr float sinkDelay = 1, sinkDepth = 2, sinkSeconds = 5;

    /// Its body, with one dent shape per panel.
    Ref<MeshRenderer> mesh;
    int totalMetalpart = leastPieces;
    int currentMetalPart = 0;
    bool isDone = false;
    Ref<ParticleEmitter> doneEffect;
    std::vector<MetalTemplate> metalParts;
    Ref<JunkyardCarManager> junkyardCarManager;
    /// Shown while the player holds the hammer and has cars left to smash.
    Ref<Outline> outlinable;
    /// Outlined also with the hammer put away: the dealer points this one out when he hands the hammer over.
    bool isPointedOut = false;

    /// A blow on the body.
    void TakeDamage(Vec3 point);
    /// A blow on panel `v`; false once that panel's dent has reached the full.
    bool TakeDamageToPart(int v, Vec3 point);

private:
    void OnWake() override;
    void OnUpdate() override;

    void SpawnMetalPart(Vec3 point);
    void Done();
    void CountTheSmash() const;
};

/// A panel of a rust car that the hammer can hit. It goes once its dent is full.
class RustPartObject final : public Behaviour {
public:
    Ref<RustObject> rust;
    /// Its dent shape in the car's mesh.
    int id = 0;

    void Damage(Vec3 point);
};

}  // namespace forecourt
