#include <fmt/core.h>

#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "game/core/SettingsManager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr const char* lookX = "<Gamepad>/rightStick/x";
constexpr const char* lookY = "<Gamepad>/rightStick/y";

class PadLimbs final : public Limbs {
public:
    void Stride(Robot& robot, bool forward, bool aside, bool run) override {
        robot.Hold("<Gamepad>/leftStick/y", forward);
        robot.Hold("<Gamepad>/leftStick/x", aside);
        robot.Hold("<Gamepad>/rightTrigger", run);
    }

    /// The stick turns the eyes at a rate, so it is held for this frame and let go after it.
    void Turn(Robot& robot, Vec2 degrees) override {
        // What the look binding and the look axes make of a stick pushed all the way, in degrees a frame.
        constexpr float stickScale = 250, yawScale = .044f, pitchScale = .03f;
        const float perFrame = SettingsManager::Instance().settings.mouseSensitivity * Rig::frameSeconds * stickScale;
        const Vec2 stick =
            glm::clamp(Vec2(degrees.x / (perFrame * yawScale), -degrees.y / (perFrame * pitchScale)), -1.f, 1.f);
        robot.Hold(lookX, stick.x);
        robot.Hold(lookY, stick.y);
        if (std::exchange(isLettingGo, true)) return;
        lettingGo = robot.framePlayed.Subscribe([&robot] {
            robot.Hold(lookX, 0);
            robot.Hold(lookY, 0);
        });
    }

    /// Presses the button that the action has now, rebound or not.
    void Trigger(Robot& robot, std::string_view action) override {
        const Binding* button = Actions::Find(action).FindBinding(DeviceKind::Gamepad);
        if (!button) robot.GiveUp(fmt::format("has no pad button for \"{}\"", action));
        robot.Tap(button->Path());
    }

    void Steer(Robot& robot, float throttle, float brake, float steering) override {
        robot.Hold("<Gamepad>/rightTrigger", throttle);
        robot.Hold("<Gamepad>/leftTrigger", brake);
        robot.Hold("<Gamepad>/leftStick/x", steering);
    }

    /// A screen that silences the game steps back on the pad's cancel button, B; the game itself on the select button.
    void Back(Robot& robot) override {
        robot.Tap(Input::IsGameplaySilenced() ? "<Gamepad>/buttonEast" : "<Gamepad>/select");
    }

private:
    Subscription lettingGo;
    bool isLettingGo = false;
};

}  // namespace

std::unique_ptr<Limbs> Pad() { return std::make_unique<PadLimbs>(); }

}  // namespace forecourt
