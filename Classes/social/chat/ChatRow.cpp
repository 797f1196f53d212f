/*
 * Draws one chat message as a bubble, with a line for channel and sender above the words. The
 * words come first, since their height sets the size of the row, from which the sender's line
 * takes its place.
 */
#include "Classes/social/chat/ChatRow.h"

#include "Classes/foundation/ui/ChatLook.h"
#include "Classes/social/chat/ChatWidgets.h"

namespace game {
namespace {

Asset bubbleOf(ChatChannel channel) {
    switch (channel) {
        case ChatChannel::System: return "talk-textbg01.png";
        case ChatChannel::Private: return "talk-textbg03.png";
        default: return "talk-textbg02.png";
    }
}

std::string wordsOf(const ChatBody& entry) {
    // Only system messages carry JSON; their segments are joined in the order of
    // broadcastSegments().
    if (entry.channel != ChatChannel::System) return entry.content;
    const Json segments = Json::parse(entry.content).value_or(Json());
    std::string joined;
    for (const BroadcastSegment& segment : broadcastSegments()) joined += segments[segment.member].asString();
    return joined;
}

}  // namespace

// The base class reads the channel before the entry is moved into entry_.
ChatRow::ChatRow(ChatBody entry, bool mixed) : NineSlice(bubbleOf(entry.channel).path), entry_(std::move(entry)) {
    const Size picture = pictureSize(bubbleOf(ChatChannel::System));
    setInsets(mixed ? Insets{.top = picture.height / 2} : Insets{.left = 10, .top = 36, .right = 10, .bottom = 7});
    if (mixed && entry_.channel == ChatChannel::System) log("输出 {}", wordsOf(entry_));
    showChartTitle(picture);
    showChartPanel(picture);
}

bool ChatRow::hasNameAt(Point world) const {
    // A row scrolled out of the log still has a position, so the clipping test keeps its hidden
    // name from being hit.
    return !entry_.name.empty() && name_->contains(world) && !isClippedAt(world);
}

void ChatRow::showChartTitle(Size picture) {
    const Colour tint = entry_.channel == ChatChannel::System ? lookOf(entry_.channel).colour : colour::white;
    const auto words =
        boxed(label(oneLine(wordsOf(entry_)), 16, tint), {0.9f * picture.width, 0}, Align::Left, VerticalAlign::Centre);
    // With a picture 40 high and words of 30, the row is 58 high. The words are centred at 19 and
    // reach up to 34, below the sender's line at 38.
    setSize({picture.width, words->height() + 0.7f * picture.height});
    add(words).anchor(0, 0.5f).at(0.01f * width(), (height() - 0.5f * picture.height) / 2);
}

void ChatRow::showChartPanel(Size picture) {
    Point next(0.02f * width(), height() - 0.5f * picture.height);
    const auto append = [&](const std::string& words, Colour tint) -> Label* {
        Label* piece = add(label(oneLine(words), 18, tint)).anchor(0, 0).at(next);
        next.x += piece->width();
        return piece;
    };
    const ChannelLook& look = lookOf(entry_.channel);
    const std::string vip = vipTag(entry_);
    append(text(look.captionKey), look.colour);
    // The blank keeps a gap after the caption when there is no VIP tag.
    append(vip.empty() ? " " : vip, colour::pureRed);
    append(entry_.prefix, look.colour);
    // Kept apart from prefix and suffix, so that hasNameAt() answers for the name alone.
    name_ = append(entry_.name, look.colour);
    chat::underline(*name_);
    append(entry_.suffix, look.colour);
}

}  // namespace game
