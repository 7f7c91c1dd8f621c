#pragma once

#include <stdexcept>

#include "support/Rig.h"
#include "support/RobotLimbs.h"
#include "support/SavedGame.h"

namespace forecourt {

class Car;
class Element;
enum class Stop;

/// Thrown when the robot cannot do what it was told, with what a person would have seen instead.
class RobotStuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A player of the real game who has only what a person has: keys, a mouse, fingers and a pad.
/// A test may read any state beside it, but calls no rule.
class Robot : public Rig {
public:
    /// What it plays with: keys and the mouse, fingers on the screen, or a pad alone. It works the screens, walks and
    /// drives with that and nothing else.
    enum class Hand { Mouse, Finger, Gamepad };
    Hand hand = Hand::Mouse;
    /// Whether it ends ad breaks and closes full-screen ads as they come, and then goes on with what it was doing.
    bool dismissesAds = true;
    /// Whether it also puts the rating pop-up off whenever it asks.
    bool dismissesRating = true;

    /// Starts the game for the very first time, and stands at the start screen.
    Robot() : Robot(1) {}
    /// The same, with the run's random numbers drawn from that seed.
    explicit Robot(std::uint64_t seed);
    enum Outset { InTown, AtStartScreen };
    /// Starts the game with that on the disk and, unless told to wait, continues it.
    explicit Robot(const SavedGame& game, Outset outset = InTown);

    // Starting and stopping

    /// Closes the window and starts the game again.
    void QuitAndStartAgain();
    /// From the start screen or the main menu into the saved game.
    void ContinueGame();
    void RestartGame();
    /// Until the town is loaded and the controls are the player's.
    void WaitForTown();

    // Waiting

    void Wait(float seconds) { Run(seconds); }
    void WaitUntil(std::string_view what, const std::function<bool()>& done, float atMostSeconds = 30);

    // Devices. Controls are named by their paths, such as "<Keyboard>/w".

    void Hold(std::string control, float value = 1);
    void Release(std::string control) { Hold(std::move(control), 0); }
    void Tap(const std::string& control);
    void TapKey(std::string_view key) { Tap("<Keyboard>/" + std::string(key)); }
    /// Types into the field that is being edited: by keys, or under a pad on the keys on the screen, and ends with
    /// done.
    void Type(std::string text);
    /// Works an action of the map that listens once, with the key, button or on-screen control that the hand has for
    /// it: "Player/Interact", "Car/ExitCar".
    void Trigger(std::string_view action);
    /// Steps back out of whatever is in front, as Escape does.
    void Back();

    // Screens. Widgets are named as `inspection::Find` takes them.

    /// Waits a little for the widget, scrolls to it and presses it.
    void Press(std::string_view widget);
    /// Presses a slider or the like at that share of its width.
    void PressAt(std::string_view widget, float share);
    /// Holds a widget down for that long, as one holds a pump's button, and lets go.
    void HoldDown(std::string_view widget, float seconds);
    bool CanPress(std::string_view widget) const;
    bool Shows(std::string_view widget) const;
    /// Whether a visible text has those words in it.
    bool Reads(std::string_view words) const;

    /// Moves the mouse over that point of the world, as the screen shows it; fails where a widget covers it.
    void PointAt(Vec3 point);
    /// Points at it and clicks.
    void ClickAt(Vec3 point);

    /// Sits through the rewarded video that it has just asked for.
    void WatchVideo();

    // Legs and eyes. Things are named as their nodes are.

    /// Runs there by the shortest way, opening the doors on it.
    void WalkTo(Vec3 goal, float nearEnough = .4f);
    void WalkTo(std::string_view point);
    /// Walks straight there, where no path leads: up a ramp onto a truck's deck, say.
    void WalkStraightTo(Vec3 goal, float nearEnough = .4f);
    void LookAt(Vec3 point);
    /// Aims at it and presses the interact key.
    void Use(std::string_view thing);
    void Use(const Node& thing);
    void WalkToAndUse(std::string_view thing);
    /// For one of several of the same name, such as a particular car's seller.
    void WalkToAndUse(const Node& thing);
    /// Walks to the nearest bus stop and buys a ticket, unless that is the one.
    void RideBusTo(Stop stop);

    // Hands on the wheel. Cars are named as their nodes are.

    /// Walks to the car's door, gets in, and waits until the engine runs.
    void GetInto(Car& car);
    void GetInto(std::string_view car);
    /// Drives through the points in turn, about as fast as that, slowing for corners; fails when the car is stuck.
    void DriveThrough(const std::vector<Vec3>& points, float kmh = 40);
    void DriveTo(Vec3 goal, float kmh = 40, float nearEnough = 2.5f);
    /// Brakes until the car stands.
    void StopCar();
    void GetOut();
    /// The car it sits in, or null.
    Car* DrivenCar() const;

    // What it knows

    Vec3 Position() const;

    double Cash() const;

    [[noreturn]] void GiveUp(std::string_view why) const;

private:
    Node& FindThing(std::string_view name) const;
    void WalkStraightTo(Vec3 corner, const std::function<bool()>& isThere);
    /// Steers and works the pedals for one frame.
    void DriveTowards(Vec3 point, float kmh);
    void DriveAlong(Vec3 from, Vec3 goal, float kmh, float nearEnough = 2.5f);
    void LetGoOfThePedals();
    void TurnTowards(Vec3 point);
    /// Finds the pixel that shows the point, and hands it to `reach`.
    void PointAt(Vec3 point, const std::function<void(Vec2)>& reach);
    Element& Reach(std::string_view widget);
    void ScrollTowards(const Element& element);
    void PressPixel(Vec2 pixel);
    void MoveFocusTo(const Element& element);
    /// Chooses a sector of a radial menu by pushing the stick its way, and presses.
    void LeanTowards(const Element& wheel, const Element& sector);
    void TypeByPad(std::string_view text);
    void DismissAds();
    /// So that no press is lost to the break that is about to begin.
    void SitOutCountdown();

    Limbs& Body();

    std::unique_ptr<Limbs> keysAndMouse = KeysAndMouse(), onScreen = OnScreenControls(), pad = Pad();
    Subscription mindingAds = framePlayed.Subscribe([this] { DismissAds(); });
};

}  // namespace forecourt
