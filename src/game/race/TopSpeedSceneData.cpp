#include "game/race/TopSpeedSceneData.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace forecourt {

TopSpeedSceneData& TopSpeedSceneData::Create(const CarData& data) {
    // The track takes the one it finds: never one left over from an earlier car.
    for (TopSpeedSceneData* earlier : Scenes::Root().Parent()->GetAllInChildren<TopSpeedSceneData>())
        earlier->GetNode().Destroy();
    auto& record = Scenes::Root().AddChild("TopSpeedSceneData").Add<TopSpeedSceneData>();
    record.data = data;
    return record;
}

TopSpeedSceneData* TopSpeedSceneData::Find() { return Scenes::Find<TopSpeedSceneData>(); }

void TopSpeedSceneData::OnFirstFrame() { Scenes::Keep(GetNode()); }

}  // namespace forecourt
