// A logged-in player on a known device, without any screen.
#pragma once

#include "Classes/foundation/app/DeviceData.h"
#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "engine/core/PropertyList.h"
#include "tests/engine/core/ScratchFolder.h"

namespace game {

using testing::HasSubstr;
using testing::Not;

inline Json json(std::string_view text) { return Json::parse(text).value(); }

class NetTest : public ScratchFolderTest {
protected:
    NetTest() {
        // The file has to exist before the language is chosen, since choosing it loads the texts.
        // Its entry becomes the " says:" after a public chat name.
        files::write(path("English.plist"), writePropertyList(json(R"({"talk_shuo": "says:"})")));
        YLocalizedStringGetter::share().chooseLanguage(Language::English);

        DeviceData& device = DeviceData::share();
        device.deviceId = "dev";
        device.appId = "app";
        device.appVersion = "1.2";
        device.country = "NZ";

        hero().id = 42;
        hero().sessionKey = "sessionsecret";
        hero().maxLife = 1000;
        hero().deck = {make<Card>()};
        // Life 1000 plus 200 from the only card, and attack 30, give the totalHP=1200 and
        // totalATK=30 that request bodies report.
        hero().deck[0]->setStats(200, 30);
    }
};

}  // namespace game
