#pragma once

#include <optional>
#include <string>

#include "engine/scene/Event.h"

namespace forecourt {

class BlackjackGame;
class BlackMarketMan;
class Car;
class CarAuctionManager;
class Customer;
class DecorationManager;
class DragRaceManager;
class DragRaceStreetRacerController;
class FastTravelObj;
class GasStationArea;
class MyHouse;
class Node;
class PaintArea;
class RepairArea;
class Tablet;
class TopSpeedPistEntryer;
class TuningArea;
class UI_Manager;
class WashArea;
struct CircleMenuSlots;
struct Info;
enum class WaypointID;

/// How the rest of the game opens a panel: by raising its event with the object that the panel serves.
struct UIEvents {
    Lookup<UI_Manager*> UIManager;
    Event<Car*> OpenCarBuyPanel;
    Event<Customer*> OpenCarSellPanel;
    Event<bool> OpenSleepPanel;
    Event<FastTravelObj*> OpenTravelPanel;
    Event<Car*> OpenDriveCarPanel;
    Event<Tablet*> OpenTabletPanel;
    Event<RepairArea*> OpenRepairPanel;
    Event<WashArea*> OpenWashPanel;
    Event<TuningArea*> OpenTuningPanel;
    Event<GasStationArea*> OpenGasStationPanel;
    Event<PaintArea*> OpenPaintPanel;
    Event<DecorationManager*> OpenDecarationPanel;
    Event<MyHouse*> OpenBuyHousePanel;
    Event<BlackMarketMan*> OpenBlackMarketPanel;
    Event<CarAuctionManager*> OpenAuctionPanel;
    Event<DragRaceStreetRacerController*> OpenDragRaceEntryPanel;
    Event<DragRaceManager*> OpenDragRacePanel;
    Event<TopSpeedPistEntryer*> OpenTopSpeedPanel;
    Event<> OpenHomelessPanel;
    Event<bool> OpenSkillPanel;
    Event<const Info&> OpenInfoPanel;
    Event<Car*> OpenCarInfoPanel;
    Event<BlackjackGame*> OpenGamblingPanel;
    Event<CircleMenuSlots*> OpenCirclePanel;
    Event<bool> OpenCursor;
    /// Without a target it closes the marker.
    Event<Node*, WaypointID> OpenWaypointPanel;
    /// Without a text it hides the tooltip.
    Event<const std::optional<std::string>&> OpenToolTip;
    /// Raised by a panel that has closed.
    Event<> ToGame;
};

}  // namespace forecourt
