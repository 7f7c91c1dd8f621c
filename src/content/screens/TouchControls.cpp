#include "content/screens/TouchControls.h"

#include <algorithm>
#include <numbers>

#include "content/screens/Theme.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/cars/Car.h"
#include "game/cars/CarManager.h"
#include "game/cars/MobileCarControls.h"
#include "game/core/EventManager.h"
#include "game/devtools/DeveloperSettings.h"
#include "game/player/PlayerInventory.h"
#include "game/player/PlayerTouchMovement.h"
#include "game/ui/CommonOnScreenControl.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UI_Manager.h"
#include "kits/touch/LookArea.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

bool IsPlayingByTouch() { return Input::HasEverTouched() && Input::LastDevice() == DeviceKind::Touchscreen; }

// On the 1920 x 1080 canvas: at 1280 x 720 the smallest is still a thumb's 96 pixels.
constexpr float thumb = 150, bigThumb = 170, stickSize = 300, knobSize = 128;
constexpr float edge = 60;
/// The dashboard's height with its margin and a gap, which the pedals stand on.
constexpr float aboveTheDashboard = 336;
/// Below the clock and the office's state at the top left.
constexpr float belowTheStatus = 216;

/// Shows its controls only to a player who plays by touch, so that the screen of keys and mouse stays clean.
class ForFingers final : public Behaviour {
public:
    Ref<Node> controls;

private:
    void OnUpdate() override { SetActive(controls, IsPlayingByTouch()); }
};

class FadedForFingers final : public Behaviour {
    void OnUpdate() override {
        if (Element* element = GetNode().Get<Element>()) element->alpha = IsPlayingByTouch() ? 0 : 1;
    }
};

/// Shows the buttons of the item in hand: putting it away, and using it where it has no button of its own.
class HandButtons final : public Behaviour {
public:
    Ref<Node> putAway, useItem;
    Ref<UI_Manager> ui;

private:
    void OnUpdate() override {
        const PlayerInventory* inventory = EventManager::PlayerEvents().Inventory();
        const int item = inventory ? inventory->currentItemID : PlayerInventory::Empty;
        const bool holds = item != PlayerInventory::Empty && item != PlayerInventory::Metal;
        const bool hasOwnButton =
            item == PlayerInventory::TabletItem ||
            std::ranges::any_of(ItemButtons(), [](const Ref<Node>& button) { return button && button->IsActive(); });
        SetActive(putAway, holds);
        SetActive(useItem, holds && !hasOwnButton);
    }

    std::array<Ref<Node>, 4> ItemButtons() const {
        if (!ui) return {};
        return {ui->_HammerButton, ui->_BeerButton, ui->_GunButton, ui->_SpongeButton};
    }
};

/// A round glass button whose icon fills about half of it, to be seen under a thumb.
Widget ThumbButton(std::string icon, float width = thumb, float height = thumb) {
    const float iconSize = std::round(std::min(width, height) * .5f);
    return Clickable({Icon(icon, iconSize).Tinted(theme::text).PassThrough()})
        .Named(icon)
        .Size(width, height)
        .Background(theme::panel)
        .Rounded(theme::fullyRound)
        .Shadowed()
        .Unfocusable();
}

/// A round button that works an action for as long as a finger holds it.
Widget ActionButton(std::string icon, std::string_view action, float size = thumb) {
    const Action* worked = &Actions::Find(action);
    return ThumbButton(std::move(icon), size, size)
        .Named(OnScreenControlName(action))
        .OnHold([worked](bool held) { worked->SetFromScreen(held ? 1.f : 0.f); })
        .With([](Node& node) { node.Add<CommonOnScreenControl>(); });
}

/// Pins a widget by its bottom right corner, so far from the screen's edges.
Widget& FromBottomRight(Widget& widget, float right, float bottom) {
    return widget.At(anchor::bottomRight).Margin({0, 0, right, bottom});
}

Widget& FromBottomLeft(Widget& widget, float left, float bottom) {
    return widget.At(anchor::bottomLeft).Margin({left, 0, 0, bottom});
}

/// The stick waits faintly at the thumb's usual place, and comes to wherever the thumb lands.
Widget Stick(PlayerTouchMovement& movement) {
    Widget knob = Stack()
                      .Named("knob")
                      .At(anchor::centre)
                      .Pivot({.5f, .5f})
                      .Size(knobSize)
                      .Background(theme::text.WithAlpha(.85f))
                      .Rounded(theme::fullyRound)
                      .Shadowed()
                      .Bind(movement.Joystick.Knob);
    Widget base = Stack({Stack()
                             .At(anchor::centre)
                             .Pivot({.5f, .5f})
                             .Size(stickSize - 36)
                             .Border(3, theme::text.WithAlpha(.35f))
                             .Rounded(theme::fullyRound),
                         std::move(knob)})
                      .Named("stick")
                      .Pivot({.5f, .5f})
                      .Size(stickSize)
                      .Background(theme::panel.WithAlpha(.5f))
                      .Rounded(theme::fullyRound)
                      .Alpha(PlayerTouchMovement::restingAlpha)
                      .PassThrough()
                      .Bind(movement.Joystick.rect);
    movement.JoystickSize = {stickSize, stickSize};
    return FromBottomLeft(base, 110, 130);
}

