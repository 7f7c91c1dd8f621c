#include "engine/physics/FixtureTree.h"

namespace forecourt {

void FixtureTree::Place(Fixture& fixture) {
    // What has moved once will move again, and is given room to do so without troubling the tree.
    constexpr float room = .5f;
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(fixture.bounds.min), ToBullet(fixture.bounds.max));
    if (fixture.leaf) {
        tree.update(fixture.leaf, volume, room);
    } else {
        fixture.leaf = tree.insert(volume, &fixture);
        ++addedSinceBalance;
    }
}

void FixtureTree::Remove(Fixture& fixture) {
    if (fixture.leaf) tree.remove(std::exchange(fixture.leaf, nullptr));
}

void FixtureTree::Balance() {
    constexpr int fewLeaves = 64, clusterSize = 8;
    if (addedSinceBalance < std::max(fewLeaves, tree.m_leaves / 3)) return;
    addedSinceBalance = 0;
    tree.optimizeTopDown(clusterSize);
}

}  // namespace forecourt
