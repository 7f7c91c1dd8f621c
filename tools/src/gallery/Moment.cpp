/*
 * Keeps the gallery's plays by name and turns the state of a Rig into an Image. Pictures go
 * through Settle, which provides the window and renderer, lets time pass and draws a frame to be
 * read. While the fit check is on, nothing is drawn and both picture functions return an empty
 * Image.
 */
#include "Moment.h"

#include <cstdio>
#include <cstdlib>

#include "Fit.h"
#include "content/places/TownPlan.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/system/Screen.h"
#include "engine/system/Window.h"
#include "support/Robot.h"

namespace forecourt {

Moment::Moment(std::string name, Play play) {
    // emplace keeps the earlier play when a name is taken, so without this stop the second would
    // be dropped silently.
    if (!All().emplace(name, std::move(play)).second) {
        std::fprintf(stderr, "two moments are called %s\n", name.c_str());
        std::abort();
    }
}

FitCheck& TheFitCheck() {
    static FitCheck check;
    return check;
}

Renderer& Settle(Rig& rig, float seconds) {
    // The window is made once, at the size of the first call, and outlives the runs; the renderer
    // is looked up for each run and started if that run has none.
    static Window window({.size = PerRun<Screen>().size, .isOffscreen = true});
    if (!FindPerRun<Renderer>()) Renderer::Start(window, {.alwaysSmooth = true});
    rig.Run(seconds);
    rig.Frame(App::Draw::Yes);
    return PerRun<Renderer>();
}

std::map<std::string, Moment::Play>& Moment::All() {
    // Made on first use, so it exists whichever file's moments are initialised first.
    static std::map<std::string, Play> all;
    return all;
}

Moment::Play TownView(int hour, Vec3 from, Vec3 towards) {
    // Captured by copy, since the play is called after this function has returned.
    return [=] {
        Robot player(SavedGame().Clock(hour).At(plan::origin + Flat(from) + axis::up * .2f));
        return ViewFrom(player, plan::origin + from, plan::origin + towards);
    };
}

Image Screenshot(Rig& rig, float settling) {
    if (FitCheck& check = TheFitCheck(); check.isOn) {
        rig.Run(settling);
        std::ranges::move(Misfits(), std::back_inserter(check.misfits));
        return {};
    }
    return Settle(rig, settling).ReadScreen();
}

Image ViewFrom(Rig& rig, Vec3 from, Vec3 towards, float fieldOfView) {
    if (TheFitCheck().isOn) return {};
    Node& tripod = rig.Root().AddChild("Tripod", from).LookAt(towards);
    Camera& camera = tripod.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    Image picture;
    // Read as this camera finishes, before the interface is drawn over the world. The callback
    // writes to a local, so the subscription must end with this function.
    const Subscription reading = camera.afterRender.Subscribe([&] { picture = PerRun<Renderer>().ReadScreen(); });
    Settle(rig);
    tripod.Destroy();
    return picture;
}

}  // namespace forecourt
