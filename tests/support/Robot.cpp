/*
 * Plays the game through input events, by keys and mouse, finger or pad, and throws RobotStuck
 * when a step cannot be done. A press by name goes through Reach, which plays frames until the
 * widget is free and still; then the robot points at its pixels or, under a pad, walks the focus
 * to it. Frames pass inside most steps, and ads may be dismissed after each of them, so the screen
 * can change between two lines of a method.
 */
#include "support/Robot.h"

#include <cctype>
#include <deque>
#include <map>

#include <fmt/format.h>

#include "content/scenes/Game.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Focus.h"
#include "engine/canvas/Inspection.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Selector.h"
#include "engine/canvas/TextField.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "game/core/CashManager.h"
#include "game/core/GameSaver.h"
#include "game/core/Report.h"
#include "game/core/SceneLoader.h"
#include "game/core/TimeManager.h"
#include "game/player/InputManager.h"

namespace forecourt {
namespace {

using Obstacle = inspection::Obstacle;

constexpr float patienceSeconds = 15;

/// The direction pad's button that begins the shortest way from one control to another.
const char* FirstStep(const Control& from, const Element& goal) {
    constexpr std::pair<IVec2, const char*> steps[] = {{{0, 1}, "<Gamepad>/dpad/down"},
                                                       {{0, -1}, "<Gamepad>/dpad/up"},
                                                       {{1, 0}, "<Gamepad>/dpad/right"},
                                                       {{-1, 0}, "<Gamepad>/dpad/left"}};
    // A breadth-first search over focus neighbours. Each control reached is mapped to the button
    // that began the way to it, so the way itself need not be kept. The start has no button yet.
    std::map<const Control*, const char*> firstStepTo{{&from, nullptr}};
    for (std::deque<const Control*> open{&from}; !open.empty(); open.pop_front()) {
        const char* first = firstStepTo[open.front()];
        if (open.front()->GetNode().IsWithin(goal.GetNode())) return first;
        for (const auto& [direction, button] : steps) {
            const Control* next = Focus::Neighbour(*open.front(), direction);
            // Only the first way to a control is kept, which is a shortest one; emplace refuses
            // later ones, and so loops end too. A control next to the start takes the button just
            // tried, and those further on inherit it: right, then down, gives right.
            if (next && firstStepTo.emplace(next, first ? first : button).second) open.push_back(next);
        }
    }
    // Null stands for no way, but also for a start that already lies within the goal, so the
    // caller must rule that out first.
    return nullptr;
}

}  // namespace

Robot::Robot(std::uint64_t seed) : Rig(seed) {
    StartGame();
    Frame();
}

// The base has by now begun a run of its own with seed 1. The save is stored in that run's folder,
// and the restart then lets a new run, with seed 2, find it there.
Robot::Robot(const SavedGame& game, Outset outset) {
    game.Store();
    Restart();
    StartGame();
    Frame();
    if (outset == InTown) ContinueGame();
}

void Robot::QuitAndStartAgain() {
    App::Quit();
    Frame();
    Restart();
    StartGame();
    Frame();
}

void Robot::ContinueGame() {
    // A frame is played before the scene is asked for. From the main menu the start screen's press
    // is skipped.
    if (Frame(); Scenes::Root().name == SceneName(KellScenes::GameEntry)) Press("start");
    WaitUntil("the main menu", [] { return Scenes::Root().name == SceneName(KellScenes::MainMenu); });
    Press("continue");
    WaitForTown();
}

void Robot::RestartGame() {
    QuitAndStartAgain();
    ContinueGame();
}

void Robot::WaitForTown() {
    // All of these must hold in the same frame: a saver that has finished loading, no loading
    // panel, a clock that is set up unless this is the tutorial, and input that belongs to the
    // player.
    WaitUntil("the town", [] {
        const GameSaver* saver = EventManager::Get().GameSaver();
        return saver && !saver->IsLoading() && !SceneLoader::IsPanelUp() &&
               (EventManager::TimeEvents().TimeManager()->init || IsTutorial()) &&
               InputManager::CurrentInput() == InputType::Player;
    });
    Frame();
}

void Robot::WaitUntil(std::string_view what, const std::function<bool()>& done, float atMostSeconds) {
    if (!RunUntil(done, atMostSeconds)) GiveUp(fmt::format("waited {} s for {}", atMostSeconds, what));
}

void Robot::Hold(std::string control, float value) {
    // A player by touch has nothing else in hand.
    if (hand == Hand::Finger) GiveUp(fmt::format("has only fingers, and no \"{}\" to work", control));
    // Releases pass through here as well, with value 0, so a control must be let go before the
    // hand is changed to one that cannot work it.
    if (hand == Hand::Gamepad && !control.starts_with("<Gamepad>/"))
        GiveUp(fmt::format("holds a pad, and cannot work \"{}\"", control));
    Input::Push(input::ControlChanged{std::move(control), value});
}

void Robot::Tap(const std::string& control) {
    SitOutCountdown();
    // Press and release get a frame each, so that the game sees the control down before it sees it
    // up.
    Hold(control);
    Frame();
    Release(control);
    Frame();
}

Limbs& Robot::Body() {
    switch (hand) {
        case Hand::Finger: return *onScreen;
        case Hand::Gamepad: return *pad;
        case Hand::Mouse: break;
    }
    return *keysAndMouse;
}

void Robot::Trigger(std::string_view action) {
    SitOutCountdown();
    Body().Trigger(*this, action);
}

void Robot::Back() {
    SitOutCountdown();
    Body().Back(*this);
}

void Robot::Type(std::string text) {
    if (hand == Hand::Gamepad) return TypeByPad(text);
    Input::Push(input::TextTyped{std::move(text)});
    Frame();
}

void Robot::TypeByPad(std::string_view text) {
    if (!Shows("screen keys")) GiveUp("has no keys on the screen to type with");
    for (const char wanted : text) {
        // Shift is pressed anew before each capital: "Ab" becomes shift, a, b. The cast is needed
        // because tolower is undefined for negative values.
        const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(wanted)));
        if (lower != wanted) Press("key shift");
        Press(wanted == ' ' ? std::string("key space") : fmt::format("key {}", lower));
    }
    Press("key done");
}

