#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/Conversions.h"
#include "engine/physics/Fixture.h"

namespace forecourt {

/// Finds fixtures by where they are.
class FixtureTree {
public:
    /// Adds the fixture, or takes note of its new bounds.
    void Place(Fixture& fixture);
    void Remove(Fixture& fixture);
    /// Cheap, unless many have been added since the last time.
    void Balance();

    /// Calls `visit(fixture)` for each whose bounds pass `reaches`, which must also pass any box round those.
    void Visit(const auto& reaches, const auto& visit) const {
        if (tree.m_root) Descend(*tree.m_root, reaches, visit);
    }
    void VisitWithin(const Bounds& bounds, const auto& visit) const {
        Visit([&](const Bounds& other) { return bounds.Overlaps(other); }, visit);
    }

private:
    static void Descend(const btDbvtNode& node, const auto& reaches, const auto& visit) {
        if (node.isleaf()) {
            auto& fixture = *static_cast<Fixture*>(node.data);
            if (reaches(fixture.bounds)) visit(fixture);
        } else if (reaches(Bounds{FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())})) {
            for (const btDbvtNode* child : node.childs) Descend(*child, reaches, visit);
        }
    }

    btDbvt tree;
    int addedSinceBalance = 0;
};

}  // namespace forecourt
