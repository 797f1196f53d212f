#pragma once

#include <string_view>

namespace realm {

/// The values of the "lan" that clients send.
namespace language {
constexpr int kSimplifiedChinese = 1;
constexpr int kTraditionalChinese = 2;
constexpr int kEnglish = 3;
constexpr int kGerman = 6;
constexpr int kRussian = 8;
}  // namespace language

/// Words that the realm itself says to a player.
struct Phrase {
    std::string_view english, german, russian, simplifiedChinese, traditionalChinese;

    constexpr std::string_view in(int lan) const {
        switch (lan) {
            case language::kSimplifiedChinese: return simplifiedChinese;
            case language::kTraditionalChinese: return traditionalChinese;
            case language::kGerman: return german;
            case language::kRussian: return russian;
            default: return english;
        }
    }
};

}  // namespace realm
