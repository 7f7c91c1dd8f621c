/*
 * Turns the edit keys into a walk through the kinds on offer and hands the chosen one to the
 * BuildingPlacer. Keys lead through ChangeIndex or straight to Refresh, which selects the kind in
 * the placer. A selection reported by selectedPartChanged goes to Follow, which moves m_Index and
 * redraws the strip without selecting again. Offered is rebuilt at each use, so m_Index has
 * meaning only against the current list.
 */
#include "game/office/HorizontalBuildingMenu.h"

#include <algorithm>

#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "game/office/BuildingMenu.h"
#include "kits/building/BuildingPlacer.h"
#include "kits/building/PartRegistry.h"

namespace forecourt {
namespace {

bool WasPressed(std::string_view action, bool& wasHeld) {
    const bool isHeld = Actions::Find(action).Value().x > 0;
    // Stores the new state and compares it with the old in one step, so a key held down counts
    // once, in the frame it goes down.
    return !std::exchange(wasHeld, isHeld) && isHeld;
}

// Adding the count keeps a step back from the first kind in range: with 5 kinds, -1 gives (-1 + 5)
// % 5 = 4, and 5 gives 0.
int Wrapped(int index, int count) { return count == 0 ? 0 : (index % count + count) % count; }

}  // namespace

std::vector<const PartKind*> HorizontalBuildingMenu::Offered() const {
    std::vector<const PartKind*> offered;
    if (const PartRegistry* registry = PartRegistry::Instance())
        for (const PartKind& kind : registry->kinds)
            // What the shop holds back for a video is not to be had by the keys either.
            if (!menu || (menu->FindItem(kind.identifier) && !menu->IsLocked(kind.identifier)))
                offered.push_back(&kind);
    return offered;
}

int HorizontalBuildingMenu::GetPreviousIndex() const {
    return Wrapped(m_Index - 1, static_cast<int>(Offered().size()));
}

int HorizontalBuildingMenu::GetNextIndex() const { return Wrapped(m_Index + 1, static_cast<int>(Offered().size())); }

void HorizontalBuildingMenu::ChangeIndex(bool increase) {
    m_Index = increase ? GetNextIndex() : GetPreviousIndex();
    Refresh();
}

void HorizontalBuildingMenu::Fill(UIBuildingSlot& slot, const PartKind* kind) {
    slot.part = kind;
    const bool hasPicture = kind && kind->thumbnail;
    if (slot.Icon) {
        slot.Icon->SetTexture(hasPicture ? kind->thumbnail : nullptr);
        slot.Icon->GetNode().SetActive(hasPicture);
    }
    if (slot.name) {
        slot.name->SetText(kind ? kind->name : "");
        slot.name->GetNode().SetActive(kind && !hasPicture);
    }
}

void HorizontalBuildingMenu::OnEnable() {
    if (BuildingPlacer* placer = BuildingPlacer::Instance())
        Listen(placer->selectedPartChanged, &HorizontalBuildingMenu::Follow);
}

void HorizontalBuildingMenu::Follow(const PartKind& chosen) {
    const std::vector<const PartKind*> offered = Offered();
    // Kinds are matched by address, so the argument has to be the registry's own object; a copy is
    // not found and the strip stays as it was.
    const auto found = std::ranges::find(offered, &chosen);
    if (found == offered.end()) return;
    // Set before the neighbours are looked up, because both index getters count from it.
    m_Index = static_cast<int>(found - offered.begin());
    Fill(m_PreviousBuildingSlot, offered[GetPreviousIndex()]);
    Fill(m_CurrentBuildingSlot, &chosen);
    Fill(m_NextBuildingSlot, offered[GetNextIndex()]);
    if (m_UISelectionText) m_UISelectionText->SetText(chosen.name);
}

void HorizontalBuildingMenu::Refresh() {
    const std::vector<const PartKind*> offered = Offered();
    if (offered.empty()) return;
    // The list may have shrunk since the last step: index 7 with 5 kinds left becomes 2.
    m_Index = Wrapped(m_Index, static_cast<int>(offered.size()));
    const PartKind& current = *offered[m_Index];
    Follow(current);
    if (BuildingPlacer* placer = BuildingPlacer::Instance()) {
        placer->ChangeMode(BuildMode::PLACE, /*clearPreview=*/true);
        placer->Select(current);
    }
}

void HorizontalBuildingMenu::OnUpdate() {
    BuildingPlacer* placer = BuildingPlacer::Instance();
    if (!PartRegistry::Instance() || !placer) return;
    // Letters typed into the sign's name are not keys for the picker.
    const bool mayPick = !Input::IsTyping();
    // WasPressed stands first so that it records the key even while typing; otherwise a key still
    // down as typing ends would count as a fresh press.
    if (WasPressed("OfficeEdit/Pick", wasPickHeld) && mayPick) {
        placer->ChangeMode(BuildMode::PLACE, /*clearPreview=*/true);
        Refresh();
    }
    const bool isPlacing = mayPick && placer->CurrentMode() == BuildMode::PLACE;
    if (WasPressed("OfficeEdit/Previous", wasPreviousHeld) && isPlacing) ChangeIndex(false);
    if (WasPressed("OfficeEdit/Next", wasNextHeld) && isPlacing) ChangeIndex(true);
    if (m_UIBuildPanel) m_UIBuildPanel->SetActive(placer->CurrentMode() == BuildMode::PLACE);
}

}  // namespace forecourt
