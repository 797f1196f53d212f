/*
 * Computes a digest piece by piece, so a file of any size needs only a fixed buffer. Update cuts
 * the input into 64-byte blocks, keeps an incomplete one in pending_ and passes full ones to
 * transform, which folds them into state_. Final pads the rest through the same Update and writes
 * state_ out as text. length_ serves both as the byte total and, modulo 64, as the fill of
 * pending_.
 */
#include "Classes/foundation/app/CMD5Checksum.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>

namespace game {
namespace {

static_assert(std::endian::native == std::endian::little, "Words and the length are copied as they lie in memory.");

constexpr std::uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
// One row per round; within a round the four shifts repeat every four steps.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

}  // namespace

std::string CMD5Checksum::GetMD5(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return {};

    CMD5Checksum checksum;
    char buffer[64 * 1024];
    while (const std::size_t size = std::fread(buffer, 1, sizeof buffer, file.get())) checksum.Update({buffer, size});
    // fread returns 0 at the end and on an error alike; without this check a half-read file would
    // get a digest.
    return std::ferror(file.get()) ? std::string() : checksum.Final();
}

void CMD5Checksum::Update(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t held = length_ % kBlockSize;
        const std::size_t taken = std::min(kBlockSize - held, bytes.size());
        // Only possible when nothing is pending, so a whole block is read straight from the
        // caller's bytes. 70 bytes, for example, make one such block and leave 6 pending.
        if (taken == kBlockSize) {
            transform(bytes.data());
        } else {
            std::memcpy(pending_ + held, bytes.data(), taken);
            if (held + taken == kBlockSize) transform(pending_);
        }
        length_ += taken;
        bytes.remove_prefix(taken);
    }
}

std::string CMD5Checksum::Final() {
    char bitCount[8];
    // Taken before the padding, because Update also counts the padding into length_.
    const std::uint64_t bits = length_ * 8;
    std::memcpy(bitCount, &bits, sizeof bitCount);

    Update("\x80");
    // Fills up to 8 bytes short of a block's end. A 3-byte message is 4 long with its marker and
    // gets 52 zeros, then 8 bytes of length: 64. With 60 bytes the length no longer fits, so 59
    // zeros run on into a second block.
    Update(std::string((2 * kBlockSize - sizeof bitCount - length_ % kBlockSize) % kBlockSize, '\0'));
    Update({bitCount, sizeof bitCount});

    constexpr const char* kDigits = "0123456789abcdef";
    std::string digest;
    // Lowest byte first, but the high digit first within each byte: 0x67452301 is written
    // "01234567".
    for (const std::uint32_t word : state_) {
        for (int shift = 0; shift < 32; shift += 8) {
            digest += kDigits[word >> (shift + 4) & 0xf];
            digest += kDigits[word >> shift & 0xf];
        }
    }
    return digest;
}

// Reads exactly 64 bytes. Copying them into words keeps block free of any alignment demand.
void CMD5Checksum::transform(const char* block) {
    std::uint32_t words[16];
    std::memcpy(words, block, sizeof words);
    auto [a, b, c, d] = state_;

    // Unrolled, the choice of round, word and shift costs nothing.
#pragma GCC unroll 64
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        std::uint32_t sum = a + kSines[step];
        switch (round) {
            case 0: sum += words[step] + (d ^ (b & (c ^ d))); break;
            case 1: sum += words[(5 * step + 1) % 16] + (c & ~d) + (b & d); break;
            case 2: sum += words[(3 * step + 5) % 16] + (b ^ c ^ d); break;
            default: sum += words[7 * step % 16] + (c ^ (b | ~d));
        }
        // The order matters: each variable is passed on before it is overwritten, and b is still
        // the old value when the rotated sum is added.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

}  // namespace game
