/*
 * Writes records as JSON and reads them back, then feeds the reader gaps, numbers out of range,
 * broken text and bad data files. Car and Lot each name their members once in Fields, and that one
 * list serves both writing and reading. Parsing yields either a record or an error with the place
 * of the fault, while LoadData throws a StartupError instead.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/StartupError.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using testing::HasSubstr;

enum class Fuel { Petrol, Diesel };

struct Car {
    // The defaults differ from zero so that a key left out can be told from one read as 0.
    int price = -1;
    float wear = 0.5f;
    Fuel fuel = Fuel::Petrol;
    std::string name;
    Vec3 place;

    // The order of the calls is the order of the keys in the output, and the strings are the keys
    // themselves, so changing either changes the stored form.
    void Fields(auto& field) {
        field("price", price), field("wear", wear), field("fuel", fuel), field("name", name), field("place", place);
    }
};

struct Lot {
    std::vector<Car> cars;
    std::vector<bool> bays;
    std::map<std::string, Color> paints;
    std::optional<Quat> sign;
    std::array<std::uint8_t, 2> hours{};

    void Fields(auto& field) {
        field("cars", cars), field("bays", bays), field("paints", paints), field("sign", sign), field("hours", hours);
    }
};

TEST(Json, RecordsAreWrittenInDeclaredOrderAndReadBack) {
    const Lot lot{{{900, 0.1f, Fuel::Diesel, "\"Ünï\"\n\t\\", {1, 2.5f, -3}}},
                  {true, false},
                  {{"red", {1, 0, 0}}},
                  Quat(1, 0, 0, 0),
                  {9, 17}};
    const std::string text = R"({"cars":[{"price":900,"wear":0.1,"fuel":1,"name":"\"Ünï\"\n\u0009\\",)"
                             R"("place":{"x":1.0,"y":2.5,"z":-3.0}}],"bays":[true,false],)"
                             R"("paints":{"red":{"r":1.0,"g":0.0,"b":0.0,"a":1.0}},)"
                             R"("sign":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"hours":[9,17]})";
    EXPECT_EQ(WriteRecord(lot), text);
    // Goes through the pretty layout and back to the compact one, so both layouts must carry the
    // same content.
    EXPECT_EQ(WriteRecord(*ParseRecord<Lot>(WriteRecord(lot, Json::Layout::Pretty))), text);
}

TEST(Json, MissingKeysKeepDefaultsAndNumbersStayInRange) {
    // A null name and the unknown key "new" are passed over. 1e30 and -1e300 stop at the limits of
    // int and float, 7.9 loses its fraction, and -4 and 300 become 0 and 255. The third hour has
    // no place in an array of two and is dropped.
    const Lot lot = *ParseRecord<Lot>(R"({"cars":[{"name":null,"new":1}, {"price":1e30,"wear":-1e300}, {"price":7.9}],
                                          "hours":[-4,300,5], "paints":{"sky":"#0000ff00"}})");
    EXPECT_EQ(WriteRecord(lot.cars[0]), WriteRecord(Car()));
    EXPECT_EQ(lot.cars[1].price, std::numeric_limits<int>::max());
    EXPECT_EQ(lot.cars[1].wear, std::numeric_limits<float>::lowest());
    EXPECT_EQ(lot.cars[2].price, 7);
    EXPECT_THAT(lot.hours, testing::ElementsAre(0, 255));
    // Eight digits are red, green, blue and alpha, so this is blue with an alpha of 0.
    EXPECT_EQ(lot.paints.at("sky"), (Color{0, 0, 1, 0}));
}

TEST(Json, AFailureSaysWhatIsWrongAndWhere) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"cars":[{},{"price":"9"}]})", "/cars/1/price: expected a number"},
        {R"({"paints":{"red":"#ff00zz"}})", "/paints/red: expected a colour"},
        {"[]", "expected an object"},
        {"{\n\"cars\":[", "line 2"},
        {"{} {}", "end of input"},
        {"", "end of input"},
        {std::string(100'000, '['), "nested too deeply"}};
    for (const auto& [text, error] : cases) EXPECT_THAT(ParseRecord<Lot>(text).Error(), HasSubstr(error));
}

TEST(Json, WhateverIsWrittenCanBeRead) {
    const float infinity = std::numeric_limits<float>::infinity();
    const Car car =
        *ParseRecord<Car>(WriteRecord(Car{.wear = NAN, .name = "a\xFF😀\xED\xA0\x80\xC3", .place{infinity}}));
    // Not the default of 0.5, so the NaN was written as a number and not left out.
    EXPECT_EQ(car.wear, 0);
    EXPECT_EQ(car.place.x, std::numeric_limits<float>::max());
    // FF is no valid byte and becomes one replacement character. ED A0 80 encodes half a surrogate
    // pair and becomes three, one for each byte; the lone C3 at the end lacks its second byte and
    // becomes the last.
    EXPECT_EQ(car.name, "a\uFFFD😀\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Json, BadShippedDataStopsTheStartAndNamesTheFile) {
    Rig rig;
    // Data files are looked for in the rig's own folder, so the test can first leave car.json out
    // and then write a faulty one.
    PerRun<Folders>().data = rig.UserFolder();
    const auto failsWith = [](const char* cause) {
        return testing::ThrowsMessage<StartupError>(testing::AllOf(HasSubstr("car.json"), HasSubstr(cause)));
    };
    EXPECT_THAT([] { LoadData<Car>("car.json"); }, failsWith("No such file"));
    ASSERT_TRUE(files::Replace(files::DataPath("car.json"), R"({"wear":true})"));
    EXPECT_THAT([] { LoadData<Car>("car.json"); }, failsWith("/wear"));
}

}  // namespace
}  // namespace forecourt
