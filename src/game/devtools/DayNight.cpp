/*
 * T needs both Day and Night, and leaves exactly one of them switched on even if both or neither
 * were before.
 */
#include "game/devtools/DayNight.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace forecourt {

void DayNight::OnUpdate() {
    if (Input::WasPressed("<Keyboard>/t") && Day && Night) {
        const bool toNight = Day->IsActiveSelf();
        Night->SetActive(toNight);
        Day->SetActive(!toNight);
    }
    if (Input::WasPressed("<Keyboard>/r") && Rain) Rain->SetActive(!Rain->IsActiveSelf());
}

}  // namespace forecourt
