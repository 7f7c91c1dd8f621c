#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// One number plate of a car: its text and its style, 0 to 13. The model draws it.
class CarNumberPlate final : public Behaviour {
public:
    static constexpr int styleCount = 14;

    std::string text;
    int style = 0;
    /// Draws the plate anew; the car's model fills it in.
    std::function<void(std::string_view text, int style)> draw;

    void UpdatePlate(std::string_view name);
    void UpdatePlateType(int id);

private:
    void Draw() const;
};

}  // namespace forecourt
