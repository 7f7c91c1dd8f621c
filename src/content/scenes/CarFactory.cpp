#include "content/scenes/CarFactory.h"

#include "content/models/Palette.h"
#include "content/models/cars/Cabin.h"
#include "content/models/cars/CarLook.h"
#include "content/models/cars/CarModel.h"
#include "content/models/cars/CarPlate.h"
#include "content/models/cars/Driver.h"
#include "content/models/people/LessonMarks.h"
#include "content/models/people/Townsperson.h"
#include "content/models/props/Motoring.h"
#include "content/scenes/CabinDials.h"
#include "content/scenes/CarrierTruck.h"
#include "content/sounds/CarSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "engine/system/PerRun.h"
#include "game/cars/BuyAreaInteract.h"
#include "game/cars/Car.h"
#include "game/cars/CarBody.h"
#include "game/cars/CarBuyingArea.h"
#include "game/cars/CarDoorTrigger.h"
#include "game/cars/CarLightObj.h"
#include "game/cars/CarNumberPlate.h"
#include "game/cars/CarPartObj.h"
#include "game/cars/CarRightClickTrigger.h"
#include "game/cars/CarSettings.h"
#include "game/cars/CarTemplates.h"
#include "game/cars/CarTrigger.h"
#include "game/cars/CarWheel.h"
#include "game/cars/Car_Driver.h"
#include "game/cars/Car_SteerWheel.h"
#include "game/cars/CarsData.h"
#include "game/cars/VehicleDashboard.h"
#include "game/core/KellHelper.h"
#include "game/core/Layers.h"
#include "game/core/SkillData.h"
#include "game/town/RandomPeople.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleLight.h"

