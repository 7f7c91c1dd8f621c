/*
 * Builds a calendar of daily prizes: a grid of day cards beside a panel for the last prize,
 * together in one dialog. The prizes come from a fixed list that is read as the widgets are made,
 * and each card is joined to the calendar's entry for the same day. The marks and counters are
 * bound to the calendar or to the car's card, which show and hide them later. A press on a card
 * goes to the calendar's Claim, while closing and cancelling both go to its Close.
 */
#include "content/screens/DailyRewardsScreen.h"

#include <string>

#include <fmt/format.h>

#include "content/screens/Theme.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Symbol.h"
#include "engine/scene/Node.h"
#include "game/cars/CarsData.h"
#include "game/core/KellHelper.h"
#include "game/ui/DailyRewards.h"
#include "game/ui/RC_CarUnlock.h"

namespace forecourt {
namespace {

using Kind = DailyRewards::PrizeKind;

constexpr float cardWidth = 150, cardHeight = 236, carCardWidth = 360;
// The second colour is used twice in GrandPrize, as the car icon's first tint and as the card's
// carRed, so the two start out equal.
constexpr Color carDay = Rgb(0x27405F), lockedCar = Rgb(0xF0735C);

// The index comes from a prize's amount. A negative index, or one at or past the end of the list,
// gives an empty name instead of reading outside it.
std::string CarName(int index) {
    const std::vector<CarData*>& cars = CarsData::Get().dailyRewardCars;
    return index >= 0 && index < std::ssize(cars) ? cars[index]->GetName() : std::string();
}

/// A day card has room for the model alone.
std::string CarModel(int index) {
    const std::vector<CarData*>& cars = CarsData::Get().dailyRewardCars;
    return index >= 0 && index < std::ssize(cars) ? cars[index]->model : std::string();
}

// A car leaves the switch and gets the icon after it, which also gives the function a result on
// every path.
Widget PrizeIcon(const DailyRewards::Prize& prize) {
    switch (prize.kind) {
        case Kind::Cash: return Icon("payments", 64).Tinted(theme::money);
        case Kind::Skill: return Icon("star", 64).Tinted(theme::action);
        case Kind::Car: break;
    }
    return Icon("directions_car", 72).Tinted(theme::text);
}

// The amount means something different for each kind: a sum in dollars, a number shown with a
// plus, as in "+2", or an index into the reward cars.
Wording PrizeText(const DailyRewards::Prize& prize) {
    switch (prize.kind) {
        case Kind::Cash: return Verbatim(KellHelper::GetFormatWithDollar(prize.amount));
        case Kind::Skill: return Verbatim(fmt::format("+{}", prize.amount));
        case Kind::Car: break;
    }
    return Verbatim(CarModel(prize.amount));
}

Widget DayCard(DailyRewards& calendar, int day) {
    // The day counts from 0 here and picks both the prize and the card's entry, while the label
    // and the node's name show day + 1.
    const DailyRewards::Prize& prize = DailyRewards::Prizes()[day];
    DailyRewards::DayCard& card = calendar.cards[day];
    const bool isCar = prize.kind == Kind::Car;
    // The check mark and the claim badge sit at the same spot, 12 above the bottom, so only one
    // should show at a time. Both let presses through to the card beneath.
    const Widget claimed =
        Icon("check_circle", 40).Tinted(theme::good).At(anchor::bottom, {0, -12}).PassThrough().Bind(card.claimedMark);
    const Widget ready =
        Stack({Badge("ui_daily_claim", theme::action).OneLine(theme::readableSize).At(anchor::bottom, {0, -12})})
            .At(anchor::whole)
            .Border(4, theme::action)
            .Rounded(18)
            .PassThrough()
            .Bind(card.readyMark);
    // The handler does not say which card was pressed, so it is up to the calendar to decide which
    // day is claimed.
    return Clickable(
               {
                   Column({
                              Row({QuietText("ui_day"), QuietText(Verbatim(std::to_string(day + 1))).Bold()}).Gap(6),
                              Spacer(),
                              PrizeIcon(prize),
                              BodyText(PrizeText(prize)).Bold().OneLine(theme::smallSize),
                              Spacer(),
                          })
                       .AlignChildren(Align::Centre)
                       // Room below for the badge of the day to claim.
                       .Padding({12, 12, 12, 56})
                       .Gap(6)
                       .At(anchor::whole),
                   claimed,
                   ready,
               },
               [&calendar] { calendar.Claim(); })
        .Named(fmt::format("day {}", day + 1))
        .Size(cardWidth, cardHeight)
        .Background(isCar ? carDay : theme::control)
        .Border(isCar ? 2 : 0, theme::action)
        .Rounded(18)
        .Bind(card.button);
}

Widget Days(DailyRewards& calendar) {
    Widgets cards;
    for (int day = 0; day < DailyRewards::dayCount; ++day) cards.push_back(DayCard(calendar, day));
    return Grid(8, std::move(cards)).Gap(theme::gap);
}

/// The last car, waiting at the end of the calendar.
Widget GrandPrize(DailyRewards& calendar, RC_CarUnlock& card) {
    card.carRed = lockedCar;
    card.dailyRewards = calendar;
    Widgets markers;
    // One marker for each entry of cardayUI, by the number of days claimed: entry 0 reads
    // dayCount, entry 1 one less, and so on. They are stacked in one place and all hidden, so the
    // card must show the right one.
    for (int claimed = 0; claimed < std::ssize(card.cardayUI); ++claimed)
        markers.push_back(
            Row({Heading(Verbatim(std::to_string(DailyRewards::dayCount - claimed))).Tinted(theme::action),
                 BodyText("ui_daily_days_to_go")})
                .Gap(10)
                .Hidden()
                .Bind(card.cardayUI[claimed]));
    // The last prize has to be a car, as its amount is used as a car's index for the name. The
    // countdown of days and the last day's timer are separate groups, and the timer starts hidden.
    return Well({
                    Caption("ui_daily_grand_prize"),
                    Icon("directions_car", 150).Tinted(lockedCar).Bind(card.carImage),
                    Heading(Verbatim(CarName(DailyRewards::Prizes().back().amount))),
                    Column({Stack(std::move(markers)), QuietText("ui_daily_come_back")})
                        .AlignChildren(Align::Centre)
                        .Gap(8)
                        .Bind(card.combackUI),
                    Column({BodyText("ui_daily_last_day"), Title().Tinted(theme::action).Bind(card.lastDayTimerText)})
                        .AlignChildren(Align::Centre)
                        .Hidden()
                        .Bind(card.lastDayTimerUI),
                })
        .AlignChildren(Align::Centre)
        .Padding(theme::padding)
        .Gap(theme::gap)
        .Width(carCardWidth)
        .AlignSelf(Align::Stretch);
}

}  // namespace

Widget DailyRewardsScreen(DailyRewards& calendar) {
    // One handler serves both the dialog's own closing and the cancel action, so the two ways out
    // cannot drift apart.
    const auto close = [&calendar] { calendar.Close(); };
    const Widget grandPrize =
        Widget::RuledBy<RC_CarUnlock>([&calendar](RC_CarUnlock& card) { return GrandPrize(calendar, card); });
    // Hidden and Bind apply to the dialog and not to the stack around it, so calendar.window shows
    // and hides the dialog alone.
    return Stack({Dialog("ui_daily_rewards", {Row({Days(calendar), grandPrize}).Gap(theme::margin)}, close, 1780)
                      .OnCancel(close)
                      .Hidden()
                      .Bind(calendar.window)})
        .At(anchor::whole);
}

}  // namespace forecourt
