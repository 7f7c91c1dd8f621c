#include "game/bar/RedBar.h"

#include <glm/geometric.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/core/EventManager.h"
#include "game/core/TimeManager.h"
#include "game/player/InputReader.h"

namespace forecourt {

void RedBar::OnEnable() { Listen(EventManager::PlayerEvents().MyTransform, &RedBar::SetPlayer); }

void RedBar::OnFirstFrame() {
    FollowTheDay(*this);
    if (!player) player = EventManager::PlayerEvents().Player;
}

void RedBar::OnUpdate() {
    if (!player || !allBody) return;
    const bool isNear = glm::distance(player->Position(), GetNode().Position()) < openDistance;
    if (allBody->IsActiveSelf() == isNear) return;
    allBody->SetActive(isNear);
    // The guests are of the inside too: from afar nobody sees them breathe.
    for (const Ref<BarChair>& chair : chairs)
        if (chair && chair->sitPoint) chair->sitPoint->SetActive(isNear);
}

void RedBar::TimeControl(const DayInfo& info) {
    if (info.infoType != DayInfo::InfoType::Sleep && info.infoType != DayInfo::InfoType::InitMe) return;
    // Another crowd each night, and the same one whenever that night is played again.
    // A sleep tells of the day that ends; the crowd is that of the day that begins.
    const int day = info.totalDay + (info.infoType == DayInfo::InfoType::Sleep ? 1 : 0);
    guests = RandomStream(guestsSeed + static_cast<std::uint64_t>(day));
    RandomBar();
}

void RedBar::RandomBar() {
    for (const Ref<BarChair>& chair : chairs) {
        if (!chair) continue;
        const bool isTaken = GetsAGuest(guests.Range(0, 100));
        chair->SitAI(isTaken ? guests.Pick(barPeoplePath) : std::string());
    }
    for (const Ref<BarTable>& table : tables)
        if (table) table->UpdateTable(guests);
}

void BarChair::SitAI(const std::string& name) {
    if (!sitPoint) return;
    sitPoint->DestroyChildren();
    // A guest may be seated where the player sits: he stands up first.
    if (!name.empty() && onInteract) UnInteract();
    if (!name.empty() && loadGuest) loadGuest(*sitPoint, name);
    isInteractable = name.empty();
}

void BarChair::OnInteract() {
    if (onInteract) return;
    const Ref<Node>& player = EventManager::PlayerEvents().Player;
    if (player) player->SetActive(false);
    SetActive(cam, true);
    SetActive(standUp, true);
    onInteract = true;
    sitFrame = Time::Frame();
}

void BarChair::OnEnable() { Listen(PerRun<InputReader>().playerInput.playerInteract, &BarChair::StandUpKey); }

void BarChair::StandUpKey() {
    if (onInteract && Time::Frame() != sitFrame) UnInteract();
}

void BarChair::UnInteract() {
    if (!std::exchange(onInteract, false)) return;
    if (const Ref<Node>& player = EventManager::PlayerEvents().Player) player->SetActive(true);
    SetActive(cam, false);
    SetActive(standUp, false);
}

void BarChair::OnDisable() { UnInteract(); }

void BarTable::UpdateTable(RandomStream& chance) {
    for (const Ref<Node>& prop : randomObjs) SetActive(prop, false);
    if (!randomObjs.empty()) SetActive(chance.Pick(randomObjs), true);
}

}  // namespace forecourt
