#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Symbol;

/// The button of one floor in edit mode: its eye is open while the floor shows.
class FloorButton final : public Behaviour {
public:
    std::string openEye = "visibility", closeEye = "visibility_off";
    Ref<Symbol> eyeImage;

    void ChangeSprite(bool isOpen);
};

}  // namespace forecourt
