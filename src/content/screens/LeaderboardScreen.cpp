/*
 * Lays out the leaderboard dialog and binds its parts to the fields of the displayer it is given.
 * A list of ready-made rows, a waiting sign and an empty sign share one stack of fixed height,
 * with the player's own line and a refresh button beneath. At first the waiting sign is the one
 * part of the stack not hidden. Nothing here fills in a place or switches between the signs: that
 * is done through the bound fields. The callbacks keep a reference to the board, so it has to
 * outlive the dialog.
 */
#include "content/screens/LeaderboardScreen.h"

#include <fmt/format.h>

#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Node.h"
#include "game/monetization/Kell_LeaderboardDisplayer.h"

namespace forecourt {
namespace {

// The rows are all built up front, so this is how many places the list can hold.
constexpr int rowCount = 50;
// A row's height is its avatar plus the padding above and below in Slot: 56 + 2 * 10 = 76. The
// list's 420 has room for five whole rows at most (380); the rest are scrolled to.
constexpr float rowHeight = 76, avatarSize = 56, rankWidth = 92, pointsWidth = 300, listHeight = 420;
/// Gold, silver, bronze, then blue and grey for the crowd.
constexpr Color classColours[] = {Rgb(0xF4BB3C), Rgb(0xD5DCE4), Rgb(0xD9925B), Rgb(0x7FB2F0), Rgb(0x9FB0C3)};
constexpr Color ownRow = Rgb(0x27405F);

// The icon lies beneath the picture, so a player without a picture still shows as a person.
Widget Avatar(LeaderBoardSlot& slot) {
    return Stack({
                     Icon("person", 40).Tinted(theme::quiet).At(anchor::centre),
                     PictureOf().At(anchor::whole).Rounded(theme::fullyRound).Bind(slot.avatarBar),
                 })
        .Size(avatarSize)
        .Background(theme::control)
        .Rounded(theme::fullyRound)
        .Clipped();
}

// The background is captured by value, so the builder does not depend on this call's parameter.
Widget Slot(Color background) {
    return Widget::RuledBy<LeaderBoardSlot>([background](LeaderBoardSlot& slot) {
        slot.level1 = classColours[0];
        slot.level2 = classColours[1];
        slot.level3 = classColours[2];
        slot.level4 = classColours[3];
        slot.level5 = classColours[4];
        return Row({
                       Heading().OneLine().Width(rankWidth).Bind(slot.indexText),
                       Avatar(slot),
                       Column({BodyText().Bold().OneLine(theme::smallSize).Bind(slot.playerNameText),
                               QuietText().Bold().OneLine().Bind(slot.classText)})
                           .Gap(2)
                           .Grow(),
                       Row({Price().OneLine().Bind(slot.pointText), QuietText("ui_leaderboard_points")})
                           .Gap(8)
                           .Justify(Align::End)
                           .AlignChildren(Align::Centre)
                           .Width(pointsWidth),
                   })
            .AlignChildren(Align::Centre)
            .Gap(theme::gap + 4)
            .Padding({theme::gap + 4, 10})
            .Height(rowHeight)
            .Background(background)
            .Rounded(theme::controlRadius);
    });
}

Widget Rows(Kell_LeaderboardDisplayer& board) {
    Widgets rows;
    // Grounds alternate: row 0 is "place 1" on theme::control, row 1 is "place 2" on theme::well.
    for (int row = 0; row < rowCount; ++row)
        rows.push_back(
            Slot(row % 2 ? theme::well : theme::control).Named(fmt::format("place {}", row + 1)).Bind(board.slots));
    // The list is bound as a whole, so that one switch shows or hides every row at once.
    return ScrollList(std::move(rows)).Named("places").Hidden().Bind(board.slotParent);
}

Widget Waiting(Kell_LeaderboardDisplayer& board) {
    return Column({Spinner(), QuietText("ui_leaderboard_waiting")})
        .Named("waiting")
        .AlignChildren(Align::Centre)
        .Gap(theme::gap)
        .At(anchor::centre)
        .Bind(board.waitingData);
}

Widget Failed(Kell_LeaderboardDisplayer& board) {
    return Column({Icon("leaderboard", 72).Tinted(theme::quiet), BodyText("ui_leaderboard_empty")})
        .Named("no places")
        .AlignChildren(Align::Centre)
        .Gap(theme::gap)
        .At(anchor::centre)
        .Hidden()
        .Bind(board.errorData);
}

}  // namespace

Widget LeaderboardScreen(Kell_LeaderboardDisplayer& board) {
    // Closing switches the board's node off and destroys nothing. The dialog's own closing and the
    // cancel action share this callback.
    const auto close = [&board] { board.GetNode().SetActive(false); };
    return Dialog("ui_leaderboard_title",
                  {
                      Stack({Rows(board).At(anchor::whole), Waiting(board), Failed(board)}).Height(listHeight),
                      Slot(ownRow).Named("my place").Border(2, theme::action).Hidden().Bind(board.mySlot),
                      ButtonRow({SecondaryButton("refresh", "ui_leaderboard_refresh", [&board] { board.RefeshData(); })
                                     .Named("refresh")
                                     .Hidden()
                                     .Bind(board.refeshBttn)}),
                  },
                  close, 1100)
        .OnCancel(close);
}

}  // namespace forecourt
