/*
 * Runs office edit mode and looks after the office's parts from loading until the player leaves.
 * The placer and the registry report through events, and the handlers share `lastPartIdentifier`:
 * while it is set, a part has been picked up and not put down, and RestoreLastBuildingPart can
 * rebuild it. At loading, OnWake adopts the built-in parts, LoadOfficeBuilding reads the saved
 * layout, OnPartLoaded merges saved copies into the fixed assets, and OnGameLoadingDone settles
 * whether the default parts stay.
 */
#include "game/office/OfficeUpgradeManager.h"

#include "engine/canvas/Button.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/system/Log.h"
#include "game/core/CashManager.h"
#include "game/core/DataContainer.h"
#include "game/core/EventManager.h"
#include "game/core/Report.h"
#include "game/core/SaveID.h"
#include "game/core/SaveManager.h"
#include "game/core/Statistics.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/ImersiveAdsRc.h"
#include "game/monetization/InGameAd.h"
#include "game/office/BuildingMenu.h"
#include "game/office/Computer.h"
#include "game/office/Office.h"
#include "game/office/OfficeSign.h"
#include "game/office/TrashBox.h"
#include "game/office/TrashManager.h"
#include "game/player/InputManager.h"
#include "game/ui/Feedback.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UI_PanelBase.h"
#include "kits/building/LayoutSaver.h"
#include "kits/building/NavRebuilder.h"
#include "kits/building/PartRegistry.h"

