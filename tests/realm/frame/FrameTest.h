/*
 * Sets up the ground the frame tests stand on: a temporary folder with a small game configuration,
 * and a realm started on it. SmallContent makes the folder and the options that point to it, and
 * FrameTest hands those options, changed by the test if it wishes, to RealmTest. The order of the
 * bases matters: the folder must be complete before the realm reads it, and may be removed only
 * after the realm is gone.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/core/Files.h"
#include "tests/realm/support/RealmTest.h"

namespace realm::testing {

/// A temporary folder with a small content in it, and a place for letters.
class SmallContent {
protected:
    SmallContent() {
        // mkdtemp replaces the six X in place, so folder holds the real and unique name from here
        // on.
        if (!::mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
        engine::files::createDirectories(folder + "/download/configdata");
        engine::files::write(folder + "/download/configdata/GameConfig.txt", kConfig);
    }
    ~SmallContent() { std::filesystem::remove_all(folder); }

    Options smallOptions() {
        Options options = testOptions();
        options.contentDir = folder;
        options.computerPlayers = false;
        return options;
    }

    // The X must stay at the end, as mkdtemp demands. Before the constructor has run, this is only
    // a pattern and no folder.
    std::string folder = std::filesystem::temp_directory_path() / "realm-XXXXXX";

private:
    // Tests rely on these numbers: cards 3 and 1 together cost 18 + 3 = 21, too much for a new
    // deck, piece 2 needs level 7, and there is no card 77. Changing a value means checking the
    // expectations built on it.
    static constexpr std::string_view kConfig = R"({
        "cardall": {
            "1": {"race": "1", "star": "1", "cost": "3", "hp": "100", "atk": "50", "show": "1"},
            "2": {"race": "2", "star": "2", "cost": "5", "hp": "200", "atk": "80", "show": "1"},
            "3": {"race": "3", "star": "5", "cost": "18", "hp": "900", "atk": "400", "show": "1"},
            "4": {"race": "0", "star": "1", "cost": "0", "hp": "1", "atk": "1", "show": "0"},
            "5": {"race": "2", "star": "5", "cost": "20", "hp": "9999", "atk": "999", "show": "0"}},
        "cardbase": {"0": {"1": {"max": "10", "min_hp": "0.05", "max_hp": "0.15", "min_atk": "0.2", "max_atk": "0.2"}}},
        "eqinfo": {
            "1": {"type": "1", "need_level": "1", "hp": "0", "atk": "10", "add": "2", "upgold": "100", "upadd": "50"},
            "2": {"type": "2", "need_level": "7", "hp": "40", "atk": "0", "add": "5", "upgold": "200", "upadd": "50"}},
        "material": {"1": {"sale": "5"}, "2": {"sale": "9"}},
        "reel": {"1": {"eqid": "2", "ma1": "1", "ma1_num": "3", "ma2": "0", "ma2_num": "0", "gold": "50", "stone": "4"}},
        "server": [{"id": "7", "name": "Dusk", "ip": "http://elsewhere.invalid/"}]})";
};

class FrameTest : protected SmallContent, public RealmTest {
protected:
    /// `adjust` may change the options first.
    explicit FrameTest(const std::function<void(Options&)>& adjust = {})
        : RealmTest(adjusted(smallOptions(), adjust)) {}

    static Options adjusted(Options options, const std::function<void(Options&)>& adjust) {
        // Calling an empty std::function would throw, so a fixture without changes is let through
        // here.
        if (adjust) adjust(options);
        return options;
    }

    /// Registers a device account and its player, as the start button does. Returns the account.
    static Credentials registerDevice(HttpClient& device) {
        const engine::Json account = device.call("RegisterAccount.php", "DeviceID=d&username=d&password=d&auto=1");
        // The reply carries the account's real name and password; the d in the form is not used
        // for either.
        const Id id = account["heroid"].toInt64();
        EXPECT_EQ(device.resultOf("RegisterHeroInfo_.php", heroForm(id, engine::format("p_{}", id))), 4);
        return {account["act"].asString(), account["pwd"].asString(), id};
    }

    // The nickname goes into the form as it is, so callers must percent-encode it. More fields
    // must begin with an ampersand. DeviceID has to match the one used at registration, or the
    // player is refused.
    static std::string heroForm(Id id, std::string_view nickname, std::string_view more = "") {
        return engine::format("DeviceID=d&heroID={}&nickName={}&userheadepic=headpic07.png&gender=0{}", id, nickname,
                              more);
    }
};

}  // namespace realm::testing
