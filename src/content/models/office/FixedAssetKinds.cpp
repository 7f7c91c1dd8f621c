#include "content/models/office/OfficeFurniture.h"
#include "content/models/office/PartKinds.h"
#include "content/models/props/Motoring.h"
#include "content/models/props/Trash.h"
#include "engine/render/VirtualCamera.h"
#include "game/office/Computer.h"
#include "game/office/OfficeSign.h"

namespace forecourt::office {
namespace {

PartKind FixedAsset(std::string identifier, std::string name, std::string type, Bounds room, Node::Builder build) {
    return {.identifier = std::move(identifier),
            .name = std::move(name),
            .type = std::move(type),
            .gridStep = .25f,
            .storeyStep = 0,
            .turnStep = 45,
            .room = room,
            .build = std::move(build)};
}

/// The one who sits at the desk uses the computer through the chair's camera.
void DeskComputer(Node& part) {
    Node& model = Computer(Site(part).At({0, deskHeight, 0}));
    auto& computer = model.Add<forecourt::Computer>();
    computer.closePanel = model.At("screen");
    computer.cam = model.At("computer cam");
    computer.cam->Add<VirtualCamera>().priority = 1;
    computer.cam->SetActive(false);
}

void Wastebin(Node& part) { props::TrashBin(Site(part)); }

/// The office's name over its front, which the player reads from the pavement and the sign's camera shows.
void Sign(Node& part) {
    const Site site(part);
    Node& sign = office::NameSign(site);
    // The office finds its sign on the part's first child.
    sign.SetSiblingIndex(0);
    sign.Get<OfficeSign>()->signCam = props::Viewpoint(site, "sign cam", {0, -1, 10}, {});
}

}  // namespace

std::vector<PartKind> FixedAssetKinds() {
    return {
        // Named apart from the computer it holds, which is what the player walks up to.
        FixedAsset("office computer", "office desk computer", "Interior objects",
                   {{-.45f, deskHeight + .02f, -.35f}, {.45f, deskHeight + .6f, .35f}}, DeskComputer),
        FixedAsset("office trash bin", "office trash bin", "Interior objects", {{-.3f, .05f, -.3f}, {.3f, .9f, .3f}},
                   Wastebin),
        FixedAsset("OfficeSign", "OfficeSign", "NonRemovable", {{-3.6f, -.6f, .02f}, {3.6f, .6f, .3f}}, Sign),
    };
}

}  // namespace forecourt::office
