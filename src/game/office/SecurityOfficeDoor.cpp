#include "game/office/SecurityOfficeDoor.h"

#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

namespace forecourt {

void SecurityOfficeDoor::Open() {
    isOpen = true;
    tween::Kill(GetNode());
    tween::LocalMove(GetNode(), openPos, duration);
    interactID = InteractID::Close;
}

void SecurityOfficeDoor::Close() {
    isOpen = false;
    tween::Kill(GetNode());
    tween::LocalMove(GetNode(), closePos, duration);
    interactID = InteractID::Open;
}

void SecurityOfficeDoor::GoOpen() { GetNode().SetLocalPosition(openPos); }
void SecurityOfficeDoor::GoClose() { GetNode().SetLocalPosition(closePos); }
void SecurityOfficeDoor::SetOpen() { openPos = GetNode().LocalPosition(); }
void SecurityOfficeDoor::SetClose() { closePos = GetNode().LocalPosition(); }

}  // namespace forecourt