Element& Robot::Reach(std::string_view widget) {
    Ref<Element> element;
    Obstacle obstacle;
    Rect lastSeenAt;
    // The clock is real time, and frames played while scrolling count against it as well. A widget
    // that is missing now may still appear, so it is looked up again on each round.
    for (const double deadline = Time::RealNow() + patienceSeconds; Time::RealNow() < deadline; Frame()) {
        element = inspection::Find(widget);
        if (!element) continue;
        obstacle = inspection::ObstacleTo(*element);
        // Still means the same rectangle on two looks in a row, so that a widget sliding in is not
        // pressed where it no longer is.
        const bool isStill = std::exchange(lastSeenAt, element->RectInPixels()) == element->RectInPixels();
        if (!obstacle && isStill) return *element;
        if (obstacle.kind == Obstacle::Kind::Clipped || obstacle.kind == Obstacle::Kind::OffScreen) {
            // A pad goes to the widget by focus and needs no visible pixel, so being scrolled out
            // of view does not stop it.
            if (hand == Hand::Gamepad) return *element;
            ScrollTowards(*element);
        }
    }
    GiveUp(fmt::format("cannot press \"{}\": {}", widget, element ? obstacle.Describe() : "there is no such widget"));
}

void Robot::ScrollTowards(const Element& element) {
    const ScrollView* list = ScrollView::Around(element);
    if (!list) return;
    const Vec2 middle = list->RectInPixels().Centre();
    Vec2 way;
    // The content must move against the widget's offset: with the list's middle at 400 and the
    // widget at 700, the way is -1, which draws the content up.
    way[list->Axis()] = element.RectInPixels().Centre()[list->Axis()] > middle[list->Axis()] ? -1 : 1;
    if (hand == Hand::Mouse) {
        Input::Push(input::PointerMovedTo{middle});
        Input::Push(input::Scrolled{{0, way.x + way.y}});
        return Wait(.2f);
    }
    // A stroke is a third of the list's size, moved in eight equal parts: 300 pixels give 100, at
    // 12.5 a frame. Reach calls again if that was not enough.
    constexpr int strokeFrames = 8;
    const Vec2 stroke = way * list->RectInPixels().Size() / 3.f;
    Input::Push(input::FingerChanged{input::FingerChanged::Phase::Down, 0, middle});
    for (int frame = 1; frame <= strokeFrames; ++frame) {
        Frame();
        Input::Push(input::FingerChanged{input::FingerChanged::Phase::Move, 0,
                                         Lerp(middle, middle + stroke, 1.f * frame / strokeFrames)});
    }
    // The finger rests before it lifts, so that the stroke does not end in movement.
    Wait(.3f);
    Input::Push(input::FingerChanged{input::FingerChanged::Phase::Up, 0, middle + stroke});
}

