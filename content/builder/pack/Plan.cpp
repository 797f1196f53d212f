/*
 * Turns the source files into a table of products by output path, each with a fingerprint and a
 * function that makes its bytes later. The constructor fixes the order: files are read, colours
 * and styles defined, other rows added, then sheets, documents and last the list of file names.
 * Each step runs through attempt, which turns an exception into a fault so that the remaining
 * steps still run. Everything made from rows and documents passes through deliver, which picks the
 * folders and claims the paths.
 */
#include "content/builder/pack/Plan.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "content/builder/picture/Canvas.h"
#include "content/builder/sound/Synthesiser.h"

namespace builder {
namespace {

// Raise one when the code makes other bytes of the same recipe.
constexpr int kPictureRevision = 1;
constexpr int kSoundRevision = 2;

// Pictures of exactly this size keep it in the narrow folder unless a flag says otherwise.
constexpr Size kBackground{1136, 640};
constexpr double kLayoutFactor = 1.2;
constexpr int kLargestSide = 4096;

// Where a row's files go, and how large they are in the narrow folder.
struct Options {
    std::string home = "download";
    // Empty for the default rule, or "same", "scaled", or a size such as "100x60".
    std::string narrow;

    // Takes the flags that the row inherits, then those at the start of `rest`.
    Options(const Row& row, std::string_view& rest) {
        // Inherited flags are taken first, so a flag written on the row itself replaces them. An
        // unknown inherited flag is a fault, while an unknown word in the row merely ends its
        // flags.
        for (const std::string& flag : row.flags) {
            if (!accept(flag)) fail("unknown flag @{}", flag);
        }
        // Words are taken from a copy, and `rest` moves on only after a flag is accepted. The
        // first other word therefore stays in `rest` as the start of the layers or of the score.
        for (std::string_view ahead = rest; accept(takeWord(ahead));) rest = ahead;
    }

