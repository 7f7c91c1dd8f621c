#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"
#include "game/core/KellScenes.h"

namespace forecourt {

/// Changes the scene behind a loading panel, which the new scene closes when it is ready. It outlives the scenes.
class SceneLoader final : public Behaviour, public Single<SceneLoader> {
public:
    Ref<Node> loadingPanel;
    /// One of them shows on the panel.
    std::vector<Ref<Node>> loadingBGs;

    static void LoadScene(KellScenes scene);
    static void CloseLoadingPanel();
    static bool IsPanelUp();

private:
    void OnWake() override;
    Routine Load(KellScenes scene);

    Job loading;
};

}  // namespace forecourt
