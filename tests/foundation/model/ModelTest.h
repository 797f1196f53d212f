// A small configuration and a scratch data folder for the tests of the data model.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Classes/foundation/model/DownloadFolder.h"
#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/model/ItemTables.h"
#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"

namespace game {

using testing::ElementsAre;

// For literals written in the tests: the text must be valid JSON, since the parsed value is taken
// without a fallback.
inline Json json(std::string_view text) { return Json::parse(text).value(); }

// Keeps the order of the list and any repeated cards, so tests can check sorting as well as
// contents.
inline std::vector<std::string> listIds(const CardList& cards) {
    std::vector<std::string> ids;
    for (const Card* card : cards) ids.push_back(card->list_id);
    return ids;
}

// Gives each test its own empty folder and freshly loaded tables. A derived fixture that overrides
// SetUp or TearDown has to call these, or the tables stay empty and the singletons live on into
// the next test.
class ModelTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X characters in the string itself, so folder_
        // holds the real path afterwards.
        folder_ = testing::TempDir() + "model-XXXXXX";
        ASSERT_NE(mkdtemp(folder_.data()), nullptr);
        // The folders are set before the download folder is created, because its path starts with
        // the writable one. The closing slash is needed since file names are appended directly.
        files::setFolders(folder_ + "/", folder_ + "/");
        files::createDirectories(downloadFolder());
        loadConfigurationTables(json(kConfiguration));
    }

    void TearDown() override {
        // Singletons outlive a test, so they are released here; otherwise the next test would meet
        // the hero and tables of this one.
        releaseSingletons();
        std::filesystem::remove_all(folder_);
    }

    // Writes into the top folder, where deliver writes into the download folder. Both take JSON
    // and store it as a property list.
    void package(std::string_view name, std::string_view contents) const {
        files::write(format("{}/{}", folder_, name), writePropertyList(json(contents)));
    }

    static void deliver(std::string_view name, std::string_view contents) {
        files::write(downloadFolder() + std::string(name), writePropertyList(json(contents)));
    }

private:
    // Values are strings, as in the replies of the server. The gaps are used by tests: card 137
    // has no show entry, and cardbase has no row for -1. Changing a number here changes sums
    // expected in the card and hero tests.
    static constexpr std::string_view kConfiguration = R"({
        "cardall": {
            "7":   {"race": "3", "hp": "70", "atk": "7", "star": "1", "cost": "1", "type": "1", "show": "1"},
            "9":   {"race": "1", "hp": "100", "atk": "50", "star": "2", "cost": "4", "type": "3", "show": "1",
                    "skil1": "19", "skil2": "35", "un_2": "5", "skil3": "0", "un_3": "10"},
            "10":  {"race": "1", "hp": "200", "atk": "60", "star": "2", "cost": "5", "type": "1", "show": "1"},
            "11":  {"race": "1", "hp": "90", "atk": "30", "star": "1", "cost": "2", "type": "1", "show": "1"},
            "137": {"race": "2", "hp": "300", "atk": "70", "star": "4", "cost": "6", "type": "2"},
            "200": {"race": "0", "hp": "1", "atk": "1", "star": "2", "cost": "3", "show": "1"}},
        "baseExp": {"0": {"2": [{"up": "10", "prov": "4"}, {"up": "25", "prov": "9"}]}, "-1": {"2": [{"prov": "500"}]}},
        "cardbase": {"0": {"2": {"max": "10", "cost": "0", "up_gold": "1.5"}}, "1": {"2": {"max": "10", "cost": "2"}}},
        "eqinfo": {"3": {"type": "2", "need_level": "4", "hp": "20", "atk": "5", "add": "6", "upgold": "100"}},
        "material": {"5": {"sale": "30"}},
        "reel": {"8": {"type": "2", "eqid": "3", "ma1": "5", "ma1_num": "4", "ma2": "0", "gold": "900"}},
        "pro": {"5": {"0": "20", "1": "12", "maxgroom": "40"}}})";

    std::string folder_;
};

}  // namespace game
