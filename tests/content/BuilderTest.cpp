// Runs the builder on small source folders and reads its output as the game does.
#include <glib.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;
using testing::HasSubstr;

// Both end in a slash, so that a file's name can be added directly.
const std::string kLong = "download/NewResourceNext/";
const std::string kNarrow = "download/ResourceNarrowNext/";

// Each test gets a folder of its own, with the input under source/, the output under out/ and the
// log beside them. A test writes its sources, calls build(), and only then reads `log_` and the
// output; a later build works on what the earlier one left.
class BuilderTest : public testing::Test {
protected:
    BuilderTest() {
        // mkdtemp() writes the folder's final name over the six X's, so the string must be one
        // that can be changed.
        std::string pattern = fs::temp_directory_path() / "brakenhold-content-XXXXXX";
        root_ = mkdtemp(pattern.data());
        // The template that most tests draw. Its first two marks give the parameters their
        // defaults, and a row may give others, as `name=qqq` does in
        // ReportsEveryFaultWithItsPlace.
        source("box.svg",
               R"(<?colour fill=#f00?><?param name=sheep?><rect width="{w}" height="{h}" fill="{fill}"/>{icon(name)})");
    }
    ~BuilderTest() override { fs::remove_all(root_); }

    void source(const std::string& name, std::string_view text) {
        const fs::path path = root_ / "source/topic" / name;
        // The name may hold a folder, as "lists/Story.json" does, which must exist before the file
        // is written.
        fs::create_directories(path.parent_path());
        engine::files::write(path.string(), text);
    }

    // Leaves what the builder printed in `log_`.
    bool build() {
        // The builder must lie in the same folder as the test program, which is found through
        // /proc and so only on Linux.
        const fs::path program = fs::canonical("/proc/self/exe").replace_filename("brakenhold-content");
        // The cache goes into the test's own folder, so that no test finds pictures cached by
        // another or by the user. The source and output are given relative to that folder, which
        // lets a test move it between builds.
        const std::string command = "cd '" + root_.string() + "' && XDG_CACHE_HOME=$PWD '" + program.string() +
                                    "' --source source --output out build > log 2>&1";
        const bool succeeded = std::system(command.c_str()) == 0;
        // Read whether or not the build succeeded, since the tests of faults need it. The path
        // goes up once because bytes() starts from out/.
        log_ = bytes("../log");
        return succeeded;
    }

    std::string output(const std::string& path) const { return root_ / "out" / path; }
    std::string bytes(const std::string& path) const { return engine::files::read(output(path)).value_or(""); }
    Json list(const std::string& path) const { return engine::parsePropertyList(bytes(path)); }

    std::string pictureSize(const std::string& path) const {
        // A PNG holds its width at byte 16 and its height at byte 20, each in four bytes with the
        // highest first. The lower two are enough for sizes up to 65535: 1136 is stored as 4 and
        // 112, and 4 * 256 + 112 gives it back.
        const std::string png = bytes(path);
        if (png.empty()) return "missing";
        const auto side = [&](size_t at) { return std::to_string(uint8_t(png[at]) * 256 + uint8_t(png[at + 1])); };
        return side(18) + "x" + side(22);
    }

    fs::path root_;
    std::string log_;
};

TEST_F(BuilderTest, FlagsChooseTheFoldersAndTheNarrowSize) {
    source("a.pictures",
           "plain.png 120x60 box\nsame.png 120x60 same box\nown.png 120x60 narrow=90x70 box\nback.png 1136x640 box\n"
           "@package\nlogo.png 120x60 box\nshared.png 120x60 both box\n");
    ASSERT_TRUE(build()) << log_;
    // The columns are the package, the wide folder and the narrow one. The narrow size is five
    // sixths of the wide, 120x60 to 100x50, unless the row says `same` or gives its own; back.png
    // keeps its size without a flag. Rows after `@package` go to the package alone, or to all
    // three places with `both`.
    const std::string expected[][4] = {
        {"plain.png", "missing", "120x60", "100x50"}, {"same.png", "missing", "120x60", "120x60"},
        {"own.png", "missing", "120x60", "90x70"},    {"back.png", "missing", "1136x640", "1136x640"},
        {"logo.png", "120x60", "missing", "missing"}, {"shared.png", "120x60", "120x60", "100x50"}};
    for (const auto& [name, packaged, wide, narrow] : expected) {
        EXPECT_EQ(pictureSize("package/" + name), packaged) << name;
        EXPECT_EQ(pictureSize(kLong + name), wide) << name;
        EXPECT_EQ(pictureSize(kNarrow + name), narrow) << name;
    }
}

