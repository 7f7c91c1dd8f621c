#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace forecourt {

class Texture;

/// A part is a preview while it follows the pointer, and placed once it is set down.
enum class PartState { Preview, Placed };

/// A point of a part where a part of another kind can be set: the socket's node is where that part then stands, and
/// the part may turn on it in steps of `turnStep` degrees.
class PartSocket final : public Behaviour {
public:
    /// Parts whose kind names this fitting snap here, such as "wall" on the edge of a floor.
    std::string fitting;
    float turnStep = 180;
};

/// What every part of one kind shares. The building kit of a game fills these in; a layout names them by `identifier`.
struct PartKind {
    /// One per kind, and kept in saved layouts: never change it once shipped.
    std::string identifier;
    /// Shown in the shop, and given to each part's node.
    std::string name;
    /// What the game tells kinds apart by, such as "Foundation", "Floor" or "Wall".
    std::string type;
    /// The fitting of the sockets it must stand on; empty when it is set down freely on the grid.
    std::string socket;
    /// Where it is set down freely: the step of the grid in x and z, and of the storeys in y (0: on whatever is aimed
    /// at).
    float gridStep = 3, storeyStep = 0;
    /// Set down freely, it turns in steps of this many degrees.
    float turnStep = 90;
    /// Its solid room in its own space: two placed parts whose rooms overlap by more than a few centimetres cannot
    /// both stand. Empty for a part that may stand anywhere.
    Bounds room;
    /// May be neither taken away nor moved, by the game's rules.
    bool isBlocked = false;
    /// A picture of it for the shop; null until one is taken.
    std::shared_ptr<Texture> thumbnail;
    /// Draws its model and adds its solids and sockets (`PartSocket` on child nodes) to the node it is given.
    Node::Builder build;
};

/// One part of a building, on the root node of what its kind built.
class BuildingPart final : public Behaviour {
public:
    explicit BuildingPart(const PartKind& kind) : kind(&kind) {}

    const PartKind& Kind() const { return *kind; }
    const std::string& Identifier() const { return kind->identifier; }
    const std::string& Name() const { return kind->name; }
    const std::string& Type() const { return kind->type; }
    bool IsBlocked() const { return kind->isBlocked; }
    bool NeedsSocket() const { return !kind->socket.empty(); }

    PartState state = PartState::Placed;
    /// A preview of this part may turn on a socket, in the socket's steps.
    bool rotateOnSocket = false;

    /// Its sockets, in tree order.
    std::vector<PartSocket*> Sockets() const { return GetNode().GetAllInChildren<PartSocket>(); }
    /// `PartKind::room` where the part now stands.
    Bounds WorldRoom() const;
    /// Rooms that share no more than this in some direction only meet; parts' rooms are made a little short of their
    /// neighbours' so that parts that meet stay clear of it.
    static constexpr float overlapAllowance = .05f;
    /// Whether the two rooms share more than `overlapAllowance` in every direction. A part without a room overlaps
    /// none.
    bool Overlaps(const BuildingPart& other) const;

private:
    const PartKind* kind;
};

}  // namespace forecourt
