/*
 * Toggles the office between open and closed and turns the board to match. The office's isOpen is
 * the one record of the state: the prompt is worked out from it on every request, and the sign
 * keeps no copy.
 */
#include "game/office/OfficeOpenerSign.h"

#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/core/Report.h"
#include "game/office/Office.h"

namespace forecourt {

void OfficeOpenerSign::OnFirstFrame() {
    if (!office) office = EventManager::OfficeEvents().Office();
    // Without an office the closed face shows.
    ShowFaces(office && office->isOpen);
}

InteractID OfficeOpenerSign::Interact_ID() const {
    return office && office->isOpen ? InteractID::Close_Office : InteractID::Open_Office;
}

void OfficeOpenerSign::OnInteract() {
    if (!office) return;
    const bool open = !office->isOpen;
    office->SetOpen(open);
    ShowFaces(open);
    open ? Report("office_open", "tutorial_office_open") : Report("office_close", "tutorial_office_close");
}

void OfficeOpenerSign::ShowFaces(bool open) {
    if (openFace) openFace->SetActive(open);
    if (closedFace) closedFace->SetActive(!open);
}

}  // namespace forecourt
