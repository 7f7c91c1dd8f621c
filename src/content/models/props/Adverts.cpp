/*
 * Paints billboard pictures in memory and hangs them in the town. Print fills an image pixel by
 * pixel, then Write breaks a text into strokes, DrawLine finds how much of each pixel a stroke
 * covers, and Cover blends the ink in. Both tables of adverts take this path: one is returned as
 * posters, the other is given to the billboards found by name. Rows of an image count downwards
 * from the top.
 */
#include "content/models/props/Adverts.h"

#include "content/models/props/Signs.h"
#include "engine/render/Lettering.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/town/Billboard.h"

namespace forecourt::props {

namespace {

struct Advert {
    std::string_view name, slogan;
    Color ground, accent = palette::yellow;
};

constexpr Advert adverts[] = {
    {"RED BAR", "CARDS AND COLD DRINKS", palette::red, palette::cream},
    {"AUCTION", "WEDNESDAY AND SATURDAY", palette::plum},
    {"CAR MARKET", "TUESDAY FRIDAY SUNDAY", palette::teal},
    {"CRUMB & CO", "FRESH BREAD ON THE SQUARE", palette::navy},
    {"GRIP TYRES", "WE KEEP YOU ROLLING", palette::green},
    {"DRINK FIZZ", "ICE COLD AT EVERY CAFE", Rgb(0xe0702a), palette::cream},
};

/// The game's own: what a billboard ad shows when nothing else is served.
constexpr Advert houseAds[] = {
    {"CAR MARKET", "BUY LOW ON TUESDAY FRIDAY SUNDAY", palette::teal},
    {"AUCTION", "BID FOR A BARGAIN", palette::plum},
    {"TUNING SHOP", "MORE POWER FOR YOUR CAR", palette::navy},
    {"DRAG RACES", "BEAT THE STREET RACERS", palette::red, palette::cream},
    {"JUNKYARD", "SMASH THE RUST AND WIN A CAR", palette::green},
    {"RED BAR", "CARDS AND COLD DRINKS", Rgb(0xe0702a), palette::cream},
};

// In pixels. Rows 0 to 123 show the ground with the name, and rows 124 to 179 the accent band with
// the slogan.
constexpr int width = 400, height = 180, bandTop = 124;

// At the default share of 1 the ink replaces what is there. Inks are clamped before scaling to
// 255, because shading may lift a channel above 1.
void Cover(Pixel& pixel, Color ink, float share = 1) {
    const auto mix = [share](std::uint8_t under, float over) {
        return static_cast<std::uint8_t>(Lerp<float>(under, Clamp01(over) * 255, share));
    };
    pixel = {mix(pixel.r, ink.r), mix(pixel.g, ink.g), mix(pixel.b, ink.b), 255};
}

// Draws a stroke with round ends by measuring each pixel's distance to the segment. It visits just
// the box around the stroke, clipped to width and height, so the image must have that size.
void DrawLine(Image& image, Vec2 from, Vec2 to, float radius, Color ink) {
    const IVec2 first = glm::max(IVec2(glm::min(from, to) - radius - 1.f), 0);
    const IVec2 last = glm::min(IVec2(glm::max(from, to) + radius + 1.f), IVec2(width, height) - 1);
    const Vec2 run = to - from;
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 away = Vec2(x, y) - from;
            // How far along the segment the nearest point lies, 0 to 1. The floor under the
            // divisor turns a stroke of no length into a dot.
            const float along = Clamp01(glm::dot(away, run) / std::max(glm::dot(run, run), 1e-3f));
            // Softens the edge over one pixel: with a radius of 2, a pixel 1.5 away is fully
            // inked, one 2 away half, and one 2.5 away not at all.
            Cover(image.At(x, y), ink, radius + .5f - glm::length(away - run * along));
        }
}

void Write(Image& image, std::string_view text, float middleY, float tallest, Color ink) {
    constexpr float room = width - 56, boldness = .09f;
    // Long texts shrink to leave 28 pixels free on both sides: one that is 10 wide at size 1 gets
    // 34.4 at most.
    const float size = std::min(tallest, room / LetteringWidth(text));
    // Lettering counts y upwards and rows count downwards, hence the negative size.
    const auto place = [&](Vec2 point) { return Vec2(width / 2, middleY) + point * Vec2(size, -size); };
    for (const auto& [from, to] : StrokesOf(text)) DrawLine(image, place(from), place(to), size * boldness, ink);
}

TexturePtr Print(const Advert& advert) {
    constexpr float rays = 18;
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rays fan out from the middle of the bottom edge, with 18 waves to the full circle.
            // The factor 4 and the clamp turn the soft wave into bands with narrow edges, shading
            // the ground between 0.92 and 1.08.
            const float ray = Clamp01(.5f + 4 * std::sin(rays * std::atan2(x - width / 2.f, height - y + 0.f)));
            Cover(image.At(x, y), y >= bandTop ? advert.accent : advert.ground.Shaded(.92f + .16f * ray));
        }
    // The dark copy lies 3 pixels lower as a shadow, so it has to be painted before the bright
    // one.
    Write(image, advert.name, bandTop / 2.f + 3, 54, advert.ground.Shaded(.6f));
    Write(image, advert.name, bandTop / 2.f, 54, palette::neon);
    Write(image, advert.slogan, (bandTop + height) / 2.f, 20, advert.ground.Shaded(.8f));
    return std::make_shared<Texture>(std::move(image));
}

}  // namespace

std::vector<TexturePtr> HouseAdPosters() {
    std::vector<TexturePtr> posters;
    for (const Advert& advert : houseAds) posters.push_back(Print(advert));
    return posters;
}

void HangAdverts(Node& boards) {
    std::vector<forecourt::Billboard::AdvertList> pictures;
    // Printed once, outside the loop over the boards, as is the sheet they all share.
    for (const Advert& advert : adverts) pictures.push_back({Print(advert), advert.ground});
    const SharedMesh sheet =
        MeshBuilder().Ink(Color{}, Surface::Picture).Wall(-billboardSize / 2.f, billboardSize / 2.f).Build();
    for (Node* board : boards.Children()) {
        if (board->name != "billboard") continue;
        board->AddChild("advert", [&](Node& node) {
            node.SetLayer(layer::backdrop).Add<MeshRenderer>(sheet).castsShadow = false;
            node.Add<forecourt::Billboard>().Adverts = pictures;
        });
    }
}

}  // namespace forecourt::props
