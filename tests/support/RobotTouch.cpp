#include <array>
#include <map>

#include <fmt/core.h>

#include "content/screens/TouchControls.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Inspection.h"
#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "game/core/EventManager.h"
#include "game/core/SettingsManager.h"
#include "game/office/Computer.h"
#include "game/office/PanelOpener.h"
#include "kits/touch/LookArea.h"
#include "kits/vehicle/PhoneControls.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

using Phase = input::FingerChanged::Phase;

/// The actions that the HUD's own buttons work.
const std::map<std::string_view, std::string_view> hudButtons{
    {"Player/OpenInventory", "items"}, {"Player/SkillPanel", "skills"}, {"Player/Escape", "pause"}};

/// Ways back, the nearest first.
constexpr std::array waysBack{"close camera",    "photos back",     "back",  "close",
                              "put tablet away", "leave edit mode", "resume"};

Vec2 ScreenSize() { return Vec2(PerRun<Screen>().size); }

/// Fingers on the on-screen controls: each thumb has an id of its own, so that several work at once.
class OnScreenLimbs final : public Limbs {
public:
    void Stride(Robot& robot, bool forward, bool aside, bool run) override {
        FirstTouch(robot);
        LiftLookFinger();
        const bool moves = forward || aside;
        if (moves && !stick) {
            stickAt = FreeSpot(robot, {.22f, .78f}, false);
            Put(stickId, *stickAt);
            stick = Vec2();
        }
        if (stick) {
            const Vec2 push = Vec2(aside ? 1 : 0, forward ? -1 : 0);
            const Vec2 wanted = moves ? push / std::max(1.f, glm::length(push)) : Vec2();
            if (wanted != *stick) {
                // Past the rim, for a stick that is pushed all the way.
                constexpr float reach = 200;
                Input::Push(input::FingerChanged{Phase::Move, stickId, *stickAt + wanted * reach});
                stick = wanted;
            }
            if (!moves) {
                Input::Push(input::FingerChanged{Phase::Up, stickId, *stickAt});
                stick.reset();
            }
        }
        Hold(robot, runId, run ? OnScreenControlName("Player/Run") : "");
    }

    void Turn(Robot& robot, Vec2 degrees) override {
        FirstTouch(robot);
        LiftLookFinger();
        const float sensitivity = SettingsManager::Instance().settings.mouseSensitivity;
        const float pixels = ScreenSize().y / (LookArea::unitsPerScreenHeight * sensitivity);
        const Vec2 from = FreeSpot(robot, {.62f, .4f}, true);
        lookId = nextLookId++;
        Put(*lookId, from);
        Input::Push(input::FingerChanged{Phase::Move, *lookId, from + degrees * pixels});
        lookAt = from + degrees * pixels;
    }

    void Trigger(Robot& robot, std::string_view action) override {
        FirstTouch(robot);
        LiftLookFinger();
        const auto hud = hudButtons.find(action);
        const std::string name = hud != hudButtons.end() ? std::string(hud->second) : OnScreenControlName(action);
        if (!inspection::Find(name)) robot.GiveUp(fmt::format("finds no button on the screen for \"{}\"", action));
        robot.Press(name);
    }

    void Steer(Robot& robot, float throttle, float brake, float steering) override {
        FirstTouch(robot);
        LiftLookFinger();
        Hold(robot, gasId, throttle > .5f ? "gas" : "");
        Hold(robot, brakeId, brake > .5f ? "brake" : "");
        switch (PerRun<PhoneControls>().mode) {
            case PhoneControls::Mode::Tilt: return Lean(steering);
            case PhoneControls::Mode::SteeringWheel: return TurnWheel(robot, steering);
            default: break;
        }
        Hold(robot, leftId, steering < -.5f ? "steer left" : "");
        Hold(robot, rightId, steering > .5f ? "steer right" : "");
    }

    void Back(Robot& robot) override {
        LiftLookFinger();
        // The computer goes home before it is left, as its keys do.
        if (const Computer* computer = EventManager::Get().Computer(); computer && computer->isWorking) {
            const bool isHome = !computer->opener || computer->opener->lastID == PanelOpener::homeID;
            return robot.Press(isHome ? "leave" : "home");
        }
        for (const char* way : waysBack)
            if (robot.CanPress(way)) return robot.Press(way);
        if (robot.CanPress("pause")) return robot.Press("pause");
        robot.GiveUp("finds no way back on the screen");
    }

private:
    static constexpr int stickId = 11, runId = 12, gasId = 13, brakeId = 14, leftId = 15, rightId = 16, wheelId = 17,
                         firstTouchId = 18;

    /// The controls show once a finger has touched the screen, so the first thing is a touch where nothing is.
    static void FirstTouch(Robot& robot) {
        if (Input::HasEverTouched()) return;
        const Vec2 spot = FreeSpot(robot, {.25f, .5f}, false);
        for (const Phase phase : {Phase::Down, Phase::Up}) {
            Input::Push(input::FingerChanged{phase, firstTouchId, spot});
            robot.Frame();
        }
        robot.Frame();
    }

