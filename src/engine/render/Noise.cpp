/*
 * Builds one image from six octaves of gradient noise, each with its own seed, on the first call
 * to Noise, and hands out that same image ever after.
 */
#include "engine/render/Noise.h"

#include "engine/render/MeshBuilder.h"

namespace forecourt {
namespace {

constexpr int size = 256;

/// Gradient noise of `cells` cells a side, from about -0.7 to 0.7.
class Octave {
public:
    Octave(int cells, int seed) : cells(cells) {
        for (int cell = 0; cell < cells * cells; ++cell) {
            const float angle = Scatter(Vec3(cell, cells, seed)) * 2 * pi;
            slopes.emplace_back(std::cos(angle), std::sin(angle));
        }
    }

    float At(IVec2 pixel) const {
        // With 8 cells, pixel 100 gives 800 / 256: cell 3, and 32 / 256 = .125 of the way into it.
        const IVec2 cell = pixel * cells / size;
        const Vec2 within = Vec2(pixel * cells % size) / Vec2(size), ease = glm::smoothstep(0.f, 1.f, within);
        const auto from = [&](int x, int y) {
            // The remainders wrap the last cell round to the first slopes, which is what makes the
            // noise tile.
            return glm::dot(slopes[(cell.y + y) % cells * cells + (cell.x + x) % cells], within - Vec2(x, y));
        };
        return Lerp(Lerp(from(0, 0), from(1, 0), ease.x), Lerp(from(0, 1), from(1, 1), ease.x), ease.y);
    }

private:
    int cells;
    std::vector<Vec2> slopes;
};

Image MakeNoise() {
    const Octave broad(8, 0), middling(16, 1), fine(64, 2), green(16, 3), blue(16, 4), grain(64, 5);
    // A value of -.7 becomes 11 and .7 becomes 243. Red sums three octaves and can go beyond that,
    // hence the clamp.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value * .65f + .5f) * 255); };
    Image image(size, size);
    for (IVec2 at; at.y < size; ++at.y)
        for (at.x = 0; at.x < size; ++at.x)
            image.At(at.x, at.y) = {byte(broad.At(at) * .7f + middling.At(at) * .4f + fine.At(at) * .22f),
                                    byte(green.At(at)), byte(blue.At(at)), byte(grain.At(at))};
    return image;
}

}  // namespace

const Image& Noise() {
    static const Image noise = MakeNoise();
    return noise;
}

}  // namespace forecourt
