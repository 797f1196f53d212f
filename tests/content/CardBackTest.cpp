// The information side's race line and its first skill's title stand close, by the card's own layout: no edge of a
// hollow may run between them, where it would crowd the title against its rim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/content/Pictures.h"

namespace {

// The middles of the race line and of the first skill's title, as fractions of the height with y up.
constexpr float kRace = 0.828f;
constexpr float kFirstTitle = 0.75f;

int brightness(const engine::Bitmap& picture, int x, int y) {
    const auto& pixel = picture.at(x, y);
    return (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000;
}

TEST(CardBackTest, NoEdgeRunsBetweenTheRaceAndTheFirstSkill) {
    for (const char* folder : pictures::kFrameFolders) {
        SCOPED_TRACE(folder);
        const engine::Bitmap side = pictures::read(folder, "Cback01.png");
        ASSERT_FALSE(side.empty());
        const float h = static_cast<float>(side.height);
        const int top = static_cast<int>((1 - kRace) * h), bottom = static_cast<int>((1 - kFirstTitle) * h);
        for (const float across : {0.3f, 0.7f}) {
            const int x = static_cast<int>(across * static_cast<float>(side.width));
            int steepest = 0;
            for (int y = top; y < bottom; ++y) {
                steepest = std::max(steepest, std::abs(brightness(side, x, y + 1) - brightness(side, x, y)));
            }
            EXPECT_LT(steepest, 4) << "at " << across << " of the width";
        }
    }
}

}  // namespace