namespace forecourt {
namespace {

constexpr float closeOfficeSeconds = 3, refusedSeconds = 2;
/// A part's trash falls a little beside and above it.
constexpr Vec3 trashOffset{1, 1, 1};

/// Parts whose placement the analytics count, by their kind's name.
constexpr std::pair<std::string_view, std::string_view> countedParts[] = {
    {"Stairs", "officeEdit_Stair"}, {"Elevator 2x3", "officeEdit_CarLift"}, {"Showroom", "officeEdit_CarBase"}};

bool IsFreeStanding(std::string_view type) {
    return type == "Foundation" || type == "Floor" || type == "Elevator" || type == "Interior objects";
}

// The office set on the manager wins over the one known to the events. The result can still be
// null, so callers test it.
Office* TheOffice(const Ref<Office>& office) { return office ? office.Get() : EventManager::OfficeEvents().Office(); }

void ShowGamePanel(bool shown) {
    const UI_Manager* ui = EventManager::UIEvents().UIManager();
    if (ui && ui->gamePanel) ui->gamePanel->GetNode().SetActive(shown);
}

/// The part that something of the scene belongs to, or its own node when it stands alone.
Node& PartNodeOf(const Behaviour& thing) {
    // With no building part above it, the thing's direct parent is taken, and its own node only
    // when it has no parent.
    if (BuildingPart* part = thing.GetNode().GetInParents<BuildingPart>()) return part->GetNode();
    return thing.GetNode().Parent() ? *thing.GetNode().Parent() : thing.GetNode();
}

/// Puts the one there is at the restore point, or makes one from the template when there is none.
template <class T>
void RestoreOne(const std::string& templateAddress, Node* parent) {
    const Pose there{OfficeUpgradeManager::restorePoint, Quat()};
    if (T* found = Scenes::Root().GetInChildren<T>()) {
        // The whole part is moved, not just the node that carries the component, so its other
        // pieces come along.
        Node& node = PartNodeOf(*found);
        node.SetPose(there);
        node.SetActive(true);
    } else if (parent) {
        if (Node* made = Templates::Instantiate(templateAddress, *parent, there)) made->SetActive(true);
    }
}

}  // namespace

void OfficeUpgradeManager::OnWake() {
    // An instance that isn't accepted adopts nothing and leaves the placer's rules alone.
    if (!BecomeInstance()) return;
    PartRegistry* registry = PartRegistry::Instance();
    const auto adopt = [&](const Ref<BuildingPart>& part) {
        if (!part) return;
        // Built-in parts never pass through the placer, so they are marked as placed here, before
        // the registry gets them.
        part->state = PartState::Placed;
        if (registry) registry->Register(*part);
    };
    for (const Ref<BuildingPart>& part : fixedAssets) {
        // A saved placement counts from the parts' parent, and the asset takes it as its own local pose.
        if (part && officeParts && part->GetNode().Parent() != officeParts.Get())
            part->GetNode().SetParent(*officeParts);
        // Outside the condition, so that an asset already under the right parent is registered
        // too.
        adopt(part);
    }
    for (const Ref<BuildingPart>& part : defaultOfficeParts) adopt(part);

    if (!placer) return;
    placer->placeInterval = placeInterval;
    // A refused destruction tells the player why; a refused pick-up, below, is silent. The rule
    // holds `this`, so the manager must outlive the placer's use of it.
    placer->canDestroy = [this](BuildingPart& part) { return CanDestroy(part); };
    placer->canPick = [](BuildingPart& part) { return !part.IsBlocked(); };
}

void OfficeUpgradeManager::OnEnable() {
    OfficeEvents& events = EventManager::OfficeEvents();
    Listen(events.OnEscapeInBuildMode, &OfficeUpgradeManager::OnEscape);
    Listen(EventManager::Get().OnGameLoadingDone, &OfficeUpgradeManager::OnGameLoadingDone);
    if (placer) {
        Listen(placer->modeChanged, &OfficeUpgradeManager::OnModeChanged);
        Listen(placer->selectedPartChanged, &OfficeUpgradeManager::OnSelectedPartChanged);
        Listen(placer->pickingUp, &OfficeUpgradeManager::StoreLastEditedPartInfo);
    }
    // Placing and loading are heard separately, so a part that comes from a saved layout adds
    // nothing to the statistics or the reports.
    if (PartRegistry* registry = PartRegistry::Instance()) {
        Listen(registry->placing, &OfficeUpgradeManager::OnPartPlaced);
        Listen(registry->placingDuringLoad, &OfficeUpgradeManager::OnPartLoaded);
    }
    // Keeps the text of the latest save in `buildingSavedData`.
    if (LayoutSaver* saver = LayoutSaver::Instance())
        Listen(saver->saved, [this](const std::string& text) { buildingSavedData = text; });
    if (NavRebuilder* rebuilder = NavRebuilder::Instance())
        Listen(rebuilder->rebuilt, [] { EventManager::OfficeEvents().CarReacbleAction(); });
}

void OfficeUpgradeManager::OnFirstFrame() {
    const DataContainer::OfficeConfig& prices = DataContainer::Get().officeConfig;
    if (buildingMenu) buildingMenu->SetItemPrices(prices.partPriceMultipler, prices.sellPricePercent);
    // Sets the level to its present value, for the sake of showing the matching construction area.
    SetUpgradeLevel(upgradeLevel);
}

// Entering and leaving

void OfficeUpgradeManager::EnableOfficeEditState() {
    // Edit mode can't begin while the office is open. The player is told, and nothing below has
    // been touched yet.
    if (const Office* open = TheOffice(office); open && open->isOpen) {
        Notify("office_notification_closeOffice", closeOfficeSeconds);
        // The automatic save and the ad breaks must not wait for an edit mode that never began.
        if (InGameAd* ads = InGameAd::Instance()) ads->SetOfficeEdit();
        return;
    }
    InputManager::EnableInput(InputType::OfficeEdit);
    ShowEditing(true);
    // Set before the listeners are told, so that they find the new state.
    isEditMode = true;
    ImersiveAdsRc::Hide(true);
    EventManager::OfficeEvents().OnEditModeStatusChanged(true);
    UI_Manager::OpenCursor(true);
    AdsManager::HideBannerAd(AdsManager::BannerAdTypes::BANNER);
}

void OfficeUpgradeManager::DisableOfficeEditState() {
    // With a part in hand, the first call only empties the hand and stays in edit mode; it takes
    // another call to leave.
    if (placer && placer->HasPreview()) {
        // Put back before the mode changes. OnModeChanged also restores on NONE, but by then the
        // identifier is empty and no second copy is made.
        RestoreLastBuildingPart();
        placer->ChangeMode(BuildMode::NONE);
        placer->CancelPreview();
        return;
    }
    DropMissingDefaults();
    InputManager::EnableInput(InputType::Player);
    ShowEditing(false);
    isEditMode = false;
    ImersiveAdsRc::Hide(false);
    EventManager::OfficeEvents().OnEditModeStatusChanged(false);
    UI_Manager::OpenCursor(false);
    if (placer) {
        placer->CancelPreview();
        if (placer->CurrentMode() != BuildMode::NONE) placer->ChangeMode(BuildMode::NONE);
    }
    // Cleared after the change to NONE, because OnModeChanged still needs it to put back a part in
    // mid-move.
    lastPartIdentifier.clear();

    Report("office_edit_close");
    AdsManager::ShowBannerAd(AdsManager::BannerAdTypes::BANNER);
    if (InGameAd* ads = InGameAd::Instance()) ads->SetOfficeEdit();
}

void OfficeUpgradeManager::ShowEditing(bool shown) {
    // The flying camera and the editor take the place of the walker's HUD; the cross-hair stays for aiming.
    ShowGamePanel(!shown);
    if (officeEdit) officeEdit->SetActive(shown);
    if (officeEditorUi) officeEditorUi->SetActive(shown);
}

void OfficeUpgradeManager::DropSelectedObject() {
    // Outside edit mode there is nothing in hand to drop.
    if (!isEditMode) return;
    RestoreLastBuildingPart();
    if (placer) placer->ChangeMode(BuildMode::NONE);
}

// Moving a part

void OfficeUpgradeManager::StoreLastEditedPartInfo(BuildingPart& part) {
    // Taken down while the part still stands in its old place. Position and angles are not the
    // local ones but the scale is, and RestoreLastBuildingPart hands them to Place in the same
    // form.
    const Node& node = part.GetNode();
    lastPartIdentifier = part.Identifier();
    lastPosition = node.Position();
    lasteulerAngles = node.EulerAngles();
    lastlocalScale = node.LocalScale();
    // Remembers which fixed asset is being moved by its index, since the part itself will be
    // replaced. The third asset gives 2, and an ordinary part gives no value.
    const auto asset = std::ranges::find(fixedAssets, &part, &Ref<BuildingPart>::Get);
    movingAsset = asset == fixedAssets.end() ? std::nullopt
                                             : std::optional(static_cast<std::size_t>(asset - fixedAssets.begin()));
}

void OfficeUpgradeManager::OnEscape() {
    // Without a move under way, escape is left to the other listeners.
    if (lastPartIdentifier.empty()) return;
    RestoreLastBuildingPart();
    // What is in hand is the part just put back; the move began in EDIT.
    if (placer) placer->ChangeMode(BuildMode::EDIT);
}

void OfficeUpgradeManager::RestoreLastBuildingPart() {
    if (lastPartIdentifier.empty()) return;
    // Emptied before anything is placed, so a call that arrives from an event in the meantime
    // finds nothing to restore, and the part can't go down twice.
    const std::string identifier = std::exchange(lastPartIdentifier, {});
    PartRegistry* registry = PartRegistry::Instance();
    const PartKind* kind = registry ? registry->FindKind(identifier) : nullptr;
    if (!kind) return;
    // It was paid for when it first went down.
    const bool wasTrading = !buildingMenu || std::exchange(buildingMenu->isTrading, false);
    BuildingPart& restored = registry->Place(*kind, {lastPosition, Euler(lasteulerAngles)}, lastlocalScale);
    // Goes back to the earlier value and not simply to true, so trading that was already off stays
    // off.
    if (buildingMenu) buildingMenu->isTrading = wasTrading;
    // The computer, the bin or the sign put back in its place is still the one the office keeps across layouts.
    if (const auto asset = std::exchange(movingAsset, std::nullopt); asset && *asset < fixedAssets.size())
        fixedAssets[*asset] = restored;
}

// What the placer reports

void OfficeUpgradeManager::OnModeChanged(BuildMode mode) {
    // PLACE is left out because the part in hand may be the one being moved, and restoring it
    // would make a second copy. EDIT is left out as well; OnEscape restores before it asks for
    // that mode.
    if (mode == BuildMode::DESTROY || mode == BuildMode::NONE) RestoreLastBuildingPart();
    if (mode == BuildMode::NONE) InitialModeButtons();
    if (placer) placer->CancelPreview();
}

void OfficeUpgradeManager::OnSelectedPartChanged(const PartKind& kind) {
    // Choosing another kind in mid-move gives the move up, and the old part returns to its place
    // first.
    RestoreLastBuildingPart();
    // The free-standing test comes first, so such a kind shows the colliders even if it names a
    // socket. A kind that is neither leaves them as they are.
    if (IsFreeStanding(kind.type))
        ShowAreaColliders(true);
    else if (!kind.socket.empty())
        ShowAreaColliders(false);
    if (placer && kind.type == "Elevator") placer->rotateOnSocket = true;
}

void OfficeUpgradeManager::ShowAreaColliders(bool shown) {
    for (const Ref<Node>& area : areaColliders)
        if (area) area->SetActive(shown);
}

void OfficeUpgradeManager::OnPartPlaced(BuildingPart& part) {
    // Previews and parts already destroyed are reported here as well, and must not be counted or
    // adopted.
    if (part.state == PartState::Preview || part.IsDestroyed()) return;
    if (officeParts && part.GetNode().Parent() != officeParts.Get()) part.GetNode().SetParent(*officeParts);
    if (part.Name() == "OfficeSign") {
        Office* theOffice = TheOffice(office);
        const auto children = part.GetNode().Children();
        // The sign's component is expected on the part's first child; without it the office keeps
        // its former sign.
        OfficeSign* sign = children.empty() ? nullptr : children.front()->Get<OfficeSign>();
        if (theOffice && sign) {
            theOffice->signPanel = sign;
            // The new sign has no letters of the office's name until the office writes it again.
            theOffice->UpdateSign();
        }
    }
    // A part has gone down, so the move is over and there is nothing left to put back.
    lastPartIdentifier.clear();
    EventManager::Get().AddStats(SteamStatsID::decoration);
    for (const auto& [name, event] : countedParts)
        if (part.Name() == name) Report(event);
}

// Asked by the placer before it removes a part. The type is tested first, so a blocked part that
// is also "NonRemovable" gives only the first message.
bool OfficeUpgradeManager::CanDestroy(BuildingPart& part) const {
    if (part.Type() == "NonRemovable") {
        Notify("office_upgrade_cantDestoryObject", refusedSeconds);
        return false;
    }
    if (part.IsBlocked()) {
        Notify("office_notification_closeCar", refusedSeconds);
        return false;
    }
    return true;
}

// Modes

void OfficeUpgradeManager::ChooseMode(BuildMode mode) {
    // Defaults may have been destroyed since the last mode, so their dead references are swept out
    // on each change.
    DropMissingDefaults();
    if (placer) placer->ChangeMode(mode);
    // Set after the change of mode, so that nothing done in response to it, such as
    // InitialModeButtons, has the last word.
    if (editButton) editButton->SetInteractable(mode != BuildMode::EDIT);
    if (destroyButton) destroyButton->SetInteractable(mode != BuildMode::DESTROY);
}

void OfficeUpgradeManager::EditMode() { ChooseMode(BuildMode::EDIT); }

void OfficeUpgradeManager::DestroyMode() { ChooseMode(BuildMode::DESTROY); }

void OfficeUpgradeManager::InitialModeButtons() {
    if (editButton) editButton->SetInteractable(true);
    if (destroyButton) destroyButton->SetInteractable(true);
}

// The layout

void OfficeUpgradeManager::LoadOfficeBuilding(const std::string& jsonData) {
    // Starts as false, so an empty text or a missing saver counts as unread and OnGameLoadingDone
    // keeps the default office.
    isLayoutRead = false;
    LayoutSaver* saver = LayoutSaver::Instance();
    if (saver && !jsonData.empty()) {
        isLayoutRead = saver->LoadFromText(jsonData);
        if (!isLayoutRead) {
            // The default office stands instead, and the next save would write over what could not be read.
            Log::Warning("The office's layout could not be read; the default office stands");
            SaveManager::KeepLayoutAside(jsonData);
        }
    }
    // Runs whether or not a layout was read, as the default office needs its sign written too.
    if (Office* theOffice = TheOffice(office)) theOffice->UpdateSign();
}

void OfficeUpgradeManager::OnPartLoaded(BuildingPart& part) {
    if (officeParts && part.GetNode().Parent() != officeParts.Get()) part.GetNode().SetParent(*officeParts);
    for (const Ref<BuildingPart>& asset : fixedAssets) {
        // A saved layout can hold its own copy of a fixed asset. The copy gives its pose to the
        // asset of the same identifier and is then removed, so references to the asset stay good.
        if (!asset || asset.Get() == &part || asset->Identifier() != part.Identifier()) continue;
        const Node& loaded = part.GetNode();
        // Local poses can be passed across because OnWake and the line at the top put both parts
        // under `officeParts`.
        asset->GetNode()
            .SetLocalPose({loaded.LocalPosition(), loaded.LocalRotation()})
            .SetLocalScale(loaded.LocalScale());
        // Unregistered before it is destroyed, so the registry isn't left holding a part that is
        // gone.
        if (PartRegistry* registry = PartRegistry::Instance()) registry->Unregister(part);
        part.GetNode().Destroy();
        // The part is used up once one asset has taken its pose, so no other asset may look at it.
        break;
    }
    DropMissingDefaults();
}

void OfficeUpgradeManager::OnGameLoadingDone() {
    const Office* theOffice = TheOffice(office);
    const std::string layout = "-" + (theOffice ? theOffice->data.officeParts : std::string());
    // The layout counts only if it was read and its text contains "Data". With nothing saved the
    // string is just "-", and the default office is kept.
    if (!isLayoutRead || layout.find("Data") == std::string::npos) {
        DropMissingDefaults();
        // The default parts are shown through the parent of the first one left, so they are
        // expected to share that parent.
        if (!defaultOfficeParts.empty() && defaultOfficeParts.front()->GetNode().Parent())
            defaultOfficeParts.front()->GetNode().Parent()->SetActive(true);
    } else {
        // Sweeping first means the loop below can use each reference without testing it.
        DropMissingDefaults();
        PartRegistry* registry = PartRegistry::Instance();
        for (const Ref<BuildingPart>& part : defaultOfficeParts) {
            if (registry) registry->Unregister(*part);
            part->GetNode().Destroy();
        }
        // Clears out the references to the parts destroyed just above.
        DropMissingDefaults();
    }
    // Paths were baked before the office took its final shape.
    if (NavRebuilder* rebuilder = NavRebuilder::Instance()) rebuilder->Rebuild();
}

void OfficeUpgradeManager::DropMissingDefaults() {
    // Drops both unset references and parts marked as destroyed, so the list holds only parts that
    // still stand.
    std::erase_if(defaultOfficeParts, [](const Ref<BuildingPart>& part) { return !part || part->IsDestroyed(); });
}

void OfficeUpgradeManager::SetUpgradeLevel(int level) {
    for (const Ref<Node>& area : constructionAreas)
        if (area) area->SetActive(false);
    // Level 1 shows only the area at index 1. A level outside the list shows none, but is stored
    // all the same.
    if (level >= 0 && level < std::ssize(constructionAreas) && constructionAreas[level])
        constructionAreas[level]->SetActive(true);
    upgradeLevel = level;
}

// Money

float OfficeUpgradeManager::Money() const {
    return CashManager::cash() ? static_cast<float>(CashManager::cash()->cash) : 0;
}

// The amount is a change and not a new balance. -250 adds 250 to the day's spending and 40 adds 40
// to its earnings; the signed amount then goes to the cash.
void OfficeUpgradeManager::SetMoney(float amount) {
    if (amount < 0)
        SaveID::Add(SaveID::DailySpend, -amount);
    else
        SaveID::Add(SaveID::DailyEarning, amount);
    CashManager::AddCashInOffice(amount);
}

bool OfficeUpgradeManager::IsCarReachable(Vec3 target) const {
    // A path that gets only part of the way counts as unreachable, and so does having no agent to
    // ask.
    return navMeshAgent && navMeshAgent->CalculatePath(target).IsComplete();
}

// Putting things back

void OfficeUpgradeManager::RestoreComputer() {
    const std::vector<Computer*> computers = Scenes::Root().GetAllInChildren<Computer>();
    // None or one is left to RestoreOne. With two or more, say three, all three are removed and a
    // single new one is made, so there is no choosing which to keep.
    if (computers.size() <= 1) return RestoreOne<Computer>(computerTemplate, officeParts.Get());
    PartRegistry* registry = PartRegistry::Instance();
    for (Computer* computer : computers) {
        Node& node = PartNodeOf(*computer);
        // PartNodeOf may give a plain node with no building part on it, and then there is nothing
        // to unregister.
        if (BuildingPart* part = node.Get<BuildingPart>(); part && registry) registry->Unregister(*part);
        node.Destroy();
    }
    if (officeParts)
        if (Node* made = Templates::Instantiate(computerTemplate, *officeParts, {restorePoint, Quat()}))
            made->SetActive(true);
}

void OfficeUpgradeManager::RestoreTrashBin() { RestoreOne<TrashBox>(trashBinTemplate, officeParts.Get()); }

void OfficeUpgradeManager::RestoreSign() { RestoreOne<OfficeSign>(signTemplate, officeParts.Get()); }

void OfficeUpgradeManager::CreateRandomTrash() {
    if (!trashManager) return;
    // One piece for each foundation in the scene: a foundation at (4, 0, 2) gets its trash at (5,
    // 1, 3).
    for (BuildingPart* part : Scenes::Root().GetAllInChildren<BuildingPart>())
        if (part->Type() == "Foundation") trashManager->CreateTrash(part->GetNode().Position() + trashOffset);
}

}  // namespace forecourt
