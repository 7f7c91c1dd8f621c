#pragma once

#include "engine/math/Color.h"
#include "engine/render/Staged.h"

namespace forecourt {

/// While enabled, draws a line round every `MeshRenderer` at and below its node. It shows through walls.
class Outline final : public Staged<Outline> {
public:
    Color color = Rgb(0xffd24a);
    /// Widens the line, by half at 1. The widest of those in view, or the quality setting's if it is wider, sets it.
    float dilateShift = 0;
};

}  // namespace forecourt