/// What the stick sees, in the corner, for the makers: plain white, as it is no part of the game's look.
Widget StickDiagnostics(PlayerTouchMovement& movement) {
    const auto line = [](Ref<Label>& label, float y) {
        return Text({}, {.size = 24, .color = Color(1, 1, 1, 1)})
            .At(anchor::topLeft, {10, y})
            .Size(500, 20)
            .PassThrough()
            .Bind(label);
    };
    return Stack({line(movement.screenSizeText, 10), line(movement.fingerText, 35), line(movement.fingerNowText, 65)})
        .Named("stick diagnostics")
        .At(anchor::whole)
        .PassThrough();
}

/// Between the buttons of the walking set: one a thumb's width and a gap from the next.
constexpr float step = thumb + 24;

Widget WalkingButtons(UI_Manager& ui, HandButtons& hands) {
    hands.ui = ui;
    Widget jump = ActionButton("arrow_upward", "Player/Jump"), run = ActionButton("directions_run", "Player/Run");
    Widget use = ActionButton("touch_app", "Player/Interact");
    Widget putAway = ActionButton("file_download", "Player/DropItem").Bind(hands.putAway);
    Widget useItem = ActionButton("ads_click", "Player/LeftClick").Background(theme::action).Bind(hands.useItem);
    return Stack({FromBottomRight(jump, theme::margin, theme::margin),
                  FromBottomRight(run, theme::margin + step, theme::margin),
                  FromBottomRight(use, theme::margin + step, theme::margin + step),
                  FromBottomRight(putAway, theme::margin + 2 * step, theme::margin),
                  FromBottomRight(useItem, theme::margin, theme::margin + step)})
        .At(anchor::whole);
}

Widget WalkingControls(UI_Manager& ui, ForFingers& shown) {
    const auto parts = [&ui](PlayerTouchMovement& movement) {
        Widgets parts{Stick(movement),
                      Widget::RuledBy<HandButtons>([&ui](HandButtons& hands) { return WalkingButtons(ui, hands); })};
        if (DeveloperSettings::Get().developerTools) parts.push_back(StickDiagnostics(movement));
        return Stack(std::move(parts)).At(anchor::whole);
    };
    return Stack({Widget::RuledBy<PlayerTouchMovement>(parts)
                      .Named("walking touch")
                      .At(anchor::whole)
                      .With([](Node& node) { node.Add<LookArea>(); })
                      // A thumb that was on the stick when the controls went away leaves no knob off-centre.
                      .With<PlayerTouchMovement>([](PlayerTouchMovement& movement) {
                          movement.GetNode().Add<GameplayBanner>().joyStickNobe = movement.Joystick.Knob;
                      })
                      .Bind(shown.controls)})
        .At(anchor::whole);
}

/// A steering wheel on the screen that turns with the finger that holds it, and comes back to the middle when let go.
class TouchWheel final : public Control {
public:
    static constexpr float lockDegrees = 150, returnDegreesPerSecond = 480;

    explicit TouchWheel(MobileCarControls& car) : car(car) { takesFocus = false; }

private:
    void OnPress(std::optional<Vec2> point) override {
        if (point) grip = AngleOf(*point);
    }

    void OnDrag(Vec2 point) override {
        const float now = AngleOf(point);
        float turn = now - grip;
        if (turn > 180) turn -= 360;
        if (turn < -180) turn += 360;
        grip = now;
        rotation = std::clamp(rotation + turn, -lockDegrees, lockDegrees);
    }

    bool KeepsDrag() const override { return true; }

    void OnUpdate() override {
        if (!IsPressed())
            rotation -=
                std::clamp(rotation, -1.f, 1.f) * std::min(std::abs(rotation), returnDegreesPerSecond * Time::Delta());
        if (car) car->TurnWheel(rotation / lockDegrees);
    }

    /// The finger's angle round the middle as the screen has it: the wheel's own points turn with the wheel, and would
    /// show a finger that turns it as one that stands still.
    float AngleOf(Vec2 point) const {
        const Vec2 fromMiddle = ToCanvas()(point) - RectOnCanvas().Centre();
        return std::atan2(fromMiddle.x, -fromMiddle.y) * 180 / std::numbers::pi_v<float>;
    }

    Ref<MobileCarControls> car;
    float grip = 0;
};

