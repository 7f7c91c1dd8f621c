/*
 * Turns two constant plans, for the office and the house, into decoration areas on nodes that the
 * town must already hold. Names tie them together: an id from a plan is formatted into the name of
 * a camera point, a painted surface, a model or an item, and what is not found is left empty.
 * AddFurnishing puts both areas under one manager, office first, links the house to the offer on
 * its sign and has the UI serve the decoration panel on its event.
 */
#include "content/scenes/Furnishing.h"

#include <fmt/core.h>

#include "content/models/Palette.h"
#include "content/screens/DecorationScreen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/office/DecorationArea.h"
#include "game/office/DecorationManager.h"
#include "game/office/DecorationPanel.h"
#include "game/town/MyHouse.h"
#include "game/ui/UIEvents.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

using Type = Furniture::PartType;

/// Over the walker's view and the computer's.
constexpr int cameraPriority = 3;
constexpr float cameraFieldOfView = 58;

// An entry with a swatch alone costs nothing, as the price falls back to 0. The first variant of
// each part is written so, since it is the one a part starts with.
struct VariantPlan {
    /// A model variant is told by its swatch; a repainted one is painted with it.
    Color swatch;
    double price = 0;
};
// The order of the variants is part of the data: variant 1 of "desk" is paired with the node "desk
// 1", so an entry put in the middle shifts the models of those after it. The icon serves the part
// and its variants alike.
struct PartPlan {
    const char* id;
    const char* icon;
    Type type;
    std::vector<VariantPlan> variants;
};
struct RoomPlan {
    const char* id;
    std::vector<PartPlan> parts;
};
struct ItemPlan {
    const char* id;
    const char* icon;
    double price;
};
struct AreaPlan {
    std::vector<RoomPlan> rooms;
    std::vector<ItemPlan> items;
};

const AreaPlan& OfficePlan() {
    static const AreaPlan plan{
        .rooms =
            {
                {"showroom",
                 {{"walls",
                   "format_paint",
                   Type::Texture,
                   {{Rgb(0xf3e6cc)}, {Rgb(0xb9d4a6), 450}, {Rgb(0xa9c6e8), 450}, {Rgb(0xf2ae7e), 600}}},
                  {"plants",
                   "local_florist",
                   Type::Model,
                   {{palette::green}, {palette::leaves[0], 350}, {palette::blossom, 500}}},
                  {"doormat", "texture", Type::Texture, {{palette::red}, {palette::navy, 120}, {palette::green, 120}}},
                  {"Sign", "text_fields", Type::Model, {{palette::neon}}}}},
                {"deskcorner",
                 {{"desk", "computer", Type::Model, {{palette::teal}, {palette::plank, 900}, {palette::glass, 1500}}},
                  {"desklamp",
                   "wb_incandescent",
                   Type::Model,
                   {{palette::iron}, {palette::red, 150}, {palette::navy, 400}}},
                  {"deskrug",
                   "texture",
                   Type::Texture,
                   {{palette::terracotta}, {palette::plum, 250}, {palette::navy, 250}, {palette::green, 300}}}}},
                {"lounge",
                 {{"sofa", "weekend", Type::Model, {{palette::red}, {palette::navy, 1200}, {palette::green, 1000}}},
                  {"loungerug",
                   "texture",
                   Type::Texture,
                   {{palette::teal}, {palette::terracotta, 250}, {palette::plum, 250}, {palette::sandstone, 300}}},
                  {"loungelamp",
                   "wb_incandescent",
                   Type::Model,
                   {{palette::iron}, {palette::yellow, 400}, {palette::teal, 350}}}}},
            },
        .items = {{"coffee", "local_cafe", 800},
                  {"aquarium", "waves", 2500},
                  {"trophies", "emoji_events", 1800},
                  {"neon", "flash_on", 1200}},
    };
    return plan;
}

// The house has a sofa and an aquarium as the office does. Their nodes do not clash, because each
// area looks names up from its own node.
const AreaPlan& HousePlan() {
    static const AreaPlan plan{
        .rooms =
            {
                {"livingroom",
                 {{"sofa", "weekend", Type::Model, {{palette::red}, {palette::teal, 1000}, {palette::wood, 1400}}},
                  {"rug", "texture", Type::Texture, {{palette::teal}, {palette::red, 250}, {palette::plum, 250}}}}},
                {"kitchen",
                 {{"table",
                   "restaurant",
                   Type::Model,
                   {{palette::plank}, {palette::trim, 500}, {palette::wood, 700}}}}},
                {"bedroom",
                 {{"bedroomrug",
                   "texture",
                   Type::Texture,
                   {{palette::plum}, {palette::navy, 250}, {Rgb(0x8fb08a), 250}}},
                  {"bedroomlamp",
                   "wb_incandescent",
                   Type::Model,
                   {{palette::teal}, {palette::blossom, 150}, {palette::yellow, 300}}}}},
            },
        .items = {{"aquarium", "waves", 2500}},
    };
    return plan;
}

