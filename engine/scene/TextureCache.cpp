/*
 * Loads pictures and sprite sheets on demand and shares their textures. A sheet's texture is
 * itself fetched through picture, so it is held in textures_ as well as by the sheet's frames.
 * While sheets_ keeps the full frames of each loaded sheet, frames_ is the merged lookup by name,
 * and adding or removing a sheet must keep the two in step. Textures have shared ownership, so
 * dropping a map entry does not destroy one that a frame elsewhere still holds.
 */
#include "engine/scene/TextureCache.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// An unreadable list, a missing picture and a list without usable frames all give an empty result,
// which addSheet does not store, so a later call tries again.
std::vector<SpriteFrame> readSheet(TextureCache& cache, const std::string& path) {
    const Json sheet = loadPropertyList(path);
    if (sheet.isNull()) return {};
    const SpriteFrame picture = cache.picture(files::beside(path, sheet["texture"].asString()));
    if (!picture) return {};
    std::vector<SpriteFrame> frames;
    for (const auto& [name, place] : sheet["frames"].members()) {
        const std::vector<std::string> numbers = split(place.asString(), ',');
        // An entry that does not split into four numbers is left out; the rest of the sheet still
        // loads.
        if (numbers.size() != 4) continue;
        const Rect rect(toDouble(numbers[0]), toDouble(numbers[1]), toDouble(numbers[2]), toDouble(numbers[3]));
        frames.push_back({picture.texture, rect, name});
    }
    return frames;
}

}  // namespace

SpriteFrame TextureCache::picture(std::string_view file) {
    // The key is the name as given, not the full path, so two spellings of one file are loaded as
    // two textures.
    auto cached = textures_.find(file);
    if (cached == textures_.end()) {
        // A failure is not remembered: the file may be downloaded later.
        std::shared_ptr<Texture> texture = director().renderer().loadTexture(files::fullPath(file));
        if (!texture) {
            reportMissing("picture", file);
            return {};
        }
        cached = textures_.emplace(file, std::move(texture)).first;
    }
    return {cached->second, Rect({}, cached->second->size()), std::string(files::baseName(file))};
}

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::removeUnusedTextures() {
    // A count of one means that the map is the sole owner. Textures of loaded sheets are also held
    // by their frames, so they stay until the sheet is removed.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

int TextureCache::addSheet(std::string_view file) {
    auto sheet = sheets_.find(file);
    if (sheet == sheets_.end()) {
        std::vector<SpriteFrame> frames = readSheet(*this, std::string(file));
        // No empty sheet is ever stored, and removeSheet relies on that when it takes the front
        // frame.
        if (frames.empty()) return 0;
        // A sheet is loaded ahead of the effects that play it, and a large one takes longer to decode than a frame
        // lasts.
        director().renderer().prepare(frames.front().texture);
        sheet = sheets_.emplace(file, std::move(frames)).first;
    }
    // Runs for a sheet already loaded too, so adding it again puts its frames back in front of
    // others with the same names.
    for (const SpriteFrame& frame : sheet->second) frames_.insert_or_assign(frame.name, frame);
    return static_cast<int>(sheet->second.size());
}

void TextureCache::removeSheet(std::string_view file) {
    const auto sheet = sheets_.find(file);
    if (sheet == sheets_.end()) return;
    // Copied before the erase, which destroys the frames that hold it.
    const std::shared_ptr<Texture> texture = sheet->second.front().texture;
    sheets_.erase(sheet);
    std::erase_if(frames_, [&texture](const auto& entry) { return entry.second.texture == texture; });
    // Brings back the frames of other sheets that this one was hiding.
    for (const auto& [name, frames] : sheets_) {
        // Names still present are left alone. If two sheets both have "spark" and the later one is
        // removed, its frame is erased above and the other sheet's is put back here.
        for (const SpriteFrame& frame : frames) frames_.try_emplace(frame.name, frame);
    }
}

void TextureCache::removeAllSheets() {
    // Both maps go together, or frames_ would still answer for sheets that are gone. The textures
    // remain in textures_ until they are purged there.
    sheets_.clear();
    frames_.clear();
}

std::vector<std::string> TextureCache::sheets() const {
    std::vector<std::string> files;
    for (const auto& [file, frames] : sheets_) files.push_back(file);
    return files;
}

bool TextureCache::hasFrame(std::string_view name) const { return frames_.contains(name); }

SpriteFrame TextureCache::frame(std::string_view name) const {
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
    reportMissing("frame", name);
    return {};
}

}  // namespace engine