namespace forecourt {
namespace {

/// Kilograms for each cubic metre of the box round a car: a small hatchback weighs about a tonne.
constexpr float massPerCubicMetre = 115;
constexpr float lightestCar = 850, heaviestCar = 9'000;
/// A `VehicleLight` is as bright as lamp makers count, and 250,000 of those make a `Light` of 1.
constexpr float lampUnitsPerLight = 250'000;
/// Above the walker's view and the car's own cameras.
constexpr int sellerCameraPriority = 20;

float MassOf(const CarShape& shape) {
    return std::clamp(shape.length * shape.width * shape.height * massPerCubicMetre, lightestCar, heaviestCar);
}

VehicleLight::LightType TypeOf(const CarLamp& lamp) {
    using Type = VehicleLight::LightType;
    switch (lamp.kind) {
        case CarLamp::Kind::Head: return Type::HeadLight;
        case CarLamp::Kind::Brake: return Type::BrakeLight;
        case CarLamp::Kind::Reverse: return Type::ReverseLight;
        case CarLamp::Kind::Indicator: break;
    }
    return lamp.slot == CarSlot::LeftIndicators ? Type::IndicatorLeft : Type::IndicatorRight;
}

/// The box of the body above its wheels; for a truck, of its cab, as its decks are open.
Bounds BodyBox(const CarShape& shape) {
    const float back = shape.IsTruck() ? shape.length / 2 - shape.cab : -shape.length / 2;
    return {{-shape.width / 2, shape.clearance, back}, {shape.width / 2, shape.height, shape.length / 2}};
}

/// The body's solid, and a trigger round it that the bays notice.
Node& AddBodyColliders(Node& car, const CarShape& shape, Car& owner) {
    const Bounds box = BodyBox(shape);
    Node& solid = car.AddChild("body collider");
    solid.SetLayer(layer::car);
    solid.tag = "Car";
    solid.Add<Collider>(BoxShape{box.Size()}, box.Centre());
    owner.carCollider = solid;

    Node& volume = car.AddChild("car trigger", Vec3(0, shape.height / 2, 0));
    volume.SetLayer(layer::ignoreRays);
    volume.Add<Collider>(BoxShape{{shape.width, shape.height, shape.length}}).SetTrigger(true);
    return solid;
}

void AddPanels(Car& car, const CarModel& model) {
    for (int part = 1; part < carPartCount; ++part) {
        auto panel = std::make_unique<CarPartObj>();
        panel->id = static_cast<CarPartID>(part);
        panel->rendererLods = {model.body};
        panel->matID = part;
        car.parts.AddPart(std::move(panel));
    }
}

void AddLamps(Car& car, const CarModel& model, const Cabin& cabin) {
    std::vector<VehicleLight::LightType> listed;
    const auto list = [&](VehicleLight::LightType type, CarSlot slot) {
        if (std::ranges::find(listed, type) != listed.end()) return;
        listed.push_back(type);
        auto record = std::make_unique<CarLightObj>();
        record->id = type;
        record->rendererLods = {model.body};
        record->matID = static_cast<int>(slot);
        car.parts.AddLight(std::move(record));
    };
    for (const CarLamp& lamp : model.lamps) {
        VehicleLight& light = lamp.light->GetNode().Add<VehicleLight>();
        light.lightType = TypeOf(lamp);
        light.useEmission = true;
        light.renderers = {model.body};
        light.emissionColorID = static_cast<int>(lamp.slot);
        // As bright as the model made the lamp, and the high beam twice that.
        light.lowLight = lamp.light->intensity * lampUnitsPerLight;
        light.highLight = light.lowLight * 2;
        list(light.lightType, lamp.slot);
    }
    if (cabin.interiorLight) {
        VehicleLight& light = cabin.interiorLight->GetNode().Add<VehicleLight>();
        light.lightType = VehicleLight::LightType::InLight;
        light.useEmission = true;
        light.renderers = {model.body};
        light.emissionColorID = static_cast<int>(CarSlot::InteriorLight);
    }
}

void AddDoors(Node& car, const CarShape& shape, const CarModel& model, CarSettings& settings) {
    // The whole of the driver's door and its window, standing out of the body's solid
    // box, so that wherever a player looks at the door, it is the door that answers. Its top stands above the roof,
    // for one who reaches it from behind, where there is no room beside it: on a truck's deck.
    constexpr Vec3 doorSize{.4f, 1.1f, 1.3f};
    constexpr float aboveHandle = .2f, aheadOfHandle = .1f, intoTheBody = .05f, aboveTheRoof = .2f;
    const Vec3 handle = model.door->LocalPosition();
    Node& door = car.AddChild("enter door", {-shape.width / 2 - doorSize.x / 2 + intoTheBody, handle.y + aboveHandle,
                                             handle.z + aheadOfHandle});
    door.SetLayer(layer::interaction);
    const float foot = -doorSize.y / 2,
                top = std::max(doorSize.y / 2, shape.height + aboveTheRoof - door.LocalPosition().y);
    door.Add<Collider>(BoxShape{{doorSize.x, top - foot, doorSize.z}}, axis::up * ((foot + top) / 2)).SetTrigger(true);
    settings.enterDoor = door.Add<CarDoorTrigger>();

    // Round the whole body, a little proud of it, so that the view ray meets it before the solid wherever the player
    // looks at an owned car; the door stands out further and answers first. It is on while the car can be entered.
    constexpr float proud = .05f;
    Bounds box = BodyBox(shape);
    box.min.y = 0;
    Node& aim = car.AddChild("car menu", box.Centre());
    aim.Add<Collider>(BoxShape{box.Size() + 2 * proud}).SetTrigger(true);
    aim.Add<CarRightClickTrigger>();
    aim.SetActive(false);
    settings.carRightClickTrigger = aim;
}

/// An easel board with "FOR SALE" on it before the car's front corner on the seller's side: using it starts the talk
/// with the seller, for one who comes at the car from the front. It stands clear of the body, so the car's own use
/// keeps its place, and comes and goes with the seller.
void AddPriceBoard(Node& car, Node& seller, const CarShape& shape) {
    constexpr float width = .62f, height = .95f, lean = 12;
    MeshBuilder pen;
    for (float yaw : {0, 180})
        pen.At(Compose({}, Euler({0, yaw, 0})), [&] {
            pen.At(Compose({0, 0, .2f}, Euler({-lean, 0, 0})), [&] {
                pen.Ink(palette::plank).Box({-width / 2, 0, -.03f}, {width / 2, height, 0});
                pen.Ink(palette::cream).Wall({-width / 2 + .05f, .25f}, {width / 2 - .05f, height - .06f}, .005f);
                pen.Ink(palette::red).Text("FOR", {0, .72f, .01f}, .13f).Text("SALE", {0, .5f, .01f}, .13f);
            });
        });
    const Vec3 beforeTheCorner = car.ToWorld({-shape.width / 2 - .35f, 0, shape.length / 2 + .55f});
    Node& board = seller.AddChild("price board", seller.ToLocal(beforeTheCorner)).SetLayer(layer::interaction);
    board.SetRotation(car.Rotation() * Yaw(-25));
    // Its words are read only from close by, and a market's worth of boards must cost nothing from the road.
    auto& look = board.Add<MeshRenderer>(pen.Build());
    look.castsShadow = false;
    look.viewDistance = 22;
    board.Add<Collider>(BoxShape{{width, height, .5f}}, Vec3(0, height / 2, 0)).SetTrigger(true);
    auto& use = board.Add<BuyAreaInteract>();
    use.interactID = InteractID::Talk;
    use.buyArea = seller;
}

/// The seller, who stands at the driver's door turned half towards the street while the car is on offer, with a
/// camera that frames the seller for the talk and one that shows the car off. All of it sleeps until the offer.
void AddSeller(Node& car, const CarShape& shape, const CarModel& model, CarSettings& settings) {
    constexpr float besideTheDoor = .95f, behindTheHandle = .45f, turnedOut = -55;
    const Vec3 handle = model.door->LocalPosition();
    RandomPeople& people =
        AddTownsperson(car, "seller", {-shape.width / 2 - besideTheDoor, 0, handle.z - behindTheHandle}, turnedOut);
    AddLessonMarks(people);
    Node& seller = people.GetNode();
    // Solid, the seller would be part of the car's body and drag along the ground; the view ray still finds a trigger.
    seller.Get<Collider>()->SetTrigger(true);
    auto& area = seller.Add<CarBuyingArea>();
    area.peopleBodys = {seller};
    area.people = people;
    area.angrySkill = &SkillData::Find("patience");
    area.showFeelingSkill = &SkillData::Find("showFeeling");

    // A little off the seller's shoulder and below the eyes, as a buyer who has stepped up would see them.
    constexpr Vec3 eye{.55f, 1.5f, 1.9f}, face{0, 1.45f, 0};
    area.cam = props::Lens(seller, "seller cam", eye, face, sellerCameraPriority, 45);

    const Vec3 corner{-shape.width / 2 - 2.6f, 1.4f, shape.length / 2 + 2.8f}, middle{0, shape.height * .45f, 0};
    Node& show = props::Lens(car, "buy cam", corner, middle, sellerCameraPriority, 50);
    settings.cameras.buyCam = show;

    AddPriceBoard(car, seller, shape);
    settings.carSeller = seller;
    seller.SetActive(false);
}

void AddPlatesAndWheels(const CarModel& model) {
    for (const Ref<Node>& plate : model.plates) {
        auto& number = plate->Add<CarNumberPlate>();
        number.draw = [node = plate](std::string_view text, int style) {
            if (node) SetPlate(*node, text, style);
        };
    }
    for (std::size_t at = 0; at < model.wheels.size(); ++at) {
        auto& wheel = model.wheels[at]->Add<CarWheel>();
        for (const Ref<Node>& design : model.wheelDesigns[at]) wheel.wheelBodys.push_back(design);
    }
}

void Assemble(Node& node, const CarData& entry) {
    const CarShape shape = CatalogueShape(entry.GetName());
    node.SetLayer(layer::car);
    auto& body = node.Add<RigidBody>(MassOf(shape));
    (void)body;

    const CarModel model = AddCarModel(node.AddChild("model"), shape, KellHelper::GetColorByHex("FFFFFF"), "", 0);
    const Cabin cabin = AddCabin(node, shape);
    const Driver figure = AddDriver(cabin, static_cast<int>(std::hash<std::string>{}(entry.GetName()) % 97));
    if (figure.hands) figure.hands->SetEnabled(false);

    auto& controller = node.Add<VehicleController>();
    controller.wheelNodes.assign(model.wheels.begin(), model.wheels.end());
    controller.wheelRadius = shape.wheelRadius;
    controller.steeringWheelNode = cabin.steeringWheel;
    controller.hornSound = node.Add<AudioSource>(Sound{.spatialBlend = 1, .group = audioGroup::vehicles});
    controller.tyreSqueal = sounds::TyreSqueal();
    controller.stallClip = sounds::EngineStall();
    controller.indicatorClip = sounds::IndicatorTick();

    auto& car = node.Add<Car>();
    // The catalogue's entry, which outlives the particular record this car was made for.
    car.backUpCarData = CarsData::Get().GetCarByName(entry.GetName());
    AddPanels(car, model);
    AddLamps(car, model, cabin);
    Node& solid = AddBodyColliders(node, shape, car);

    Node& wiring = node.AddChild("settings");
    auto& settings = wiring.Add<CarSettings>();
    settings.cameras.hoodCam = cabin.hoodCamera;
    settings.cameras.tpsCam = model.orbitCamera;
    // The chase camera looks at this point above the car, which keeps the car in the lower middle of the view.
    constexpr float chaseLooksAbove = 1.1f;
    settings.cameras.camOffestY = chaseLooksAbove;
    settings.exitPoint = model.exitPoint;
    settings.mirrors = {cabin.mirrors};
    settings.carTrigger = node.At("car trigger").Add<CarTrigger>();
    settings.enterCarOpenObjects = {cabin.dashboard};
    auto& dials = cabin.dashboard->Add<CabinDials>();
    dials.controller = controller;
    dials.speed = cabin.speed;
    dials.revs = cabin.revs;
    dials.fuel = cabin.fuel;
    auto& driver = figure.person.node->Add<Car_Driver>();
    driver.leftHand = figure.leftHand;
    driver.rightHand = figure.rightHand;
    driver.head = figure.person.head;
    driver.anim = figure.person.animator;
    driver.Init(node);
    settings.driver = driver;
    figure.person.node->SetActive(false);
    settings.outlinable = model.body->GetNode().Add<Outline>();
    settings.outlinable->SetEnabled(false);
    cabin.steeringWheel->Add<Car_SteerWheel>();
    // Only the cameras inside show the dials.
    cabin.dashboard->Add<VehicleDashboard>();
    AddDoors(node, shape, model, settings);
    AddSeller(node, shape, model, settings);
    AddPlatesAndWheels(model);
    if (shape.IsTruck()) AddCarrierDecks(node, solid, shape, model, settings);
    node.Add<CarBody>();
}

}  // namespace

Car& BuildCar(Node& parent, const CarData& entry, Vec3 position, Vec3 eulerAngles) {
    Node& node = parent.AddChild(entry.prefabAddress, [&](Node& car) { Assemble(car, entry); });
    node.SetPose({position, Euler(eulerAngles)});
    return *node.Get<Car>();
}

Node& BuildDecorativeCar(Node& parent, const std::string& model, RandomStream& looks) {
    return parent.AddChild(model, [&](Node& car) {
        AddCarModel(car.AddChild("model"), CatalogueShape(model), looks.Pick(palette::paints), "",
                    looks.Range(0, wheelDesignCount));
    });
}

void InstallCarTemplates() {
    CarsData::SetSoundSource({.engineSounds = sounds::EngineSounds, .hornClip = sounds::Horn});
    CarTemplates& templates = PerRun<CarTemplates>();
    templates.create = [](const CarData& entry, Vec3 position, Vec3 eulerAngles) {
        return &BuildCar(Scenes::Root(), entry, position, eulerAngles);
    };
    // Their paint and wheels are only seen, so they keep a luck of their own and leave the rules' alone.
    constexpr std::uint64_t decorativeLooks = 41;
    templates.createDecorative = [looks = RandomStream(decorativeLooks)](const std::string& model) mutable {
        return &BuildDecorativeCar(Scenes::Root(), model, looks);
    };
}

}  // namespace forecourt
