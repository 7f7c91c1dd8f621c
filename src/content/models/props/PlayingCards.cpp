/*
 * Builds the meshes of playing cards that lie level, with the top of the print towards -z. The
 * four public functions fetch a slot from `PerRun<CardMeshes>`, build the mesh if the slot is
 * empty, and hand out the shared result from then on. A face is only the printed side: the card's
 * edge and underside come from `CardBack`, whose top at y 0 lies just under the face's paper.
 * Print is stacked in thin layers, so each ink needs a height of its own above the one it covers.
 */
#include "content/models/props/PlayingCards.h"

#include <map>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/system/PerRun.h"

namespace forecourt::props {
namespace {

constexpr Color paper = Rgb(0xFBF7EE), red = Rgb(0xD2452F), black = Rgb(0x1E2530);
constexpr Color backColor = Rgb(0x27405F), backTrim = Rgb(0xF2E4C6), faceFrame = Rgb(0xF4BB3C);
constexpr Vec2 half = cardSize / 2.f;
/// Each layer of print lies this far above the one below it.
constexpr float layer = .0004f;

struct CardMeshes {
    std::map<int, SharedMesh> faces;
    SharedMesh back, deck, fan;
};

/// A level rounded rectangle, seen from above.
void RoundedFlat(MeshBuilder& pen, Vec2 halfSize, float y, float radius) {
    // Two crossing rectangles leave four square notches, which the discs fill. The pieces overlap
    // in one plane, so they must share one ink, and `radius` must not exceed the shorter half
    // side.
    pen.Flat({-halfSize.x + radius, -halfSize.y}, {halfSize.x - radius, halfSize.y}, y)
        .Flat({-halfSize.x, -halfSize.y + radius}, {halfSize.x, halfSize.y - radius}, y);
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f})
            pen.Disc({x * (halfSize.x - radius), y, z * (halfSize.y - radius)}, radius, 6);
}

/// A suit's mark on the face, centred on `at`, `size` across; its point faces the top, as printed.
void SuitMark(MeshBuilder& pen, int suit, Vec3 at, float size) {
    // Marks are laid out in quarters of their size, so a mark runs from -2r to 2r; at size .04, r
    // is .01. The caller sets the ink.
    const float r = size / 4;
    const Vec3 up = axis::up;
    switch (suit) {
        case 0:  // hearts: two lobes above a point
            pen.Disc(at + Vec3(-r, 0, -r * .6f), r * 1.05f, 10).Disc(at + Vec3(r, 0, -r * .6f), r * 1.05f, 10);
            pen.Polygon({at + Vec3(-2 * r, 0, -r * .35f), at + Vec3(2 * r, 0, -r * .35f), at + Vec3(0, 0, 2 * r)}, up);
            break;
        case 1:  // diamonds
            pen.Polygon({at + Vec3(0, 0, -2 * r), at + Vec3(1.45f * r, 0, 0), at + Vec3(0, 0, 2 * r),
                         at + Vec3(-1.45f * r, 0, 0)},
                        up);
            break;
        case 2:  // clubs: three leaves and a foot
            pen.Disc(at + Vec3(0, 0, -r * 1.05f), r * .95f, 10)
                .Disc(at + Vec3(-r * 1.05f, 0, r * .35f), r * .95f, 10)
                .Disc(at + Vec3(r * 1.05f, 0, r * .35f), r * .95f, 10);
            pen.Polygon({at + Vec3(0, 0, 0), at + Vec3(r * .6f, 0, 2 * r), at + Vec3(-r * .6f, 0, 2 * r)}, up);
            break;
        default:  // spades: an upturned heart on a foot
            pen.Disc(at + Vec3(-r, 0, r * .5f), r * 1.05f, 10).Disc(at + Vec3(r, 0, r * .5f), r * 1.05f, 10);
            pen.Polygon({at + Vec3(0, 0, -2 * r), at + Vec3(2 * r, 0, r * .25f), at + Vec3(-2 * r, 0, r * .25f)}, up);
            pen.Polygon({at + Vec3(0, 0, r * .6f), at + Vec3(r * .7f, 0, 2 * r), at + Vec3(-r * .7f, 0, 2 * r)}, up);
    }
}

/// Printed lying flat, its letters' tops towards -z.
void FlatText(MeshBuilder& pen, std::string_view text, Vec3 at, float height, float turn = 0) {
    // The right-hand rotation acts first: the upright text is laid down, then turned about the
    // vertical by `turn` degrees.
    pen.At(Compose(at, AngleAxis(turn, axis::up) * AngleAxis(-90, axis::right)), [&] { pen.Text(text, {}, height); });
}

std::string RankName(int rank) {
    switch (rank) {
        case 1: return "A";
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        default: return std::to_string(rank);
    }
}

void DrawBack(MeshBuilder& pen) {
    // The edge, then the underside, which is what shows of a card lying face down.
    pen.Ink(paper.Shaded(.85f), Surface::Indoor)
        .Box({-half.x, -cardThickness, -half.y}, {half.x, 0, half.y})
        .At(Compose({0, -cardThickness, 0}, AngleAxis(180, axis::forward)), [&] {
            // Inside the half turn +y points down, so each higher layer lies further out from the
            // underside. The heights run .0001, .0005, .0009, .0013 and .0017, while the insets
            // grow so that every colour leaves a border of the last.
            pen.Ink(paper, Surface::Indoor);
            RoundedFlat(pen, half, .0001f, .008f);
            pen.Ink(backColor, Surface::Indoor);
            RoundedFlat(pen, half - Vec2(.007f), .0001f + layer, .006f);
            pen.Ink(backTrim, Surface::Indoor);
            RoundedFlat(pen, half - Vec2(.013f), .0001f + 2 * layer, .004f);
            pen.Ink(backColor.Shaded(1.2f), Surface::Indoor);
            RoundedFlat(pen, half - Vec2(.016f), .0001f + 3 * layer, .003f);
            pen.Ink(red, Surface::Indoor)
                .Polygon({{0, .0001f + 4 * layer, -.04f},
                          {.028f, .0001f + 4 * layer, 0},
                          {0, .0001f + 4 * layer, .04f},
                          {-.028f, .0001f + 4 * layer, 0}},
                         axis::up);
        });
}