TEST_F(BuilderTest, ListsEveryDownloadWithItsDigest) {
    // The expression is worked out and padded, 3 + 2 * 2 to "007", and the first table makes one
    // picture for each of its three endings.
    source("a.table",
           "@columns ending\n@each pictures cards-{pad(3+2*2,3)}$ending.png 12x12 box\n_x\n_s\n-m\n"
           "@columns name\n@each pictures $name.png 12x12 box\ncards-007\ncards-2\n");
    source("a.sheets", "hit.plist hit_{09..10}.png 12x24 box\nhit.plist still.png 6x6 box\n");
    source("a.sounds", "beep.wav sine A4\ntune.mp3 mix loop=4 + sine C4 E4/G4:2 -\n");
    ASSERT_TRUE(build()) << log_;

    // The four pictures of card 007 are listed once, as the card "7". "cards-2.png" lacks the
    // three digits, so it is listed as an ordinary picture.
    EXPECT_EQ(list(kLong + "FileName.plist").dump(),
              R"({"CardID":["7"],"Music":["beep.wav","tune.mp3"],"UIImage":["cards-2.png","hit.plist","hit.png"]})");
    // The 12x24 frames shrink to 10x20 and the 6x6 one to 5x5. They lie two pixels apart: the
    // second starts at 0 + 10 + 2 = 12 and the third at 12 + 10 + 2 = 24.
    EXPECT_EQ(
        list(kNarrow + "hit.plist").dump(),
        R"({"frames":{"hit_09.png":"0,0,10,20","hit_10.png":"12,0,10,20","still.png":"24,0,5,5"},"texture":"hit.png"})");
    for (const auto& [folder, name] :
         {std::pair{kLong, "NewResourceNextMd5.txt"}, {kNarrow, "ResourceNarrowNext.txt"}}) {
        const Json digests = Json::parse(bytes(std::string("download/configdata/") + name)).value_or(Json())["md5"];
        // The loop below checks only what is listed, so the count is what shows that no file was
        // left out.
        EXPECT_EQ(digests.size(), 10);
        for (const auto& [file, entry] : digests.members()) {
            const std::string contents = bytes(folder + file);
            // The length is passed because the files may hold zero bytes. GLib allocates the
            // digest, which is freed after the comparison.
            gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_MD5, contents.data(), std::ssize(contents));
            EXPECT_EQ(entry["MD5Key"].asString(), digest) << folder << file;
            g_free(digest);
        }
    }
}

// A click is a sound that does not start or end at rest; a loop must not fall silent where it comes round.
TEST_F(BuilderTest, SoundsStartAndEndAtRestButLoopsRunOnIntoTheirStart) {
    source("a.sounds", "beep.wav sine A4\nhum.wav mix loop=4 beat=0.25 + sine A6:4 decay=0\n");
    ASSERT_TRUE(build()) << log_;
    const auto samples = [&](const std::string& name) {
        const std::string wav = bytes(kLong + name);
        // The samples follow a header of 44 bytes, two bytes each. A missing or short file gives
        // no samples; without the test, the unsigned subtraction would wrap to a huge size.
        std::vector<int16_t> values(wav.size() > 44 ? (wav.size() - 44) / 2 : 0);
        std::memcpy(values.data(), wav.data() + 44, values.size() * 2);
        return values;
    };
    const auto rms = [](std::span<const int16_t> part) {
        double sum = 0;
        for (const int16_t value : part) sum += double(value) * value;
        return std::sqrt(sum / double(part.size()));
    };

    const std::vector<int16_t> beep = samples("beep.wav");
    ASSERT_GT(beep.size(), 1000);
    EXPECT_EQ(beep.front(), 0);
    EXPECT_EQ(beep.back(), 0);

    const std::vector<int16_t> hum = samples("hum.wav");
    // Four beats of 0.25 seconds make one second, which is 44100 samples. The length is asserted
    // because the spans below need it.
    ASSERT_EQ(hum.size(), 44100);
    // The step from the last sample back to the first may be no larger than the largest step
    // inside the sound, so the join is not heard as a click.
    int steepest = 0;
    for (size_t i = 1; i < hum.size(); ++i) steepest = std::max(steepest, std::abs(hum[i] - hum[i - 1]));
    EXPECT_LE(std::abs(hum.front() - hum.back()), steepest);
    // At 44100 samples a second, 88 samples last 1.995 milliseconds. A fade at either end would
    // bring this short part below half of the whole sound's level.
    constexpr size_t kTwoMilliseconds = 88;
    const double whole = rms(hum);
    EXPECT_GT(rms(std::span(hum).first(kTwoMilliseconds)), whole / 2);
    EXPECT_GT(rms(std::span(hum).last(kTwoMilliseconds)), whole / 2);
}

