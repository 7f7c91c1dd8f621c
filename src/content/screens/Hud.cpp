/*
 * Builds what lies over the view while the player is on foot: the status at the left, the cash and
 * tools at the right, the cross-hair and prompt, and separately the tooltip, saving sign,
 * notifications and junkyard dialog. Most parts are bound to fields of the UI_Manager, which can
 * then fill and show them; the notices start hidden for that reason. Others are kept up to date by
 * behaviours added here, such as the cash display and the mouse hint. The buttons call back into
 * the manager or into the system that they concern.
 */
#include "content/screens/Hud.h"

#include <fmt/core.h>

#include "content/screens/Prompts.h"
#include "content/screens/Theme.h"
#include "content/screens/TouchControls.h"
#include "content/sounds/Signals.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Symbol.h"
#include "engine/input/Input.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"
#include "game/monetization/InGameAd.h"
#include "game/office/Computer.h"
#include "game/player/Hammer.h"
#include "game/player/InputReader.h"
#include "game/player/PlayerInventory.h"
#include "game/town/JunkyardCarPanel.h"
#include "game/ui/NotificationPanel.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

Widget ClockPill(UI_Manager::MiniPanels& hud) {
    // The symbol itself listens for the change between day and night, so the manager has no field
    // for it. It starts as a sun and changes when checkNight is raised.
    const auto followNight = [](Symbol& sky) {
        sky.Listen(EventManager::TimeEvents().checkNight,
                   [&sky](bool isNight) { sky.SetIcon(isNight ? "nights_stay" : "wb_sunny"); });
    };
    return Pill({Glyph("wb_sunny", theme::action).With<Symbol>(followNight), Heading().Bind(hud.clockText),
                 QuietText("ui_day"), QuietText().Bind(hud.dayText)})
        .Named("clock");
}

// The shared form of the status notices: an icon followed by the given words, sliding in from the
// left when shown. It starts hidden, so a notice that is not bound to anything could never appear.
Widget Notice(std::string icon, Color color, Widgets words) {
    return Pill({Glyph(std::move(icon), color)}).Holding(std::move(words)).EasingIn({.offset = {-24, 0}}).Hidden();
}

/// Shown while trash lies about the office.
Widget TrashNotice(UI_Manager::MiniPanels& hud) {
    return Notice("delete", theme::action, {BodyText().Named("trash text").Bind(hud.clearText)})
        .Named("trash notice")
        .Bind(hud.clearPanel);
}

// The name is for the node, while the tip is the key of the text to show. Only the pointer to the
// tip is captured, so pass a literal or something else that lives as long as the button.
Widget ToolButton(std::string icon, const char* name, const char* tip, Callback onClick) {
    return HudButton(std::move(icon), std::move(onClick)).Named(name).With([tip](Node& node) {
        node.Add<ToolTipActivator>(tip);
    });
}

/// Shows the node it is given only to someone who looks about with a mouse on foot: at the wheel the dashboard
/// takes its corner.
class MouseHint final : public Behaviour {
public:
    Ref<Node> hint;

private:
    void OnUpdate() override {
        // At the wheel the dashboard stands where the hint would.
        const bool isWalking = PerRun<InputReader>().currentInput == InputType::Player;
        // The comparison relies on the order of DeviceKind: whatever stands up to and including
        // Mouse counts as playing with a mouse. Adding or moving a kind there can change who sees
        // the hint. The pointer must also be captured, since the hint is about freeing it.
        hint->SetActive(isWalking && Input::IsPointerCaptured() && Input::LastDevice() <= DeviceKind::Mouse);
    }
};

// The hint is the pill inside and not the stack that carries the behaviour, so the rules go on
// being checked while the pill is switched off.
Widget PointerHint(MouseHint& rules) {
    return Stack({Pill({Glyph("mouse", theme::quiet), QuietText("ui_free_pointer")}).Alpha(.8f).Bind(rules.hint)})
        .PassThrough();
}

/// The touch button of the hammer in hand, which swings it as the left mouse button does.
Widget HammerButton(UI_Manager& ui) {
    // Looks up the inventory at each click instead of keeping the hammer, as it can change while
    // the button exists. With no inventory or no hammer, the click does nothing.
    const auto swing = [] {
        if (const PlayerInventory* inventory = EventManager::PlayerEvents().Inventory(); inventory && inventory->hammer)
            inventory->hammer->LeftClick();
    };
    return HandItemButton("hardware").Named("swing hammer").OnClick(swing).Hidden().Bind(ui._HammerButton);
}

