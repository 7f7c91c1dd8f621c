#include "content/scenes/OfficeBuilding.h"

#include <fmt/core.h>

#include "content/models/office/BuildingKit.h"
#include "content/models/office/OfficeParts.h"
#include "content/places/BuildingPlots.h"
#include "engine/canvas/Button.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "game/core/Layers.h"
#include "game/office/BuildingMenu.h"
#include "game/office/Computer.h"
#include "game/office/Office.h"
#include "game/office/OfficeEffectManager.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/office/PartEffect.h"
#include "game/office/TrashManager.h"
#include "game/ui/TutorialManager.h"
#include "kits/building/BuildingPlacer.h"
#include "kits/building/LayoutSaver.h"
#include "kits/building/NavRebuilder.h"
#include "kits/building/PartRegistry.h"

namespace forecourt {
namespace {

constexpr const char* fixedAssetKinds[] = {"office computer", "office trash bin", "OfficeSign"};
constexpr int levels = static_cast<int>(officePlots.size());

/// The land of each office level, in the office's space, with room up to the highest storey. A wall on the plot's
/// line stands half over it.
constexpr float plotBottom = -1, plotTop = 7 * office::storeyPitch, overTheLine = office::wallThickness / 2 + .05f;
/// How far past the largest plot a stored part may still stand.
constexpr float offThePlot = 5;

Bounds Plot(int level, Vec3 officeOrigin) {
    const auto& [low, high] = officePlots[static_cast<std::size_t>(std::clamp(level, 0, levels - 1))];
    return {officeOrigin + Vec3(low.x - overTheLine, plotBottom, low.y - overTheLine),
            officeOrigin + Vec3(high.x + overTheLine, plotTop, high.y + overTheLine)};
}

/// A puff of dust from the foot of a part as it is set down.
void AddDustPuff(Node& part) {
    Node& puff = part.AddChild("set-down dust", axis::up * .05f);
    puff.SetLocalEuler({-90, 0, 0});
    ParticleStyle dust = ParticleStyle::Smoke();
    dust.rate = 0;
    dust.burst = 18;
    dust.duration = .6f;
    dust.lifetime = 1.1f;
    dust.speed = 1.2f;
    dust.spread = 80;
    dust.area = {2.4f, 0, 2.4f};
    dust.startColor = Rgb(0xb9ab95, .5f);
    dust.endColor = Rgb(0xd8cfc0, 0);
    puff.Add<PartEffect>().effects = {puff.Add<ParticleEmitter>(dust)};
}

/// The scene's own part of a kind, as the registry would make it; the manager counts it as placed when it wakes.
BuildingPart& BuildPart(Node& parent, const PartKind& kind, const Pose& pose) {
    BuildingPart* part = nullptr;
    parent.AddChild(kind.name, [&](Node& node) {
        node.SetPose(pose);
        part = &node.Add<BuildingPart>(kind);
        if (kind.build) kind.build(node);
    });
    return *part;
}

void AddDefaultOffice(OfficeUpgradeManager& manager, const PartRegistry& registry, Node& officeParts) {
    Node& defaults = officeParts.AddChild("default office");
    for (const office::KitPlacement& placement : office::DefaultOffice()) {
        const PartKind* kind = registry.FindKind(placement.identifier);
        if (!kind) continue;
        const Pose pose{officeParts.ToWorld(placement.position), officeParts.Rotation() * Yaw(placement.yaw)};
        manager.defaultOfficeParts.emplace_back(&BuildPart(defaults, *kind, pose));
    }
    // Shown once the game has loaded, unless a saved layout takes its place.
    defaults.SetActive(false);
}

/// The computer, the trash bin and the sign, made again by the edit mode's restore buttons as parts of the layout.
void DefineRestoredAssets(OfficeUpgradeManager& manager, PartRegistry& registry) {
    for (std::string_view identifier : fixedAssetKinds)
        Templates::Define(std::string(identifier), [identifier, registry = Ref<PartRegistry>(registry)](Node& node) {
            const PartKind* kind = registry ? registry->FindKind(identifier) : nullptr;
            if (!kind) return;
            BuildingPart& part = node.Add<BuildingPart>(*kind);
            if (kind->build) kind->build(node);
            registry->Register(part);
        });
    manager.computerTemplate = fixedAssetKinds[0];
    manager.trashBinTemplate = fixedAssetKinds[1];
    manager.signTemplate = fixedAssetKinds[2];
}

/// The computer, the trash bin and the sign stand where the office places them for a new game; a saved layout
/// moves them, never replaces them.
void AddFixedAssets(OfficeUpgradeManager& manager, const PartRegistry& registry, Node& officeParts, const Node& town) {
    for (std::string_view identifier : fixedAssetKinds) {
        const PartKind* kind = registry.FindKind(identifier);
        const Node* place = town.Find(fmt::format("{} place", identifier));
        if (kind && place) manager.fixedAssets.emplace_back(&BuildPart(officeParts, *kind, place->GetPose()));
    }
}

void FindPlots(OfficeUpgradeManager& manager, const Node& town) {
    for (int level = 1; level <= levels; ++level)
        manager.constructionAreas.emplace_back(town.Find(fmt::format("construction area {}", level)));
    for (int level = 1; level <= levels; ++level)
        if (Node* grid = town.Find(fmt::format("free build area {}", level))) manager.areaColliders.emplace_back(grid);
}

}  // namespace

void AddOfficeBuilding(Node& root, Node& town) {
    Node& officeParts = town.At("office parts");
    // Built whole before any of it wakes: the manager counts the default office and the fixed assets as it does.
    root.AddChild("Office building", [&](Node& building) {
        auto& registry = building.Add<PartRegistry>();
        registry.kinds = office::BuildingKit();
        for (PartKind& kind : registry.kinds)
            kind.build = [inner = std::move(kind.build)](Node& part) {
                if (inner) inner(part);
                AddDustPuff(part);
            };
        registry.parent = officeParts;

        auto& placer = building.Add<BuildingPlacer>();
        placer.previewLayer = layer::ignoreRays;
        placer.aimLayers = layer::rayTargets;

        // A stored part well off the largest plot is none that the player could have set down; the sign hangs over
        // the front line.
        building.Add<LayoutSaver>().canStand = [](Vec3 position) {
            Bounds ground = Plot(levels - 1, Vec3(0));
            ground.Include(Bounds::Around(ground.Centre(), ground.Size() + Vec3(2 * offThePlot)));
            return ground.Contains(position);
        };
        auto& rebuilder = building.Add<NavRebuilder>();
        if (auto* walkable = town.Get<NavSurface>()) rebuilder.surfaces.emplace_back(walkable);

        auto& manager = building.Add<OfficeUpgradeManager>();
        manager.officeParts = officeParts;
        manager.placer = placer;
        manager.navMeshAgent = town.At("reach check").Get<NavAgent>();
        manager.trashManager = town.At("trash manager").Get<TrashManager>();
        AddFixedAssets(manager, registry, officeParts, town);
        FindPlots(manager, town);
        AddDefaultOffice(manager, registry, officeParts);
        DefineRestoredAssets(manager, registry);
        placer.buildArea = [&manager, origin = officeParts.Position()](const Bounds& room) {
            const Bounds plot = Plot(manager.UpgradeLevel(), origin);
            return plot.Contains(room.min) && plot.Contains(room.max);
        };

        auto& menu = building.Add<BuildingMenu>();
        menu.categories = BuildingMenu::LoadShop();
        manager.buildingMenu = menu;
        menu.takePictures = [&registry] { office::TakeThumbnails(registry.kinds); };

        building.Add<OfficeEffectManager>().isShowEffect = true;
    });
}

void GateBuildingForTheFirstDay(const Node& root, const Node& town) {
    auto* tutorial = root.GetInChildren<TutorialManager>();
    const auto* computer = town.GetInChildren<Computer>();
    Node* link = computer && computer->canvas ? computer->canvas->Find("build") : nullptr;
    if (tutorial && link) tutorial->officeEditModeButton = link->Get<Button>();
}

}  // namespace forecourt
