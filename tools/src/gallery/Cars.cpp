#include "Moment.h"
#include "content/models/Palette.h"
#include "content/models/cars/CarModel.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

void AddYard(Node& parent) {
    MeshBuilder pen;
    pen.Ink(palette::grass, Surface::Ground).Flat(Vec2(-300), Vec2(300), -.05f);
    pen.Ink(palette::asphalt, Surface::Ground).Flat({-30, -20}, {30, 11});
    for (int bush = -14; bush <= 14; ++bush)
        pen.Ink(palette::leaves[bush % 2 ? 0 : 2]).Lump({bush * 1.4f, .6f, 12}, Vec3(1), 3);
    parent.AddChild("yard").Add<MeshRenderer>(pen.Build());
}

const Moment styles("car-styles", [] {
    using namespace carStyle;
    Rig rig;
    AddYard(rig.Root());
    for (int at = 0;
         const CarShape& shape : {hatchback, superCar, coupe, saloon, estate, pickup, suv, limousine, van}) {
        const int row = at / 3;
        const Vec3 spot{(at % 3 - 1) * (4.4f + row * 1.1f), 0, row * 5.2f - 3};
        AddCarModel(rig.Root().AddChild("car", spot, at == 4 ? 50 : 220), shape,
                    palette::paints[(at * 5 + 2) % palette::paints.size()], "FC 2417", at % wheelDesignCount);
        ++at;
    }
    return ViewFrom(rig, {0, 9, -16}, {0, .3f, .8f}, 28);
});

const Moment condition("car-condition", [] {
    Rig rig;
    AddYard(rig.Root());
    const Color blue = palette::paints[1];
    const Material finishes[] = {{.color = blue},
                                 {.color = blue, .dirt = .8f},
                                 {.color = blue, .isDamaged = true},
                                 {.color = blue, .smoothness = .4f, .isRust = true}};
    for (int at = 0; const Material& finish : finishes) {
        const Vec3 spot{at % 2 * 4.8f - 2.4f, 0, at / 2 * 4.6f - 2};
        AddCarModel(rig.Root().AddChild("car", spot, 230), carStyle::saloon, blue, "FC 2417").Paint(finish);
        ++at;
    }
    return ViewFrom(rig, {0, 6.5f, -11.5f}, {0, .2f, -.3f}, 30);
});

}  // namespace
}  // namespace forecourt
