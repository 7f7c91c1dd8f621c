#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class Element;
class Label;

/// One bubble of a trade talk: the player's at the left, the other party's at the right.
class DialogueSlot final : public Behaviour {
public:
    Ref<Label> text;
    /// The bubble round the text.
    Ref<Element> bubble;
    Color leftColor, rightColor;
    /// Room kept free on the far side of a bubble, and the radius of its corners but the one by the speaker.
    float indent = 0, radius = 0, tail = 0;

    void Init(const std::string& v, bool isLeft);
    bool IsLeft() const { return isLeft; }

private:
    bool isLeft = true;
};

}  // namespace forecourt