SharedMesh BuildFace(int rank, int suit) {
    MeshBuilder pen;
    // Hearts and diamonds are suits 0 and 1, as in `SuitMark`; the two must agree.
    const Color ink = suit < 2 ? red : black;
    pen.Ink(paper, Surface::Indoor);
    RoundedFlat(pen, half, layer, .008f);
    // Paper lies at .0004 and print at .0008. On court cards the frame takes the print height, the
    // paper inside it .0012 and the letter .0016.
    const float print = 2 * layer;
    // Ranks 11 to 13 are the court cards.
    const bool isFace = rank > 10;
    if (isFace) {
        // A gold frame for the court cards, with the letter large inside it.
        pen.Ink(faceFrame, Surface::Indoor);
        RoundedFlat(pen, {.03f, .048f}, print, .006f);
        pen.Ink(paper, Surface::Indoor);
        RoundedFlat(pen, {.025f, .043f}, print + layer, .004f);
        pen.Ink(ink, Surface::Indoor);
        FlatText(pen, RankName(rank), {0, print + 2 * layer, -.012f}, .036f);
        SuitMark(pen, suit, {0, print + 2 * layer, .024f}, .026f);
    } else {
        pen.Ink(ink, Surface::Indoor);
        // A number card shows one large mark, not as many as its rank; the ace's is a little
        // larger.
        SuitMark(pen, suit, {0, print, .006f}, rank == 1 ? .05f : .042f);
    }
    // The corner index, at the top left and, turned round, at the bottom right.
    pen.Ink(ink, Surface::Indoor);
    const float rankHeight = .026f, indexX = half.x - .016f, indexZ = half.y - .02f;
    FlatText(pen, RankName(rank), {-indexX, print, -indexZ}, rankHeight);
    SuitMark(pen, suit, {-indexX, print, -indexZ + .026f}, .016f);
    // Half a turn about the card's centre carries the top left index to the bottom right and
    // upside down, so the same coordinates serve twice.
    pen.At(Compose({}, AngleAxis(180, axis::up)), [&] {
        FlatText(pen, RankName(rank), {-indexX, print, -indexZ}, rankHeight);
        SuitMark(pen, suit, {-indexX, print, -indexZ + .026f}, .016f);
    });
    return pen.Build();
}

}  // namespace

SharedMesh CardFace(int rank, int suit) {
    // Looking up a new key adds an empty slot, which the next line fills. Keys stay distinct while
    // `suit` is at least 0 and below `suitCount`: with four suits, rank 1 suit 3 gives 7 and rank
    // 2 suit 0 gives 8.
    SharedMesh& mesh = PerRun<CardMeshes>().faces[rank * suitCount + suit];
    if (!mesh) mesh = BuildFace(rank, suit);
    return mesh;
}

SharedMesh CardBack() {
    SharedMesh& mesh = PerRun<CardMeshes>().back;
    if (!mesh) {
        MeshBuilder pen;
        DrawBack(pen);
        mesh = pen.Build();
    }
    return mesh;
}

SharedMesh CardDeck() {
    SharedMesh& mesh = PerRun<CardMeshes>().deck;
    if (mesh) return mesh;
    constexpr float height = .035f;
    MeshBuilder pen;
    // The block hangs below y 0, so the deck is placed by its top, not by its foot.
    pen.Ink(paper.Shaded(.9f), Surface::Indoor).Box({-half.x, -height, -half.y}, {half.x, 0, half.y}, .8f);
    // The top card lies face down.
    pen.At(Compose({0, .0004f, 0}), [&] {
        // The pattern of `DrawBack` again, but facing up, so a change to the card's design has to
        // be made in both.
        pen.Ink(backColor, Surface::Indoor);
        RoundedFlat(pen, half - Vec2(.004f), 0, .006f);
        pen.Ink(backTrim, Surface::Indoor);
        RoundedFlat(pen, half - Vec2(.013f), layer, .004f);
        pen.Ink(backColor.Shaded(1.2f), Surface::Indoor);
        RoundedFlat(pen, half - Vec2(.016f), 2 * layer, .003f);
        pen.Ink(red, Surface::Indoor)
            .Polygon({{0, 3 * layer, -.04f}, {.028f, 3 * layer, 0}, {0, 3 * layer, .04f}, {-.028f, 3 * layer, 0}},
                     axis::up);
    });
    return mesh = pen.Build();
}

SharedMesh CardFan() {
    SharedMesh& mesh = PerRun<CardMeshes>().fan;
    if (mesh) return mesh;
    MeshBuilder pen;
    constexpr int cards = 5;
    for (int card = 0; card < cards; ++card) {
        // Turns of -28, -14, 0, 14 and 28 degrees; the 2 is the middle card and goes with a count
        // of five.
        const float turn = (static_cast<float>(card) - 2) * 14;
        // Each card is first moved .05 towards its top and then turned, so the fan pivots below
        // the cards' centres. Lifting by `card + 1` thicknesses sets each body on top of the last,
        // with the first one's underside at 0.
        pen.At(Compose({0, cardThickness * static_cast<float>(card + 1), 0}, AngleAxis(turn, axis::up)) *
                   Compose({0, 0, -.05f}),
               [&] { DrawBack(pen); });
    }
    return mesh = pen.Build();
}

}  // namespace forecourt::props
