/*
 * Works a canvas by pushing input events and running a frame after each, so a test can look at the
 * result as soon as a call returns. Widgets are looked up by name, and a click on one goes to the
 * centre of its rectangle in pixels.
 */
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Focus.h"
#include "engine/canvas/Inspection.h"
#include "engine/canvas/Widget.h"
#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "support/Rig.h"

namespace forecourt {

/// A run with one canvas, on a screen of the reference size, that is worked through input events.
class CanvasRig : public Rig, public testing::Test {
public:
    using Rig::Run;

    CanvasRig() { PerRun<Screen>().size = Canvas::referenceSize; }

    // Never yields null: an unknown name throws runtime_error, and a widget of another type makes
    // the cast throw std::bad_cast.
    template <class T = Element>
    static T& Named(std::string_view name) {
        Element* found = inspection::Find(name);
        if (!found) throw std::runtime_error("No widget is named " + std::string(name));
        return dynamic_cast<T&>(*found);
    }
    static Rect RectOf(std::string_view name) { return Named(name).RectInPixels(); }
    static std::string Focused() { return Focus::Current() ? Focus::Current()->GetNode().name : ""; }

    void Send(InputEvent event) {
        Input::Push(std::move(event));
        Frame();
    }
    void Set(std::string_view path, float value) { Send(input::ControlChanged{std::string(path), value}); }
    // Press and release get a frame each, so the canvas sees both.
    void Tap(std::string_view path) {
        Set(path, 1);
        Set(path, 0);
    }
    void Key(const std::string& key) { Tap("<Keyboard>/" + key); }
    void Pad(const std::string& button) { Tap("<Gamepad>/" + button); }
    void PointAt(Vec2 pixel) { Send(input::PointerMovedTo{pixel}); }
    void Click(Vec2 pixel) {
        PointAt(pixel);
        Tap(Input::leftButton);
    }
    void Click(std::string_view name) { Click(RectOf(name).Centre()); }

    // Initialised after the Rig base, whose Root() it needs, and before the constructor's body
    // sizes the screen.
    Canvas& canvas = Root().AddChild("canvas").Add<Canvas>();
};

}  // namespace forecourt