/// While the hammer is in hand: what smashing the rust cars wins, and how far the player has come.
Widget RewardCarBanner(UI_Manager& ui) {
    // The badge starts empty, and the JunkyardCarPanel that rules this pill gets it as the place
    // for its count. The manager only holds the banner as a whole.
    return Widget::RuledBy<JunkyardCarPanel>([](JunkyardCarPanel& progress) {
               return Pill({Glyph("emoji_events", theme::action), BodyText("junkyard_banner"),
                            Badge({}, theme::control).Named("smash progress").Bind(progress.countingCarsText)});
           })
        .Named("reward car banner")
        .At(anchor::top)
        .Margin(theme::margin)
        .PassThrough()
        .Hidden()
        .Bind(ui.JunkYardRewardCar);
}

}  // namespace

// Tells the player to go to the junkyard and how many cars are left there. The button and the
// dialog's own closing do the same thing: they hide the panel and change nothing else.
Widget JunkyardMission(UI_Manager& ui) {
    const auto carsLeft = [](JunkyardCarPanel& count) {
        // The banner over the HUD uses the same behaviour but leaves this flag alone, so the flag
        // is what tells the two counts apart.
        count.goToJunkYard = true;
        return Column({Title().Tinted(theme::action).Named("cars left").Bind(count.countingCarsText),
                       QuietText("junkyard_mission_left")})
            .AlignChildren(Align::Centre);
    };
    return Dialog(
               "junkyard_mission_title",
               {Row({Glyph("hardware", theme::action), BodyText("junkyard_mission_text").Width(0).Grow()})
                    .Gap(theme::gap),
                Widget::RuledBy<JunkyardCarPanel>(carsLeft),
                PrimaryButton("junkyard_mission_ok", [&ui] { SetActive(ui.goToJunkYardPanel, false); })
                    .Named("on my way")},
               [&ui] { SetActive(ui.goToJunkYardPanel, false); }, 640)
        .Named("junkyard mission")
        .Hidden()
        .Bind(ui.goToJunkYardPanel);
}

// The CashDisplayer sits on the heading's own node, so the pill needs no binding and can be put on
// other screens as it is.
Widget CashPill() {
    return Pill(
        {Glyph("payments", theme::good), Heading().Named("cash").With([](Node& node) { node.Add<CashDisplayer>(); })});
}

Widget Hud(UI_Manager& ui) {
    UI_Manager::MiniPanels& hud = ui.miniPanels;
    // Hidden notices are mixed in with the pills that stay. Their order here is their order from
    // top to bottom when several show at once.
    const Widget status = Column({
        ClockPill(hud),
        Row({
                Pill({Glyph("storefront", theme::text), BodyText().Named("office state").Bind(hud.officeStateText)}),
                Notice("person", theme::action, {BodyText("ui_customer_waiting")})
                    .Named("customer notice")
                    .Bind(hud.haveACustomerPanel),
            })
            .Gap(12),
        TrashNotice(hud),
        Notice("warning", theme::bad, {BodyText().Named("reach warning").Bind(hud.reachWarningText)})
            .Bind(hud.reachWarningPanel),
        Notice("star", theme::action, {BodyText("ui_skill_points_waiting"), BodyText().Bold().Bind(hud.skillPointText)})
            .Named("skill notice")
            .Bind(hud.skillPointPanel),
        Notice("receipt_long", theme::bad, {BodyText("ui_taxes_due")}).Named("tax notice").Bind(hud.taxPanel),
        Notice("directions_car", theme::good, {BodyText("ui_car_market_open")})
            .Named("market notice")
            .Bind(hud.carTradeAreaPanel),
        Notice("gavel", theme::action, {BodyText().Named("auction time").Bind(hud.auctionTimeText)})
            .Named("auction notice")
            .Bind(hud.auctionPanel),
        Notice("hardware", theme::action, {BodyText().Named("junk car count")}).Bind(ui.junkCarCounting),
    });
    // The callbacks run long after this function has returned. Capturing by reference works
    // because they use only ui, which refers to the manager outside; a local variable captured
    // this way would be gone by then. The badge on the cash video takes its sum from
    // InGameAd::videoCash, so the promise follows that constant.
    const Widget tools = Column({
        CashPill(),
        Row({
                ToolButton("ondemand_video", "cash video", "ad_cash_video", [] { InGameAd::Instance()->WatchVideo(); })
                    .Background(theme::video)
                    .Holding({Badge(Literal(fmt::format("+{}", InGameAd::videoCash)), theme::money)
                                  .Width(104)
                                  .Padding(0)
                                  .TextAligned(TextAlign::Centre)
                                  .Pivot({.5f, 1})
                                  .At(anchor::bottom, {0, 18})
                                  .PassThrough()}),
                ToolButton("redeem", "video store", "ui_store_title", [&] { ui.OpenAdStore(); })
                    .Background(theme::video),
                ToolButton("bedtime", "skip day", "ui_skip_day", [&] { ui.SkipDay(); }).Background(theme::video),
                ToolButton("back_hand", "items", "circleMenu_open",
                           [] { PerRun<InputReader>().playerInput.playerInventory(); }),
                ToolButton("construction", "upgrade office", "edit_title", [] { Computer::OpenUpgradeOffice(); }),
                ToolButton("star", "skills", "skill_title", [&] { ui.ClickSkillPanel(); }),
                ToolButton("pause", "pause", "ui_pause", [&] { ui.OpenPausePanel(true); }),
            })
            .Gap(theme::gap),
    });
    // At, Margin and the like change the widget they are called on, and the two columns are const,
    // so each is copied before it is placed.
    return Stack({
                     Widget(status).At(anchor::topLeft).Margin(theme::margin).Gap(12).AlignChildren(Align::Start),
                     Widget(tools).At(anchor::topRight).Margin(theme::margin).Gap(theme::gap).AlignChildren(Align::End),
                     Widget::RuledBy<MouseHint>(PointerHint).At(anchor::bottomRight).Margin(theme::margin),
                     HammerButton(ui),
                     RewardCarBanner(ui),
                 })
        .Named("hud")
        .At(anchor::whole);
}

