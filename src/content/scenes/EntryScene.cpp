#include "content/scenes/EntryScene.h"

#include "content/screens/Canvases.h"
#include "content/screens/SettingsScreens.h"
#include "content/screens/StartScreens.h"
#include "game/core/GameEntryer.h"
#include "game/core/SceneLoader.h"
#include "game/monetization/AdsManager.h"
#include "game/ui/LanguageCanvas.h"
#include "game/ui/SettingsPanel.h"

namespace forecourt {
namespace {

void AddSceneLoader(Node& root) {
    Node& canvas = AddCanvas(root, "Scene Loader", CanvasOrder::Loading);
    Mount(canvas, LoadingScreen(canvas.Add<SceneLoader>()));
}

void AddLanguageCanvas(Node& root) {
    Node& canvas = AddCanvas(root, "Language Canvas", CanvasOrder::Settings);
    auto& settings = *Mount(canvas, Widget::RuledBy<SettingsPanel>(SettingsScreen)).GetNode().Get<SettingsPanel>();
    Node& languages = Mount(canvas, Widget::RuledBy<LanguagePanelUI>(LanguageScreen)).GetNode();
    languages.Get<LanguagePanelUI>()->settingPanel = settings;
    settings.languagePanel = languages;
    canvas.Add<LanguageCanvas>().settingsPanel = settings;
}

}  // namespace

void BuildEntryScene(Node& root) {
    AddSceneLoader(root);
    AddLanguageCanvas(root);
    root.AddChild("Ads").Add<AdsManager>();
    Mount(AddCanvas(root, "Start Screen", CanvasOrder::Game), Widget::RuledBy<GameEntryer>(StartScreen));
}

}  // namespace forecourt