    bool accept(const std::string& flag) {
        if (flag == "package" || flag == "download" || flag == "both") {
            home = flag;
        } else if (flag == "same" || flag == "scaled") {
            narrow = flag;
        } else if (flag.starts_with("narrow=")) {
            // "narrow=100x60" keeps "100x60", and "narrow=same" has the same effect as the flag
            // "same".
            narrow = flag.substr(flag.find('=') + 1);
        } else {
            return false;
        }
        return true;
    }
};

struct Frame {
    std::string name;
    std::string svg;
    Size size;
};

// The frames of one row, for long and for narrow screens.
struct Frames {
    std::string home;
    // Both lists have the same length and order, and addPictures pairs them by index.
    std::vector<Frame> full, narrow;
};

Size parseSize(const std::string& text) {
    const auto parts = split(text, 'x');
    if (parts.size() != 2) fail("\"{}\" is not a size such as 120x80", text);
    // Rounding comes before the range check, so a side of 0.4 becomes 0 and is refused, while 0.6
    // becomes 1.
    const Size size{std::round(toNumber(parts[0])), std::round(toNumber(parts[1]))};
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLargestSide) {
        fail("the size {} is out of range", text);
    }
    return size;
}

// `rest` is "NAME WxH [flags] layers".
Frames drawFrames(const Studio& studio, const Row& row, std::string_view rest) {
    const std::string pattern = takeWord(rest);
    const Size size = parseSize(takeWord(rest));
    // Options moves `rest` past the flags, so this must stand before the loop, where `rest` is
    // drawn as the layers.
    const Options options(row, rest);
    Frames frames{options.home};
    for (const auto& [name, scope] : instances(pattern)) {
        Frame frame{name, Drawing(studio, rest, size, scope).svg(), size};
        frames.full.push_back(frame);
        // The same SVG is kept and only the target size shrinks: 120x80 becomes 100x67. The flag
        // "scaled" does this to a background too, giving 947x533.
        if (options.narrow == "scaled" || (options.narrow.empty() && size != kBackground)) {
            frame.size = {std::round(size.width / kLayoutFactor), std::round(size.height / kLayoutFactor)};
        } else if (!options.narrow.empty() && options.narrow != "same") {
            // For a size of its own the layers are drawn anew, so they are laid out for that size
            // rather than shrunk. With "same", or a background without a flag, neither branch runs
            // and the narrow frame equals the full one.
            frame.size = parseSize(options.narrow);
            frame.svg = Drawing(studio, rest, frame.size, scope).svg();
        }
        frames.narrow.push_back(frame);
    }
    return frames;
}

// Returns the size of the whole sheet and one area for each frame, in the order of the frames.
// picture and frameList both call this, so the list's coordinates match the picture as long as
// both get the same frames.
std::pair<Rectangle, std::vector<Rectangle>> arrange(const std::vector<Frame>& frames) {
    constexpr int kSheetWidth = 2048, kGap = 2;
    std::vector<Rectangle> areas;
    areas.reserve(frames.size());
    for (const Frame& frame : frames) areas.push_back({0, 0, int(frame.size.width), int(frame.size.height)});
    const Rectangle whole = arrangeInRows(areas, kSheetWidth, kGap);
    // Only the height needs a check: a row is wider than kSheetWidth only when it holds a single
    // wider frame, and parseSize limits that to kLargestSide.
    if (whole.height > kLargestSide) fail("the frames do not fit one sheet");
    return {whole, areas};
}

Product picture(const std::vector<Frame>& frames, const std::string& place) {
    // The recipe holds all that decides the bytes: revision, coarsening, sizes and drawings in
    // order. Anything new that changes the output must enter it, or Pack would keep the old file.
    std::string recipe = std::to_string(kPictureRevision) + (frames.size() > 1 ? " coarse" : "");
    for (const Frame& frame : frames)
        recipe += fmt::format(" {} {} {}", frame.size.width, frame.size.height, frame.svg);
    // The function runs later on a worker thread, so it owns copies of the frames and the layout.
    // arrange runs here already, so a sheet that is too large is reported as a fault of the plan.
    const auto make = [frames, layout = arrange(frames)] {
        Canvas canvas(layout.first.width, layout.first.height);
        for (size_t i = 0; i < frames.size(); ++i) canvas.drawSvg(frames[i].svg, layout.second[i]);
        // Only sheets of several frames are coarsened. The condition must match the one in the
        // recipe above.
        if (frames.size() > 1) canvas.coarsen();
        return canvas.png();
    };
    return {md5(recipe), make, place};
}

Product verbatim(const std::string& bytes, const std::string& place) {
    return {md5(bytes), [bytes] { return bytes; }, place};
}

// Writes each frame's place as "x,y,width,height". Two frames of 100x50 give "0,0,100,50" and
// "102,0,100,50", with the gap of 2 between them.
Product frameList(const std::vector<Frame>& frames, const std::string& texture, const std::string& place) {
    Json list = {{"texture", texture}};
    const auto areas = arrange(frames).second;
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto& [x, y, width, height] = areas[i];
        list["frames"][frames[i].name] = fmt::format("{},{},{},{}", x, y, width, height);
    }
    return verbatim(propertyList(list), place);
}

}  // namespace

Plan::Plan(const Sources& sources, const Icons& icons) : studio_{icons} {
    std::vector<Row> rows;
    for (const auto& source : sources) attempt(source.first, [&] { readFile(source.first, source.second, rows); });
    // Colours and styles move to the front, so a row may use one that is defined in a later file.
    // The partition is stable, so definitions keep their order among themselves.
    const auto others = std::stable_partition(
        rows.begin(), rows.end(), [](const Row& row) { return row.kind == "colours" || row.kind == "styles"; });
    std::for_each(rows.begin(), others, [&](const Row& row) { attempt(row.place, [&] { define(row); }); });
    std::for_each(others, rows.end(), [&](const Row& row) { attempt(row.place, [&] { addRow(row); }); });
    // Sheets wait until all rows are in, because rows from several files may add frames to one
    // sheet. Documents wait for the same reason.
    for (const auto& sheet : sheets_) attempt(sheet.second[0].place, [&] { addSheet(sheet.first, sheet.second); });
    for (const auto& entry : documents_.all()) {
        attempt(entry.second.place, [&] { addDocument(entry.first, entry.second); });
    }
    // This comes last because it lists the products that the steps above have delivered.
    attempt("FileName.plist", [&] { addFileLists(); });
}

void Plan::attempt(const std::string& place, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        // What the step did before it failed stays in place, but the recorded fault keeps the
        // build from using the plan.
        faults_.push_back(fmt::format("{}: {}", place, error.what()));
    }
}

