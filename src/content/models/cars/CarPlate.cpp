/*
 * Draws number plates as meshes and keeps those it has drawn, so that cars with the same text and
 * style share one. PlateMeshOf looks a plate up by style and text and draws it on the first
 * request; SetPlate hands that shared mesh to a renderer. A plate's parts lie in thin layers
 * towards +z, so what is drawn on top has to stand further out.
 */
#include "content/models/cars/CarPlate.h"

#include <map>
#include <string>
#include <utility>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

constexpr float width = .52f, height = .12f, edge = .008f;
constexpr Color none{0, 0, 0, 0};

struct PlateStyle {
    Color ground, ink;
    /// A clear one leaves it out.
    Color border, band;
    /// The letters on the band, in the ground's colour.
    std::string_view mark;
    float textHeight;
};

constexpr Color paper = Rgb(0xf4f1e6), coal = Rgb(0x1c1d21), sun = Rgb(0xf4c63c), navy = Rgb(0x27405f);
constexpr Color blue = Rgb(0x2a64b0), green = Rgb(0x2e6b48), red = Rgb(0xc8322a), teal = Rgb(0x1f7f86);
constexpr Color cream = Rgb(0xf2e4c6), amber = Rgb(0xf4bb3c);

// A style's number is its index here, so moving a row changes the plates of whoever holds a
// number. A row missing from the end would still compile, with a textHeight of 0.
constexpr PlateStyle styles[plateStyleCount] = {
    {paper, coal, coal, blue, "FC", .072f},
    {sun, coal, coal, blue, "FC", .072f},
    {paper, navy, none, none, "", .08f},
    {coal, cream, Rgb(0xb9bec4), none, "", .075f},
    {paper, green, green, green, "HV", .07f},
    {Rgb(0xd9dcdf), coal, coal, red, "KR", .07f},
    {cream, Rgb(0x5a3a22), Rgb(0x5a3a22), none, "", .078f},
    {blue, paper, paper, none, "", .075f},
    {red, paper, none, none, "", .078f},
    {paper, red, red, none, "", .074f},
    {green, paper, paper, amber, "NV", .068f},
    {sun, coal, none, none, "", .086f},
    {paper, coal, coal, teal, "ES", .062f},
    {teal, cream, cream, amber, "LD", .07f},
};

SharedMesh PlateMesh(std::string_view text, const PlateStyle& style) {
    MeshBuilder pen;
    pen.Ink(style.ground).Box({-width / 2, -height / 2, -.02f}, {width / 2, height / 2, .01f});
    if (style.border.a > 0) {
        constexpr float x = width / 2 - edge, y = height / 2 - edge, line = .007f;
        pen.Ink(style.border);
        pen.Wall({-x, -y}, {x, line - y}, .011f).Wall({-x, y - line}, {x, y}, .011f);
        pen.Wall({-x, -y}, {line - x, y}, .011f).Wall({x - line, -y}, {x, y}, .011f);
    }
    // Read from +z, the plate's left is its +x.
    float from = -width / 2 + .035f, to = width / 2 - .035f;
    if (style.band.a > 0) {
        constexpr float bandWidth = .055f;
        const float inner = width / 2 - edge - bandWidth;
        pen.Ink(style.band).Wall({inner, edge - height / 2}, {width / 2 - edge, height / 2 - edge}, .012f);
        pen.Ink(style.ground).Text(style.mark, {inner + bandWidth / 2, -.025f, .014f}, .026f);
        // A band leaves the text .41 m instead of .45: inner is .26 - .008 - .055 = .197, so `to`
        // drops from .225 to .185 and the text's middle moves to -.02.
        to = inner - .012f;
    }
    // A long text shrinks to fit, and a short one stops at the style's height. The floor of .01
    // keeps an empty text from dividing by zero.
    const float size = std::min(style.textHeight, (to - from) / std::max(MeshBuilder::TextWidth(text, 1), .01f));
    pen.Ink(style.ink).Text(text, {(from + to) / 2, 0, .014f}, size);
    return pen.Build();
}

struct MadePlates {
    std::map<std::pair<int, std::string>, SharedMesh> meshes;
};

}  // namespace

const SharedMesh& PlateMeshOf(std::string_view text, int style) {
    if (style < 0 || style >= plateStyleCount) style = 0;
    // The style is in range by now, so bad numbers share the entries of style 0. References into a
    // std::map stay valid while others are added.
    SharedMesh& mesh = PerRun<MadePlates>().meshes[{style, std::string(text)}];
    if (!mesh) mesh = PlateMesh(text, styles[style]);
    return mesh;
}

PlateColours PlateColoursOf(int style) {
    const PlateStyle& look = styles[style >= 0 && style < plateStyleCount ? style : 0];
    return {look.ground, look.ink};
}

void SetPlate(Node& plate, std::string_view text, int style) {
    // A node without a MeshRenderer is left as it is.
    if (auto* shown = plate.Get<MeshRenderer>()) shown->SetMesh(PlateMeshOf(text, style));
}

}  // namespace forecourt
