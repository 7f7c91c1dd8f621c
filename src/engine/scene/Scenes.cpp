/*
 * Keeps scene builders by name and changes scenes in two steps: a request for a known name is only
 * noted, and `LoadRequested` later destroys the old root, frees it and builds the new one under
 * the world's root.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace forecourt {

Scenes::Scenes() : kept(PerRun<World>().Root().AddChild("Kept")), current(PerRun<World>().Root().AddChild("Empty")) {}

void Scenes::Define(std::string name, Node::Builder build) {
    PerRun<Scenes>().builders[std::move(name)] = std::move(build);
}

void Scenes::Load(std::string name) {
    Scenes& scenes = PerRun<Scenes>();
    if (!scenes.builders.contains(name)) return Log::Error("There is no scene called {}", name);
    scenes.requested = std::move(name);
}

bool Scenes::IsLoading() { return PerRun<Scenes>().requested.has_value(); }

Node& Scenes::Root() { return *PerRun<Scenes>().current; }

Node& Scenes::Kept() { return *PerRun<Scenes>().kept; }

Event<const std::string&>& Scenes::Loaded() { return PerRun<Scenes>().loaded; }

void Scenes::LoadRequested() {
    if (!requested) return;
    // The request is emptied before anything is torn down or built, so a load asked for during the
    // change is kept for the next call.
    const std::string name = *std::exchange(requested, {});
    World& world = PerRun<World>();
    current->Destroy();
    world.FreeDestroyed();
    world.Root().AddChild(name, [&](Node& root) {
        // Set before the builder runs, so that `Root()` already gives the new scene while it is
        // being built.
        current = root;
        builders.at(name)(root);
    });
    loaded(name);
}

}  // namespace forecourt
