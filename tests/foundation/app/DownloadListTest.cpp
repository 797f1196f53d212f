/*
 * Starts the game against the test realm and checks which files DownloadList fetches, how often,
 * and what is on the disk afterwards. The fixture installs a pack before each test. A test then
 * removes or spoils files, or queues answers with answerNext for the realm to give in place of the
 * real file, and lets the player start. The outcome is read from two sides: the realm's request
 * counts, and a comparison of the stored bytes with those in the pack folder.
 */
#include "Classes/foundation/app/DownloadList.h"

#include <filesystem>

#include "Classes/foundation/model/CardProfile.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/ui/Layout.h"
#include "Classes/foundation/ui/Widgets.h"
#include "Classes/shop/purchase/CheckIAPData.h"
#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"
#include "tests/support/Device.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

constexpr std::string_view kDigests = keptFile::kLongDigests;
constexpr const char* kConfiguration = "GameConfig.txt";
constexpr const char* kFileList = "FileName.plist";

class Downloads : public support::GameTest {
protected:
    // The pack follows the frame that is set at this moment. The tests that choose another frame
    // later therefore clear the downloaded files first.
    void SetUp() override { support::installPack(player.dataFolder(), player.setup.frame); }

    std::string served(const std::string& name) const { return support::packFolder(player.setup.frame) + "/" + name; }
    /// The frame's own name of a file that the long frame's pack names so: only the digests differ.
    std::string inFrame(std::string_view name) const {
        // A frame counts as long when packFolder gives it the same folder as 1136 by 640, so the
        // tests hold no limit of their own for the shape.
        const bool isLong = support::packFolder(player.setup.frame) == support::packFolder({1136, 640});
        return std::string(name == kDigests && !isLong ? keptFile::kNarrowDigests : name);
    }
    // Pack files and kept files such as the file list lie in different folders. Choosing here lets
    // isIntact take either kind of name.
    static std::string pathOf(const std::string& name) {
        return isDownloadName(name) ? downloadPath(name) : keptFilePath(name);
    }
    bool isIntact(const std::string& name) const {
        return files::exists(pathOf(name)) && files::read(pathOf(name)) == files::read(served(name));
    }

    /// The realm's digests do not cover this list, so it is fetched three times and then used as it is.
    void serveFileList(const Json& list) {
        // A list that still matched its digest would not be fetched, and the answers queued below
        // would never be used.
        files::write(keptFilePath(kFileList), "outdated");
        for (int i = 0; i < 3; ++i) realm.answerNext(kFileList, writePropertyList(list));
    }
};

TEST_F(Downloads, AFirstStartFetchesTheWholePackOfItsScreenShape) {
    // Nothing is left to build on here: the downloads are gone, none are preinstalled, and the
    // host offers no method for making folders.
    std::filesystem::remove_all(downloadFolder());
    player.setup.preinstalled = false;
    player.setup.frame = {1024, 768};
    player.host.createDirIfNotExist = nullptr;
    player.launch();
    player.untilText("zygx");
    const Weak<ProgressBar> bar = player.find<ProgressBar>();
    // Any early reading will do. The bar has to pass it and still be below 100, which proves that
    // it moves during the download and does not just jump to the end.
    const float early = bar->percent();
    player.until([&] { return bar->percent() > early; });
    EXPECT_LT(bar->percent(), 100);

    // After launch(), start() carries the same run on to its end and does not begin another.
    player.start();
    for (const auto& entry : std::filesystem::directory_iterator(served(""))) {
        ASSERT_TRUE(isIntact(entry.path().filename())) << entry;
    }
    EXPECT_TRUE(files::exists(keptFilePath("ResourceNarrowNext.txt")));
    EXPECT_FALSE(files::exists(downloadPath(kConfiguration)));
    // The list must not outlive the start that needed it.
    EXPECT_EQ(DownloadList::existing(), nullptr);
}

TEST_F(Downloads, TheInstalledPackIsTheOneThatTheFrameAsksFor) {
    // The folder and the layout factor each have their own test of the shape; they part only at exactly 1.7.
    const struct {
        // 1020/600 and 1190/700 are exactly 1.7, where the long digests go together with the
        // factor 1.0. Just below, 1019/600 is about 1.698 and narrow by both tests; just above,
        // 1021/600 is about 1.702 and long by both.
        Size frame;
        std::string_view digests;
        float factor;
    } cases[] = {
        {{1020, 600}, kDigests, 1.0f}, {{1190, 700}, kDigests, 1.0f}, {{1019, 600}, keptFile::kNarrowDigests, 1.0f},
        {{1021, 600}, kDigests, 1.2f}, {{1136, 640}, kDigests, 1.2f},
    };
    for (const auto& [frame, digests, factor] : cases) {
        SCOPED_TRACE(format("{}x{}", frame.width, frame.height));
        std::filesystem::remove_all(player.dataFolder() + "/CardResource");
        player.setup.frame = frame;
        // The realm keeps counting through the whole loop, so the digests are compared with the
        // count before this restart, while the pack's own files must stay at 0 throughout.
        const int asked = realm.requestCount(digests);
        player.restart();
        EXPECT_EQ(realm.requestCount(digests), asked + 1);
        EXPECT_EQ(ConfigGeneralMethod::getFactorSize(), factor);
        for (const auto& entry : std::filesystem::directory_iterator(served(""))) {
            ASSERT_EQ(realm.requestCount(entry.path().filename().string()), 0) << entry;
        }
    }
}

