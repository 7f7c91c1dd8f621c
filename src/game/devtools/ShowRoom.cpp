/*
 * Finds a car at the first frame and copies its suspension values into the fields, then writes the
 * fields to the car at every update, so that a changed field shows at once. Without a car or its
 * controller the updates do nothing, camera keys included.
 */
#include "game/devtools/ShowRoom.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/cars/Car.h"
#include "game/cars/CarPaintManager.h"
#include "game/cars/CarTuning.h"

namespace forecourt {

void ShowRoom::OnFirstFrame() {
    car = Scenes::Root().GetInChildren<Car>();
    if (!car) return;
    // Taken from the car first, or the updates would push the fields' default of .5 onto it.
    frontSuspensions = car->carData.frontSuspension;
    rearSuspensions = car->carData.rearSuspension;
    carControllerV3 = car->vehicleController;
    if (carControllerV3) carControllerV3->canControl = true;
}

void ShowRoom::OnUpdate() {
    if (!carControllerV3 || !car) return;
    if (car->carTuning) car->carTuning->UpdateSuspension({frontSuspensions, rearSuspensions});
    if (car->carPaint) car->carPaint->UpdatePolish({smoothess, metallic});
    carControllerV3->indicatorsOn = indicatorsType;
    carControllerV3->lowBeamHeadLightsOn = headLightOn;
    carControllerV3->highBeamHeadLightsOn = farHeadLightOn;
    for (int key = 1; key <= 5; ++key) {
        const int chosen = key - 1;
        // Key 3 switches cameras[2] on and the others off; a key beyond the list is ignored.
        if (!Input::WasPressed("<Keyboard>/" + std::to_string(key)) || chosen >= static_cast<int>(cameras.size()))
            continue;
        for (int i = 0; i < static_cast<int>(cameras.size()); ++i)
            if (cameras[i]) cameras[i]->SetActive(i == chosen);
    }
}

void ShowRoom::RandomColor() {
    if (car && car->carPaint) car->carPaint->RandomColor();
}

void ShowRoom::SetColor(Color color) {
    if (car && car->carPaint) car->carPaint->UpdateTempColor(color);
}

}  // namespace forecourt