void Plan::readFile(const std::string& file, const std::string& contents, std::vector<Row>& rows) {
    const std::filesystem::path path(file);
    // Only the innermost folder counts: "content/cards/lists/a.json" gives "lists".
    const std::string folder = path.parent_path().filename();
    if (path.extension() == ".svg") {
        studio_.templates.define(path.stem(), file, Template(contents));
    } else if (path.extension() != ".json") {
        std::ranges::move(readRows(file, contents), std::back_inserter(rows));
    } else if (folder == "lists") {
        documents_.addList(file, contents);
    } else if (folder == "tables") {
        // Parsing serves only as a check: malformed text throws here, and comments are allowed.
        // The file itself is delivered unchanged, comments included.
        if (Json::parse(contents, nullptr, true, true).is_null()) fail("the table is empty");
        // The folder above is dropped, so tables with the same file name in two places compete for
        // one path.
        const std::string name = "tables/" + path.filename().string();
        claims_.claim(name, file);
        products_[name] = verbatim(contents, file);
    } else {
        fail("a JSON file belongs in a folder named lists or tables");
    }
}

void Plan::define(const Row& row) {
    std::string_view rest = row.text;
    const std::string name = takeWord(rest);
    if (takeWord(rest) != "=") fail("expected: name = ...");
    if (row.kind == "colours") return studio_.palette.define(name, row.place, std::string(rest));
    // Templates and styles share one set of names. All templates are known by now, since every
    // file is read before the first definition.
    if (studio_.templates.find(name)) fail("{} is already a template", name);
    studio_.styles.define(name, row.place, std::string(rest));
}

void Plan::addRow(const Row& row) {
    if (row.kind == "pictures") return addPictures(row);
    // The row is only stored under its sheet's name, which is its first word. Its frames are drawn
    // in addSheet.
    if (row.kind == "sheets") return sheets_[words(row.text).front()].push_back(row);
    if (row.kind == "sounds") return addSound(row);
    if (row.kind == "particles") return documents_.addParticles(row, studio_.styles, studio_.palette);
    if (row.kind == "texts") return documents_.addText(row);
    if (row.kind == "names") return documents_.addName(row);
    if (row.kind == "entries") return documents_.addEntry(row);
    fail("\"{}\" is no kind of row", row.kind);
}

void Plan::addPictures(const Row& row) {
    const Frames frames = drawFrames(studio_, row, row.text);
    for (size_t i = 0; i < frames.full.size(); ++i) {
        // Each frame goes to picture alone, so it gets a file of its own and is not coarsened.
        deliver(frames.full[i].name, frames.home, picture({frames.full[i]}, row.place),
                picture({frames.narrow[i]}, row.place));
    }
}

void Plan::addSheet(const std::string& name, const std::vector<Row>& rows) {
    if (!name.ends_with(".plist")) fail("a sheet's name ends in .plist");
    Frames sheet;
    // Local to this sheet, so two sheets may use the same frame name.
    Claims frameNames;
    for (const Row& row : rows) {
        // Each row is tried separately, so one bad row does not hide the faults of the others. Its
        // frames are added only after all its names are claimed.
        attempt(row.place, [&] {
            const Frames frames = drawFrames(studio_, row, std::string_view(row.text).substr(name.size()));
            for (const Frame& frame : frames.full) frameNames.claim(frame.name, row.place);
            // The first row that succeeds decides the home of the whole sheet, and later rows do
            // not change it.
            if (sheet.home.empty()) sheet.home = frames.home;
            std::ranges::copy(frames.full, std::back_inserter(sheet.full));
            std::ranges::copy(frames.narrow, std::back_inserter(sheet.narrow));
        });
    }
    // Nothing is delivered when no row gave a frame. Rows that failed have already been recorded
    // as faults.
    if (sheet.full.empty()) return;
    const std::string& place = rows.front().place;
    // "cards.plist" gets the texture "cards.png", which is also the name written into the list.
    const std::string texture = std::filesystem::path(name).replace_extension(".png");
    deliver(name, sheet.home, frameList(sheet.full, texture, place), frameList(sheet.narrow, texture, place));
    deliver(texture, sheet.home, picture(sheet.full, place), picture(sheet.narrow, place));
}

