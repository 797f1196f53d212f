/*
 * Picks the script by language, opens one mission in it and hands out its steps through a single
 * reused MissionInfo. getMission or getMission2 has to come before getNext. Each step that is read
 * successfully moves the profile's storyStep on, which is where getMission2 takes up the reading
 * again.
 */
#include "Classes/adventure/story/Mission.h"

#include <algorithm>

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "engine/core/PropertyList.h"

namespace game {
namespace {

// The scripts may write a flag as a boolean, as the text "true" or as a number other than 0.
bool isTrue(const Json& text) { return text.asBool() || text.asString() == "true" || text.toInt() != 0; }

}  // namespace

const char* Mission::scriptFile() {
    switch (language()) {
        case Language::SimplifiedChinese: return "MapMission_1.plist";
        case Language::TraditionalChinese: return "MapMission_1_TaiWan.plist";
        case Language::Russian: return "MapMission_1_Ru.plist";
        case Language::German: return "MapMission_1_De.plist";
        case Language::English: break;
    }
    return "MapMission_1_English.plist";
}

Mission::Mission() : Mission(loadPropertyList(scriptFile())) {}

const MissionInfo& Mission::getMission2(int number) { return open(number, hero().storyStep); }

const MissionInfo& Mission::getNext() {
    if (nextStep_ != 0) return readStep();
    log("需要先调用getMission(int _missionId)");
    return clearMisInfo();
}

const MissionInfo& Mission::open(int number, int step) {
    // Number 3 opens entry 2, and numbers below 1 open the first entry. A number past the last
    // gives an End step and leaves the current mission open.
    const int index = std::max(number, 1) - 1;
    if (index >= script_.size()) return clearMisInfo();
    steps_ = script_[index];
    nextStep_ = step;
    return readStep();
}

const MissionInfo& Mission::readStep() {
    clearMisInfo();
    const Json& entry = steps_[std::max(nextStep_ - 1, 0)];
    const auto type = static_cast<MissionInfo::Type>(entry["type"].toInt());
    switch (type) {
        case MissionInfo::Type::Narration: step_.talk = entry["description"].toString(); break;
        case MissionInfo::Type::Speech:
            step_.picture = entry["picture"].toString();
            step_.talk = entry["talk"].toString();
            step_.isleft = isTrue(entry["isleft"]);
            break;
        case MissionInfo::Type::Battle:
            step_.name = entry["name"].toString();
            step_.picture = entry["picture"].toString();
            step_.attackScene = entry["attackScene"].toInt();
            step_.SceneProfile = entry["SceneProfile"].toInt();
            break;
        // An end or an unknown type keeps the End set by clearMisInfo and does not advance, so
        // getNext gives the same answer again.
        default: return step_;
    }
    step_.type = type;
    hero().storyStep = ++nextStep_;
    return step_;
}

// The opponent's name, the battlefield and the weather are not cleared, so they outlast later
// steps.
const MissionInfo& Mission::clearMisInfo() {
    step_.picture.clear();
    step_.talk.clear();
    step_.isleft = false;
    step_.type = MissionInfo::Type::End;
    return step_;
}

}  // namespace game
