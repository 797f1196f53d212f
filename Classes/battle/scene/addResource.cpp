/*
 * Loads sprite sheets named in a downloaded list, either in one blocking loop or one per timer
 * tick, after which the owner is told.
 */
#include "Classes/battle/scene/addResource.h"

#include <algorithm>

#include "Classes/foundation/ui/Widgets.h"
#include "engine/core/PropertyList.h"

namespace game {
namespace {

constexpr int kPreloadedSheets = 9;
constexpr float kSecondsPerSheet = 0.05f;

Json sheetList() { return loadPropertyList(downloadPath("skill.plist")); }

}  // namespace

void addResource::loadAtOnce(int count) {
    const Json sheets = sheetList();
    // A list shorter than count is loaded whole.
    for (int i = 0; i < std::min(count, sheets.size()); ++i) loadSheet(sheets[i].asString());
}

void addResource::initUI(addResourceDeletage* owner) {
    owner_ = weakOwner(owner);
    loaded_ = 0;
    sheets_ = sheetList();
    StartLoading();
}

void addResource::StartLoading() { schedule(&addResource::update, kSecondsPerSheet); }

void addResource::update() {
    if (loaded_ < sheets_.size()) {
        const std::string& sheet = sheets_[loaded_++].asString();
        loadSheet(sheet);
        log("Name:{}", sheet);
        // Stops at nine sheets, in the same tick as the ninth. A list of five needs a sixth tick,
        // which finds nothing left and ends the loading.
        if (loaded_ < kPreloadedSheets) return;
    }
    unschedule(&addResource::update);
    // Set before the owner is told, so that getEnd() is already true inside removeAdd().
    ended_ = true;
    if (owner_) owner_->removeAdd();
}

}  // namespace game
