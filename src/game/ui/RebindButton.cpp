/*
 * Finds and shows the binding that a row of the rebinding page stands for, and switches the page's
 * rows by tab. A row looks its binding up anew at each `UpdateUI`, so calling that after a rebind
 * refreshes it. A click only hands the row to the `SettingsPanel`, which runs the rebind.
 */
#include "game/ui/RebindButton.h"

#include <algorithm>
#include <cctype>

#include "engine/canvas/Label.h"
#include "engine/canvas/Selector.h"
#include "engine/input/Actions.h"
#include "engine/scene/Node.h"
#include "game/player/GamePadIcons.h"
#include "game/player/InputManager.h"
#include "game/ui/InputDisplayer.h"
#include "game/ui/SettingsPanel.h"

namespace forecourt {
namespace {

bool Names(const std::string& path, std::string_view device) { return path.find(device) != std::string::npos; }

}  // namespace

void RebindButton::OnFirstFrame() {
    inputManager = InputManager::Instance();
    UpdateUI();
}

const Binding* RebindButton::RowBinding() const {
    for (const Binding& binding : Actions::Find(action).Bindings()) {
        // A binding is sorted by the default path of its first part alone, so where several keys
        // make up one binding, the first decides for all. Those with an empty path there are
        // passed over.
        const std::string& path = binding.parts.front().defaultPath;
        if (path.empty()) continue;
        const bool isDesk = Names(path, "Keyboard") || Names(path, "Mouse");
        // Our wheels are "<Wheel>/...", whatever their maker.
        if ((device == Device::Keyboard && isDesk) || (device == Device::Logitech && Names(path, "Wheel")))
            return &binding;
        if ((device == Device::GamePad && Names(path, "Gamepad")) || device == Device::DualShock) return &binding;
    }
    return nullptr;
}

void RebindButton::UpdateUI() {
    const Binding* binding = RowBinding();
    if (!binding || !keyboardKeyPanel || !bindingText || !gamePadPanel || !bindingIcon) return;
    const GamePadIcons* icons =
        inputManager && inputManager->gamePadIcons ? inputManager->gamePadIcons.get() : gamepadIcons.get();
    std::string text = binding->DisplayName();
    // `toupper` is undefined for most negative values, which a plain `char` may hold, so the
    // letters go through `unsigned char`.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    ShowBinding(PadPicture(icons, device, *binding), text, *keyboardKeyPanel, *bindingText, *gamePadPanel,
                *bindingIcon);
}

void RebindButton::Click() {
    if (rebind && settingsPanel) settingsPanel->ClickRebindButton(*this);
}

void RebindPanel::OnEnable() {
    // The flag is set as it is tested, so a second enabling does not add the rows twice.
    if (!std::exchange(isSetup, true))
        for (const auto* rows : {&keyboard, &gamePad, &g29}) all.insert(all.end(), rows->begin(), rows->end());
    SelectPanel(0);
}

void RebindPanel::SelectPanel(int id) {
    if (tabs) tabs->SetValue(id);
    // Hiding works through `all`, so a row missing from it would stay visible under the other
    // tabs.
    for (const Ref<RebindButton>& row : all)
        if (row) row->GetNode().SetActive(false);
    const std::vector<Ref<RebindButton>>* shown = id == 0 ? &keyboard : id == 1 ? &gamePad : id == 2 ? &g29 : nullptr;
    if (!shown) return;
    for (const Ref<RebindButton>& row : *shown)
        if (row) row->GetNode().SetActive(true);
}

}  // namespace forecourt
