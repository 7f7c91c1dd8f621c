/*
 * Shows the leaderboard over a running game, with a LocalStore standing in for the real store. Ten
 * dealers, their scores and their drawn avatars go into the store, which is then installed,
 * connected to and read by the leaderboard. That order matters, as the store is handed over whole.
 */
#include <cmath>

#include "Moment.h"
#include "content/scenes/Services.h"
#include "game/monetization/KellUserData.h"
#include "services/store/StoreClient.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr int avatarSide = 96;

/// A head and shoulders on a coloured disc, as a store's default pictures go.
StoreImage Avatar(std::uint32_t background, std::uint32_t figure) {
    StoreImage image{avatarSide, avatarSide, std::vector<std::uint8_t>(avatarSide * avatarSide * 4)};
    // The cast keeps the low eight bits: 0x2E6F95 shifted by 8 gives 0x6F.
    const auto channel = [](std::uint32_t colour, int shift) { return static_cast<std::uint8_t>(colour >> shift); };
    for (int y = 0; y < avatarSide; ++y)
        for (int x = 0; x < avatarSide; ++x) {
            // Pixel centres run from about -.495 to .495 both ways, with v growing downwards, so a
            // negative v is above the middle.
            const float u = (x + .5f) / avatarSide - .5f, v = (y + .5f) / avatarSide - .5f;
            const bool isHead = std::hypot(u, v + .08f) < .17f;
            // An ellipse centred on the bottom edge, .39 to each side and .3 high, cut flat at v =
            // .18. The head ends at -.08 + .17 = .09, which leaves a strip of background as the
            // gap between them.
            const bool isShoulders = v > .18f && std::hypot(u / 1.3f, v - .5f) < .3f;
            const std::uint32_t colour = isHead || isShoulders ? figure : background;
            // Lighter towards the top left.
            const float light = 1.08f - .22f * (u + v + 1) / 2;
            std::uint8_t* pixel = &image.rgba[(static_cast<std::size_t>(y) * avatarSide + x) * 4];
            // Shifts of 16, 8 and 0 pick red, green and blue. The light exceeds 1 near the top
            // left, where 242 * 1.08 is about 261, so the value is capped before it is cast to a
            // byte.
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<std::uint8_t>(std::min(255.f, channel(colour, 16 - 8 * c) * light));
            pixel[3] = 255;
        }
    return image;
}

const Moment leaderboard("leaderboard", [] {
    Robot player{SavedGame()};
    player.Wait(2);

    auto store = std::make_unique<LocalStore>();
    const struct {
        const char* name;
        int score;
        std::uint32_t background, figure;
        bool hasAvatar;
    } dealers[] = {
        {"Margaret Olsen", 48'210, 0x2E6F95, 0xF2D0A4, true}, {"Rico Santana", 41'905, 0x8E3B46, 0xE8B68C, true},
        {"Priya Raman", 39'770, 0x3D7A4F, 0xC98F63, true},    {"Hank Dooley", 31'400, 0x6A4C93, 0xF4C99B, false},
        {"Tina Brandt", 27'655, 0xB5651D, 0xFBE2C0, true},    {"Jules Okafor", 22'040, 0x1F7F86, 0x8D5A3B, true},
        {"Walter Kim", 18'385, 0x4B5D73, 0xEBC29A, true},     {"Lola Fierro", 12'960, 0x9C4F96, 0xD9A074, true},
        {"Ozzie Grant", 9'315, 0x5E7D2E, 0xF0C8A0, false},    {"Sam Rivera", 7'125, 0xC2883B, 0x7A4A2F, true},
    };
    // Ids count from 1 in the table's order, which is also the order of the scores, so id 6 is the
    // sixth dealer, with 22040.
    std::uint64_t id = 1;
    for (const auto& dealer : dealers) {
        store->users[id] = {dealer.name,
                            dealer.hasAvatar ? std::optional(Avatar(dealer.background, dealer.figure)) : std::nullopt};
        store->boards["playerRank"][id] = dealer.score;
        ++id;
    }
    // The player, a few places down.
    store->me = 6;
    // The store is moved away here and the pointer is empty afterwards, so users, scores and the
    // player's own id must be set before this.
    Install<StoreClient>(std::move(store));
    KellUserData::Instance()->TryConnectSteam();
    AddLeaderboard(player.Root());
    player.Wait(1.5f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
