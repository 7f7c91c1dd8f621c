/*
 * Holds the list of race maps, whose names follow the current language, and makes, finds and keeps
 * the record that a race takes from scene to scene.
 */
#include "game/race/DragRaceSceneData.h"

#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/system/PerRun.h"
#include "kits/localization/Localization.h"

namespace forecourt {

DragRaceSceneAsset& DragRaceSceneAsset::Get() {
    struct Holder {
        DragRaceSceneAsset asset{{{.sceneIcon = "flight_takeoff", .dragRaceScene = KellScenes::DragRace_Airport}}};
        Subscription languageChange = Localization::LanguageChanged().Subscribe([this] { asset.Localize(); });

        Holder() { asset.Localize(); }
        // The language handler holds this object's address, so a copied holder would still have
        // the first one's list renamed.
        Holder(const Holder&) = delete;
    };
    return PerRun<Holder>().asset;
}

const DragRaceScene& DragRaceSceneAsset::GenerateRandomMap() const { return Random().Pick(dragRaceScenes); }

void DragRaceSceneAsset::Localize() {
    // The key follows the position, so the second map is looked up as "dragRace_map1" and
    // reordering the list swaps names.
    for (std::size_t index = 0; index < dragRaceScenes.size(); ++index)
        dragRaceScenes[index].sceneName = Localization::Get("dragRace_map" + std::to_string(index));
}

DragRaceSceneData& DragRaceSceneData::Create() {
    return Scenes::Root().AddChild("DragRaceSceneData").Add<DragRaceSceneData>();
}

DragRaceSceneData* DragRaceSceneData::Find() { return Scenes::Find<DragRaceSceneData>(); }

void DragRaceSceneData::OnFirstFrame() {
    isInit = true;
    Scenes::Keep(GetNode());
}

}  // namespace forecourt
