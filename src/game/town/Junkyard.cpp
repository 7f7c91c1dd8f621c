#include "game/town/Junkyard.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/system/PerRun.h"
#include "game/cars/CarTemplates.h"
#include "game/cars/CarsData.h"
#include "game/cars/JunkyardCarManager.h"
#include "game/core/TimeManager.h"
#include "game/town/RustMetalPart.h"
#include "game/town/RustObject.h"

namespace forecourt {
namespace {

/// A wreck weathered through: every panel rusted and grimy.
void Weather(Node& wreck) {
    constexpr int panels = 16;
    constexpr float grime = .7f;
    for (MeshRenderer* renderer : wreck.GetAllInChildren<MeshRenderer>()) {
        for (int slot = 0; slot < panels; ++slot) {
            Material& material = renderer->GetMaterial(slot);
            material.isRust = true;
            material.dirt = grime;
        }
    }
}

}  // namespace

int DailyCount(Vec2 range) {
    const int least = static_cast<int>(range.x), end = static_cast<int>(range.y);
    return end > least ? Random().Range(least, end) : least;
}

void Junkyard::OnFirstFrame() {
    if (!timeManager) timeManager = EventManager::TimeEvents().TimeManager();
    FollowTheDay(*this);
    ShowRustyCar();
}

void Junkyard::TimeControl(const DayInfo& info) {
    if (info.infoType == DayInfo::InfoType::Sleep) NewDay();
}

void Junkyard::ShowRustyCar() {
    // A player who is new to the town finds the yard stocked on the second day, without having to sleep first.
    After(firstStockSeconds, [this] {
        if (timeManager && timeManager->TotalDay() == firstStockDay && JunkyardCarManager::SmashedCars() == 0) NewDay();
    });
}

void Junkyard::NewDay() {
    for (const Ref<Node>& thing : oldAllObject)
        if (thing) thing->Destroy();
    oldAllObject.clear();
    SpawnMetal();
    SpawnBreakableCar();
    SpawnRustCar();
}

Node* Junkyard::GetEmptyPoint(const std::vector<Ref<Node>>& points) {
    std::vector<Node*> free;
    for (const Ref<Node>& point : points)
        // A thing that is going still holds its point until the end of the frame, when the next day's may take it.
        if (point && std::ranges::none_of(point->Children(), &Node::IsActive)) free.push_back(point.Get());
    return free.empty() ? nullptr : Random().Pick(free);
}

void Junkyard::SpawnMetal() {
    for (int n = DailyCount(metalRange); n > 0 && !metalPrefabs.empty(); --n) {
        Node* point = GetEmptyPoint(metalSP);
        if (!point) return;
        oldAllObject.emplace_back(Random().Pick(metalPrefabs)(*point).GetNode());
    }
}

void Junkyard::SpawnBreakableCar() {
    for (int n = DailyCount(spawnBreakableRange); n > 0 && !rustCarPrefab.empty(); --n) {
        Node* point = GetEmptyPoint(carSP);
        if (!point) return;
        RustObject& rust = Random().Pick(rustCarPrefab)(*point);
        rust.junkyardCarManager = junkyardCarManager;
        rewardCar = rust;
        oldAllObject.emplace_back(rust.GetNode());
    }
}

void Junkyard::SpawnRustCar() {
    const auto& create = PerRun<CarTemplates>().createDecorative;
    if (!create || CarsData::Get().veryLowCars.empty()) return;
    for (int n = DailyCount(spawnCarRange); n > 0; --n) {
        const CarData& entry = CarsData::Get().GetJunkyardCar();
        Node* point = GetEmptyPoint(carSP);
        if (!point) return;
        Node* wreck = create(entry.GetName());
        if (!wreck) return;
        // It takes its point, so that no rust car is laid out inside it, and goes with the day's other things.
        wreck->SetParent(*point, Node::Keep::LocalPose);
        wreck->SetLocalPose({});
        constexpr Vec3 size{1.9f, 1.4f, 4.4f};
        wreck->Add<Collider>(BoxShape{size}, Vec3(0, size.y / 2, 0));
        wreck->Add<NavObstacle>();
        Weather(*wreck);
        oldAllObject.emplace_back(*wreck);
    }
}

}  // namespace forecourt
