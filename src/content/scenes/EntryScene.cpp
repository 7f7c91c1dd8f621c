/*
 * Puts together the first scene: the loading screen, the settings and language screens, the
 * services, the ads and the start screen. Notifications and the screen keyboard hang under the
 * kept node instead of this scene's root.
 */
#include "content/scenes/EntryScene.h"

#include "content/scenes/Services.h"
#include "content/screens/Canvases.h"
#include "content/screens/Hud.h"
#include "content/screens/ScreenKeyboardScreen.h"
#include "content/screens/SettingsScreens.h"
#include "content/screens/StartScreens.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameEntryer.h"
#include "game/core/SceneLoader.h"
#include "game/monetization/AdsManager.h"
#include "game/ui/LanguageCanvas.h"
#include "game/ui/ScreenKeyboard.h"
#include "game/ui/SettingsPanel.h"

namespace forecourt {
namespace {

void AddSceneLoader(Node& root) {
    Node& canvas = AddCanvas(root, "Scene Loader", CanvasOrder::Loading);
    Mount(canvas, LoadingScreen(canvas.Add<SceneLoader>()));
}

void AddLanguageCanvas(Node& root) {
    Node& canvas = AddCanvas(root, "Language Canvas", CanvasOrder::Settings);
    auto& settings = MountRuled(canvas, SettingsScreen);
    auto& languages = MountRuled(canvas, LanguageScreen);
    // Each screen holds the other, so both are mounted before either link is made: the language
    // screen keeps the settings panel itself, the settings panel only the language screen's node.
    languages.settingPanel = settings;
    settings.languagePanel = languages.GetNode();
    canvas.Add<LanguageCanvas>().settingsPanel = settings;
}

}  // namespace

void BuildEntryScene(Node& root) {
    AddSceneLoader(root);
    AddLanguageCanvas(root);
    Mount(AddCanvas(Scenes::Kept(), "Notifications", CanvasOrder::Notifications), Notifications());
    Node& keys = AddCanvas(Scenes::Kept(), "Screen Keys", CanvasOrder::ScreenKeys);
    // The keyboard component is added first, inside the call, because its screen is built around a
    // reference to it.
    Mount(keys, ScreenKeyboardScreen(keys.Add<ScreenKeyboard>()));
    AddServices();
    root.AddChild("Ads").Add<AdsManager>();
    MountRuled(AddCanvas(root, "Start Screen", CanvasOrder::Game), StartScreen);
}

}  // namespace forecourt
