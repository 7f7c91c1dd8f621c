/*
 * Keeps the input mode, the active action map and the on-screen controls in step, and tracks which
 * device the player uses. EnableInput sets all three together, and the mode itself is stored in
 * the per-run InputReader. OnUpdate passes device changes to the reader, while OnEscape sends the
 * key to one receiver.
 */
#include "game/player/InputManager.h"

#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/office/Computer.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/player/InputReader.h"
#include "game/player/PlayerInventory.h"
#include "game/ui/Tablet.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {

// Only one manager may own the mode, so one that fails to become the instance destroys itself
// without touching the input.
void InputManager::OnWake() { BecomeInstance() ? EnableInput(InputType::Player) : Destroy(); }

void InputManager::OnEnable() { Listen(PerRun<InputReader>().Escape, &InputManager::OnEscape); }

void InputManager::EnableInput(InputType type) {
    PerRun<InputReader>().currentInput = type;
    // The map is found by the mode's name, so a new InputType needs both an entry in NameOf and a
    // map called the same.
    Actions::SwitchMap(NameOf(type));

    const UI_Manager* ui = EventManager::UIEvents().UIManager();
    if (ui && ui->PlayerMobileInputs) ui->PlayerMobileInputs->SetActive(type == InputType::Player);
    if (ui && ui->CarMobileInputs) ui->CarMobileInputs->SetActive(type == InputType::Car);
}

void InputManager::OnUpdate() {
    // A pad that works the menus is the player's as much as one that walks. A finger changes nothing: the on-screen
    // controls are their own keys.
    if (const DeviceKind used = Input::LastDevice(); std::exchange(lastUsed, used) != used) {
        if (used == DeviceKind::Gamepad || used == DeviceKind::Wheel) PerRun<InputReader>().SetDevice(Device::GamePad);
        if (used == DeviceKind::Keyboard || used == DeviceKind::Mouse)
            PerRun<InputReader>().SetDevice(Device::Keyboard);
    }
    for (const InputEvent& event : Input::Events()) {
        if (const auto* added = std::get_if<input::DeviceAdded>(&event);
            added && added->kind != DeviceKind::Touchscreen)
            PerRun<InputReader>().SetDevice(Device::GamePad);
        if (std::holds_alternative<input::DeviceRemoved>(event) && Input::Devices().empty())
            PerRun<InputReader>().SetDevice(Device::Keyboard);
    }
}

InputType InputManager::CurrentInput() { return PerRun<InputReader>().currentInput; }

void InputManager::ChangeStateInput(bool on) { Actions::SetEnabled(on); }

// The first match takes the press and the rest never see it: the tablet in hand, then a computer
// in use, then the office's edit mode, and last the general UI.
void InputManager::OnEscape() {
    if (const PlayerInventory* inventory = EventManager::PlayerEvents().Inventory();
        inventory && inventory->currentItemID == PlayerInventory::TabletItem && inventory->tablet)
        return inventory->tablet->Back();
    if (Computer* computer = EventManager::Get().Computer(); computer && computer->isWorking)
        return computer->ClickEscape();
    if (const OfficeUpgradeManager* building = OfficeUpgradeManager::Instance(); building && building->isEditMode)
        return EventManager::OfficeEvents().OnEscapeInBuildMode();
    if (UI_Manager* ui = EventManager::UIEvents().UIManager()) ui->ClickEscape();
}

}  // namespace forecourt