    static void Put(int id, Vec2 pixel) { Input::Push(input::FingerChanged{Phase::Down, id, pixel}); }

    /// A point of the screen near `share` of its size that no widget covers, on its left or right half.
    static Vec2 FreeSpot(const Robot& robot, Vec2 share, bool onTheRight) {
        const Vec2 size = ScreenSize();
        for (float dy = 0; dy < .4f; dy += .05f)
            for (const float sign : {1.f, -1.f})
                for (float dx = 0; dx < .2f; dx += .04f) {
                    Vec2 pixel = (share + Vec2(dx * sign, dy * sign)) * size;
                    if ((pixel.x > size.x / 2) == onTheRight && pixel.y > 0 && pixel.y < size.y &&
                        !Canvases::IsOverWidget(pixel))
                        return pixel;
                }
        robot.GiveUp(fmt::format("finds no free room on the {} of the screen", onTheRight ? "right" : "left"));
    }

    /// Keeps a finger on that widget, or on none; a finger that moves to another widget is lifted first.
    void Hold(Robot& robot, int id, const std::string& widget) {
        std::string& held = holding[id];
        // A control that was hidden under the finger has let go of it.
        const Element* now = held.empty() ? nullptr : inspection::Find(held);
        const auto* control = now ? now->GetNode().Get<Control>() : nullptr;
        if (held == widget && (widget.empty() || (control && control->IsPressed()))) return;
        if (!held.empty()) Input::Push(input::FingerChanged{Phase::Up, id, fingerAt[id]});
        held = widget;
        if (widget.empty()) return;
        Element* element = inspection::Find(widget);
        if (!element || inspection::ObstacleTo(*element))
            robot.GiveUp(fmt::format("cannot put a finger on \"{}\"", widget));
        fingerAt[id] = element->RectInPixels().Centre();
        Put(id, fingerAt[id]);
    }

    void Lean(float steering) {
        constexpr float leanDegrees = 30;
        const float angle = glm::radians(steering * leanDegrees);
        Input::Push(input::Tilted{{std::sin(angle), -std::cos(angle) * .8f, -std::cos(angle) * .6f}});
    }

    /// Grips the wheel at its top and turns it along its rim.
    void TurnWheel(Robot& robot, float steering) {
        if (wheelTurn && *wheelTurn == steering) return;
        if (steering == 0 && wheelTurn) {
            // Let go, the wheel comes back by itself.
            Input::Push(input::FingerChanged{Phase::Up, wheelId, wheelFingerAt});
            wheelTurn.reset();
            return;
        }
        if (steering == 0) return;
        Element* wheel = inspection::Find("steering wheel");
        if (!wheel || inspection::ObstacleTo(*wheel)) robot.GiveUp("cannot put a finger on the steering wheel");
        const Rect rect = wheel->RectInPixels();
        const float radius = rect.Size().x * .4f;
        const auto onRim = [&](float degrees) {
            const float angle = glm::radians(degrees);
            return rect.Centre() + Vec2(std::sin(angle), -std::cos(angle)) * radius;
        };
        if (!wheelTurn) {
            // The wheel takes hold where the finger is when it sees it land, so the finger lands a frame first.
            wheelFingerAt = onRim(0);
            Put(wheelId, wheelFingerAt);
            robot.Frame();
            gripAt = wheel->rotation;
        }
        // Along the rim in short steps, so that the wheel follows the finger's way round. The wheel sees where the
        // finger is once a frame, and could not tell a turn of more than half the rim from one the other way: so at
        // most a quarter of it a frame. It starts from where the wheel stands, which may still be on its way back.
        constexpr float lock = 150, step = 20, perFrame = 80;
        const float from = wheel->rotation, to = steering * lock;
        float sinceFrame = 0;
        for (float degrees = from; std::abs(to - degrees) > .01f;) {
            const float turn = std::clamp(to - degrees, -step, step);
            if (sinceFrame + std::abs(turn) > perFrame) {
                robot.Frame();
                sinceFrame = 0;
            }
            degrees += turn;
            sinceFrame += std::abs(turn);
            wheelFingerAt = onRim(degrees - gripAt);
            Input::Push(input::FingerChanged{Phase::Move, wheelId, wheelFingerAt});
        }
        wheelTurn = steering;
    }

    void LiftLookFinger() {
        if (lookId) Input::Push(input::FingerChanged{Phase::Up, *lookId, lookAt});
        lookId.reset();
    }

    std::optional<Vec2> stick, stickAt;
    std::optional<int> lookId;
    int nextLookId = 100;
    Vec2 lookAt;
    std::optional<float> wheelTurn;
    /// Where the finger is on the wheel's rim, and how far the wheel stood turned when the finger took hold.
    Vec2 wheelFingerAt;
    float gripAt = 0;
    std::map<int, std::string> holding;
    std::map<int, Vec2> fingerAt;
};

}  // namespace

std::unique_ptr<Limbs> OnScreenControls() { return std::make_unique<OnScreenLimbs>(); }

}  // namespace forecourt
