/*
 * Moves a door between its open and its closed placement, with a sound whose pitch varies a little
 * each time. A garage door slides to a position and a default one turns to angles, so the same two
 * vectors hold one or the other, depending on the type.
 */
#include "game/town/Door.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Tween.h"

namespace forecourt {

void Door::Move(bool open) {
    isOpen = open;
    source->SetPitch(Random().Range(.8f, 1.2f));
    source->PlayOneShot(open ? openClip : closeClip);

    const Vec3 goal = open ? openRot : closeRot;
    // A tween still running is killed first, or two would drive the node at once.
    tween::Kill(GetNode());
    if (type == DoorType::GarageDoor) {
        tween::LocalMove(GetNode(), goal, duration).With(open ? Ease::Linear : Ease::OutQuad);
        return;
    }
    // The leaf is a trigger while it swings, so it blocks nobody. At the end it turns solid if
    // shut and stays passable if open.
    GiveWay(true);
    tween::LocalRotate(GetNode(), Euler(goal), duration).OnComplete([this] { GiveWay(isOpen); });
}

void Door::GiveWay(bool yields) {
    if (Collider* leaf = GetNode().Get<Collider>()) leaf->SetTrigger(yields);
}

Vec3 Door::Placement() const { return type == DoorType::Default ? GetNode().LocalEuler() : GetNode().LocalPosition(); }

void Door::Place(Vec3 placement) {
    type == DoorType::Default ? GetNode().SetLocalEuler(placement) : GetNode().SetLocalPosition(placement);
}

}  // namespace forecourt
