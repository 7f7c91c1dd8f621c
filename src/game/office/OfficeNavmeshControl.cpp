/*
 * Lists the garage's cars that have no complete walking path from the agent in the office. Each
 * trigger runs the whole check afresh: for each car it looks for a walkable point near it, plans a
 * path there, and gathers the names of those that fail into one warning text.
 */
#include "game/office/OfficeNavmeshControl.h"

#include "engine/canvas/Label.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/ui/UI_Manager.h"
#include "kits/localization/Localization.h"

namespace forecourt {

void OfficeNavmeshControl::OnEnable() {
    Listen(EventManager::OfficeEvents().CarReacbleAction, [this] { CheckReachableCars(); });
    Listen(EventManager::PlayerEvents().EnterCar, [this](Car&) { CheckReachableCars(); });
    Listen(EventManager::PlayerEvents().ExitCar, [this](Car&) { CheckReachableCars(); });
}

void OfficeNavmeshControl::OnFirstFrame() {
    if (!office) office = EventManager::OfficeEvents().Office();
    // The label and its panel are taken from the UI as a pair, and only if no label was set
    // beforehand. This precedes the first check, which does nothing without a label.
    if (const UI_Manager* ui = EventManager::UIEvents().UIManager(); ui && !notify) {
        notify = ui->miniPanels.reachWarningText;
        notifyPanel = ui->miniPanels.reachWarningPanel;
    }
    CheckReachableCars();
}

bool OfficeNavmeshControl::IsObjectReachable(const NavAgent* from, Vec3 target) {
    // A path that gets only part of the way does not count, and without an agent nothing is
    // reachable.
    return from && from->CalculatePath(target).IsComplete();
}

Vec3 OfficeNavmeshControl::RandomNavmeshLocation(Vec3 point, float radius) {
    return Navigation::NearestPoint(point, radius).value_or(Vec3{});
}

std::string OfficeNavmeshControl::WarningText(const std::vector<std::string>& names, std::string_view outOfReach) {
    std::string text;
    for (const std::string& name : names) text += name + "\n";
    if (!text.empty()) text += outOfReach;
    return text;
}

void OfficeNavmeshControl::CheckReachableCars() {
    if (!notify) return;
    std::vector<std::string> cutOff;
    if (office)
        for (const Ref<Car>& car : office->allCars)
            if (car && car->carStates.inGarage && !IsCarReachable(car->GetNode().Position()))
                cutOff.push_back(car->carData.GetName());
    // When no car is cut off the text is empty, which both clears an earlier warning and hides the
    // panel.
    const std::string text = WarningText(cutOff, Localization::Get("office_out_of_reach"));
    notify->SetPlainText(text);
    if (notifyPanel) notifyPanel->SetActive(!text.empty());
}

}  // namespace forecourt