void Plan::addSound(const Row& row) {
    std::string_view rest = row.text;
    const std::string pattern = takeWord(rest);
    const Options options(row, rest);
    const bool isMp3 = pattern.ends_with(".mp3");
    if (!isMp3 && !pattern.ends_with(".wav")) fail("a sound's name ends in .wav or .mp3");
    for (const auto& [name, scope] : instances(pattern)) {
        const Score score(interpolate(rest, scope), studio_.styles);
        // The format is part of the fingerprint, since one score gives different bytes as WAV and
        // as MP3.
        const Product sound{md5(fmt::format("{} {} {}", kSoundRevision, isMp3, score.fingerprint())),
                            [score, isMp3] { return (isMp3 ? encodeMp3 : encodeWav)(synthesise(score)); }, row.place};
        // Both screens get the same product, so Pack makes the sound once and writes it twice.
        deliver(name, options.home, sound, sound);
    }
}

void Plan::addDocument(const std::string& name, const Documents::Document& document) {
    // The ending decides the form: .plist gives a property list, any other name JSON text.
    const std::string bytes = name.ends_with(".plist") ? propertyList(document.value) : document.value.dump();
    const Product product = verbatim(bytes, document.place);
    deliver(name, document.home, product, product);
}

// The game knows a card's four pictures by its number, and every other download by its name.
void Plan::addFileLists() {
    constexpr std::string_view kCardPrefix = "cards-";
    const std::vector<std::string> kCardEndings = {"_x.png", ".png", "_s.png", "-m.png"};
    // Each list starts as an empty array, so its key is present even when nothing is added.
    Json list = {{"CardID", Json::array()}, {"UIImage", Json::array()}, {"Music", Json::array()}};
    for (const auto& [path, product] : products_) {
        // Files that go to the package alone are left out, and the narrow folder is skipped
        // because it holds the same names.
        if (!path.starts_with(kLongFolder)) continue;
        const std::string name = path.substr(kLongFolder.size());
        // Takes the three characters after the prefix: "cards-012_x.png" gives "012". Any other
        // name gives an empty string.
        const std::string number = name.starts_with(kCardPrefix) ? name.substr(kCardPrefix.size(), 3) : "";
        const std::string stem = std::string(kCardPrefix) + number;
        const auto exists = [&](const std::string& ending) { return products_.contains(kLongFolder + stem + ending); };
        const auto isThis = [&](const std::string& ending) { return name == stem + ending; };
        // A file counts as part of a card only if its number parses, all four pictures exist and
        // it is one of them. If cards-012_s.png is missing, the other three are listed by name
        // instead.
        if (!parseNumber(number) || !std::ranges::all_of(kCardEndings, exists) ||
            std::ranges::none_of(kCardEndings, isThis)) {
            // A complete card is entered once, through its ".png" picture, and its other three are
            // listed nowhere.
            list[name.ends_with(".mp3") || name.ends_with(".wav") ? "Music" : "UIImage"].push_back(name);
        } else if (isThis(".png")) {
            list["CardID"].push_back(formatNumber(toNumber(number)));
        }
    }
    addDocument("FileName.plist", {"download", "the builder", list});
}

void Plan::deliver(const std::string& name, const std::string& home, const Product& full, const Product& narrow) {
    // Names must be plain file names, since they are appended directly to a folder's path.
    if (name.empty() || name[0] == '.' || name.find_first_of("/\\") != name.npos) fail("\"{}\" is no file name", name);
    const auto put = [&](const std::string& folder, const Product& product) {
        // The claim comes before the assignment, so when it throws, the product already stored at
        // that path is kept.
        claims_.claim(folder + name, product.place);
        products_[folder + name] = product;
    };
    // Configuration has one folder for both kinds of screen, so the narrow product is not used. No
    // row flag can choose this home, because Options accepts only the other three.
    if (home == "config") return put(kConfigFolder, full);
    if (home != "package" && home != "download" && home != "both")
        fail("\"{}\" is not package, download or both", home);
    // "package" makes one file, "download" two, for long and narrow screens, and "both" makes all
    // three, with the full product in the package.
    if (home != "download") put(kPackage, full);
    if (home == "package") return;
    put(kLongFolder, full);
    put(kNarrowFolder, narrow);
}

}  // namespace builder
