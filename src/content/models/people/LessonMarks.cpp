#include "content/models/people/LessonMarks.h"

#include "content/models/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/Node.h"
#include "game/town/Ornaments.h"
#include "game/town/RandomPeople.h"
#include "game/ui/LerpOutline.h"

namespace forecourt {
namespace {

/// High over a head, so that it shows over a car's roof and through a crowd.
constexpr float hoverHeight = 2.75f, arrowHeight = .8f, arrowWidth = .6f, thickness = .14f;
/// Far off it grows, up to three times, to be picked out down a street.
constexpr float growsFrom = 12, mostGrowth = 3;
constexpr float turnsPerSecond = 120;

/// A fat arrow pointing down at the head below, lit by day and night, with a dark rim that keeps it from melting into
/// a bright sky. It is drawn from the feet up, so that as it grows it also rises clear of the waypoint's marker.
SharedMesh ArrowMesh() {
    constexpr float shaft = arrowWidth * .42f, head = arrowHeight * .5f, rim = .05f;
    const auto outline = [&](float grow) {
        std::vector<Vec2> corners{{-shaft / 2 - grow, arrowHeight + grow}, {-shaft / 2 - grow, head},
                                  {-arrowWidth / 2 - grow * 2, head},      {0, -grow * 2.2f},
                                  {arrowWidth / 2 + grow * 2, head},       {shaft / 2 + grow, head},
                                  {shaft / 2 + grow, arrowHeight + grow}};
        for (Vec2& corner : corners) corner.y += hoverHeight;
        return corners;
    };
    MeshBuilder pen;
    pen.Ink(palette::navy).Prism(outline(rim), -thickness / 2, thickness / 2);
    pen.Ink(palette::yellow, Surface::Glow).Prism(outline(0), -thickness / 2 - .01f, thickness / 2 + .01f);
    return pen.Build();
}

}  // namespace

void AddLessonMarks(RandomPeople& figure) {
    if (figure.activeSeller) {
        auto& outline = figure.activeSeller->Add<Outline>();
        outline.color = palette::yellow;
        outline.SetEnabled(false);
        figure.activeSeller->Add<LerpOutline>();
    }
    Node& arrow = figure.GetNode().AddChild("lesson arrow");
    arrow.Add<MeshRenderer>(ArrowMesh()).castsShadow = false;
    arrow.Add<moveObstacle>().speed = turnsPerSecond;
    auto& growth = arrow.Add<GrowsWithDistance>();
    growth.from = growsFrom;
    growth.most = mostGrowth;
    arrow.SetActive(false);
    figure.arrow = arrow;
}

}  // namespace forecourt
