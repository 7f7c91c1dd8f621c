#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace forecourt {

/// The scenes the game can be in, one at a time, and what stays when they change.
class Scenes {
public:
    static void Define(std::string name, Node::Builder build);
    /// At the end of this frame, destroys the current scene and builds that one. The last request wins.
    static void Load(std::string name);
    static bool IsLoading();

    /// The root of the current scene, which carries its name. It is at the world's origin and never moves.
    static Node& Root();
    /// The root of what outlives scenes.
    static Node& Kept();
    static void Keep(Node& node) { node.SetParent(Kept()); }

    /// The first behaviour of that class anywhere, active or not. It searches everything: not for every frame.
    template <class T>
    static T* Find() {
        return Root().Parent()->GetInChildren<T>();
    }

    /// Raised once the new scene is awake and enabled, before its first frame.
    static Event<const std::string&>& Loaded();

    Scenes();

private:
    friend class App;
    void LoadRequested();

    std::map<std::string, Node::Builder> builders;
    std::optional<std::string> requested;
    Ref<Node> kept, current;
    Event<const std::string&> loaded;
};

}  // namespace forecourt
