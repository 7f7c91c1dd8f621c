/*
 * Walks a visitor in and out of the trigger volume around one billboard and reads the outcome in
 * three places: the events sent by AdsManager, the poster network's impression count and the
 * holder's hidden flag. The fixture builds the board and runs one frame before a test body starts.
 * After that, time passes only through Run and Frame, so Walk moves the visitor and then runs the
 * scene for a tenth of a second to let the trigger notice.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/ImersiveAdsRc.h"
#include "game/monetization/NativeAdExitHandler.h"
#include "services/ads/NativeAds.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The board's box is 10 long in x around its origin, so x = 40 is clear of it even with the
// visitor's own box added.
constexpr Vec3 inside{0, 1, 0}, outside{40, 1, 0};

class BillboardAds : public testing::Test, public Rig {
protected:
    using Rig::Run;

    BillboardAds() {
        Root().AddChild("Ads").Add<AdsManager>();
        AdsManager::EventSent().Add([this](std::string_view event) { events.emplace_back(event); });
        Node& board = Root().AddChild("board");
        auto& picture = board.AddChild("advert").Add<MeshRenderer>(SharedMesh{});
        board.AddChild("billboard ad", [&](Node& volume) {
            volume.Add<Collider>(BoxShape{{10, 4, 10}}, Vec3(0, 2, 0)).SetTrigger(true);
            holder = network.Attach(volume, picture, "square");
            volume.Add<NativeAdExitHandler>();
        });
        Frame();
    }

    Node& Visitor(std::string tag) {
        Node& node = Root().AddChild("visitor " + tag, outside);
        node.tag = std::move(tag);
        node.Add<RigidBody>().SetKinematic(true);
        node.Add<Collider>(BoxShape{{1, 1, 1}});
        return node;
    }
    void Walk(Node& visitor, Vec3 to) {
        visitor.SetPosition(to);
        Run(.1f);
    }
    // Taking the list empties it, so each check sees just the events since the last one.
    std::vector<std::string> Events() { return std::exchange(events, {}); }

    HousePosters network{[] { return std::vector<TexturePtr>(3, std::make_shared<Texture>(Image(4, 4))); }};
    Ref<NativeAdHolder> holder;
    std::vector<std::string> events;
};

TEST_F(BillboardAds, ImpressionIsToldAndTheNextFetchWaitsSevenSecondsAfterLeaving) {
    Node& player = Visitor("Player");
    Walk(player, inside);
    EXPECT_THAT(Events(), ElementsAre("Imersive_ad_square_billBoard"));

    // Back in before the seven seconds are up: the ad stays, and the fetch is re-armed all the same.
    Walk(player, outside);
    Run(3);
    Walk(player, inside);
    EXPECT_THAT(Events(), IsEmpty());
    // Since the player left, 3 seconds and two steps of .1 have gone by; this wait brings the
    // total to rearmSeconds + .2, just past the re-arming.
    Run(NativeAdExitHandler::rearmSeconds - 3);
    Walk(player, outside);
    Walk(player, inside);
    EXPECT_THAT(Events(), ElementsAre("Imersive_ad_square_billBoard"));
    EXPECT_EQ(network.Impressions(), 2);
}

TEST_F(BillboardAds, OnlyThePlayerCarsAndDailyPrizesReArmTheFetch) {
    const struct {
        const char* tag;
        // The first entry counts one whatever the tag; the second adds one only if the leaving in
        // between re-armed the fetch. "Car" gives 1 + 1 = 2, "Crate" 1 + 0 = 1.
        int impressions;
    } cases[] = {{"Player", 2}, {"Car", 2}, {"daily", 2}, {"", 1}, {"Crate", 1}};
    for (auto [tag, impressions] : cases) {
        const int before = network.Impressions();
        // Arms the fetch by hand, so that the first entry counts whatever the case before left
        // behind.
        holder->ResetTriggerByColliderAdFetchCondition();
        Node& visitor = Visitor(tag);
        Walk(visitor, inside);
        Walk(visitor, outside);
        Run(NativeAdExitHandler::rearmSeconds + .2f);
        Walk(visitor, inside);
        EXPECT_EQ(network.Impressions() - before, impressions) << "tagged '" << tag << "'";
        visitor.Destroy();
        // Its leaving re-arms the fetch in its turn.
        Run(NativeAdExitHandler::rearmSeconds + .2f);
    }
}

TEST_F(BillboardAds, AdsHiddenTwiceShowAgainAtOneShow) {
    Node& town = Root().AddChild("town");
    Node& boardObject = town.AddChild("billboard");
    boardObject.SetActive(false);
    auto& ads = town.Add<ImersiveAdsRc>();
    ads.allImmerisves.emplace_back(holder);
    ads.immersiveParent.emplace_back(boardObject);
    Frame();
    EXPECT_TRUE(boardObject.IsActiveSelf()) << "the town puts its billboards up";

    // Hiding is a state and not a count: two hides are undone by one show.
    ads.HandleImmersive(true);
    ads.HandleImmersive(true);
    EXPECT_TRUE(holder->IsAdHidden());
    ads.HandleImmersive(false);
    EXPECT_FALSE(holder->IsAdHidden());

    // An ad fetched behind a panel is seen, and counted, once the panel goes.
    ads.HandleImmersive(true);
    Node& player = Visitor("Player");
    Walk(player, inside);
    EXPECT_THAT(Events(), IsEmpty());
    ads.HandleImmersive(false);
    EXPECT_THAT(Events(), ElementsAre("Imersive_ad_square_billBoard"));
}

}  // namespace
}  // namespace forecourt
