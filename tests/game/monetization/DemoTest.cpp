/*
 * Covers the cloud copy of the save and the end of the demo. The cloud tests compare the
 * component's held and local copies with what was saved. The demo tests fill in a feedback form,
 * send it to an HTTP server on the loopback address and watch for the load of the GameEntry scene,
 * the sign that the game has started over. The Demo helper builds that form and starts listening
 * for the load before anything is sent.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Control.h"
#include "engine/canvas/TextField.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Scenes.h"
#include "engine/system/HttpRequest.h"
#include "engine/system/Preferences.h"
#include "game/core/EventManager.h"
#include "game/core/KellScenes.h"
#include "game/core/SaveManager.h"
#include "game/monetization/DemoManager.h"
#include "game/monetization/Kell_SteamCloud.h"
#include "support/LoopbackServer.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

TEST(CloudSave, TheHeldCopyIsReadAtTheStartAndSavingItTwiceKeepsTheOfficeLayout) {
    Rig rig;
    GameData game;
    game.firstLogin = 1;
    game.officeData.officeParts = "wall 0 0 0";
    // Saved before the component is added, because its held copy is read by the end of the first
    // frame.
    ASSERT_TRUE(SaveManager::SaveGameData(game));

    auto& cloud = rig.Root().AddChild("cloud").Add<Kell_SteamCloud>();
    rig.Frame();
    EXPECT_EQ(cloud.SteamStorage.firstLogin, 1);
    // The second round would show a layout that the first save had emptied or appended to.
    for (int save = 0; save < 2; ++save) {
        cloud.Save();
        EXPECT_EQ(cloud.SteamStorage.officeData.officeParts, "wall 0 0 0") << save;
        EXPECT_EQ(Preferences::GetString("OfficeDataFile"), "wall 0 0 0") << save;
    }
    cloud.Load();
    EXPECT_EQ(cloud.SteamStorage.officeData.officeParts, "wall 0 0 0");
}

TEST(CloudSave, ARandomStampMarksOnlyTheLocalCopy) {
    Rig rig;
    auto& cloud = rig.Root().AddChild("cloud").Add<Kell_SteamCloud>();
    rig.Frame();
    cloud.Random();
    cloud.Random();
    EXPECT_EQ(cloud.LocalStorage.saveID, cloud.v);
    EXPECT_GE(cloud.v, 0);
    EXPECT_LE(cloud.v, 999);
    // Equal to its own floor means a whole number, so the stamp is one of 0 to 999.
    EXPECT_EQ(cloud.v, std::floor(cloud.v));
    EXPECT_EQ(cloud.SteamStorage.saveID, 0);
}

struct Demo {
    Rig rig;
    DemoManager* demo = nullptr;
    bool wentToEntry = false;
    // Declared after the rig and the flag, the subscription is destroyed before both. The flag is
    // only ever raised here, so a scene loaded later does not clear it.
    Subscription loaded = Scenes::Loaded().Subscribe(
        [this](const std::string& scene) { wentToEntry |= scene == SceneName(KellScenes::GameEntry); });

    explicit Demo(std::string address = {}) {
        Scenes::Define(SceneName(KellScenes::GameEntry), [](Node&) {});
        rig.Root().AddChild("demo", [&](Node& node) {
            demo = &node.Add<DemoManager>();
            // Text, liking and performance go out as f, l and p, the keys of the bodies expected
            // below.
            demo->URL = {
                .address = std::move(address), .feedbackField = "f", .likesGameField = "l", .performanceField = "p"};
            demo->demoPanel = node.AddChild("panel");
            demo->demoPanel->SetActive(false);
            demo->feedback1 = node.AddChild("text").Add<TextField>(TextField::Content::Paragraph);
            demo->yes = node.AddChild("yes").Add<Toggle>();
            demo->no = node.AddChild("no").Add<Toggle>();
            demo->good = node.AddChild("good").Add<Toggle>();
            demo->bad = node.AddChild("bad").Add<Toggle>();
            demo->sendButton = node.AddChild("send").Add<Control>();
        });
        rig.Frame();
    }
    // Waits for open requests inside the condition, because a real reply takes real time, which
    // simulated frames do not. Reaching the limit of 5 is not reported here, so callers check
    // wentToEntry themselves.
    void Finish() {
        static_cast<void>(rig.RunUntil(
            [this] {
                HttpRequest::WaitForAll();
                return wentToEntry;
            },
            5));
    }
};

TEST(DemoEnd, TheAnswersArePostedOnlyWhenThereIsOneAndTheGameStartsOverEitherWay) {
    // A null body means that no request is made. An unanswered question is sent as a dash and
    // missing text as nothing, so Bad alone gives f=&l=-&p=Bad; with both toggles on, Yes wins.
    const struct {
        const char* text;
        bool yes, no, good, bad;
        const char* posted;
    } cases[] = {
        {"", false, false, false, false, nullptr},
        {"", false, false, false, true, "f=&l=-&p=Bad"},
        {"", true, true, false, false, "f=&l=Yes&p=-"},
        {"Short but sweet", false, true, true, false, "f=Short%20but%20sweet&l=No&p=Good"},
    };
    for (const auto& test : cases) {
        LoopbackServer server(LoopbackServer::Answer("ok"));
        Demo demo(server.Address("/form"));
        demo.demo->feedback1->SetText(test.text);
        demo.demo->yes->SetOn(test.yes);
        demo.demo->no->SetOn(test.no);
        demo.demo->good->SetOn(test.good);
        demo.demo->bad->SetOn(test.bad);
        demo.demo->Send();
        // Checked before another frame has run: Send itself turns the button off.
        EXPECT_FALSE(demo.demo->sendButton->IsInteractable());
        demo.Finish();
        EXPECT_TRUE(demo.wentToEntry) << test.text;
        const std::vector<LoopbackServer::Request> requests = server.Requests(test.posted ? 1 : 0);
        ASSERT_EQ(requests.size(), test.posted ? 1u : 0u);
        if (test.posted) EXPECT_EQ(requests.front().body, test.posted);
    }
}

TEST(DemoEnd, AFailedPostIsLoggedWithItsAddressAndTheGameStartsOver) {
    LoopbackServer server(LoopbackServer::Answer("no", 500));
    Demo demo(server.Address("/form"));
    // One answer is needed, or no post would be tried.
    demo.demo->good->SetOn(true);
    demo.demo->Send();
    demo.Finish();
    EXPECT_TRUE(demo.wentToEntry);
    EXPECT_TRUE(demo.rig.HasLogged("could not be posted to " + server.Address("/form")));
}

TEST(DemoEnd, TheEndWipesTheSaveHidesThePlayerAndFreesThePointer) {
    Demo demo;
    Node& player = demo.rig.Root().AddChild("player");
    EventManager::PlayerEvents().Player = player;
    bool cursor = false;
    const Subscription opened = EventManager::UIEvents().OpenCursor.Subscribe([&](bool on) { cursor = on; });
    Preferences::SetInt("Cash", 500);
    GameData game;
    game.firstLogin = 1;
    ASSERT_TRUE(SaveManager::SaveGameData(game));

    // Both stores are wiped: the preference key is gone, and the save loads with firstLogin 0
    // instead of 1.
    demo.demo->CheckEnd();
    EXPECT_FALSE(Preferences::HasKey("Cash"));
    EXPECT_EQ(SaveManager::LoadGameData().firstLogin, 0);
    EXPECT_TRUE(demo.demo->demoPanel->IsActive());
    EXPECT_FALSE(player.IsActive());
    EXPECT_TRUE(cursor);
}

TEST(DemoEnd, TheGameIsTheDemoOnlyWhileItsEndIsInTheScene) {
    Demo demo;
    EXPECT_TRUE(EventManager::Get().isDemo);
    // Switching the node off is enough to clear the flag; it need not be destroyed.
    demo.demo->GetNode().SetActive(false);
    EXPECT_FALSE(EventManager::Get().isDemo);
}

}  // namespace
}  // namespace forecourt
