#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class Office;
class Slider;
class TextField;

/// Where the player renames and restyles the office's sign. Each change shows on the sign at once; the update button
/// pays for it, and closing without paying puts the saved sign back.
class SignPanel final : public Behaviour {
public:
    Ref<Office> office;
    Ref<Slider> sizeSlider, spaceSlider;
    Ref<TextField> nameField;

    void ClickUpdateButton();
    void ChangeName(std::string text);
    void ChangeSize(float value);
    void ChangeSpace(float value);
    void ChangeColor(Color color);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace forecourt
