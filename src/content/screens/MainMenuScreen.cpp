/*
 * Builds the main menu: a panel on the left with one button per choice, a row of small links at
 * its foot, and the question asked before a new game replaces the old one. Buttons call straight
 * into MainMenu, either on the instance or through its static functions. What has to appear,
 * vanish or change its text is bound to the menu's fields, and the menu decides on it. The
 * callbacks hold a reference to the menu, so it must outlive these widgets.
 */
#include "content/screens/MainMenuScreen.h"

#include "content/screens/Backdrop.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Tween.h"
#include "engine/system/Program.h"
#include "game/core/ServiceSettings.h"
#include "game/ui/MainMenu.h"

namespace forecourt {
namespace {

/// A button as wide as the menu.
Widget Entry(Widget button) { return ButtonRow({std::move(button)}); }

// The hand lies on top of the continue button, so it lets clicks pass through to it.
Widget PointingHand() {
    return Icon("touch_app", 56)
        .Tinted(theme::ink)
        .At(anchor::right, {-36, 0})
        .PassThrough()
        .With<Element>([](Element& hand) {
            // Swells to 1.2 times its size and shrinks back, without end.
            tween::Zoom(hand, 1.2f, .6f).With(Ease::InOutSine).Repeat(Tween::forever, Tween::Loop::BackAndForth);
        });
}

Widget Links(MainMenu& menu) {
    // The addresses are read once, while the row is built: a link whose address is empty then
    // stays disabled, even if the settings change later.
    const ServiceSettings& addresses = ServiceSettings::Get();
    // Wider than the button beneath, so that a longer word than "Gift" fits.
    const Widget gift = Badge("ui_gift", theme::bad)
                            .Width(124)
                            .Padding(0)
                            .TextAligned(TextAlign::Centre)
                            .OneLine(theme::readableSize)
                            .At(anchor::top, {0, -40})
                            .PassThrough()
                            .Bind(menu.discordCash);
    // The spacer takes up the free width and pushes the version to the far end. Literal shows the
    // version as it stands, where the other texts are given as translation keys.
    return Row({
                   IconButton("language", MainMenu::ShowLanguagePanel),
                   IconButton("forum", [&] { menu.OpenDiscord(); }).Named("community").Holding({gift}),
                   IconButton("star", MainMenu::RateUs).Named("rate").Disabled(addresses.storePageAddress.empty()),
                   IconButton("privacy_tip", MainMenu::OpenPrivacy)
                       .Named("privacy")
                       .Disabled(addresses.privacyAddress.empty()),
                   Spacer(),
                   QuietText(Literal(std::string(ProgramVersion()))),
               })
        .Gap(theme::gap);
}

Widget Menu(MainMenu& menu) {
    // Both the event and the loading belong to one press, and the event goes first, before
    // LoadGame starts.
    const auto resume = [&] {
        MainMenu::ContinueEvent();
        menu.LoadGame();
    };
    // Shared by the plain and the yellow button, which differ in look alone. Each is bound by its
    // whole row, so hiding one leaves no empty row in the menu.
    const auto newGame = [&] { menu.NewGame(); };
    return SidePanel(
               anchor::leftSide,
               {
                   Logo(68),
                   Spacer(),
                   Entry(PrimaryButton("play_arrow", "ui_continue", resume)
                             .Named("continue")
                             .Bind(menu.loadGameBttn)
                             .Holding({PointingHand().Bind(menu.handPointer)})),
                   Entry(SecondaryButton("add", "ui_new_game", newGame).Named("new game")).Bind(menu.plainNewGameBttn),
                   Entry(PrimaryButton("add", "ui_new_game", newGame).Named("new game")).Bind(menu.yellowNewGameBttn),
                   Entry(VideoButton("ui_menu_video", [&] { menu.WatchVideo(); }).Named("video")),
                   Entry(SecondaryButton("event", "ui_daily_rewards", [&] { menu.OpenDailyReward(); })
                             .Named("daily rewards")
                             .Holding({Badge("", theme::ink)
                                           .Tinted(theme::action)
                                           // On the button's corner, clear of its label in any language.
                                           .At(anchor::topRight, {-10, -14})
                                           .PassThrough()
                                           .Bind(menu.timeDailyRewardText)})),
                   Entry(SecondaryButton("settings", "ui_settings", MainMenu::ShowSettings).Named("options")),
                   Entry(SecondaryButton("logout", "ui_quit", MainMenu::Exit).Named("quit")),
                   Spacer(),
                   Links(menu),
               })
        .Bind(menu.mainPanelCanvas);
}

// Hidden until the menu asks. Closing the dialog, cancelling and the "no" button all end in
// NoNewGame, so the old game is given up only by pressing "yes". Keeping the game is the primary
// button, which makes the harmless answer the prominent one.
Widget NewGameQuestion(MainMenu& menu) {
    const auto no = [&] { menu.NoNewGame(); };
    return Dialog("ui_new_game",
                  {
                      BodyText("ui_new_game_warning"),
                      ButtonRow({SecondaryButton("ui_start_over", [&] { menu.YesNewGame(); }).Named("yes"),
                                 PrimaryButton("ui_keep_game", no).Named("no")}),
                  },
                  no)
        .OnCancel(no)
        .Hidden()
        .Bind(menu.newGamePanel);
}

}  // namespace

// The question comes second in the stack, so it lies over the menu.
Widget MainMenuScreen(MainMenu& menu) { return Stack({Menu(menu), NewGameQuestion(menu)}).At(anchor::whole); }

}  // namespace forecourt
