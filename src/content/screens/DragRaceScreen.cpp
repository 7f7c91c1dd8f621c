/*
 * Builds the drag race view as three layers, the race itself, the result and the loading cover,
 * and two small labels with canvases of their own. Views to show or hide are mostly bound to the
 * DragRaceManagerPanel, texts mostly to CanvasSettings and the key prompts to DragRaceHelperSlots.
 * DragRaceScreen adds the last two to the panel's node first, because the builders write into
 * them. Lights, shift grades, distances and the result are each ruled by a component that RuledBy
 * supplies. Presses go to the race manager through the panel.
 */
#include "content/screens/DragRaceScreen.h"

#include "content/screens/Prompts.h"
#include "content/screens/Theme.h"
#include "content/screens/TouchControls.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Node.h"
#include "game/race/DragRaceInterface.h"
#include "game/race/DragRaceManager.h"

namespace forecourt {
namespace {

constexpr Color amber = Rgb(0xF4BB3C), green = Rgb(0x6FD08C), unlit = Rgb(0x0A101A, .8f);
constexpr float lightSize = 92, barWidth = 420, barHeight = 16;

/// Puts a text part of that kind on the node of a widget, which then shows its value.
template <class Part>
Widget PartOn(Widget widget, Ref<Part>& part) {
    // The type of the Ref decides which component is added, so a field of another type changes the
    // part without a change here. The callback writes to the field itself, not to a copy, so its
    // owner must still exist when the node is made.
    return widget.With([&part](Node& node) { part = node.Add<Part>(); });
}

template <class Rule>
Widget RuleOn(Widget widget, Ref<Rule>& rule) {
    return widget.With([&rule](Node& node) { rule = node.Add<Rule>(); });
}

// Unlike the race view and the result, this cover is not built hidden. It is up as soon as the
// race panel is shown and stays until loadingPanel is hidden.
Widget Loading(DragRaceManagerPanel& panel) {
    return Stack({Column({Spinner(), QuietText("ui_dragRace_loading")})
                      .At(anchor::centre)
                      .Gap(theme::gap)
                      .AlignChildren(Align::Centre)})
        .At(anchor::whole)
        .Background(theme::scrim)
        .Named("race loading")
        .Bind(panel.loadingPanel);
}

/// Which keys and buttons start the engine, drive, shift and fire the nitrous, at the left, and how to back up.
Widget Helpers(DragRaceHelperSlots& slots) {
    // The first of each pair is the input action, used for both the prompt and the key hint; the
    // second is the wording key. An action renamed in the input settings has to be renamed here
    // too.
    const std::pair<const char*, const char*> keys[] = {{"Car/Start/Stop Engine", "ui_dragRace_helpEngine"},
                                                        {"Car/Throttle", "ui_dragRace_helpGas"},
                                                        {"Car/Brake", "ui_dragRace_helpBrake"},
                                                        {"Car/Gear Shift Up", "ui_dragRace_helpGearUp"},
                                                        {"Car/Gear Shift Down", "ui_dragRace_helpGearDown"},
                                                        {"Car/NOS", "ui_dragRace_helpNitrous"}};
    // The rows are bound to the key inside each prompt while further prompts are added, so the
    // list must not grow past its reserve and move them. The size comes from the array, 6 now, and
    // follows it when a pair is added.
    slots.prompts.reserve(std::size(keys));
    Widgets rows{Caption("ui_dragRace_controls")};
    for (const auto& [action, name] : keys) {
        DriveKeyPrompt& prompt = slots.prompts.emplace_back(action);
        rows.push_back(KeyHint(action, name).Bind(prompt.key));
    }
    rows.push_back(QuietText("ui_dragRace_helpReverse").MaxWidth(360));
    return Column(std::move(rows))
        .Named("race keys")
        .At(anchor::left, {theme::margin, -60})
        .Padding({22, theme::gap})
        .Gap(10)
        .Background(theme::panel)
        .Rounded(theme::controlRadius)
        .PassThrough()
        .Hidden()
        // A finger has no keys, and the car's buttons stand where the panel would.
        .With([](Node& node) { HideFromFingers(node); })
        .Bind(slots.hints);
}

/// A hint over the middle of the view, in a pill.
Widget Hint(std::string icon, Wording wording, Color color) {
    return Pill({Glyph(std::move(icon), color), BodyText(std::move(wording)).Bold()}).Gap(12);
}

Widget StartEngine(DragRaceManagerPanel& panel, CanvasSettings& canvas) {
    return Column({
                      PartOn(Hint("key", "ui_dragRace_startEngineHint", theme::action), canvas.startEnginePart)
                          .Named("start engine hint")
                          .Hidden(),
                      PrimaryButton("power_settings_new", "ui_dragRace_startEngine",
                                    [&panel] {
                                        // The manager is looked up at the press and not when the
                                        // button is built, so it may be set later. Until then a
                                        // press does nothing.
                                        if (panel.manager) panel.manager->PendingRaceButtonClicked();
                                    })
                          .Named("start engine")
                          .Unfocusable()
                          .Width(420)
                          .Bind(panel.startEngineButton),
                  })
        .At(anchor::bottom, {0, -300})
        .Gap(theme::gap)
        .AlignChildren(Align::Centre)
        .Hidden()
        .Bind(panel.startEnginePanel);
}

Widget Prepare(DragRaceManagerPanel& panel, CanvasSettings& canvas) {
    // This is the timer of the preparation, bound to raceTimerPart. The clock of the race itself
    // is raceTimePart, in RaceClock, and the two names are easily confused.
    const Widget timer = PartOn(Text(Literal({}), {.size = 44, .weight = FontWeight::Bold, .color = theme::money})
                                    .OneLine()
                                    .Named("start timer"),
                                canvas.raceTimerPart);
    // The two hints start hidden inside a view that is hidden as well, so a hint needs both itself
    // and prepareRacePanel shown. The start lights use the same spot, 150 below the top, so the
    // two views are best shown in turn.
    return Column({
                      Pill({Glyph("timer", theme::money), timer}).Gap(12),
                      PartOn(Hint("flag", "ui_dragRace_moveToLine", theme::good), canvas.moveRaceLinePart)
                          .Named("drive to the line")
                          .Hidden(),
                      PartOn(Hint("front_hand", "ui_dragRace_slowDown", theme::action), canvas.slowDownPart)
                          .Named("slow down")
                          .Hidden(),
                  })
        .At(anchor::top, {0, 150})
        .Gap(theme::gap)
        .AlignChildren(Align::Centre)
        .PassThrough()
        .Hidden()
        .Bind(panel.prepareRacePanel);
}

// One widget is bound to two fields, returnRacePanel on the panel and returnToRace on the canvas.
// Both reach the same view, so hiding it through one also hides it for the other.
Widget BackBehindTheLine(DragRaceManagerPanel& panel, CanvasSettings& canvas) {
    return Column({
                      Glyph("warning", theme::ink),
                      Heading("ui_dragRace_backBehindLine").Tinted(theme::ink),
                      Text(Literal({}), {.size = 32, .weight = FontWeight::Bold, .color = theme::ink})
                          .OneLine()
                          .Named("elimination count-down")
                          .Bind(canvas.returnToRaceText),
                  })
        .Named("back behind the line")
        .At(anchor::centre, {0, -120})
        .Padding({theme::padding, theme::gap})
        .Gap(8)
        .AlignChildren(Align::Centre)
        .Background(theme::bad)
        .Rounded(theme::panelRadius)
        .Shadowed()
        .PassThrough()
        .Hidden()
        .Bind(panel.returnRacePanel)
        .Bind(canvas.returnToRace);
}

// The dark disc and its rim stay, and only the inner disc is bound, so a lamp is switched by
// showing or hiding that node. With a margin of 10 in a lamp of 92 the lit part is 72 wide, which
// leaves a dark ring around it.
Widget Lamp(Color color, Ref<Node>& lit) {
    return Stack({Stack()
                      .At(anchor::whole)
                      .Margin(10)
                      .Rounded(theme::fullyRound)
                      .Background(color)
                      .Shadowed({.color = color.WithAlpha(.8f), .blur = 30, .offset = {}})
                      .Hidden()
                      .Bind(lit)})
        .Size(lightSize)
        .Rounded(theme::fullyRound)
        .Background(unlit)
        .Border(4, theme::control);
}

Widget Lights(DragRaceManagerPanel& panel) {
    return Widget::RuledBy<PendingPanel>([](PendingPanel& lights) {
               // The index is the place from left to right: 0 and 1 are amber, 2 is green. Code
               // that lights them by index relies on this order.
               return Row({Lamp(amber, lights.trafficLights[0]), Lamp(amber, lights.trafficLights[1]),
                           Lamp(green, lights.trafficLights[2])})
                   .Named("start lights")
                   .At(anchor::top, {0, 150})
                   .Padding(18)
                   .Gap(18)
                   .Background(theme::panel)
                   .Rounded(theme::fullyRound)
                   .PassThrough();
           })
        .Hidden()
        .Bind(panel.pendingPanel);
}

// The index gives the grade: 0 late, 1 good, 2 best. The three badges lie on the same spot and
// start hidden, so a new grade needs the previous one hidden first or they overlap. The frame
// itself is not hidden, and showing a badge is enough while the race view is up.
Widget ShiftGrades(DragRaceManagerPanel& panel) {
    return Widget::RuledBy<DragRaceShiftUI>([](DragRaceShiftUI& grades) {
               const auto grade = [](Wording wording, Color color, Ref<Node>& label) {
                   return Badge(std::move(wording), color).FontSize(36).Padding({28, 12}).Hidden().Bind(label);
               };
               return Stack({grade("ui_dragRace_shiftLate", theme::bad, grades.shiftingTexts[0]).Named("late shift"),
                             grade("ui_dragRace_shiftGood", theme::action, grades.shiftingTexts[1]).Named("good shift"),
                             grade("ui_dragRace_shiftBest", theme::good, grades.shiftingTexts[2]).Named("best shift")})
                   .At(anchor::centre, {0, 170})
                   .PassThrough();
           })
        .Bind(panel.dragRaceShiftUI);
}

// The unit is a label of its own, so the bound part takes the bare number. FinishLane differs,
// with its unit inside the bound text.
Widget RaceClock(CanvasSettings& canvas) {
    return Pill({Glyph("timer", theme::quiet),
                 PartOn(Text(Literal("0"), {.size = 52, .weight = FontWeight::Bold, .color = theme::text})
                            .OneLine()
                            .Named("race clock"),
                        canvas.raceTimePart),
                 QuietText("ui_dragRace_seconds")})
        .Gap(12)
        .At(anchor::top, {0, 40});
}

Widget Rival(CanvasSettings& canvas) {
    return Column({Caption("ui_dragRace_rival"),
                   Row({StatTile("drive_gear", Heading(Literal("N")).Named("rival gear").Bind(canvas.aiCarGearText)),
                        StatTile("km/h", Heading(Literal("0")).Named("rival speed").Bind(canvas.aiSpeedText))})
                       .Gap(theme::gap)})
        .Named("rival")
        .At(anchor::topRight, {-theme::margin, theme::margin})
        .Padding({22, theme::gap})
        .Gap(8)
        .Background(theme::panel)
        .Rounded(theme::controlRadius)
        .PassThrough();
}

Widget DistanceBar(Wording who, Color color, Ref<DistanceSlider>& slider) {
    // The wording and the colour are captured by value, so the builder does not depend on the
    // arguments of this call. The slider is not used inside and so is not captured; Bind below
    // fills the caller's field.
    return Widget::RuledBy<DistanceSlider>([=](DistanceSlider& distance) {
               return Column({QuietText(who), Bar(color).Size(barWidth, barHeight).Bind(distance.slider)}).Gap(6);
           })
        .Bind(slider);
}

Widget Distances(CanvasSettings& canvas) {
    return Widget::RuledBy<DragRaceDistancePanel>([](DragRaceDistancePanel& distances) {
               return Column({Caption("ui_dragRace_distance"),
                              DistanceBar("ui_dragRace_you", theme::action, distances.playerDistanceSlider)
                                  .Named("your distance"),
                              DistanceBar("ui_dragRace_rival", theme::bad, distances.aiDistanceSlider)
                                  .Named("rival distance")})
                   .Named("distances")
                   .At(anchor::topLeft, {theme::margin, theme::margin})
                   .Padding({22, theme::gap})
                   .Gap(10)
                   .Background(theme::panel)
                   .Rounded(theme::controlRadius)
                   .PassThrough();
           })
        .Bind(canvas.dragRaceDistancePanel);
}

// Groups the clock, the shift grades and the rival's readings under racePanel, so they come and go
// together. The distances are outside it and follow the race view as a whole.
Widget Race(DragRaceManagerPanel& panel, CanvasSettings& canvas) {
    return Stack({RaceClock(canvas), ShiftGrades(panel), Rival(canvas)})
        .At(anchor::whole)
        .PassThrough()
        .Hidden()
        .Bind(panel.racePanel);
}

Widget Main(DragRaceManagerPanel& panel, CanvasSettings& canvas, DragRaceHelperSlots& slots) {
    // The key list has two switches: controlsPanel is this outer frame, and slots.hints is the
    // list inside, which starts hidden. Both must be shown for the keys to appear, and hiding
    // either is enough to remove them.
    return Stack({
                     Stack({Helpers(slots)}).At(anchor::whole).PassThrough().Bind(panel.controlsPanel),
                     Distances(canvas),
                     Prepare(panel, canvas),
                     StartEngine(panel, canvas),
                     BackBehindTheLine(panel, canvas),
                     Lights(panel),
                     Race(panel, canvas),
                 })
        .Named("race view")
        .At(anchor::whole)
        .PassThrough()
        .Hidden()
        .Bind(panel.mainPanel);
}

/// A line of the result: what it is, then the player's value and the rival's.
Widget ResultRow(Wording what, Widget mine, Widget theirs) {
    // The two value columns have a fixed width of 170 so that they line up from row to row, and
    // the label takes the rest. A row without a value for the rival still has to pass an empty
    // widget, as the penalty does, to keep its column.
    return Row({QuietText(std::move(what)).Width(0).Grow(), mine.Width(170), theirs.Width(170)})
        .Gap(theme::gap)
        .AlignChildren(Align::Centre);
}

Widget Value(const char* name) {
    return BodyText(Literal("0")).Bold().OneLine(theme::smallSize).TextAligned(TextAlign::End).Named(name);
}

/// A driver's name over a column: a long one takes two lines.
Widget DriverName(const char* name) {
    return BodyText(Literal({})).Bold().Lines(2, theme::smallSize).TextAligned(TextAlign::End).Named(name);
}

Widget Result(DragRaceManagerPanel& panel, CanvasSettings& canvas) {
    // Turns a method of the manager into a button callback. For TurnScene the press checks
    // race->manager and then calls TurnScene on it; with no manager set it does nothing. The panel
    // is kept as a pointer and the method by value, so the callback does not refer to this local
    // helper and can outlast the call to Result.
    const auto manager = [race = &panel](void (DragRaceManager::*operation)()) {
        return [race, operation] {
            if (race->manager) (*race->manager.*operation)();
        };
    };
    // The EndPanel is left unnamed because nothing here is bound to it: the result texts go to the
    // canvas, and the video buttons and the reward line to the race panel. The helper is captured
    // by copy, while panel and canvas are held by reference and must outlive the builder.
    return Widget::RuledBy<EndPanel>([&panel, &canvas, manager](EndPanel&) {
               return Stack({SidePanel(
                   anchor::rightSide,
                   {
                       PartOn(Title(Literal({})).Named("race result"), canvas.raceResultPart),
                       ResultRow({}, PartOn(DriverName("your name").Tinted(theme::money), canvas.playerNamePart),
                                 PartOn(DriverName("rival name").Tinted(theme::bad), canvas.aiNamePart)),
                       ResultRow("ui_dragRace_time", PartOn(Value("your time"), canvas.playerTimeResultPart),
                                 PartOn(Value("rival time"), canvas.aiTimeResultPart)),
                       ResultRow("ui_dragRace_speed", PartOn(Value("your speed"), canvas.playerSpeedResultPart),
                                 PartOn(Value("rival speed result"), canvas.aiSpeedResultPart)),
                       ResultRow("ui_dragRace_penalty", PartOn(Value("penalty"), canvas.playerTimePenalResultPart),
                                 QuietText("")),
                       Divider(),
                       StatTile("ui_dragRace_stake",
                                PartOn(BodyText(Literal({})).Bold().Named("stake"), canvas.betResultPart)),
                       Well({PartOn(Caption(Literal({})).Named("total label"), canvas.totalBetLabelPart),
                             PartOn(Heading(Literal({})).Tinted(theme::money).Named("total"),
                                    canvas.totalBetResultPart)}),
                       BodyText(Literal({})).Tinted(theme::good).Named("video reward").Bind(panel.doubleRewardText),
                       Stack().Grow(),
                       VideoButton("ui_dragRace_video10", manager(&DragRaceManager::WatchVideoDoubleUp))
                           .Named("ten per cent video")
                           .Bind(panel.watchVideo2x),
                       VideoButton("ui_dragRace_video10k", manager(&DragRaceManager::WatchVideo10K))
                           .Named("ten thousand video")
                           .Bind(panel.watchVideo10k),
                       PrimaryButton("home", "ui_dragRace_backToTown", manager(&DragRaceManager::TurnScene))
                           .Named("back to town"),
                   })});
           })
        .At(anchor::whole)
        .Hidden()
        .Bind(panel.endPanel);
}

}  // namespace

Widget DragRaceScreen(DragRaceManagerPanel& panel) {
    // Both components are put on the panel's own node and noted in panel.canvasSettings and
    // canvas.helperSlots. They have to exist before the tree is built, since the builders take
    // references to their fields, and locals in their place would be gone once this function
    // returned.
    CanvasSettings& canvas = panel.GetNode().Add<CanvasSettings>();
    panel.canvasSettings = canvas;
    DragRaceHelperSlots& slots = panel.GetNode().Add<DragRaceHelperSlots>();
    canvas.helperSlots = slots;
    // The root is hidden apart from its layers, so showing the loading cover or the result has no
    // visible effect until the root is shown too.
    return Stack({Main(panel, canvas, slots), Result(panel, canvas), Loading(panel)})
        .Named("race panel")
        .At(anchor::whole)
        .Hidden();
}

// The first texts, "0 s" and "0 km/h", hold their units, and no separate unit label stands beside
// them. Whoever writes a new value must write the unit with it.
Widget FinishLane(DragRaceResultCanvasBase& lane, Wording driver, Color accent) {
    return Column({Text(std::move(driver), {.size = 40, .weight = FontWeight::Bold, .color = accent}).OneLine(24),
                   Text(Literal("0 s"), {.size = 96, .weight = FontWeight::Bold, .color = theme::text})
                       .OneLine(40)
                       .Bind(lane.raceTimeText),
                   Text(Literal("0 km/h"), {.size = 48, .color = theme::quiet}).OneLine(24).Bind(lane.carSpeedText)})
        .At(anchor::whole)
        .Padding({30, 18})
        .Gap(4)
        .AlignChildren(Align::Centre)
        .Background(theme::panel)
        .Rounded(theme::panelRadius);
}

// The name starts empty and is filled through label.driverNameText; until then the pill shows just
// its flag.
Widget DriverNameLabel(DragRaceCarCanvas& label) {
    return Row({Glyph("sports_score", theme::money),
                Text(Literal({}), {.size = 56, .weight = FontWeight::Bold, .color = theme::text})
                    .OneLine(32)
                    .Bind(label.driverNameText)})
        .At(anchor::centre)
        .Padding({30, 12})
        .Gap(14)
        .AlignChildren(Align::Centre)
        .Background(theme::panel)
        .Rounded(theme::fullyRound);
}

}  // namespace forecourt