void Robot::Press(std::string_view widget) {
    if (hand != Hand::Gamepad) return PressAt(widget, .5f);
    const Element& goal = Reach(widget);
    if (const auto* tabs = goal.GetNode().GetInParents<Selector>(); tabs && widget.starts_with("tab ")) {
        MoveFocusTo(*tabs);
        // A tab is chosen by stepping its selector to the right until the value matches the name,
        // with at most as many taps as there are options. Nothing is tapped if it matches already.
        for (auto steps = tabs->Options().size(); steps-- > 0 && fmt::format("tab {}", tabs->GetValue()) != widget;)
            Tap("<Gamepad>/dpad/right");
        return;
    }
    // While a wheel is up, its sectors are chosen by the stick's direction and not by moving the
    // focus.
    if (const Element* wheel = inspection::Find("wheel"); wheel && goal.GetNode().IsWithin(wheel->GetNode()))
        return LeanTowards(*wheel, goal);
    MoveFocusTo(goal);
    Tap("<Gamepad>/buttonSouth");
}

void Robot::LeanTowards(const Element& wheel, const Element& sector) {
    const Vec2 way = sector.RectInPixels().Centre() - wheel.RectInPixels().Centre();
    // The stick's up is the screen's up, which is down in pixels.
    const Vec2 stick = glm::normalize(Vec2(way.x, -way.y));
    Hold("<Gamepad>/leftStick/x", stick.x);
    Hold("<Gamepad>/leftStick/y", stick.y);
    // The stick stays pushed through these frames and the tap, and is let go only afterwards, so
    // that the sector is still chosen when the button goes down. A sector 100 pixels right of and
    // 100 above the middle gives about (.71, .71).
    Frame();
    Frame();
    Tap("<Gamepad>/buttonSouth");
    Release("<Gamepad>/leftStick/x");
    Release("<Gamepad>/leftStick/y");
    Frame();
}

void Robot::PressAt(std::string_view widget, float share) {
    const Rect rect = Reach(widget).RectInPixels();
    // One pixel is taken off at either end so that shares 0 and 1 still land inside. From 100 to
    // 300, they press at 101 and 299.
    PressPixel({Lerp(rect.min.x + 1, rect.max.x - 1, share), rect.Centre().y});
}

void Robot::HoldDown(std::string_view widget, float seconds) {
    const Element& goal = Reach(widget);
    if (hand == Hand::Gamepad) {
        MoveFocusTo(goal);
        Hold("<Gamepad>/buttonSouth");
        Wait(seconds);
        return Release("<Gamepad>/buttonSouth");
    }
    const Vec2 pixel = goal.RectInPixels().Centre();
    // Waits before the button goes down, since a break that began during the hold would cut it
    // short.
    SitOutCountdown();
    if (hand == Hand::Finger) {
        Input::Push(input::FingerChanged{input::FingerChanged::Phase::Down, 0, pixel});
        Wait(seconds);
        Input::Push(input::FingerChanged{input::FingerChanged::Phase::Up, 0, pixel});
        return Frame();
    }
    Input::Push(input::PointerMovedTo{pixel});
    Frame();
    Hold(std::string(Input::leftButton));
    Wait(seconds);
    Release(std::string(Input::leftButton));
}

