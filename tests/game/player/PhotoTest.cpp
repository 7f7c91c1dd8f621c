/*
 * Follows a photo from the screen to the gallery: the square cut from the picture, the numbered
 * file it is saved as, and the slots that show the newest files. The name given to a screenshot is
 * checked as well. Real files are written to the folder that the event manager names, and the
 * checks on counts and lists need that folder to be empty when a test begins.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/system/Files.h"
#include "engine/system/ImageCodec.h"
#include "game/core/EventManager.h"
#include "game/player/GetPhotosPanel.h"
#include "game/player/NewPhotoCapturer.h"
#include "game/player/NewSSManager.h"
#include "game/ui/TabletPhotoSlot.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using Capturer = NewPhotoCapturer;

files::Path Folder() { return EventManager::GetPhotoDataPath(); }

std::size_t FileCount() { return files::List(Folder()).size(); }

/// A photo whose one colour tells it apart, written that many seconds after the first.
files::Path WritePhoto(int number, int secondsLater) {
    const files::Path path = Capturer::PathOf(Folder(), number);
    // The number is cut to eight bits, so shades tell photos apart only within a run of 256
    // numbers.
    const auto shade = static_cast<std::uint8_t>(number);
    EXPECT_TRUE(files::Replace(path, EncodeJpeg(Image(8, 8, {shade, shade, shade, 255}))));
    // The write time is set by hand, since files written one after another could share a time and
    // have no clear order. Counting from an hour ago keeps the times in the past.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1) +
                                               std::chrono::seconds(secondsLater));
    return path;
}

struct Gallery {
    // These refer to components and nodes in the Rig's scene, so a Gallery must not outlive the
    // Rig it was given.
    GetPhotosPanel& panel;
    Node& noPhotos;

    explicit Gallery(Rig& rig, int slots = 9)
        : panel(rig.Root().AddChild("gallery").Add<GetPhotosPanel>()), noPhotos(rig.Root().AddChild("no photos")) {
        panel.noHavePhotoText = noPhotos;
        for (int i = 0; i < slots; ++i)
            panel.photoSlots.push_back(panel.GetNode().AddChild(fmt::format("slot {}", i)).Add<TabletPhotoSlot>());
        panel.dataPath = Folder();
    }

    // Lists the active slots in slot order, so comparing the result checks both which photos were
    // chosen and how they are sorted.
    std::vector<files::Path> Shown() const {
        std::vector<files::Path> shown;
        for (const Ref<TabletPhotoSlot>& slot : panel.photoSlots)
            if (slot->GetNode().IsActive()) shown.push_back(slot->path);
        return shown;
    }
};

}  // namespace

TEST(Photos, AreTheCentredSquareOfTheScreenAndScaledOnASmallOne) {
    // The square is 500 a side and centred: (1920 - 500) / 2 = 710 and (1080 - 500) / 2 = 290. The
    // odd height of 1081 rounds down to 290 as well. A screen 480 high is too small, so the side
    // drops to 480 and x becomes (800 - 480) / 2 = 160.
    const struct {
        IVec2 screen;
        PhotoArea area;
    } cases[] = {
        {{1920, 1080}, {710, 290, 500}},
        {{1920, 1081}, {710, 290, 500}},
        {{1280, 720}, {390, 110, 500}},
        {{800, 480}, {160, 0, 480}},
    };
    for (const auto& [screen, area] : cases) EXPECT_EQ(Capturer::AreaOf(screen), area) << screen.x << " x " << screen.y;

    Image screen(800, 480, {10, 20, 30, 255});
    screen.At(400, 240) = {250, 0, 0, 255};
    // The square cut here is only 480 a side, yet the photo must come out at the full photoSide.
    const Image photo = Capturer::PhotoOf(screen);
    EXPECT_EQ(photo.width, Capturer::photoSide);
    EXPECT_EQ(photo.height, Capturer::photoSide);
    EXPECT_EQ(photo.At(0, 0), (Pixel{10, 20, 30, 255}));
}

TEST(Photos, ANewOneTakesAnUnusedNumberAndNoneIsWrittenOnceAllAreTaken) {
    Rig rig;
    const std::string bytes = EncodeJpeg(Image(8, 8, {0, 0, 0, 255}));
    // Takes every number but one, so a search that stops early or skips numbers can't find the
    // free one.
    for (int number = 0; number < Capturer::numbers; ++number)
        if (number != 613) ASSERT_TRUE(files::Replace(Capturer::PathOf(Folder(), number), bytes));
    EXPECT_EQ(Capturer::FreeNumber(Folder()), 613);

    auto& capturer = rig.Root().AddChild("camera").Add<Capturer>();
    rig.Frame();
    // The picture is put in place directly, so saving is tested without taking a shot.
    capturer.photo = std::make_shared<Texture>(Image(Capturer::photoSide, Capturer::photoSide, {1, 2, 3, 255}));
    capturer.SavePhoto();
    EXPECT_TRUE(files::Exists(Capturer::PathOf(Folder(), 613)));
    EXPECT_FALSE(Capturer::FreeNumber(Folder()));

    // With every number taken, saving must neither add a file nor throw; the count stays at the
    // full set.
    capturer.photo = std::make_shared<Texture>(Image(Capturer::photoSide, Capturer::photoSide));
    capturer.SavePhoto();
    EXPECT_EQ(FileCount(), static_cast<std::size_t>(Capturer::numbers));
}

TEST(Photos, DiscardingAndThenKeepingWritesNothing) {
    Rig rig;
    auto& capturer = rig.Root().AddChild("camera").Add<Capturer>();
    rig.Frame();
    capturer.photo = std::make_shared<Texture>(Image(Capturer::photoSide, Capturer::photoSide));
    // Discarding must drop the held picture, so that the save after it has nothing to write.
    capturer.RemovePhoto();
    capturer.SavePhoto();
    EXPECT_EQ(FileCount(), 0u);
}

TEST(Photos, TheGalleryShowsTheNewestThatFitAndTheNextOnceOneIsDeleted) {
    Rig rig;
    std::vector<files::Path> newestFirst;
    // Each photo is a second newer than the last and goes in at the front, so the list runs from
    // 111 down to 100.
    for (int i = 0; i < 12; ++i) newestFirst.insert(newestFirst.begin(), WritePhoto(100 + i, i));
    ASSERT_TRUE(files::Replace(Folder() / "notes.txt", "not a picture"));

    Gallery gallery(rig);
    gallery.panel.UpdatePhotos();
    // Nine slots for twelve photos: 111 down to 103 are shown, and the text file is passed over.
    EXPECT_EQ(gallery.Shown(), std::vector(newestFirst.begin(), newestFirst.begin() + 9));
    EXPECT_FALSE(gallery.noPhotos.IsActive());

    // Removing through the slot deletes the file and refills the gallery without another call to
    // UpdatePhotos: 110 down to 102 now show.
    gallery.panel.photoSlots[0]->Remove();
    EXPECT_FALSE(files::Exists(newestFirst[0]));
    EXPECT_EQ(gallery.Shown(), std::vector(newestFirst.begin() + 1, newestFirst.begin() + 10));
}

TEST(Photos, AnEmptyFolderShowsTheNoPhotosText) {
    Rig rig;
    // The name ends like a picture's but the content can't be decoded, so the gallery must treat
    // the folder as having no photos.
    ASSERT_TRUE(files::Replace(Folder() / "broken.jpg", "not a picture"));
    Gallery gallery(rig);
    gallery.panel.UpdatePhotos();
    EXPECT_TRUE(gallery.Shown().empty());
    EXPECT_TRUE(gallery.noPhotos.IsActive());
}

TEST(Screenshots, AreNamedAfterTheLocalTime) {
    // The second value is the offset from UTC. 22:04:09 on 7 March plus three hours is 01:04:09 on
    // 8 March, so the day in the name must change too; the day comes before the month.
    const WallTime time{std::chrono::sys_days(std::chrono::year(2026) / 3 / 7) + std::chrono::hours(22) +
                            std::chrono::minutes(4) + std::chrono::seconds(9),
                        std::chrono::hours(3)};
    EXPECT_EQ(NewSSManager::FileName(time), "Screenshot_08-03-2026-01-04-09.png");
}

}  // namespace forecourt
