// A caption whose colour the screen fixes must read on the picture that it stands on: the picture's shade is the only
// thing left to choose, so each such picture is measured where its caption lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Classes/foundation/ui/Layout.h"
#include "tests/content/Pictures.h"

namespace {

using engine::Bitmap;
using engine::Colour;

struct Caption {
    const char* picture;
    Colour colour;
    /// Where the caption's line lies, as fractions of the picture with y up.
    float left, right, bottom, top;
};

constexpr Caption kCaptions[] = {
    {"login-startBN.png", game::colour::brown, 0.25f, 0.75f, 0.35f, 0.65f},
    {"main-bossBN.png", game::colour::brown, 0.2f, 0.8f, 0.43f, 0.51f},
    {"d2-Micon.png", game::colour::darkYellow, 0.1f, 0.9f, 0.29f, 0.38f},
};

float linear(float channel) {
    const float c = channel / 255;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float luminance(float r, float g, float b) { return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b); }

float luminanceAt(const Bitmap& picture, int x, int y) {
    const Colour& pixel = picture.at(x, y);
    const float opacity = std::max<float>(pixel.a, 1) / 255;
    return luminance(pixel.r / opacity, pixel.g / opacity, pixel.b / opacity);
}

TEST(CaptionContrastTest, AFixedCaptionColourReadsOnEveryPartOfItsPictureThatTheCaptionCovers) {
    for (const char* folder : pictures::kFrameFolders) {
        for (const Caption& caption : kCaptions) {
            SCOPED_TRACE(std::string(folder) + "/" + caption.picture);
            const Bitmap picture = pictures::read(folder, caption.picture);
            ASSERT_FALSE(picture.empty());
            const auto column = [&](float fraction) { return static_cast<int>(fraction * picture.width); };
            const auto row = [&](float fraction) { return static_cast<int>((1 - fraction) * picture.height); };
            // Light writing on a dark picture: its brightest point behind the writing is where it reads worst.
            float brightest = 0;
            for (int y = row(caption.top); y < row(caption.bottom); ++y) {
                for (int x = column(caption.left); x < column(caption.right); ++x) {
                    brightest = std::max(brightest, luminanceAt(picture, x, y));
                }
            }
            const float writing = luminance(caption.colour.r, caption.colour.g, caption.colour.b);
            EXPECT_GE((writing + 0.05f) / (brightest + 0.05f), 4.5f);
        }
    }
}

}  // namespace
