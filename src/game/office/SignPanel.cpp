/*
 * Passes the player's edits to the Office, which holds both the saved sign and the one being tried
 * out. Opening copies the saved values into the trial ones and into the controls, and each control
 * then changes one trial value. Without an office the panel does nothing.
 */
#include "game/office/SignPanel.h"

#include "engine/canvas/Slider.h"
#include "engine/canvas/TextField.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"

namespace forecourt {

void SignPanel::OnEnable() {
    office = EventManager::OfficeEvents().Office();
    if (!office) return;
    // A change to one control must not blank the others on the sign.
    office->tempOfficeName = office->officeName;
    office->tmpLetterSize = office->letterSize;
    office->tempLetterSpace = office->letterSpace;
    office->tempColor = office->letterColorHEX;
    // The controls start from the saved sign, so they agree with the trial values copied above.
    if (sizeSlider) sizeSlider->SetValue(office->letterSize);
    if (spaceSlider) spaceSlider->SetValue(office->letterSpace);
    if (nameField) nameField->SetText(office->officeName);
}

// Runs however the panel goes away, so an unpaid trial does not stay on the sign.
void SignPanel::OnDisable() {
    if (office) office->RestoreSign();
}

void SignPanel::ClickUpdateButton() {
    if (office) office->PayForSign();
}

void SignPanel::ChangeName(std::string text) {
    if (office) office->UpdateName(std::move(text));
}

void SignPanel::ChangeSize(float value) {
    if (office) office->UpdateSize(value);
}

void SignPanel::ChangeSpace(float value) {
    if (office) office->UpdateSpace(value);
}

void SignPanel::ChangeColor(Color color) {
    if (office) office->UpdateColor(color);
}

}  // namespace forecourt
