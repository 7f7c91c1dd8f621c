/*
 * Writes a journal limited in size, and encodes, alters and decodes pictures, including input that
 * must be refused. FullDisk makes a write fail partway, to show that no part of a line stays
 * behind.
 */
#include <gtest/gtest.h>

#include "engine/system/Files.h"
#include "engine/system/ImageCodec.h"
#include "support/FullDisk.h"
#include "support/TemporaryFolder.h"

namespace forecourt {
namespace {

TEST(Files, AJournalKeepsItsNewestLinesWholeAndWithinBounds) {
    const TemporaryFolder folder;
    const files::Path journal = folder.Path() / "new folder/journal";
    // Each line takes four bytes with its newline, so two fill the eight. "six" and "end" each
    // start a new file, and the full one replaces the ".old" before it, which drops "one" and
    // "two".
    for (const char* line : {"one", "two", "six", "ten", "end"}) EXPECT_TRUE(files::AppendLine(journal, line, 8));
    EXPECT_FALSE(files::AppendLine(journal, "far too long", 8));
    // The comma keeps FullDisk alive until the append returns. Four bytes are there already and
    // four more would pass six, so whatever was written of "cut" must be taken back.
    EXPECT_FALSE((FullDisk(6), files::AppendLine(journal, "cut", 8)));
    EXPECT_EQ(*files::Read(journal.string() + ".old"), "six\nten\n");
    EXPECT_EQ(*files::Read(journal), "end\n");
}

TEST(ImageCodec, PicturesSurviveEncodingAndBrokenOnesAreRefused) {
    constexpr Pixel blue{20, 40, 200, 255}, red{200, 30, 30, 255};
    Image image(32, 16, blue);
    for (int x = 0; x < image.width; ++x)
        for (int y = 8; y < image.height; ++y) image.At(x, y) = red;

    const std::string png = EncodePng(image);
    EXPECT_EQ(DecodeImage(png)->pixels, image.pixels);
    const Image photo = *DecodeImage(EncodeJpeg(image));
    // JPEG loses detail, hence the tolerance and the two samples far from the edge between the
    // colours.
    EXPECT_NEAR(photo.At(30, 1).b, blue.b, 12);
    EXPECT_NEAR(photo.At(1, 14).r, red.r, 12);
    // From x = 30 only 2 columns remain and from y = 8 only 8 rows, so the crop is cut from 5 by
    // 99 to 2 by 8.
    EXPECT_EQ(Cropped(image, 30, 8, 5, 99).pixels, Image(2, 8, red).pixels);
    EXPECT_EQ(Resized(image, 4, 8).At(3, 7), red);

    std::string huge = png;
    constexpr int widthHighByte = 18;
    // A PNG stores its width in four bytes from offset 16, highest first. Changing the third turns
    // 32 into 32,544, and the refusal must name the size although the header's checksum no longer
    // fits either.
    huge[widthHighByte] = 0x7F;
    EXPECT_NE(DecodeImage(huge).Error().find("too large"), std::string::npos);
    for (const std::string& bytes : {std::string(), png.substr(0, png.size() / 2), std::string("P6 1 1 255 abc")})
        EXPECT_FALSE(DecodeImage(bytes));
}

}  // namespace
}  // namespace forecourt