Widget SteeringWheel(MobileCarControls& car) {
    constexpr float size = 380, rim = 34;
    const auto spoke = [](float angle) {
        return Stack()
            .At(anchor::centre)
            .Pivot({.5f, 0})
            .Size(26, size / 2 - rim)
            .Background(theme::control)
            .Rounded(13)
            .With<Element>([angle](Element& bar) { bar.rotation = angle; });
    };
    Widget wheel = Widget::Of<TouchWheel>("steering wheel", std::ref(car))
                       .Holding({Stack()
                                     .At(anchor::whole)
                                     .Border(rim, theme::panel)
                                     .Rounded(theme::fullyRound)
                                     .Shadowed()
                                     .PassThrough(),
                                 Stack()
                                     .At(anchor::top, {0, 4})
                                     .Pivot({.5f, 0})
                                     .Size(18, rim - 8)
                                     .Background(theme::action)
                                     .Rounded(9)
                                     .PassThrough(),
                                 spoke(90).PassThrough(), spoke(-90).PassThrough(), spoke(180).PassThrough(),
                                 Stack()
                                     .At(anchor::centre)
                                     .Pivot({.5f, .5f})
                                     .Size(110)
                                     .Background(theme::panel)
                                     .Rounded(theme::fullyRound)
                                     .PassThrough()})
                       .Size(size)
                       .Rounded(theme::fullyRound)
                       .Bind(car.steeringWheel);
    return FromBottomLeft(wheel, 50, 50);
}

/// A control held by a thumb for as long as it presses.
Widget HoldButton(std::string icon, std::string name, float width, float height, std::function<void(bool)> held) {
    return ThumbButton(std::move(icon), width, height)
        .Named(std::move(name))
        .OnHold(std::move(held))
        .With([](Node& node) { node.Add<CommonOnScreenControl>(); });
}

Widget SteerButtons(MobileCarControls& car) {
    constexpr float size = 190;
    Widget left =
        HoldButton("keyboard_arrow_left", "steer left", size, size, [&car](bool held) { car.HoldLeft(held); });
    Widget right =
        HoldButton("keyboard_arrow_right", "steer right", size, size, [&car](bool held) { car.HoldRight(held); });
    return Stack({FromBottomLeft(left, edge, edge), FromBottomLeft(right, edge + size + 28, edge)})
        .At(anchor::whole)
        .Bind(car.steerButtons);
}

Widget TiltSign(MobileCarControls& car) {
    Widget sign = Pill({Glyph("screen_rotation", theme::action), BodyText("touch_tilt_to_steer")})
                      .PassThrough()
                      .Bind(car.tiltSign);
    return FromBottomLeft(sign, edge, edge);
}

/// A pedal as a foot knows it, a ribbed plate held for as long as a thumb presses: the gas tall, narrow and yellow
/// with its arrows up, the brake broad, low and red with its arrows down.
Widget Pedal(std::string icon, std::string name, Color plate, Vec2 size, std::function<void(bool)> held) {
    constexpr int ribs = 4;
    Widgets parts{Icon(std::move(icon), 72).Tinted(theme::ink).PassThrough()};
    for (int rib = 0; rib < ribs; ++rib)
        parts.push_back(Stack().Size(size.x - 64, 10).Background(theme::ink.WithAlpha(.3f)).Rounded(5).PassThrough());
    return Clickable({Column(std::move(parts)).Gap(14).AlignChildren(Align::Centre).PassThrough()})
        .Named(std::move(name))
        .Size(size.x, size.y)
        .Background(plate)
        .Border(6, theme::ink.WithAlpha(.45f))
        .Rounded(theme::panelRadius + 8)
        .Shadowed()
        .Unfocusable()
        .OnHold(std::move(held))
        .With([](Node& node) { node.Add<CommonOnScreenControl>(); });
}

Widget Pedals(MobileCarControls& car) {
    constexpr Vec2 gasSize{bigThumb, 270}, brakeSize{210, 190};
    Widget gas =
        Pedal("keyboard_double_arrow_up", "gas", theme::action, gasSize, [&car](bool held) { car.HoldGas(held); });
    Widget brake =
        Pedal("keyboard_double_arrow_down", "brake", theme::bad, brakeSize, [&car](bool held) { car.HoldBrake(held); });
    Widget handbrake = ActionButton("local_parking", "Car/Handbrake");
    Widget horn = ActionButton("campaign", "Car/Horn");
    constexpr float gap = 24;
    const float brakeAt = theme::margin + gasSize.x + gap, handbrakeAt = brakeAt + brakeSize.x + gap;
    return Stack({FromBottomRight(gas, theme::margin, aboveTheDashboard),
                  FromBottomRight(brake, brakeAt, aboveTheDashboard),
                  FromBottomRight(handbrake, handbrakeAt, aboveTheDashboard),
                  FromBottomRight(horn, handbrakeAt, aboveTheDashboard + thumb + gap)})
        .At(anchor::whole);
}

