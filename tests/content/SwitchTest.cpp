// A switch that is on must read as on at a glance: its lamp shines and lights the face around its box, where the
// same switch off shows an unlit box on plain stone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/content/Pictures.h"

namespace {

using engine::Bitmap;

struct Switch {
    const char* on;
    const char* off;
    /// The middle of the lamp's box, as fractions of the picture with y up, and the box's side over the height.
    float x, y, box;
};

constexpr Switch kSwitches[] = {
    {"login-BN-MAN1.png", "login-BN-MAN.png", 0.25f, 0.54f, 30.0f / 54},
    {"filter-BNL-L-On.png", "filter-BNL-L.png", 0.11f, 0.52f, 30.0f / 54},
    {"filter-BNL_off.png", "filter-BNL.png", 0.19f, 0.52f, 0.56f},
};

float brightness(const Bitmap& picture, float x, float y) {
    const auto& pixel = picture.at(static_cast<int>(x), static_cast<int>(y));
    return (0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b) * 255 / std::max<float>(pixel.a, 1);
}

TEST(SwitchTest, TheLampOfASwitchThatIsOnLightsTheFaceAroundItsBox) {
    for (const char* folder : pictures::kFrameFolders) {
        for (const Switch& shown : kSwitches) {
            SCOPED_TRACE(std::string(folder) + "/" + shown.on);
            const Bitmap on = pictures::read(folder, shown.on);
            const Bitmap off = pictures::read(folder, shown.off);
            ASSERT_FALSE(on.empty());
            ASSERT_FALSE(off.empty());
            const float h = static_cast<float>(on.height);
            const float lampX = shown.x * static_cast<float>(on.width), lampY = (1 - shown.y) * h;
            const float beside = lampX + (shown.box / 2 + 0.1f) * h;
            // The face far from the lamp, where the caption stands: the green of the face, unlit.
            const float face = brightness(on, 0.8f * static_cast<float>(on.width), lampY);

            EXPECT_GT(brightness(on, lampX, lampY), 180) << "the lamp itself is bright";
            EXPECT_GT(brightness(on, beside, lampY), face + 20) << "its glow spills onto the face beside the box";
            EXPECT_GT(brightness(on, lampX, lampY), brightness(off, lampX, lampY) + 70) << "off, the box is unlit";
        }
    }
}

}  // namespace
