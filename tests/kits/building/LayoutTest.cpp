/*
 * Saves building layouts as JSON text, loads them back and checks what stands afterwards. Save
 * writes the registry's parts into a Data array; LoadFromText either refuses the text or accepts
 * it, sets the parts down over later frames and then reports how many there are. Records it cannot
 * set down are kept and written out again by the next save. The fixture wraps this into a Load
 * that waits for the report and a Stands that copies out what is there.
 */
#include "Plot.h"
#include "engine/system/JsonValue.h"

namespace forecourt {
namespace {

class Layout : public Plot {
protected:
    // A count of -1 means that no report came, which tells refused text apart from an empty
    // layout, which loads with 0.
    struct Loaded {
        int count = -1;
        int times = 0;
    };
    /// Loads, and plays until the load reports.
    Loaded Load(std::string_view text) {
        Loaded loaded;
        const Subscription heard = saver->loaded.Subscribe([&](int count, float) {
            loaded.count = count;
            ++loaded.times;
        });
        if (saver->LoadFromText(text)) EXPECT_TRUE(RunUntil([&] { return loaded.times > 0; }, 5));
        return loaded;
    }
    void ClearSite() {
        // Loops over a copy, because Destroy takes parts out of the registry's own list.
        for (const Ref<BuildingPart>& part : std::vector(registry->Parts())) registry->Destroy(*part);
        Frame();
    }
    struct Standing {
        std::string identifier;
        Vec3 position, euler, scale;
    };
    // Copies local values out, so they can be compared after the parts are gone and the parent has
    // moved.
    std::vector<Standing> Stands() {
        std::vector<Standing> all;
        for (const Ref<BuildingPart>& part : registry->Parts()) {
            const Node& node = part->GetNode();
            all.push_back({part->Identifier(), node.LocalPosition(), node.LocalEuler(), node.LocalScale()});
        }
        return all;
    }
};

TEST_F(Layout, ALayoutSavedAndLoadedGivesTheSamePartsWhereverTheParentHasGone) {
    site->SetPosition({40, 2, -7}).SetEulerAngles({0, 30, 0});
    Place("floor", {0, 0, 0});
    Place("wall", {1.5f, 0, 0}, 90);
    Place("crate", {.25f, 0, -.5f}, 45).GetNode().SetLocalScale({1, 2, 1});
    Place("floor", {0, 3.7f, 0}, 180);
    const std::vector<Standing> before = Stands();
    const std::string text = saver->Save();
    ClearSite();

    // The parent moves between saving and loading, and the local values must still match.
    // Comparing by index also checks that the order of the parts is kept.
    site->SetPosition({-5, 0, 11}).SetEulerAngles({0, 200, 0});
    EXPECT_EQ(Load(text).count, 4);
    const std::vector<Standing> after = Stands();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].identifier, before[i].identifier);
        EXPECT_TRUE(IsNear(after[i].position, before[i].position)) << after[i].identifier;
        EXPECT_TRUE(IsNear(after[i].euler, before[i].euler)) << after[i].identifier;
        EXPECT_TRUE(IsNear(after[i].scale, before[i].scale)) << after[i].identifier;
    }
}

TEST_F(Layout, TheTextHoldsDataEvenWithNoPartsAndIsHandedToListeners) {
    std::string heard;
    saver->saved.Add([&](const std::string& text) { heard = text; });
    const std::string text = saver->Save();
    EXPECT_EQ(heard, text);
    EXPECT_EQ(text, R"({"Data":[]})");
    EXPECT_EQ(Load(text).count, 0);
}