// Covers the whole screen but lets the pointer through, so it can lie over other widgets without
// taking their clicks.
Widget Sights(UI_Manager& ui) {
    UI_Manager::MiniPanels& hud = ui.miniPanels;
    // A radius of 7 on a size of 14 makes the cross-hair a round dot. The prompt stands 84 below
    // the centre to leave the view round the dot free, and stays hidden until the manager has a
    // key and a text for it.
    return Stack({
                     Stack()
                         .Named("cross-hair")
                         .At(anchor::centre)
                         .Size(14)
                         .Background(theme::text)
                         .Border(2, theme::ink)
                         .Rounded(7)
                         .Bind(hud.crossHair),
                     Row({KeyPrompt("Player/Interact").Bind(hud.promptKey), BodyText().Bind(hud.promptText)})
                         .Named("prompt")
                         .At(anchor::centre, {0, 84})
                         .Gap(theme::gap)
                         .Padding({14, 10, 22, 10})
                         .Background(theme::panel)
                         .Rounded(theme::controlRadius)
                         .Hidden()
                         .Bind(hud.displayer),
                 })
        .At(anchor::whole)
        .PassThrough();
}

// Anchored to the top left corner, so that its offset can be a plain position on the canvas. The
// pivot puts it to the left of that position and .6 of its own height below: a tooltip 40 high
// starts 24 lower, which keeps it off the spot it points from.
Widget Tooltip(UI_Manager& ui) {
    return Stack({QuietText().Tinted(theme::ink)})
        .Named("tooltip")
        .At(anchor::topLeft)
        .Pivot({1, -.6f})
        .Padding({18, 10})
        .Background(theme::text)
        .Rounded(10)
        .Shadowed()
        .PassThrough()
        .Hidden()
        .Bind(ui.tooltip);
}

// Bound to the GameSaver and not to the UI_Manager, so the sign belongs to the one that does the
// saving.
Widget SavingSign(GameSaver& saver) {
    return Pill({Glyph("save", theme::good), QuietText("ui_saving")})
        .Named("saving")
        .At(anchor::bottomLeft)
        .Margin(theme::margin)
        .PassThrough()
        .EasingIn()
        .Hidden()
        .Bind(saver.savePanel);
}

Widget Notifications() {
    // The toasts share the top right corner with the cash and the tool buttons, and this distance
    // keeps them below those. It must grow if that column does.
    constexpr float belowTheHud = 240;
    // A pattern for the notifications, not yet one of them: it is copied into the callback below
    // and handed to the NotificationPanel. The sound hangs on the creation of a node from it, so
    // it comes with a notification and not with the building of the HUD.
    const Widget toast = Row({Glyph("notifications", theme::action), BodyText().MaxWidth(560)})
                             .Named("notification")
                             .Gap(theme::gap)
                             .Padding({24, 14})
                             .Background(theme::panel)
                             .Rounded(theme::controlRadius)
                             .Shadowed()
                             .EasingIn({.offset = {60, 0}})
                             .With([](Node&) { Audio::Play(sounds::Notification()); });
    // Starts without children, as an empty column that passes the pointer through. The panel added
    // to it is given the pattern to make its entries from.
    return Column()
        .At(anchor::topRight)
        .Margin({theme::margin, belowTheHud})
        .Gap(12)
        .AlignChildren(Align::End)
        .PassThrough()
        .With([toast](Node& node) { node.Add<NotificationPanel>(toast); });
}

}  // namespace forecourt
