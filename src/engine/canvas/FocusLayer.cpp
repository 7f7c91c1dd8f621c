#include "engine/canvas/FocusLayer.h"

#include "engine/canvas/Control.h"
#include "engine/canvas/Focus.h"

namespace forecourt {

void FocusLayer::OnEnable() {
    Focus& focus = PerRun<Focus>();
    ++focus.layerCount;
    turn = ++focus.turns;
    // A stick that was still held for walking must not carry the focus away.
    Input::StopNavigationRepeat();
    if (kind != Kind::PopUp) return;
    freePointer = Input::FreePointer();
    silence = Input::SilenceGameplay();
}

void FocusLayer::OnDisable() {
    --PerRun<Focus>().layerCount;
    chosen = nullptr;
    freePointer = silence = {};
}

}  // namespace forecourt
