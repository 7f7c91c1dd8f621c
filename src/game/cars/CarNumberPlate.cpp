/*
 * Keeps a plate's text and style and redraws after either is set; a style out of range becomes 0.
 */
#include "game/cars/CarNumberPlate.h"

namespace forecourt {

void CarNumberPlate::UpdatePlate(std::string_view name) {
    text = name;
    Draw();
}

void CarNumberPlate::UpdatePlateType(int id) {
    style = id >= 0 && id < styleCount ? id : 0;
    Draw();
}

void CarNumberPlate::Draw() const {
    if (draw) draw(text, style);
}

}  // namespace forecourt
