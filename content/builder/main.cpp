// brakenhold-content: makes the package, the download folders and the realm's tables from the sources in content/.
#include <fnmatch.h>
#include <glib.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <span>

#include "content/builder/pack/Pack.h"
#include "content/builder/pack/Plan.h"
#include "content/builder/picture/ContactSheet.h"

namespace builder {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(Usage: brakenhold-content [--source DIR] [--output DIR] COMMAND
  build                                 make what has changed
  [--scale N] show OUT.png PATTERN...   build, then put the pictures whose names match on one contact sheet
  [--scale N] sheet OUT.png FILE...     put any pictures, such as screenshots, on one contact sheet
  icons WORD...                         list the icons whose names hold a word
)";

// Members are initialised in the order written, so buildRoot must stay first. For a program at
// /x/build/dev/bin/brakenhold-content it is /x/build, which makes the source /x/content and the
// output /x/build/content.
struct Settings {
    // The program lies in build/<preset>/bin.
    fs::path buildRoot = fs::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
    fs::path source = buildRoot.parent_path() / "content";
    fs::path output = buildRoot / "content";
    double scale = 1;

    std::string iconFile() const {
        return buildRoot / "content-icons/node_modules/@iconify-json/game-icons/icons.json";
    }
};

// Checkouts share what they have made when the user has created this folder.
std::string sharedCache() {
    const fs::path folder = fs::path(g_get_user_cache_dir()) / "brakenhold-content";
    // An empty result switches sharing off, and Pack::obtain then makes every product itself.
    return fs::is_directory(folder) ? folder : "";
}

// The sources, and a digest of them that also covers the builder's own code and the pinned icons.
std::pair<Sources, std::string> readSources(const fs::path& root) {
    Sources sources;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        // Keys start with "content/" whatever the root is called, so the digest and the places in
        // error messages do not depend on where the sources lie.
        sources["content/" + entry.path().lexically_relative(root).string()] = readFile(entry.path());
    }
    std::string digests;
    // The map is walked in path order, so the digest does not depend on the order in which the
    // file system lists files. Paths are part of it, so a renamed file counts as a change.
    for (const auto& [file, contents] : sources) digests += file + md5(contents);
    // This must follow the digest: a change to the builder's own code then forces a new build,
    // though Plan never reads that code. Files directly in the root go too, since "content/a.txt"
    // has one slash and "content/cards/a.txt" has two.
    std::erase_if(sources, [](const auto& source) {
        const std::string& file = source.first;
        return std::ranges::count(file, '/') < 2 || file.starts_with("content/builder/") || file.ends_with(".md");
    });
    return {sources, md5(digests)};
}

bool report(const std::vector<std::string>& faults) {
    // The set sorts the messages and prints a repeated one once.
    for (const std::string& fault : std::set(faults.begin(), faults.end())) fmt::print(stderr, "error: {}\n", fault);
    return faults.empty();
}

bool build(const Settings& settings) {
    const auto [sources, digest] = readSources(settings.source);
    // Constructing the pack takes the folder's lock, which is held until this function returns, so
    // no other builder can work there between the check and the update.
    Pack pack(settings.output, sharedCache());
    if (pack.isCurrent(digest)) return true;
    const Icons icons(settings.iconFile());
    const Plan plan(sources, icons);
    // Faults in the plan end the build before update runs, so the output and its record stay as
    // they were.
    if (!report(plan.faults()) || !report(pack.update(plan.products(), digest))) return false;
    fmt::print("Content: wrote {} of {} files\n", pack.filesWritten(), plan.products().size());
    return true;
}

void show(const Settings& settings, const std::string& target, std::span<const std::string> patterns) {
    std::map<std::string, std::string> pictures;
    for (const std::string& folder : {kLongFolder, kPackage}) {
        for (const auto& entry : fs::directory_iterator(settings.output / folder)) {
            // The long folder comes first and emplace keeps the first entry, so a picture that
            // lies in both folders is shown from the long one.
            if (entry.path().extension() == ".png") pictures.emplace(entry.path().filename(), entry.path());
        }
    }
    std::vector<std::string> files;
    for (const std::string& pattern : patterns) {
        for (const auto& [name, file] : pictures) {
            const bool matches = fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
            // Files appear in the order of the patterns, and by name within one pattern. A file
            // that two patterns match is shown once, at its first place.
            if (matches && std::ranges::count(files, file) == 0) files.push_back(file);
        }
    }
    if (files.empty()) fail("no picture matches");
    writeFile(target, contactSheet(files, settings.scale));
}

int run(std::span<const std::string> arguments) {
    Settings settings;
    // Options come in pairs ahead of the command. With "--scale 2 show a.png x*" the first pass
    // takes two words and the second stops at "show".
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        if (arguments[0] == "--source") {
            settings.source = arguments[1];
        } else if (arguments[0] == "--output") {
            settings.output = arguments[1];
        } else if (arguments[0] == "--scale") {
            settings.scale = toNumber(arguments[1]);
        } else {
            break;
        }
    }
    const std::string command = arguments.empty() ? "" : arguments[0];
    if (command == "build" && arguments.size() == 1) return build(settings) ? 0 : 1;
    if (command == "show" && arguments.size() >= 3) {
        if (!build(settings)) return 1;
        show(settings, arguments[1], arguments.subspan(2));
        return 0;
    }
    if (command == "sheet" && arguments.size() >= 3) {
        writeFile(arguments[1], contactSheet({arguments.begin() + 2, arguments.end()}, settings.scale));
        return 0;
    }
    if (command == "icons" && arguments.size() >= 2) {
        const Icons icons(settings.iconFile());
        for (const std::string& word : arguments.subspan(1)) {
            fmt::print("{}:", word);
            for (const std::string& name : icons.search(word)) fmt::print(" {}", name);
            fmt::print("\n");
        }
        return 0;
    }
    // Reached by an unknown command and also by a known one with the wrong number of words, such
    // as "build now". The exit code 2 tells this from a failed run, which gives 1.
    fmt::print(stderr, "{}", kUsage);
    return 2;
}

}  // namespace
}  // namespace builder

int main(int count, char** values) {
    try {
        // The temporary vector lives until run returns, so the span that run receives stays valid
        // throughout.
        return builder::run(std::vector<std::string>(values + 1, values + count));
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
