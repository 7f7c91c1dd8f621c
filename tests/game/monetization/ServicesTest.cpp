/*
 * Checks how remote values, the device's profile, the network and the permission request shape the
 * ad services. Each case gets its own run: Restart comes first, then whatever the start is to find
 * (settings, a device, a saved remote configuration, a phone), and Launch last, which adds the
 * services and AdsManager and plays some seconds. Anything installed after Launch would miss the
 * start that the test is about.
 */
#include <gmock/gmock.h>

#include "content/scenes/Services.h"
#include "engine/canvas/Inspection.h"
#include "engine/system/Files.h"
#include "engine/system/Host.h"
#include "engine/system/HttpRequest.h"
#include "engine/system/JsonValue.h"
#include "game/core/ServiceSettings.h"
#include "game/monetization/AdConstants.h"
#include "game/monetization/AdController.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/DeviceChecks.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "kits/localization/Localization.h"
#include "services/device/DeviceServices.h"
#include "support/CanvasRig.h"
#include "support/LoopbackServer.h"

namespace forecourt {
namespace {

using Reply = LoopbackServer::Reply;

class Services : public CanvasRig {
protected:
    void Launch(float seconds = 3) {
        Localization::SetLanguage("English");
        AddServices();
        Root().Add<AdsManager>();
        Run(seconds);
    }
    // The member pointer picks which address to replace. The current settings are copied first, so
    // the other fields keep their values.
    void RestartWith(std::string ServiceSettings::* address, std::string value) {
        Restart();
        auto settings = std::make_unique<ServiceSettings>(ServiceSettings::Get());
        (*settings).*address = std::move(value);
        Install(std::move(settings));
    }
};

TEST_F(Services, ARemoteValueOfTheWrongTypeLeavesOnlyItselfAsItWas) {
    // In the first case 7.9 is cut to 7, and deviceIds is accepted although it comes as a string
    // holding an array. In the second, "free" leaves the price at 20 and the number among the ids
    // leaves the list empty, yet sleep is still taken.
    const struct {
        Reply reply;
        int price;
        bool sleep;
        std::size_t ids;
    } cases[] = {{LoopbackServer::Answer(R"({"travel_price":7.9,"sleep":true,"deviceIds":"[\"a\"]"})"), 7, true, 1},
                 {LoopbackServer::Answer(R"({"travel_price":"free","deviceIds":["a",2],"sleep":true})"), 20, true, 0},
                 {LoopbackServer::Answer("[1,2]"), 20, false, 0},
                 {LoopbackServer::Answer("<html>"), 20, false, 0},
                 {LoopbackServer::hang, 20, false, 0}};
    for (const auto& [reply, price, sleep, ids] : cases) {
        LoopbackServer server(reply);
        RestartWith(&ServiceSettings::remoteConfigAddress, server.Address());
        Launch(.1f);
        // Only a case with a reply waits for its request to finish. The run after it is common to
        // both, so a server that hangs must leave the defaults standing too.
        if (reply) HttpRequest::WaitForAll();
        Run(3);
        const NorvRemoteConfig& remote = NorvRemoteConfig::Get();
        EXPECT_EQ(std::tuple(remote.travel_price, remote.sleep, remote.deviceIds.size()),
                  std::tuple(price, sleep, ids));
        EXPECT_TRUE(AdsManager::IsInterstitialAdAvailable());
    }
}

TEST_F(Services, TheDevicesProfileStaysInForce) {
    constexpr const char* ownRule =
        R"({"androidSettings":[{"os":"Windows_3"},{"os":"Android_11","threshold_BatteryLevel":0,"deviceHardware":{"threshold_SystemMemory":4000}},
        {"os":0,"deviceHardware":{"onLowBatterySettings":{"limitAds":true}}}]})";
    // Without rules of its own, low memory gives a delay of 30 and a battery at .15 gives 180,
    // which wins when both are low. A battery of -1 does not count as low. Under ownRule the same
    // battery of .1 gives 1 with 3000 of memory but 180 with 8000.
    const struct {
        const char* rules;
        int memory;
        float battery;
        int adDelay;
    } cases[] = {{nullptr, 8000, .25f, 1},   {nullptr, 2048, 1, 30},    {nullptr, 8000, .15f, 180},
                 {nullptr, 2048, .15f, 180}, {nullptr, 8000, -1, 1},    {ownRule, 3000, .1f, 1},
                 {ownRule, 8000, .1f, 180},  {"{rubbish", 1000, .1f, 1}};
    for (const auto& test : cases) {
        Restart();
        PerRun<InertHost>().device = {"id", "Phone", "Android OS 11 / API-30", test.memory, 1024, 8, test.battery};
        const Json remote = test.rules ? Json::Members{{"Device_Settings", test.rules}} : Json::Members{};
        ASSERT_TRUE(files::Replace(files::UserPath("remote-config.json"), remote.Write()));
        Launch();
        // The subtraction gives the index of the case. It works because the loop takes each case
        // by reference, not as a copy.
        EXPECT_EQ(AdConstants::Get().adDelay, test.adDelay) << "case " << &test - cases;
        EXPECT_TRUE(AdController::Instance()->IsRewardedAdAvailable());
    }
}

struct Phone final : DeviceServices {
    bool IsReachable() override { return isOnline; }
    int AndroidVersion() const override { return 33; }
    bool HasPermission(std::string_view) const override { return false; }
    void RequestPermission(std::string_view) override { wasAsked = true; }
    void Vibrate(float) override {}
    bool isOnline = true, wasAsked = false;
};

// The cast holds because the object just handed over is a Phone. The services own it, and the
// tests keep only the reference.
Phone& InstallPhone() { return static_cast<Phone&>(Install<DeviceServices>(std::make_unique<Phone>())); }

TEST_F(Services, OfflineThereIsOneAlertUntilTheNetworkIsBack) {
    Phone& phone = InstallPhone();
    Launch();
    Root().Add<InternetAvailabilityTestScript>().timeScaleActive = true;
    // The second offline pass finds the alert already up: neither escape nor three more checks may
    // close it or add another.
    for (const bool isOnline : {false, false, true}) {
        phone.isOnline = isOnline;
        Key("escape");
        for (int i = 0; i < 3; ++i) InternetAvailabilityTestScript::Check();
        Run(.5f);
        EXPECT_EQ(inspection::FindAll("alert").size(), isOnline ? 0u : 1u);
        EXPECT_EQ(Time::Scale(), isOnline ? 1 : 0);
    }
}

TEST_F(Services, ThePermissionIsAskedForAtEveryFifthStart) {
    for (int start = 1; start <= 7; ++start) {
        Restart();
        const Phone& phone = InstallPhone();
        Launch(.1f);
        // Every fifth start is counted from the first one, so the request comes at 1 and 6, not at
        // 5.
        EXPECT_EQ(phone.wasAsked, start == 1 || start == 6) << start;
    }
}

}  // namespace
}  // namespace forecourt
