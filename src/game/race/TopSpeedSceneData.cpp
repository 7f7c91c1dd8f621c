#include "game/race/TopSpeedSceneData.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace forecourt {

TopSpeedSceneData& TopSpeedSceneData::Create(const CarData& data) {
    auto& record = Scenes::Root().AddChild("TopSpeedSceneData").Add<TopSpeedSceneData>();
    record.data = data;
    return record;
}

TopSpeedSceneData* TopSpeedSceneData::Find() { return Scenes::Find<TopSpeedSceneData>(); }

void TopSpeedSceneData::OnFirstFrame() { Scenes::Keep(GetNode()); }

}  // namespace forecourt
