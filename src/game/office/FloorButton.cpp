/*
 * Sets the eye's icon from isOpen alone, and does nothing without an eyeImage.
 */
#include "game/office/FloorButton.h"

#include "engine/canvas/Symbol.h"

namespace forecourt {

void FloorButton::ChangeSprite(bool isOpen) {
    if (eyeImage) eyeImage->SetIcon(isOpen ? openEye : closeEye);
}

}  // namespace forecourt
