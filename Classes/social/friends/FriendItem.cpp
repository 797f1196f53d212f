/*
 * Builds the sprites that show one player as a row, from a FriendsData record. The two row
 * builders use the same background picture, which rowSize also measures, and place their parts by
 * fractions of it. Nothing is kept between calls, so a row shows the record as it was when the row
 * was built.
 */
#include "Classes/social/friends/FriendItem.h"

namespace game::FriendItem {
namespace {

constexpr const char* kRowPicture = "friends-userBG.png";
constexpr float kPortraitScale = 0.6f;
constexpr Colour kNameColour{255, 255, 0};
constexpr Colour kLevelColour{166, 166, 166};
constexpr Colour kPointsColour{243, 107, 235};

struct Title {
    int fromPoints;
    const char* key;
};
// Ordered from the highest threshold down, because titleFor takes the first entry that the points
// reach: 250 misses 300 and stops at 241. In ascending order, 60 would win for everyone above it.
constexpr Title kTitles[] = {{300, "F_qtsz"}, {241, "F_jlzy"}, {180, "F_yjrg"}, {120, "F_ffzj"}, {60, "F_psxf"}};

std::string titleFor(int points) {
    for (const Title& title : kTitles) {
        if (points >= title.fromPoints) return text(title.key);
    }
    // Fewer than 60 points earn no title, and the label stays empty.
    return {};
}

Ptr<Label> levelLabel(const FriendsData& player, FontSize size) {
    // The level is a string, so its length decides the padding: "7" becomes "Lv07" and "12"
    // becomes "Lv12".
    return boldLabel((player.level.size() == 1 ? "Lv0" : "Lv") + player.level, size, kLevelColour);
}

Ptr<Label> lastOnlineLabel(int seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 3600;
    const auto ago = [](int count, const char* unitKey) {
        return text("F_zhdl") + std::to_string(count) + text(unitKey);
    };
    // Division drops the remainder: 7300 seconds show as 2 hours, 150 as 2 minutes. From 0 to 59 a
    // fixed text stands in, and a negative time gives an empty label.
    if (seconds >= kHour) return label(ago(seconds / kHour, "F_xsq"), 11, PointConversion::getGray());
    if (seconds >= kMinute) return label(ago(seconds / kMinute, "F_fzq"), 11, PointConversion::getGreen());
    return label(seconds >= 0 ? text("F_zhdl_f") : "", 11, PointConversion::getGreen());
}

void addFriendship(Sprite& row, int points) {
    row.add(boldLabel(titleFor(points), 12), 1).anchor(0, 0).atFraction(0.26f, 0.45f);
    // Kept by reference because the number that follows starts where this caption ends, whatever
    // its translated width.
    const Label& caption = *row.add(boldLabel(text("F_qyz"), 12), 1).anchor(0, 0).atFraction(0.26f, 0.3f);
    row.add(boldLabel(std::to_string(points), 12, kPointsColour), 1)
        .anchor(0, 0)
        .at(caption.x() + caption.width(), caption.y());
}

}  // namespace

Size rowSize() { return pictureSize(kRowPicture); }

Ptr<Sprite> getItem(const FriendsData& player, bool withFriendship) {
    auto row = sprite(kRowPicture);
    row->add(sprite(player.headPic)).atFraction(0.15f, 0.55f).scale(kPortraitScale);
    const Size nameBox{0.3 * row->width(), 0.15 * row->height()};
    row->add(boxed(fitted(boldLabel(player.name, 12, kNameColour), nameBox.width - 2), nameBox, Align::Left))
        .anchor(0, 0.5f)
        .atFraction(0.31f, 0.72f);
    row->add(levelLabel(player, 12)).atFraction(0.65f, 0.72f);
    if (withFriendship) addFriendship(*row, player.num);
    row->add(lastOnlineLabel(toInt(player.last))).anchor(0, 0.5f).atFraction(0.26f, 0.15f);
    return row;
}

Ptr<Sprite> addFriends(const FriendsData& player) {
    auto row = sprite(kRowPicture);
    row->add(sprite(player.headPic)).atFraction(0.145f, 0.55f).scale(kPortraitScale);
    row->add(fitted(boldLabel(player.name, 11, kNameColour), 0.3f * row->width()))
        .anchor(0, 0.5f)
        .atFraction(0.3f, 0.7f);
    row->add(levelLabel(player, 11)).atFraction(0.65f, 0.7f);
    return row;
}

Ptr<MenuItem> captioned(Ptr<MenuItem> item, std::string_view key, Point fractions) {
    addCaption(*item, boldLabel(text(key), {16, 10}, colour::darkYellow)).atFraction(fractions.x, fractions.y);
    return item;
}

}  // namespace game::FriendItem
