/*
 * Drives the tablet, its browser and its feedback form in a small scene that a Rig advances by
 * frames and seconds. HeldTablet and Form build the nodes, hand them to the components' public
 * fields and then run one frame, so their tests start with a finished hierarchy. Tests that use
 * Form install a FeedbackSender before building it, and the one installed decides whether Send
 * ends in a journal line, a failure or a request to a local server. Fades, loads and sends are
 * checked after time has been run.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/TextField.h"
#include "engine/canvas/Toggle.h"
#include "engine/render/VirtualCamera.h"
#include "engine/system/Files.h"
#include "engine/system/HttpRequest.h"
#include "engine/system/PerRun.h"
#include "game/office/PanelOpener.h"
#include "game/player/InputManager.h"
#include "game/ui/Tablet.h"
#include "game/ui/TabletFeedBacksPanel.h"
#include "game/ui/TabletPanel.h"
#include "game/ui/Tablet_WebSite.h"
#include "services/feedback/FeedbackSender.h"
#include "support/LoopbackServer.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// A tablet with a screen of three pages and nothing else.
struct HeldTablet {
    Tablet& tablet;
    PanelOpener& opener;

    explicit HeldTablet(Rig& rig)
        : tablet(rig.Root().AddChild("tablet").Add<Tablet>()),
          opener(rig.Root().AddChild("screen").Add<PanelOpener>()) {
        rig.Root().Add<InputManager>();
        // The order fixes the indices: home 0, site 1, gallery 2, so OpenPanel(2) shows the
        // gallery.
        for (const char* page : {"home", "site", "gallery"}) opener.panels.push_back(opener.GetNode().AddChild(page));
        tablet.opener = opener;
        rig.Frame();
    }
};

class FailingFeedback final : public FeedbackSender {
public:
    // The co_return makes this a coroutine although it waits for nothing. The failure is written
    // through outcome, which the caller has to keep alive until the routine has run.
    Routine Send(FeedbackForm, Result<>& outcome) override {
        outcome = Failure{"no connection"};
        co_return;
    }
};

struct Form {
    TabletFeedBacksPanel& panel;

    explicit Form(Rig& rig) : panel(rig.Root().AddChild("feedback").Add<TabletFeedBacksPanel>()) {
        Node& node = panel.GetNode();
        panel.sendPanel = node.AddChild("send");
        panel.sendingPanel = node.AddChild("sending");
        panel.thanksPanel = node.AddChild("thanks");
        panel.failedText = node.AddChild("failed");
        panel.feedbackField = node.AddChild("feedback text").Add<TextField>(TextField::Content::Paragraph);
        panel.bugsField = node.AddChild("bugs text").Add<TextField>(TextField::Content::Paragraph);
        // Yes and no, like good and bad, are separate toggles with nothing here to make them
        // exclude one another; the answer functions settle it when both are on.
        panel.yes = node.AddChild("yes").Add<Toggle>();
        panel.no = node.AddChild("no").Add<Toggle>();
        panel.good = node.AddChild("good").Add<Toggle>();
        panel.bad = node.AddChild("bad").Add<Toggle>();
        rig.Frame();
    }
};

}  // namespace

TEST(Tablet, EscapeStepsBackFromThePhotoToTheCameraToHomeAndThenPutsItAway) {
    Rig rig;
    HeldTablet held(rig);
    Tablet& tablet = held.tablet;

    // Goes two steps in: the live camera, then a captured photo. The first Back drops the photo
    // and returns to the live view, the second closes the camera.
    tablet.OpenCamera();
    tablet.Capture();
    tablet.Back();
    EXPECT_TRUE(tablet.isCameraOpen && tablet.cameraLiveMode && !tablet.cameraPhotoMode);
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Player) << "the player turns to aim";

    tablet.num = 35;
    tablet.Back();
    EXPECT_FALSE(tablet.isCameraOpen || tablet.cameraLiveMode || tablet.cameraPhotoMode);
    EXPECT_EQ(tablet.num, Tablet::defaultFieldOfView);
    EXPECT_EQ(held.opener.lastID, PanelOpener::homeID);
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Tablet);

    held.opener.OpenPanel(2);
    tablet.Back();
    EXPECT_EQ(held.opener.lastID, PanelOpener::homeID);
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Tablet);

    // Home is already showing, so there is no page left to step back from, and Back hands the
    // input to the player.
    tablet.Back();
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Player) << "put away";
}

TEST(Tablet, APageOpenedAgainWhileItFadesOutComesBack) {
    Rig rig;
    auto& opener = rig.Root().AddChild("screen").Add<PanelOpener>();
    for (const char* name : {"home", "site"}) {
        Node& page = opener.GetNode().AddChild(name);
        page.Add<Element>();
        page.Add<TabletPanel>();
        page.SetActive(false);
        opener.panels.push_back(page);
    }
    opener.OpenPanel(0);
    rig.Run(TabletPanel::seconds * 2);

    opener.OpenPanel(1);
    rig.Run(TabletPanel::seconds / 3);
    opener.OpenPanel(0);
    // Page 0 was called back a third of the way through its fade-out. This is long enough for that
    // abandoned fade to have finished too: if it still ran, it would switch the page off or leave
    // its alpha below 1.
    rig.Run(TabletPanel::seconds * 3);
    EXPECT_TRUE(opener.panels[0]->IsActiveSelf());
    EXPECT_EQ(opener.panels[0]->Get<Element>()->alpha, 1);
    EXPECT_FALSE(opener.panels[1]->IsActiveSelf());
    EXPECT_EQ(opener.lastID, 0);
}

TEST(Tablet, PutAwayWhileAimingItTakesItsCameraAlong) {
    Rig rig;
    HeldTablet held(rig);
    Tablet& tablet = held.tablet;
    auto& photoCam = rig.Root().AddChild("photo camera").Add<VirtualCamera>();
    photoCam.SetEnabled(false);
    tablet.photoCam = photoCam;
    tablet.OpenCamera();
    ASSERT_TRUE(photoCam.IsEnabled());
    // Deactivating the node goes around Back altogether, so the camera has to be closed by the
    // tablet being switched off.
    tablet.GetNode().SetActive(false);
    EXPECT_FALSE(photoCam.IsEnabled());
    EXPECT_FALSE(tablet.isCameraOpen);
}

TEST(Tablet, TheHandMovesTowardThePointerNoFasterThanItsSpeedAndRestsNearIt) {
    const struct {
        Vec3 target;
        Vec3 reached;
    } cases[] = {
        {{0, 0, .1f}, {0, 0, 0}},      // within reach of the finger already
        {{0, 0, .5f}, {0, 0, .3f}},    // a step of at most .3
        {{0, .25f, 0}, {0, .25f, 0}},  // never past the point
    };
    for (const auto& [target, reached] : cases) {
        // The hand starts at the origin, rests within .2 of the target and steps .3 at most. A
        // target .1 away leaves it where it is, one .5 away draws it .3 along, and one .25 away
        // lies outside the resting range but inside a single step, so the hand lands on it
        // exactly.
        const Vec3 hand = Tablet::HandStep({}, target, .2f, .3f);
        EXPECT_NEAR(glm::distance(hand, reached), 0, 1e-5f) << target.y << ", " << target.z;
    }
}

TEST(Tablet, OpeningAnotherSiteDuringALoadLoadsThatOneInstead) {
    Rig rig;
    auto& browser = rig.Root().AddChild("browser").Add<Tablet_WebSite>();
    auto& opener = browser.GetNode().Add<PanelOpener>();
    opener.onEnableOpener = false;
    std::vector<int> shown;
    opener.pageOpened.Add([&](int page) { shown.push_back(page); });
    // Pages and urls are matched by index, so page 2 is the buses and takes the third url.
    for (const char* page : {"news", "magazine", "buses"}) opener.panels.push_back(browser.GetNode().AddChild(page));
    browser.panelOpener = opener;
    browser.urls = {"news.town", "magazine.town", "buses.town"};
    browser.loadingPage = browser.GetNode().AddChild("loading");
    browser.urlText = browser.GetNode().AddChild("address").Add<Label>();
    // No page has been asked for, yet 2.5 seconds are enough for the browser to load and show page
    // 0 by itself.
    rig.Run(2.5f);
    ASSERT_EQ(shown, std::vector{0});

    browser.OpenPage(1);
    rig.Frame();
    // One frame in, the load of page 1 is still running. The address and the loading page must
    // change at once, before another frame, and page 1 must not turn up in shown afterwards.
    browser.OpenPage(2);
    EXPECT_EQ(browser.urlText->GetText(), "buses.town");
    EXPECT_TRUE(browser.loadingPage->IsActive());
    rig.Run(2.5f);
    EXPECT_EQ(shown, (std::vector{0, 2}));
    EXPECT_FALSE(browser.loadingPage->IsActive());
}

TEST(Feedback, AnswersTakeYesOverNoAndGoodOverBad) {
    const struct {
        bool first, second;
        const char *like, *performance;
    } cases[] = {{true, true, "Yes", "Good"},
                 {true, false, "Yes", "Good"},
                 {false, true, "No", "Bad"},
                 {false, false, "-", "-"}};
    // Both functions follow the same rule and share the table: the first toggle wins when both are
    // on, and a dash stands for no answer.
    for (const auto& [first, second, like, performance] : cases) {
        EXPECT_EQ(TabletFeedBacksPanel::LikeAnswer(first, second), like);
        EXPECT_EQ(TabletFeedBacksPanel::PerformanceAnswer(first, second), performance);
    }
}

TEST(Feedback, AnEmptyFormIsNotSentAndOneWithoutAnAddressIsWrittenToTheJournal) {
    Rig rig;
    Install<FeedbackSender>(std::make_unique<JournalFeedback>());
    Form form(rig);
    const files::Path journal = files::UserPath("feedback.jsonl");

    // Nothing is filled in, so Send leaves the form up and writes no file. The check needs a
    // journal that does not exist when the test begins.
    form.panel.Send();
    EXPECT_FALSE(files::Exists(journal));
    EXPECT_TRUE(form.panel.sendPanel->IsActive());

    form.panel.bugsField->SetText("The radio plays on after the engine stops");
    form.panel.good->SetOn(true);
    form.panel.Send();
    rig.Frame();
    EXPECT_TRUE(form.panel.thanksPanel->IsActive());
    const std::string written = files::Read(journal).ValueOr("");
    EXPECT_NE(written.find("The radio plays on"), std::string::npos);
    EXPECT_NE(written.find(R"("performance":"Good")"), std::string::npos);
    EXPECT_NE(written.find(R"("likesGame":"-")"), std::string::npos);
}

TEST(Feedback, AFailedSendShowsTheFormAgainWithItsTexts) {
    Rig rig;
    Install<FeedbackSender>(std::make_unique<FailingFeedback>());
    Form form(rig);
    form.panel.feedbackField->SetText("More cars at the market, please");
    form.panel.yes->SetOn(true);
    form.panel.Send();
    rig.Frame();
    EXPECT_TRUE(form.panel.sendPanel->IsActive());
    EXPECT_TRUE(form.panel.failedText->IsActive());
    EXPECT_FALSE(form.panel.thanksPanel->IsActive());
    EXPECT_EQ(form.panel.feedbackField->GetText(), "More cars at the market, please");
    EXPECT_TRUE(form.panel.yes->IsOn());
}

TEST(Feedback, WithAnAddressTheFormIsPostedUnderItsFieldNamesInOrder) {
    Rig rig;
    LoopbackServer server(LoopbackServer::Answer("ok"));
    Install<FeedbackSender>(std::make_unique<WebFormFeedback>(
        FeedbackAddress{server.Address("/form"), "entry.1", "entry.2", "entry.3", "entry.4", "entry.5"}));
    Form form(rig);
    form.panel.feedbackField->SetText("Lovely");
    form.panel.no->SetOn(true);
    form.panel.Send();
    // The request has to finish and the panel has to take up its result in a later frame, so the
    // condition waits for pending requests each time it is checked.
    ASSERT_TRUE(rig.RunUntil([&] {
        HttpRequest::WaitForAll();
        return form.panel.thanksPanel->IsActive();
    }));
    const LoopbackServer::Request posted = server.Requests(1).front();
    EXPECT_EQ(posted.method, "POST");
    EXPECT_EQ(posted.path, "/form");
    // The comparison stops before entry.5, whose value is not checked. Fields left alone are still
    // sent, the bugs text as nothing and the performance as a dash.
    EXPECT_EQ(posted.body.substr(0, posted.body.find("&entry.5=")), "entry.1=Lovely&entry.2=&entry.3=No&entry.4=-");
}

}  // namespace forecourt