void Robot::PointAt(Vec3 point) {
    if (hand == Hand::Finger) GiveUp("has only fingers, and no pointer to move");
    PointAt(point, [this](Vec2 pixel) {
        Input::Push(input::PointerMovedTo{pixel});
        Frame();
    });
}

// Checks that the point can be seen and is not under a widget before `reach` is called, so a
// failure sends no input.
void Robot::PointAt(Vec3 point, const std::function<void(Vec2)>& reach) {
    const Camera* camera = Camera::Main();
    if (!camera) GiveUp("cannot point at the world: nothing shows it");
    const Vec3 seen = camera->WorldToScreenPoint(point);
    const Vec2 pixel(seen);
    // Depth must be positive, because a point behind the camera can also project to a pixel within
    // the screen.
    const bool isOnScreen = seen.z > 0 && pixel.x >= 0 && pixel.y >= 0 && pixel.x < PerRun<Screen>().size.x &&
                            pixel.y < PerRun<Screen>().size.y;
    const std::string where = fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
    if (!isOnScreen) GiveUp(fmt::format("cannot point at {}: it is out of sight", where));
    if (Canvases::IsOverWidget(pixel)) GiveUp(fmt::format("cannot point at {}: a widget covers it", where));
    reach(pixel);
}

void Robot::ClickAt(Vec3 point) {
    // A finger has no pointer to move first, so the same checks lead straight to a touch.
    if (hand == Hand::Finger) return PointAt(point, [this](Vec2 pixel) { PressPixel(pixel); });
    PointAt(point);
    Tap(std::string(Input::leftButton));
    Frame();
}

void Robot::PressPixel(Vec2 pixel) {
    SitOutCountdown();
    if (hand == Hand::Finger) {
        for (const auto phase : {input::FingerChanged::Phase::Down, input::FingerChanged::Phase::Up}) {
            Input::Push(input::FingerChanged{phase, 0, pixel});
            Frame();
        }
        return;
    }
    // Asked once, before the right button changes the answer. That button frees a captured
    // pointer, and has to stay down until the click is over.
    const bool mustFreePointer = Input::IsPointerCaptured();
    if (mustFreePointer) Hold(std::string(Input::rightButton));
    Input::Push(input::PointerMovedTo{pixel});
    Frame();
    Tap(std::string(Input::leftButton));
    if (mustFreePointer) Release(std::string(Input::rightButton));
    Frame();
}

void Robot::MoveFocusTo(const Element& element) {
    constexpr int mostSteps = 100;
    for (int steps = 0; steps < mostSteps; ++steps) {
        const Control* focused = Focus::Current();
        if (focused && focused->GetNode().IsWithin(element.GetNode())) return;
        // The way is worked out afresh after each tap, so a focus that landed elsewhere than
        // expected does no harm. With nothing focused there is no place to start from, and it
        // gives up.
        const char* step = focused ? FirstStep(*focused, element) : nullptr;
        if (!step) break;
        Tap(step);
    }
    GiveUp(fmt::format("cannot move the focus to \"{}\"", element.GetNode().name));
}

// Answers for this moment, without waiting or scrolling as Reach does. One unobstructed widget of
// that name is enough.
bool Robot::CanPress(std::string_view widget) const {
    // A widget that is not shown cannot be pressed, so the switched-off ones need not be searched for.
    return std::ranges::any_of(inspection::FindAll(widget),
                               [](const Element* element) { return !inspection::ObstacleTo(*element); });
}

bool Robot::Shows(std::string_view widget) const { return !inspection::FindAll(widget).empty(); }

bool Robot::Reads(std::string_view words) const {
    return std::ranges::any_of(inspection::VisibleTexts(),
                               [&](const std::string& text) { return text.find(words) != text.npos; });
}

double Robot::Cash() const { return CashManager::cash().value().cash; }

// `why` continues a sentence that has the robot as its subject, so it starts with a verb: "waited
// 30 s for the town".
void Robot::GiveUp(std::string_view why) const {
    throw RobotStuck(fmt::format("In {} the robot {}. The screen reads: {}", Scenes::Root().name, why,
                                 fmt::join(inspection::VisibleTexts(), " | ")));
}

}  // namespace forecourt
