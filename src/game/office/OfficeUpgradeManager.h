#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"
#include "kits/building/BuildingPlacer.h"

namespace forecourt {

class BuildingMenu;
class BuildingPart;
class Button;
class NavAgent;
class Office;
class OfficeUISidebarControl;
class TrashManager;

/// The office's side of building: it switches office edit mode on and off, remembers a part while the player moves
/// it so that an abandoned move puts it back, keeps the layout text for the office's share of the saved game and
/// rebuilds the default or the saved layout when a game loads, holds the office's upgrade level with its
/// construction areas, and offers the player's money to the part shop.
class OfficeUpgradeManager final : public Behaviour, public Single<OfficeUpgradeManager> {
public:
    /// Where the computer, the trash bin and the sign are put back, on the office floor.
    static constexpr Vec3 restorePoint{-133, -1, 443};

    bool isEditMode = false;
    /// Seconds after a placement before the next one is taken.
    float placeInterval = .2f;
    /// 0, 1 or 2: the office's levels 1, 2 and 3.
    int upgradeLevel = 0;
    /// The parent of every placed part.
    Ref<Node> officeParts;
    /// The free-flying camera of edit mode, and the root of the editor's interface.
    Ref<Node> officeEdit, officeEditorUi;
    Ref<BuildingPlacer> placer;
    Ref<BuildingMenu> buildingMenu;
    /// Parts of the scene that keep their objects across loads: a saved layout moves them, never replaces them.
    std::vector<Ref<BuildingPart>> fixedAssets;
    /// The office of a new game, under one parent that starts hidden.
    std::vector<Ref<BuildingPart>> defaultOfficeParts;
    Ref<Button> editButton, destroyButton;
    Ref<Office> office;
    /// Stands in the office; every path is planned from it.
    Ref<NavAgent> navMeshAgent;
    Ref<TrashManager> trashManager;
    /// One per upgrade level; only that of the current level shows.
    std::vector<Ref<Node>> constructionAreas;
    Ref<OfficeUISidebarControl> officeUISidebarControl;
    /// Shown while a part that stands freely is chosen: where such parts may go.
    std::vector<Ref<Node>> areaColliders;
    /// Addresses of `Templates` that make the computer, the trash bin and the sign again.
    std::string computerTemplate, trashBinTemplate, signTemplate;

    /// The last layout text written by the saver.
    std::string buildingSavedData;
    /// The part being moved, and where it stood when it was picked up; empty when none is.
    std::string lastPartIdentifier;
    Vec3 lastPosition, lasteulerAngles, lastlocalScale{1};

    void EnableOfficeEditState();
    void DisableOfficeEditState();
    /// In edit mode, puts a part being moved back and leaves nothing in hand.
    void DropSelectedObject();
    void StoreLastEditedPartInfo(BuildingPart& part);
    void RestoreLastBuildingPart();
    void LoadOfficeBuilding(const std::string& jsonData);

    int UpgradeLevel() const { return upgradeLevel; }
    void SetUpgradeLevel(int level);
    /// The player's cash, as the part shop's credit. Setting adds the difference, counting it into the day's
    /// spending or earning.
    float Money() const;
    void SetMoney(float amount);

    /// Whether a whole path leads from the office to that point.
    bool IsCarReachable(Vec3 target) const;

    void EditMode();
    void DestroyMode();
    void InitialModeButtons();
    void RestoreComputer();
    void RestoreTrashBin();
    void RestoreSign();
    void CreateRandomTrash();
    Node* GetPivot() const { return officeParts.Get(); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    void OnEscape();
    void OnModeChanged(BuildMode mode);
    void OnSelectedPartChanged(const PartKind& kind);
    void OnPartPlaced(BuildingPart& part);
    void OnPartLoaded(BuildingPart& part);
    void OnGameLoadingDone();
    bool CanDestroy(BuildingPart& part) const;
    void ShowEditing(bool shown);
    void DropMissingDefaults();
    void ShowAreaColliders(bool shown);
    void ChooseMode(BuildMode mode);

    /// Whether the layout handed over at load could be read, and held parts.
    bool isLayoutRead = false;
    /// Which of `fixedAssets` is being moved, if one is.
    std::optional<std::size_t> movingAsset;
};

}  // namespace forecourt
