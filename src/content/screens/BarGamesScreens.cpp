/*
 * Builds the blackjack screen and the back room's timing bar. The blackjack side panel holds two
 * views in the same place: the start view, visible at first, and the hand in play, which also
 * contains the result. GamblingPanel gets hold of the views, texts and buttons through the bound
 * fields and moves between them; the buttons only call its methods. The timing bar hands its three
 * moving or measured parts to MiniGame1 in the same way. Both objects are held by reference and
 * must outlive their widgets.
 */
#include "content/screens/BarGamesScreens.h"

#include "content/screens/Hud.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "game/bar/GamblingPanel.h"
#include "game/bar/MiniGame1.h"

namespace forecourt {
namespace {

constexpr float barWidth = 640, lineWidth = 10;

// The name and the wording differ for each hand, while the value's label goes to the field passed
// in. No width of its own plus Grow lets the two tiles share the row evenly.
Widget HandValue(Wording whose, std::string name, Ref<Label>& value) {
    return StatTile(std::move(whose), Text({}, {.size = 56, .weight = FontWeight::Bold, .color = theme::text})
                                          .OneLine(theme::textSize)
                                          .Named(std::move(name))
                                          .Bind(value))
        .Width(0)
        .Grow();
}

// The one view that is not hidden when built, so the screen opens on the bet. The slider starts at
// 1, so a bet of nothing cannot be chosen on it. The no-cash well with its video is hidden until
// the panel shows it through nocashPanel.
Widget StartView(GamblingPanel& panel) {
    return Column({
                      SliderBar({1, GamblingPanel::maxBet}, [&](float value) { panel.SetBet(value); })
                          .Named("bet slider")
                          .Bind(panel.betSlider),
                      Row({QuietText("ui_blackjack_max").OneLine(), Stack().Grow(),
                           BodyText().Bold().OneLine().Named("most bet").Bind(panel.maxBetText)})
                          .AlignChildren(Align::Centre),
                      Well({Row({Glyph("money_off", theme::bad), BodyText("ui_blackjack_noCash").Grow()})
                                .Gap(12)
                                .AlignChildren(Align::Centre),
                            VideoButton("ui_blackjack_10k", [&] { panel.WatchVideo10K(); })
                                .Named("10K video")
                                .Bind(panel._10kAdBtn)})
                          .Named("no cash")
                          .Hidden()
                          .Bind(panel.nocashPanel),
                      Stack().Grow(),
                      PrimaryButton("play_arrow", "ui_blackjack_deal", [&] { panel.StartButton(); })
                          .Named("deal")
                          .Bind(panel.startButton),
                      SecondaryButton("logout", "ui_blackjack_leave", [&] { panel.ClickExit(); }).Named("leave"),
                  })
        .Gap(theme::gap)
        .Grow()
        .Bind(panel.startPanel);
}

// Hidden in two layers: the column as a whole, and each outcome within it. To announce a win, both
// endGameStatus and winText have to be shown. The button to play again sits in winPanel together
// with the winnings and the double-up video, so it appears only along with them.
Widget Result(GamblingPanel& panel) {
    // Makes one outcome line, hidden and bound, so the three differ only in wording, colour, name
    // and field. It captures nothing; the field to bind comes in as an argument.
    const auto outcome = [](Wording words, Color color, std::string name, Ref<Node>& shown) {
        return Heading(std::move(words)).Tinted(color).Named(std::move(name)).Hidden().Bind(shown);
    };
    return Column({
                      outcome("ui_blackjack_win", theme::good, "won", panel.winText),
                      outcome("ui_blackjack_lost", theme::bad, "lost", panel.lostText),
                      outcome("ui_blackjack_draw", theme::text, "draw", panel.drawText),
                      Column({Row({QuietText("ui_blackjack_paid").OneLine(), Stack().Grow(),
                                   Price().Named("winnings").Bind(panel.winBetText)})
                                  .AlignChildren(Align::Centre),
                              VideoButton("ui_blackjack_doubleUp", [&] { panel.WatchVideoDoubleUp(); })
                                  .Named("double up video")
                                  .Bind(panel.doubleAdBtn),
                              PrimaryButton("replay", "ui_blackjack_again", [&] { panel.GoStartMenu(); })
                                  .Named("play again")})
                          .Gap(theme::gap)
                          .Hidden()
                          .Bind(panel.winPanel),
                  })
        .Gap(theme::gap)
        .Hidden()
        .Bind(panel.endGameStatus);
}

// Hit and stand start hidden inside the view, so showing inGamePanel alone does not yet let the
// player act; buttonPanels has to be shown too. Leaving from here goes through OpenExitPanel,
// where the start view calls ClickExit at once, since a hand may be under way.
Widget InGameView(GamblingPanel& panel) {
    return Column(
               {
                   Row({HandValue("ui_blackjack_dealer", "dealer value", panel.curpierStatus),
                        HandValue("ui_blackjack_you", "player value", panel.weStatus)})
                       .Gap(theme::gap),
                   Stack().Grow(),
                   ButtonRow(
                       {SecondaryButton("back_hand", "ui_blackjack_stand", [&] { panel.StopCard(); }).Named("stand"),
                        PrimaryButton("add", "ui_blackjack_hit", [&] { panel.AddCard(); }).Named("hit")})
                       .Hidden()
                       .Bind(panel.buttonPanels),
                   Result(panel),
                   SecondaryButton("logout", "ui_blackjack_leave", [&] { panel.OpenExitPanel(); }).Named("leave hand"),
               })
        .Gap(theme::gap)
        .Grow()
        .Hidden()
        .Bind(panel.inGamePanel);
}

// The dialog's own close, the stay button and cancel all run CloseExitPanel. Only the last button
// goes through with ClickExit, so backing out in any of the other ways keeps the player at the
// table.
Widget ExitDialog(GamblingPanel& panel) {
    return Dialog(
               "ui_blackjack_exitTitle",
               {BodyText("ui_blackjack_exitText"),
                ButtonRow(
                    {SecondaryButton("ui_blackjack_stay", [&] { panel.CloseExitPanel(); }).Named("stay"),
                     PrimaryButton("logout", "ui_blackjack_leave", [&] { panel.ClickExit(); }).Named("leave anyway")})},
               [&] { panel.CloseExitPanel(); })
        .Modal()
        .OnCancel([&] { panel.CloseExitPanel(); })
        .Hidden()
        .Bind(panel.exitPanel);
}

}  // namespace

// The current bet stands above both views, so it stays in sight when they change. The exit dialog
// is a child of the whole screen, not of the side panel, and comes last so that it lies over the
// rest.
Widget GamblingScreen(GamblingPanel& panel) {
    return Stack({SidePanel(anchor::rightSide,
                            {
                                TitleBar("ui_blackjack_title", [&] { panel.Back(); }),
                                StatTile("ui_blackjack_bet", Heading()
                                                                 .Tinted(theme::money)
                                                                 .OneLine(theme::smallSize)
                                                                 .Named("current bet")
                                                                 .Bind(panel.currentBetText)),
                                StartView(panel),
                                InGameView(panel),
                            }),
                  Row({CashPill()}).At(anchor::top).Margin(theme::margin), ExitDialog(panel)})
        .Named("blackjack panel")
        .At(anchor::whole)
        .OnCancel(PadGoesBack)
        .Hidden();
}

Widget TimingBar(MiniGame1& game) {
    // Starts in the middle, 100 wide on a bar of 640, so it covers a little under a sixth of it.
    // The game reaches it through targetLine.
    const Widget zone = Stack()
                            .At(anchor::centre)
                            .Size(100, MiniGame1::zoneHeight)
                            .Background(theme::good.WithAlpha(.85f))
                            .Rounded(10)
                            .Named("timing zone")
                            .Bind(game.targetLine);
    // Its pivot is at the left edge, not in the middle as one might expect, which matters when its
    // place is compared with the zone's. It is 36 taller than the zone, so it stands out 18 above
    // and 18 below the bar.
    const Widget line = Stack()
                            .At(anchor::centre)
                            .Pivot({0, .5f})
                            .Size(lineWidth, MiniGame1::zoneHeight + 36)
                            .Background(theme::action)
                            .Rounded(theme::fullyRound)
                            .Shadowed()
                            .Named("timing line")
                            .Bind(game.myLine);
    // The zone and the line are children of the same bar, so their places are measured in one
    // space, with area as the node for its extent. The line comes after the zone so as to be drawn
    // over it. Nothing here is hidden: the bar is visible as soon as it is added.
    return Column({Row({Glyph("music_note", theme::action), Heading("ui_backroom_hint").OneLine()})
                       .Gap(12)
                       .AlignChildren(Align::Centre),
                   Stack({zone, line})
                       .Size(barWidth, MiniGame1::zoneHeight)
                       .Background(theme::control)
                       .Border(3, theme::raised)
                       .Rounded(14)
                       .Named("timing bar")
                       .Bind(game.area)})
        .At(anchor::bottom)
        .Margin({0, 0, 0, 24})
        .Padding(theme::padding)
        .Gap(theme::gap)
        .AlignChildren(Align::Centre)
        .Background(theme::panel)
        .Rounded(theme::panelRadius);
}

}  // namespace forecourt
