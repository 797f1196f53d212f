// The MD5 digest of RFC 1321, by which downloaded files are told from damaged and outdated ones.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// Digests are 32 lower-case hexadecimal digits.
class CMD5Checksum {
public:
    /// Empty when the file cannot be read.
    static std::string GetMD5(const std::string& path);

    void Update(std::string_view bytes);
    /// Ends this object's use.
    std::string Final();

private:
    static constexpr std::size_t kBlockSize = 64;

    void transform(const char* block);

    std::uint32_t state_[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::uint64_t length_ = 0;
    char pending_[kBlockSize] = {};
};

}  // namespace game