TEST_F(Layout, PartsAreSetDownOverTheFollowingFramesAsLoadedParts) {
    for (int i = 0; i < 5; ++i) Place("floor", {i * 3.f, 0, 0});
    const std::string text = saver->Save();
    ClearSite();
    int duringLoad = 0, placings = 0;
    registry->placingDuringLoad.Add([&](BuildingPart&) { ++duringLoad; });
    registry->placing.Add([&](BuildingPart&) { ++placings; });
    saver->partsPerFrame = 2;

    ASSERT_TRUE(saver->LoadFromText(text));
    // The first entry is read before a frame has run, so it is 0. At two parts a frame, five parts
    // then give 2, 4 and 5, and loading ends in the same frame as the last part.
    std::vector<std::size_t> perFrame{registry->Parts().size()};
    while (saver->IsLoading()) {
        Frame();
        perFrame.push_back(registry->Parts().size());
    }
    EXPECT_EQ(perFrame, (std::vector<std::size_t>{0, 2, 4, 5}));
    EXPECT_EQ(duringLoad, 5);
    EXPECT_EQ(placings, 0);
}

TEST_F(Layout, APartOfAKindNoLongerBuiltIsSkippedAndWrittenBackByTheNextSave) {
    // A record of an unknown kind, with a colour that the floor's record has no need of; the whole
    // of it must come back unchanged.
    const Json fountain = Json::Members{{"identifier", "fountain"},
                                        {"name", "Fountain"},
                                        {"position", Json::Members{{"x", 1}, {"y", 0}, {"z", 2}}},
                                        {"colour", "blue"}};
    Place("floor", {0, 0, 0});
    const Json floorRecord = (*Json::Parse(saver->Save()))["Data"].AsArray()[0];
    ClearSite();

    EXPECT_EQ(Load(Json(Json::Members{{"Data", Json::Array{fountain, floorRecord}}}).Write()).count, 1);
    const Json saved = *Json::Parse(saver->Save());
    // Standing parts are written first and kept records after them, so the fountain, first in the
    // loaded text, is now last.
    EXPECT_EQ(saved["Data"].AsArray(), (Json::Array{floorRecord, fountain}));
}

TEST_F(Layout, TextThatIsNoLayoutSetsNothingDown) {
    // The key must be Data with a capital, and NaN is not valid JSON. A list in which no record
    // can be read is refused as a whole, unlike an empty list, which loads.
    for (const char* text : {"", "not a layout", "[]", "{}", R"({"data":[]})", R"({"Data":3})", R"({"Data":{}})",
                             R"({"Data":[{"identifier":"floor","position":{"x":NaN,"y":0,"z":0}}]})",
                             R"({"Data":[{"identifier":7},{"position":{"x":3,"y":0,"z":0}}]})"}) {
        EXPECT_FALSE(saver->LoadFromText(text)) << text;
        EXPECT_FALSE(saver->IsLoading()) << text;
    }
    Run(.1f);
    EXPECT_TRUE(registry->Parts().empty());
}

TEST_F(Layout, UnreadablePartsAreSkippedAndTheRestSetDown) {
    const char* text = R"({"Data":[
        {"identifier":"floor","position":{"x":0,"y":0,"z":0}},
        {"identifier":7,"position":{"x":3,"y":0,"z":0}},
        {"position":{"x":3,"y":0,"z":0}},
        {"identifier":"floor"},
        {"identifier":"floor","position":[3,0,0]},
        {"identifier":"floor","position":{"x":"3","y":0,"z":0}},
        "floor", 12, null,
        {"identifier":"floor","position":{"x":6,"y":0,"z":0},"rotation":"up","scale":{"x":0,"y":0,"z":0}}
    ]})";
    // Of the ten entries, the first and the last have a text identifier and a position of three
    // numbers. The last one's unreadable rotation becomes no turn and its zero scale becomes 1;
    // the other eight are skipped but stay for the next save.
    EXPECT_EQ(Load(text).count, 2);
    const std::vector<Standing> stands = Stands();
    ASSERT_EQ(stands.size(), 2u);
    EXPECT_TRUE(IsNear(stands[1].position, {6, 0, 0}));
    EXPECT_TRUE(IsNear(stands[1].euler, {0, 0, 0}));
    EXPECT_TRUE(IsNear(stands[1].scale, {1, 1, 1}));
    EXPECT_EQ((*Json::Parse(saver->Save()))["Data"].AsArray().size(), 2u + 8u) << "what could not be read is kept";
}

}  // namespace
}  // namespace forecourt
