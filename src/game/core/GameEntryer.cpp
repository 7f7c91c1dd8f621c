/*
 * Runs the start screen as one routine: wait, ask for a language on the first run, then open the
 * menu, or the city if there is no saved game. The save is read before the routine starts, since
 * its last step depends on it.
 */
#include "game/core/GameEntryer.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/system/Program.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneLoader.h"
#include "game/ui/LanguageCanvas.h"

namespace forecourt {

void GameEntryer::OnWake() { Log::Info("Game Version {}", ProgramVersion()); }

void GameEntryer::OnFirstFrame() {
    hasSavedGame = SaveManager::LoadGameData().firstLogin == 1;
    Start(Enter());
}

void GameEntryer::Bttn_NextScene() {
    isHurried = true;
    nextSceneBttn->SetActive(false);
}

Routine GameEntryer::Enter() {
    const double waitUntil = Time::Now() + waitSeconds;
    co_await Until{[&] { return isHurried || Time::Now() >= waitUntil; }};
    nextSceneBttn->SetActive(false);

    if (Preferences::GetInt("FirstTimeAppOpen") != 1) {
        // Set before the panel opens, so quitting while it is shown does not bring it back.
        Preferences::SetInt("FirstTimeAppOpen", 1);
        co_await Seconds{1};
        LanguageCanvas::Instance()->ShowLanguagePanel();
        // Gives the panel time to appear; checked too early, it could count as closed already.
        co_await Seconds{1};
        co_await Until{[] { return !LanguageCanvas::Instance()->IsLanguagePanelShown(); }};
    }
    SceneLoader::LoadScene(hasSavedGame ? KellScenes::MainMenu : KellScenes::City);
}

void LoadSceneManager::OnFirstFrame() {
    After(delay, [this] { Scenes::Load(SceneName(sceneName)); });
}

}  // namespace forecourt
