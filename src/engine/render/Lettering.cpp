/*
 * Turns text into straight strokes for signs. `LayOut` walks the characters, looks up the lines of
 * each in the glyph table and sets them side by side in grid units. `StrokesOf` then centres the
 * result and scales it to a height of one, while `LetteringWidth` runs the same layout for its
 * width alone, so the two agree.
 */
#include "engine/render/Lettering.h"

#include <algorithm>

namespace forecourt {
namespace {

constexpr Vec2 grid{4, 6};
constexpr float letterGap = 2.2f, spaceWidth = 2;

/// Lines through points of the grid, each point written as two digits "xy".
struct Glyph {
    // A space in `lines` lifts the pen. A run needs at least two points, so a dot is written as
    // the same point twice.
    char character;
    std::string_view lines;
};

// clang-format off
constexpr Glyph glyphs[] = {
    {'A', "002640 1232"}, {'B', "00063645443303 3342413000"}, {'C', "4536160501103041"}, {'D', "00063645413000"},
    {'E', "46060040 0333"}, {'F', "460600 0333"}, {'G', "45361605011030414323"}, {'H', "0006 4046 0343"},
    {'I', "1016 0020 0626"}, {'J', "4641301001"}, {'K', "0006 460340"}, {'L', "060040"}, {'M', "0006234640"},
    {'N', "00064046"}, {'O', "100105163645413010"}, {'P', "00063645443303"}, {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"}, {'S', "453616050413334241301001"}, {'T', "0646 2620"}, {'U', "060110304146"},
    {'V', "062046"}, {'W', "0610243046"}, {'X', "0046 0640"}, {'Y', "062346 2320"}, {'Z', "06460040"},
    {'0', "100105163645413010"}, {'1', "051610 0020"}, {'2', "05163645440040"}, {'3', "05163645443323 334241301001"},
    {'4', "30360242"}, {'5', "460604344341301001"}, {'6', "4536160501103041423303"}, {'7', "064610"},
    {'8', "13040516364544331302011030414233"}, {'9', "0110304145361605041343"},
    {'.', "0000"}, {',', "1100"}, {':', "0101 0404"}, {';', "1100 1414"}, {'!', "0602 0000"},
    {'?', "05163645442322 2020"}, {'\'', "0604"}, {'"', "0604 2624"}, {'-', "0333"}, {'+', "0343 2125"},
    {'=', "0242 0444"}, {'_', "0040"}, {'/', "0036"}, {'(', "16050110"}, {')', "06151100"}, {'<', "350331"},
    {'>', "053301"}, {'*', "2125 0442 0244"}, {'#', "1016 3036 0242 0444"}, {'%', "0046 0515 3141"},
    {'&', "4014152635340201102042"}, {'$', "453616050413334241301001 2026"}, {'@', "3010010516364542222444"},
};
// clang-format on

std::string_view LinesOf(char character) {
    // Small letters are drawn as capitals.
    const char capital = character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
    const auto found = std::ranges::find(glyphs, capital, &Glyph::character);
    return found == std::end(glyphs) ? "" : found->lines;
}

/// Lays the text out from x = 0 on the grid, and returns its width there.
float LayOut(std::string_view text, std::vector<Stroke>& strokes) {
    float left = 0;
    for (char character : text) {
        const std::string_view lines = LinesOf(character);
        // A character without lines is as wide as a space. Any other is as wide as its rightmost
        // point, so narrow letters take less room.
        float right = left + (lines.empty() ? spaceWidth : 0);
        const auto point = [&](std::size_t at) { return Vec2(lines[at] - '0', lines[at + 1] - '0') + Vec2(left, 0); };
        for (std::size_t at = 0; at + 3 < lines.size(); at += 2) {
            // At the end of a run this jumps to the next one, past the last point and the space.
            // In "002640 1232" the strokes are 00-26 and 26-40, then `at` goes from 4 to 7 and the
            // last is 12-32.
            if (lines[at + 2] == ' ') at += 3;
            strokes.push_back({point(at), point(at + 2)});
            right = std::max({right, strokes.back().from.x, strokes.back().to.x});
        }
        left = right + letterGap;
    }
    // Takes off the gap after the last letter; for empty text that would fall below 0.
    return std::max(left - letterGap, 0.f);
}

}  // namespace

std::vector<Stroke> StrokesOf(std::string_view text) {
    std::vector<Stroke> strokes;
    // "I" is 2 wide, so its centre is (1, 3), and its upright from (1, 0) to (1, 6) ends up from
    // (0, -.5) to (0, .5).
    const Vec2 centre = Vec2(LayOut(text, strokes), grid.y) / 2.f;
    for (Stroke& stroke : strokes) stroke = {(stroke.from - centre) / grid.y, (stroke.to - centre) / grid.y};
    return strokes;
}

float LetteringWidth(std::string_view text) {
    std::vector<Stroke> strokes;
    return LayOut(text, strokes) / grid.y;
}

}  // namespace forecourt