TEST_F(BuilderTest, WritesTextsAndListsForEachLanguage) {
    // The quotes keep the space at the end, `\n` becomes a line break, `=` repeats the text before
    // it, and `\|` is a bar that does not part two languages. The signs <&> must survive the
    // property list's markup.
    source("a.texts", "key | \"a <&> \" | 简\\n | = | d\\|e | я\n");
    // With five files, each language gets its own list with its own text. The map below has none,
    // so its one list holds the texts by language.
    source("lists/Story.json", R"({"@files": ["e.plist", "s.plist", "t.plist", "g.plist", "r.plist"],
                                   "@root": [1, true, "@ e | s | t | g | r"]})");
    source("lists/Map.json", R"({"@in": "download", "title": "@ e | s | t | g | r"})");
    // The braces make one row for each number, and `i` is that number: 10 * (0 + 1) and 10 * (1 +
    // 1) give "10" and "20".
    source("a.entries", "GameConfig.txt levels/[{0..1}] up={10*(i+1)}\n");
    ASSERT_TRUE(build()) << log_;
    EXPECT_EQ(list("package/English.plist")["key"].asString(), "a <&> ");
    EXPECT_EQ(list("package/Chinas_tiwan.plist")["key"].asString(), "简\n");
    EXPECT_EQ(list("package/German_De.plist")["key"].asString(), "d|e");
    EXPECT_EQ(list("package/g.plist").dump(), R"([1,true,"g"])");
    EXPECT_EQ(list(kLong + "Map.plist")["title"]["Hant"].asString(), "t");
    EXPECT_EQ(bytes("download/configdata/GameConfig.txt"), R"({"levels":[{"up":"10"},{"up":"20"}]})");
}

TEST_F(BuilderTest, MakesOnlyWhatChangedOrIsMissingAndRemovesTheRest) {
    source("a.pictures", "@package\nkept.png 9x9 box\nchanged.png 9x9 box #0f0\ndropped.png 9x9 box #00f\n");
    ASSERT_TRUE(build()) << log_;
    const std::string kept = bytes("package/kept.png"), before = bytes("package/changed.png");

    // The rows also change places, so the single picture written shows that kept.png is known by
    // what it is made from, not by where its row stands.
    source("a.pictures", "@package\nchanged.png 9x9 box #ff0\nkept.png 9x9 box\n");
    ASSERT_TRUE(build()) << log_;
    EXPECT_THAT(log_, HasSubstr("wrote 1 of"));
    EXPECT_NE(bytes("package/changed.png"), before);
    EXPECT_FALSE(fs::exists(output("package/dropped.png")));

    // An empty log means that nothing was made again, so what the builder remembers must not
    // depend on the folder's full path. `root_` follows the move, for the later steps and for the
    // destructor.
    fs::rename(root_, root_.string() + "-moved");
    root_ += "-moved";
    ASSERT_TRUE(build());
    EXPECT_EQ(log_, "");

    // The output is removed while its source stays the same, so the builder must look at the files
    // and not only at what it remembers.
    fs::remove(output("package/kept.png"));
    ASSERT_TRUE(build());
    EXPECT_EQ(bytes("package/kept.png"), kept);
}

TEST_F(BuilderTest, ReportsEveryFaultWithItsPlace) {
    // One faulty row for each kind of fault, all in one build, which must go on after the first
    // and report the rest. The last row uses the style below, which is defined by itself.
    source("a.pictures",
           "twice.png 9x9 box\ntwice.png 9x9 box\nicon.png 9x9 box name=qqq\nparameter.png 9x9 box fil=#fff\n"
           "../out.png 9x9 box\nloop.png 9x9 again\n");
    source("a.styles", "again = again\n");
    // The first row has four texts and the second leaves its third one blank; both are refused.
    // The third is correct, so that the same key in b.texts is reported as a repeat.
    source("a.texts", "short | a | b | c | d\nblank | a | b | | d | e\nkey | a | b | c | d | e\n");
    source("b.texts", "key | a | b | c | d | e\n");
    ASSERT_FALSE(build());
    for (const char* fault :
         {"a.pictures:2: download/NewResourceNext/twice.png is already defined at content/topic/a.pictures:1",
          "a.pictures:3: unknown icon \"qqq\"", "a.pictures:4: box has no \"fil\"",
          "a.pictures:5: \"../out.png\" is no file", "a.pictures:6: \"again\" draws itself",
          "a.texts:1: five languages", "a.texts:2: five languages",
          "b.texts:1: key of English.plist is already defined at content/topic/a.texts:3"}) {
        EXPECT_THAT(log_, HasSubstr(fault));
    }
}

TEST_F(BuilderTest, APictureThatCannotBeDrawnFailsEveryBuild) {
    source("torn.svg", "<g>");
    source("a.pictures", "torn.png 9x9 torn\n");
    // The second run has the same sources, so it would succeed if the first had recorded the
    // picture as done. The unclosed element makes the SVG unreadable.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(build());
        EXPECT_THAT(log_, HasSubstr("a.pictures:1: bad SVG"));
    }
}

}  // namespace