/// Lights the button with a ring while what it switches on the driven car is on.
Widget& LitWhile(Widget& button, bool (*isOn)(const VehicleController&)) {
    return button.Holding({Stack()
                               .Named("lit")
                               .At(anchor::whole)
                               .Border(6, theme::action)
                               .Rounded(theme::fullyRound)
                               .PassThrough()
                               .Hidden()
                               .With([isOn](Node& ring) {
                                   auto& press = ring.Parent()->Add<PressBtn>();
                                   press.pressState = ring;
                                   press.isOn = [isOn] {
                                       const CarManager* manager = CarManager::Instance();
                                       const Car* car = manager ? manager->car.Get() : nullptr;
                                       return car && car->vehicleController && isOn(*car->vehicleController);
                                   };
                               })});
}

/// What is done now and then: getting out, the engine, the lights and the camera. In a row at the top left under the
/// status, so that the car in the middle of the view and the lesson at the left stay clear.
/// On a race the car is left only by the race's own way out.
Widget CarButtons(bool racing) {
    Widgets buttons;
    if (!racing) buttons.push_back(ActionButton("logout", "Car/ExitCar"));
    Widget engine = ActionButton("power_settings_new", "Car/Start/Stop Engine");
    Widget lights = ActionButton("highlight", "Car/Low Beam Lights");
    buttons.push_back(LitWhile(engine, [](const VehicleController& car) { return car.engineRunning; }));
    buttons.push_back(LitWhile(lights, [](const VehicleController& car) { return car.lowBeamHeadLightsOn; }));
    buttons.push_back(ActionButton("videocam", "Car/Change Camera"));
    Widget row = Row(std::move(buttons)).Gap(24);
    return std::move(row.At(anchor::topLeft).Margin({edge, belowTheStatus, 0, 0}));
}

/// A race's gears are changed by hand: up above the gas, down above the brake.
Widget GearButtons() {
    constexpr float gap = 24, aboveTheGas = aboveTheDashboard + 270 + gap,
                    aboveTheBrake = aboveTheDashboard + 190 + gap;
    Widget up = ActionButton("keyboard_arrow_up", "Car/Gear Shift Up", bigThumb);
    Widget down = ActionButton("keyboard_arrow_down", "Car/Gear Shift Down");
    return Stack({FromBottomRight(up, theme::margin, aboveTheGas),
                  FromBottomRight(down, theme::margin + bigThumb + gap + (210 - thumb) / 2, aboveTheBrake)})
        .At(anchor::whole);
}

Widget DrivingControls(ForFingers& shown, bool racing) {
    const auto parts = [racing](MobileCarControls& car) {
        Widgets parts{SteerButtons(car), SteeringWheel(car), TiltSign(car), Pedals(car), CarButtons(racing)};
        if (racing) parts.push_back(GearButtons());
        return Stack(std::move(parts)).At(anchor::whole);
    };
    return Stack({Widget::RuledBy<MobileCarControls>(parts)
                      .Named("driving touch")
                      .At(anchor::whole)
                      // The free part of the screen's right half turns the car's cameras.
                      .With([](Node& node) { node.Add<LookArea>(); })
                      .Bind(shown.controls)})
        .At(anchor::whole);
}

}  // namespace

std::string OnScreenControlName(std::string_view action) {
    std::string name(action);
    std::ranges::replace(name, '/', ' ');
    return name;
}

void HideFromFingers(Node& node) { node.Add<FadedForFingers>(); }

Widget HandItemButton(std::string icon) {
    Widget button = ThumbButton(std::move(icon));
    return std::move(FromBottomRight(button, theme::margin, theme::margin + step));
}

Widget TouchControls(UI_Manager& ui) {
    const auto set = [](std::function<Widget(ForFingers&)> controls) {
        return Widget::RuledBy<ForFingers>(std::move(controls)).At(anchor::whole);
    };
    return Stack({set([&ui](ForFingers& shown) { return WalkingControls(ui, shown); })
                      .Named("walking controls")
                      .Bind(ui.PlayerMobileInputs),
                  set([](ForFingers& shown) { return DrivingControls(shown, false); })
                      .Named("driving controls")
                      .Bind(ui.CarMobileInputs)
                      .Hidden()})
        .Named("touch controls")
        .At(anchor::whole);
}

Widget RaceTouchControls(UI_Manager& ui) {
    return Widget::RuledBy<ForFingers>([](ForFingers& shown) { return DrivingControls(shown, true); })
        .At(anchor::whole)
        .Named("driving controls")
        .Bind(ui.CarMobileInputs)
        .Hidden();
}

}  // namespace forecourt
