/*
 * Checks CMD5Checksum against known MD5 digests, both fed in pieces through Update and Final and
 * reading a whole file through GetMD5.
 */
#include "Classes/foundation/app/CMD5Checksum.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "tests/support/Device.h"

namespace game {
namespace {

TEST(Checksum, GivesTheKnownDigestsHoweverTheBytesAreCut) {
    // MD5 padding takes at least 9 bytes, so 55 bytes still fit into one block of 64, while 56
    // need a second.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        // Around the length at which the padding needs a block of its own.
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(1000, 'a'), "cabe45dcc9ae5b66ba86600cca6b8ba8"},
    };
    for (const auto& [bytes, digest] : cases) {
        // Pieces of 1 and 7 leave part of a 64-byte block over between calls, 64 fits exactly, 100
        // straddles two blocks and 4096 passes each case whole.
        for (const std::size_t piece : {1, 7, 64, 100, 4096}) {
            CMD5Checksum checksum;
            // The empty input never enters this loop, so Final is also tried without an Update
            // before it.
            for (std::size_t at = 0; at < bytes.size(); at += piece) checksum.Update(bytes.substr(at, piece));
            EXPECT_EQ(checksum.Final(), digest) << bytes.size() << " bytes in pieces of " << piece;
        }
    }
}

TEST(Checksum, DigestsAFileAndGivesNothingForAnUnreadableOne) {
    const support::TemporaryFolder folder;
    engine::files::write(folder.path() + "/million", std::string(1'000'000, 'a'));
    EXPECT_EQ(CMD5Checksum::GetMD5(folder.path() + "/million"), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_EQ(CMD5Checksum::GetMD5(folder.path() + "/absent"), "");
    // The folder exists but cannot be read as a file, and gives the same empty result as an absent
    // one.
    EXPECT_EQ(CMD5Checksum::GetMD5(folder.path()), "");
}

}  // namespace
}  // namespace game
