// The settings file, read at every start from whatever the last run, or anyone else, left in the data folder.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

namespace fs = std::filesystem;

/// Made once and removed at exit. A pointer, so that it still stands when the removal runs.
const fs::path& folder() {
    static const fs::path* const made = [] {
        std::string pattern = (fs::temp_directory_path() / "settings-fuzz-XXXXXX").string();
        const auto* path = new fs::path(::mkdtemp(pattern.data()));
        engine::files::setFolders("", path->string());
        std::atexit([] {
            std::error_code error;
            fs::remove_all(folder(), error);
        });
        return path;
    }();
    return *made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path path = folder() / "settings.json";
    engine::files::write(path.string(), fuzz::text(data, size));
    {
        engine::Settings settings;
        for (const char* key : {"AutoLoginName", "AutoLoginPassword", "AutoLevel", "backScene", "musicOpen"}) {
            (void)settings.getBool(key);
            (void)settings.getInt(key);
            (void)settings.getString(key);
            (void)settings.getSecret(key);
        }
        settings.setSecret("AutoLoginPassword", "secret");
        fuzz::expect(settings.getSecret("AutoLoginPassword") == "secret", "a stored secret reads back");
    }
    engine::Settings again;
    fuzz::expect(again.getSecret("AutoLoginPassword") == "secret", "a stored secret survives a restart");
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder(), error)) {
        if (entry.path().filename() != "settings.json.key") fs::remove(entry.path(), error);
    }
    return 0;
}