TEST_F(Downloads, AWarmStartFetchesOnlyTheDigestsAndTheConfiguration) {
    player.start();
    EXPECT_EQ(realm.requestCount(inFrame(kDigests)), 1);
    EXPECT_EQ(realm.requestCount(kConfiguration), 1);
    for (const auto& entry : std::filesystem::directory_iterator(served(""))) {
        ASSERT_EQ(realm.requestCount(entry.path().filename().string()), 0) << entry;
    }
    EXPECT_EQ(CardProfile::share().getPicIdFromCardName("26"), 26);
    EXPECT_TRUE(ServerList::share().publicip.starts_with("http://127.0.0.1:"));
    EXPECT_FALSE(ServerList::share().servers.empty());
}

TEST_F(Downloads, MissingAndChangedFilesAreFetchedAgain) {
    const std::vector<std::string> missing{"cards-001_x.png", "cards-026_s.png", "cards-101-m.png", "Button.wav"};
    // The file list is a kept file among downloads, so pathOf has to pick the folder for each
    // name.
    const std::vector<std::string> changed{"cards-001.png", "UnitImage.png", kFileList};
    for (const std::string& name : missing) files::remove(downloadPath(name));
    for (const std::string& name : changed) files::write(pathOf(name), "damaged");
    player.start();
    for (const auto& names : {missing, changed}) {
        for (const std::string& name : names) {
            EXPECT_TRUE(isIntact(name)) << name;
            EXPECT_EQ(realm.requestCount(name), 1) << name;
        }
    }
}

// The limit of three fetches does not hold for a list that cannot be read. One that is well formed
// but fails its digest is used after the third fetch, as serveFileList relies on, whereas the
// empty and broken ones here are asked for again beyond that.
TEST_F(Downloads, TheFirstThreeFilesAreAskedForUntilTheyCome) {
    files::remove(keptFilePath(kFileList));
    const std::string chain[] = {inFrame(kDigests), kConfiguration, kFileList};
    for (const std::string& name : chain) {
        // Four empty bodies and a broken one are refused, and the sixth request finds no queued
        // answer and gets the real file. That makes the 6 expected below.
        for (int i = 0; i < 4; ++i) realm.answerNext(name, "");
        realm.answerNext(name, "{ broken");
    }
    player.start();
    for (const std::string& name : chain) EXPECT_EQ(realm.requestCount(name), 6) << name;
    EXPECT_TRUE(isIntact(kFileList));
}

/// A file of the chain's start that a broken server keeps spoiling, and how: a body, or none for a broken transfer.
struct Spoilt {
    std::string_view name;
    const char* body;
};

void PrintTo(const Spoilt& spoilt, std::ostream* out) {
    *out << spoilt.name << " as " << (spoilt.body ? format("'{}'", spoilt.body) : "a broken transfer");
}

class BrokenServer : public Downloads, public testing::WithParamInterface<Spoilt> {};

TEST_P(BrokenServer, IsAskedWithoutEndButEverLessOften) {
    // With an intact copy at hand the list would not be requested at all, and its cases would
    // count nothing.
    files::remove(keptFilePath(kFileList));
    const std::string name = inFrame(GetParam().name);
    // A thousand spoilt answers are far more than ten minutes can use up, so the real file never
    // gets through.
    for (int i = 0; i < 1000; ++i) GetParam().body ? realm.answerNext(name, GetParam().body) : realm.dropNext(name);
    player.launch();
    player.wait(600);
    // Waits of 1, 2, 4, 8, 16 and then 30 s make 24 requests in ten minutes.
    EXPECT_GE(realm.requestCount(name), 20);
    // The first five waits take 31 s, and the remaining 569 s hold 18 whole waits of 30 s. With
    // the request at the very start that is 1 + 5 + 18 = 24.
    EXPECT_LE(realm.requestCount(name), 25);
    EXPECT_FALSE(player.sees(player.ofClass("LoginScene")));
}

INSTANTIATE_TEST_SUITE_P(Downloads, BrokenServer,
                         testing::Values(Spoilt{kDigests, "{\"md5\": {\"cut off"}, Spoilt{kDigests, ""},
                                         Spoilt{kDigests, nullptr}, Spoilt{kConfiguration, "{\"cardall\": {"},
                                         Spoilt{kConfiguration, nullptr}, Spoilt{kFileList, ""},
                                         Spoilt{kFileList, nullptr}));

