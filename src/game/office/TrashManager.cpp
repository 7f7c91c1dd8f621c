/*
 * Strews the day's trash and keeps the HUD indicator in step with what lies about. DailyUpdate and
 * CreateTrash both add pieces through Spawn and then refresh the indicator. ControlTrash events
 * arrive at TrashControl, which may grant experience before the same refresh. No running total is
 * kept: UpdateText and TrashControl count the scene afresh each time.
 */
#include "game/office/TrashManager.h"

#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Log.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/core/SkillData.h"
#include "game/office/TrashObj.h"
#include "game/ui/DisplayLocalizedText.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

constexpr int soDirtyFrom = 3;

}  // namespace

// One or two pieces give Dirty, three or more SoDirty; zero or a negative count is Clean.
TrashLevel TrashLevelFor(int count) {
    if (count <= 0) return TrashLevel::Clean;
    return count < soDirtyFrom ? TrashLevel::Dirty : TrashLevel::SoDirty;
}

int DailyTrashCount(Vec2 minMax, RandomStream& random) {
    // The upper bound is left out, so the default {2, 6} gives 2 to 5 pieces.
    return random.Range(KellHelper::Whole(minMax.x), KellHelper::Whole(minMax.y));
}

Vec3 SpotInBox(Vec2 size, RandomStream& random) {
    // A box of size {4, 2} gives x from -2 to 2 and z from -1 to 1, with the height left at 0.
    const Vec2 half = size / 2.f;
    return {random.Range(-half.x, half.x), 0, random.Range(-half.y, half.y)};
}

void TrashManager::OnEnable() { Listen(EventManager::Get().ControlTrash, &TrashManager::TrashControl); }

void TrashManager::OnFirstFrame() {
    tashClear = false;
    if (const UI_Manager* ui = EventManager::UIEvents().UIManager()) {
        // Without a UI manager the references stay as they were, which is why UpdateText tests
        // them before use.
        trashPanel = ui->miniPanels.clearPanel;
        clearText = ui->miniPanels.clearText;
    }
}

void TrashManager::DailyUpdate() {
    if (!points.empty() && !trashTemplates.empty()) {
        for (int count = DailyTrashCount(minMax, Random()); count > 0; --count) {
            const Node& box = *Random().Pick(points);
            const Vec3 size = box.Scale();
            // The spot already includes the box's scale, so only its rotation and position are
            // applied.
            Spawn(box.Position() + box.Rotation() * SpotInBox({size.x, size.z}, Random()));
        }
    }
    UpdateText();
}

void TrashManager::CreateTrash(Vec3 position) {
    if (!trashTemplates.empty()) Spawn(position);
    UpdateText();
}

// Needs at least one template to pick from; both callers check this first.
TrashObj& TrashManager::Spawn(Vec3 position) {
    Node& parent = trashParents ? *trashParents : GetNode();
    TrashObj& piece = Random().Pick(trashTemplates)(parent);
    piece.GetNode().SetPose({position, KellHelper::RandomQuaternion()});
    return piece;
}

void TrashManager::UpdateLanguage(std::string dirtyText, std::string soDirtyText) {
    dirty = std::move(dirtyText);
    soDirty = std::move(soDirtyText);
    UpdateText();
}

void TrashManager::TrashControl() {
    // Only this path grants the experience for an empty office; the other refreshes go straight to
    // UpdateText.
    if (CountTrash() == 0) EventManager::SkillEvents().AddExp(ExpType::clearAllOffice);
    UpdateText();
}

void TrashManager::UpdateText() {
    const int count = CountTrash();
    Log::Info("trash count : {}", count);
    if (count > 0) {
        if (trashPanel) trashPanel->SetActive(true);
        if (clearText) DisplayLocalizedText(*clearText, TrashLevelFor(count) == TrashLevel::Dirty ? dirty : soDirty);
        return;
    }
    if (!trashPanel) return;
    trashPanel->SetActive(false);
    // The first empty count only sets the flag, so an office that starts out empty is not reported
    // as cleared. Later empty counts are reported, except in the tutorial.
    if (tashClear && !IsTutorial()) Report("Garbage_cleared");
    tashClear = true;
}

int TrashManager::CountTrash() {
    int count = 0;
    // The search starts at the scene root because carried pieces hang under a hand and not under
    // `trashParents`.
    for (const TrashObj* piece : Scenes::Root().GetAllInChildren<TrashObj>())
        if (piece->IsLive()) ++count;
    return count;
}

}  // namespace forecourt
