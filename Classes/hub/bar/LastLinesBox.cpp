/*
 * Keeps the latest chat lines written by players and draws them in a small box. poll() copies the
 * newest line into lines_ and has showLines() build the box anew through drawLine(), unless
 * setAllowed(false) holds it back. Of several lines that arrive between two polls, only the last
 * is taken.
 */
#include "Classes/hub/bar/LastLinesBox.h"

#include <algorithm>

#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/ChatLook.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {
namespace {

constexpr std::size_t kLines = 2;
constexpr int kFontSize = 18;
constexpr float kLineHeight = 30;

void drawLine(Node& box, const ChatBody& line, float y) {
    const ChannelLook& look = lookOf(line.channel);
    const float margin = box.width() * 0.02f;
    float used = 0;
    // `used` adds up the widths without the indents, so pieces with the same indent touch: with a
    // margin of 10, a caption 40 wide covers 10 to 50, and the next piece starts at 40 + 10 = 50.
    const auto append = [&](const std::string& words, Colour tint, float indent) {
        used += box.add(label(oneLine(words), kFontSize, tint)).anchor(0, 0).at(used + indent, y)->width();
    };
    append(text(look.captionKey), look.colour, margin);
    append(vipTag(line), colour::pureRed, margin);
    append(line.prefix, look.colour, 10);
    append(line.name, look.colour, margin);
    append(line.suffix, look.colour, margin);

    const Size room{std::max(box.width() * 0.988f - used, 1.f), kLineHeight};
    const auto content = shortened(label(oneLine(line.content), kFontSize, look.colour), room.width - margin);
    box.add(boxed(content, room, Align::Left, VerticalAlign::Centre))
        .anchor(0, 1)
        .at(used + margin, y + kLineHeight * 0.85f);
}

}  // namespace

void LastLinesBox::poll() {
    const std::vector<ChatBody> all = SocktChat::share().allMessages();
    const auto newest = std::find_if(all.rbegin(), all.rend(),
                                     [](const ChatBody& line) { return line.channel != ChatChannel::System; });
    if (newest == all.rend() || (!lines_.empty() && lines_.back().content == newest->content)) return;

    if (lines_.size() == kLines) lines_.erase(lines_.begin());
    lines_.push_back(*newest);
    if (allowed_) showLines();
}

void LastLinesBox::setAllowed(bool allowed) {
    // Allowing the box again draws nothing by itself; it comes back with the next new line.
    allowed_ = allowed;
    if (!allowed) close();
}

void LastLinesBox::showLines() {
    close();
    Node& box = *add(sprite("main-talkBG.png")).anchor(0, 0);
    float y = 5;
    // From the bottom up, oldest first: before factor() is applied, the lines stand at 5 * 0.82 =
    // 4.1 and 35 * 0.82 = 28.7.
    for (const ChatBody& line : lines_) {
        drawLine(box, line, y * 0.82f * factor());
        y += kLineHeight;
    }
}

}  // namespace game
