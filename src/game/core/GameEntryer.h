#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/KellScenes.h"

namespace forecourt {

/// The start screen: gives the services time to come up, asks a new player for a language, and goes on.
class GameEntryer final : public Behaviour {
public:
    static constexpr float waitSeconds = 11;

    /// Goes on without waiting.
    Ref<Node> nextSceneBttn;

    void Bttn_NextScene();

private:
    void OnWake() override;
    void OnFirstFrame() override;
    Routine Enter();

    bool hasSavedGame = false;
    /// The player has had enough of waiting.
    bool isHurried = false;
};

/// Opens a scene after a while, without the loading panel.
class LoadSceneManager final : public Behaviour {
public:
    KellScenes sceneName = KellScenes::MainMenu;
    float delay = 3;

private:
    void OnFirstFrame() override;
};

}  // namespace forecourt