/// A switched-off camera on a point that the place left for it.
Ref<Node> Camera(Node& area, const std::string& name) {
    Node* eye = area.Find(name);
    if (!eye) return {};
    auto& camera = eye->Add<VirtualCamera>();
    camera.priority = cameraPriority;
    camera.fieldOfView = cameraFieldOfView;
    // With its priority above the walker's, a camera left on would take the view as soon as the
    // town stands.
    eye->SetActive(false);
    return *eye;
}

Furniture PartOf(Node& area, const PartPlan& plan) {
    Furniture part;
    part.partID = plan.id;
    part.furnitureIcon = plan.icon;
    part.type = plan.type;
    part.cam = Camera(area, fmt::format("part {} view", plan.id));
    // The node, if there is one, must carry a MeshRenderer, as the result is dereferenced at once.
    if (plan.type == Type::Texture)
        if (Node* paint = area.Find(fmt::format("{} paint", plan.id)))
            part.textureRenderers.push_back({*paint->Get<MeshRenderer>(), 0});
    for (int i = 0; i < std::ssize(plan.variants); ++i) {
        Furniture::MarketList& variant = part.marketList.emplace_back();
        variant.itemIcon = plan.icon;
        variant.swatch = plan.variants[i].swatch;
        variant.price = plan.variants[i].price;
        // Only the first variant is open from the start. For the office sofa that gives red at 0
        // unlocked, then navy at 1200 and green at 1000 locked, with the nodes "sofa 0" to "sofa
        // 2".
        variant.unLock = i == 0;
        variant.material.color = plan.variants[i].swatch;
        if (Node* model = area.Find(fmt::format("{} {}", plan.id, i))) variant.model = *model;
    }
    // Has to follow the loop, which puts the first variant in the list.
    part.SelectIndex(0);
    return part;
}

DecorationArea& AddArea(Node& area, const AreaPlan& plan) {
    auto& decoration = area.Add<DecorationArea>();
    decoration.mainCam = Camera(area, "view");
    for (const RoomPlan& roomPlan : plan.rooms) {
        // The reference is used up within its own round, before the next emplace_back can move the
        // rooms.
        DecorationArea::Room& room = decoration.rooms.emplace_back();
        room.roomID = roomPlan.id;
        room.cam = Camera(area, fmt::format("room {} view", roomPlan.id));
        for (const PartPlan& partPlan : roomPlan.parts) room.parts.push_back(PartOf(area, partPlan));
    }
    for (const ItemPlan& itemPlan : plan.items) {
        DecorationArea::MarketItem& item = decoration.marketsItems.emplace_back();
        // The stored name carries a prefix that the nodes lack: "coffee" becomes
        // "decorationItem_coffee" here, but its nodes are "item coffee view" and "item coffee".
        item.itemname = fmt::format("decorationItem_{}", itemPlan.id);
        item.icon = itemPlan.icon;
        item.price = itemPlan.price;
        item.cam = Camera(area, fmt::format("item {} view", itemPlan.id));
        if (Node* object = area.Find(fmt::format("item {}", itemPlan.id))) item.obj = *object;
        item.ShowAsOwned();
    }
    return decoration;
}

}  // namespace

void AddFurnishing(Node& town, UI_Manager& ui) {
    Node* officeNode = town.Find("office furnishing");
    Node* houseNode = town.Find("house furnishing");
    // Both places are needed: with either missing, no manager and no panel are made here, and the
    // event is not served.
    if (!officeNode || !houseNode) return;
    auto& manager = town.AddChild("decoration").Add<DecorationManager>();
    manager.areas.emplace_back(AddArea(*officeNode, OfficePlan()));
    DecorationArea& house = AddArea(*houseNode, HousePlan());
    manager.areas.emplace_back(house);
    // The sign's offer and the area are tied together, and only then is the area locked here; a
    // sign without an offer leaves the lock as it was made.
    if (MyHouse* offer = town.At("house sign").Get<MyHouse>()) {
        offer->decorationArea = house;
        house.isLock = true;
    }

    auto& panel = MountRuled(ui.GetNode(), DecorationScreen);
    ui.Serve(EventManager::UIEvents().OpenDecarationPanel, UI_Manager::State::Decoration, panel);
}

}  // namespace forecourt
