/*
 * Slides the door between its two local positions and plays its sound. Open and Close also set
 * interactID to the opposite action, so the next use offers what is possible then.
 */
#include "game/office/SecurityOfficeDoor.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

namespace forecourt {

void SecurityOfficeDoor::Open() {
    isOpen = true;
    Slide(openPos);
    interactID = InteractID::Close;
}

void SecurityOfficeDoor::Close() {
    isOpen = false;
    Slide(closePos);
    interactID = InteractID::Open;
}

void SecurityOfficeDoor::Slide(Vec3 to) {
    // Used again halfway, the door turns round from where it stands instead of following two moves
    // at once.
    tween::Kill(GetNode());
    tween::LocalMove(GetNode(), to, duration);
    if (source && clip) source->PlayOneShot(clip);
}

void SecurityOfficeDoor::GoOpen() { GetNode().SetLocalPosition(openPos); }
void SecurityOfficeDoor::GoClose() { GetNode().SetLocalPosition(closePos); }
void SecurityOfficeDoor::SetOpen() { openPos = GetNode().LocalPosition(); }
void SecurityOfficeDoor::SetClose() { closePos = GetNode().LocalPosition(); }

}  // namespace forecourt
