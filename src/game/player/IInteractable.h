#pragma once

namespace forecourt {

/// What using something does, which chooses its prompt.
enum class InteractID {
    None,
    Open,
    Close,
    Collect_Trash,
    Enter,
    Destroy,
    TrashBox,
    Open_Office,
    Close_Office,
    Talk,
    Travel,
    Sit,
    Buy_Beer,
    Car,
    Play,
    Back_Room,
    Sleep,
    SellMetal,
    Thief,
    Computer,
    BlackMarketMan,
    House,
    Homeless,
    BuyTicket,
    ElevatorUp,
    ElevatorDown,
    Collect_Gift,
    trucklift
};

/// Something the player uses by looking at it. It sits on the same node as the collider that the view ray hits.
class IInteractable {
public:
    virtual InteractID Interact_ID() const { return interactID; }
    virtual bool IsInteractable() const { return isInteractable; }
    virtual void OnInteract() = 0;

    InteractID interactID;
    bool isInteractable = true;

protected:
    explicit IInteractable(InteractID kind) : interactID(kind) {}
    ~IInteractable() = default;
};

}  // namespace forecourt
