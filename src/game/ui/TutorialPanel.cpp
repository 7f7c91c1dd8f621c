#include "game/ui/TutorialPanel.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/system/Preferences.h"

namespace forecourt {
namespace {

/// The pad's own press counts too, or one who plays by pad would never see the last page go.
bool WasPrimaryPressed() {
    return Input::WasPressed(Input::leftButton) || Input::WasPressed("<Gamepad>/buttonSouth") ||
           std::ranges::any_of(Input::Fingers(), [](const Finger& finger) { return finger.wentDown; });
}

}  // namespace

void TutorialPanel::OnEnable() {
    if (Preferences::GetInt(key) != 0) return GetNode().Destroy();
    if (image) image->SetActive(true);
    if (!panels.empty() && panels.front()) panels.front()->SetActive(true);
}

void TutorialPanel::OnUpdate() {
    if (panels.empty() || !WasPrimaryPressed()) return;
    if (panels.front()) panels.front()->SetActive(false);
    panels.erase(panels.begin());
    if (!panels.empty()) {
        if (panels.front()) panels.front()->SetActive(true);
        return;
    }
    Preferences::SetInt(key, 1);
    GetNode().Destroy();
}

}  // namespace forecourt