TEST_F(Downloads, AFileListCannotNameTheFilesThatTheFolderKeeps) {
    ASSERT_TRUE(CheckIAPData::WriteReceiptData("pending purchase"));
    // Each name stands under an image heading and a sound heading, because both lead to downloads.
    const Json kept = Json::array(
        {"receipt", keptFile::kLongDigests, keptFile::kNarrowDigests, kFileList, "UnitImage.png.partial-Ab12Cd"});
    serveFileList(Json::object({{"UIImage", kept}, {"Music", kept}}));
    player.launch();
    // Wrong digests queued any earlier would be given to the game's own request for them. The file
    // list comes after the digests in the chain, so a request for it shows that they have already
    // arrived.
    player.until([this] { return realm.requestCount(kFileList) > 0; });
    const std::string digestsName = inFrame(kDigests);
    const auto digests = files::read(keptFilePath(digestsName));
    for (int i = 0; i < 3; ++i) {
        realm.answerNext("receipt", "wrong bytes");
        realm.answerNext(digestsName, "wrong bytes");
    }
    player.start();
    EXPECT_EQ(CheckIAPData::getReceiptData(), "pending purchase");
    EXPECT_EQ(files::read(keptFilePath(digestsName)), digests);
    // The receipt must not even be asked for, and the digests only the once that the start itself
    // needs. A further request would have met the wrong bytes.
    EXPECT_EQ(realm.requestCount("receipt"), 0);
    EXPECT_EQ(realm.requestCount(digestsName), 1);
    EXPECT_EQ(realm.requestCount(kFileList), 3);
}

TEST_F(Downloads, EachFileGetsThreeTriesAndIsThenLeftMissingForTheNextStart) {
    for (const char* name : {"cards-001.png", "cards-026.png", "cards-037.png"}) files::remove(downloadPath(name));
    // A wrong body and an empty one count alike as a failed try. The first two files use up their
    // three tries, while the third request for cards-037.png finds its queue empty and gets the
    // real bytes.
    for (int i = 0; i < 3; ++i) realm.answerNext("cards-001.png", "wrong bytes");
    for (int i = 0; i < 3; ++i) realm.answerNext("cards-026.png", "");
    for (int i = 0; i < 2; ++i) realm.answerNext("cards-037.png", "wrong bytes");
    player.start();
    for (const char* name : {"cards-001.png", "cards-026.png", "cards-037.png"}) EXPECT_EQ(realm.requestCount(name), 3);
    EXPECT_FALSE(files::exists(downloadPath("cards-001.png")));
    EXPECT_FALSE(files::exists(downloadPath("cards-026.png")));
    EXPECT_TRUE(isIntact("cards-037.png"));

    // The next start notices the two missing files and tries them afresh. No spoilt answers are
    // left by then, so both arrive.
    player.restart();
    EXPECT_TRUE(isIntact("cards-001.png"));
    EXPECT_TRUE(isIntact("cards-026.png"));
}

TEST_F(Downloads, AFileListThatNeverMatchesIsUsedAndItsUnknownFilesAreGivenUp) {
    serveFileList(Json::object({{"CardID", Json::array({"1"})}, {"UIImage", Json::array({"unknown.png"})}}));
    player.start();
    EXPECT_EQ(realm.requestCount(kFileList), 3);
    EXPECT_THAT(player.log(), testing::HasSubstr("第3次尝试下载文件：unknown.png"));
    EXPECT_THAT(player.log(), testing::HasSubstr("多次尝试下载文件：unknown.png 失败"));
    // The list in use names card 1 only, so card 26 is unknown and its picture number is 0.
    EXPECT_EQ(CardProfile::share().getPicIdFromCardName("26"), 0);
}

TEST_F(Downloads, NamesThatLeaveTheDownloadFolderAreSkipped) {
    // The names cover a path through the parent, the parent itself, an empty name, a backslash and
    // an absolute path. The card number carries its way out in the middle, since it becomes part
    // of a file name.
    const Json names = Json::array({"../escaped.png", "..", "", "a\\escaped.png", "/tmp/escaped.png"});
    serveFileList(Json::object({{"CardID", Json::array({"1/../../escaped"})}, {"UIImage", names}, {"Music", names}}));
    // With an answer waiting, a request that was made after all would bring a file and show up in
    // the checks.
    realm.answerNext("escaped.png", "payload");
    player.start();
    // Failed tries are logged with the file's name, so a log without it shows that the names were
    // dropped before any try.
    EXPECT_THAT(player.log(), testing::Not(testing::HasSubstr("escaped")));
    EXPECT_EQ(realm.requestCount("escaped.png"), 0);
    EXPECT_FALSE(files::exists(player.dataFolder() + "/escaped.png"));
}

TEST_F(Downloads, AListWithoutCardsIsReportedAndTheRestIsFetched) {
    serveFileList(Json::object({{"Music", Json::array({"Button.wav"})}}));
    files::remove(downloadPath("Button.wav"));
    // launch() returns early enough for the message to be awaited. start() then goes on past it,
    // and the sound must still arrive although the list has no CardID.
    player.launch();
    player.until([&] { return player.seesText("Msg_dqsb"); });
    player.start();
    EXPECT_TRUE(isIntact("Button.wav"));
}

}  // namespace
}  // namespace game
