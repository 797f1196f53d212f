/*
 * Gives chat lines and broadcasts their colours, tags and length. Channel looks and broadcast
 * segments come from two constant tables, while the text functions work on whatever words they are
 * handed and keep no state between calls.
 */
#include "Classes/foundation/ui/ChatLook.h"

#include <algorithm>

#include "Classes/foundation/ui/Widgets.h"

namespace game {
namespace {

// lookOf finds a row by the channel's value less 1, so the order of the rows is the mapping: value
// 1 takes the first row and value 4 the last.
constexpr ChannelLook kLooks[] = {
    {"Msg_sj2", {240, 101, 32}},
    {"Msg_jt2", {72, 191, 247}},
    {"Msg_sl2", {185, 33, 240}},
    {"Msg_xt2", {254, 253, 74}},
};

constexpr Colour kRed{242, 19, 19};
constexpr Colour kYellow{252, 193, 54};
constexpr Colour kBlue{38, 204, 242};

constexpr BroadcastSegment kSegments[] = {
    {"str", colour::white, kPlainFont},   {"hong_1", kRed, kBoldFont},          {"huang_1", kYellow, kBoldFont},
    {"bai_1", colour::white, kPlainFont}, {"lan_1", kBlue, kBoldFont},          {"bai_2", colour::white, kPlainFont},
    {"hong_2", kRed, kBoldFont},          {"bai_3", colour::white, kPlainFont}, {"huang_2", kYellow, kBoldFont},
    {"bai_4", colour::white, kPlainFont}, {"hong_3", kRed, kBoldFont},
};

}  // namespace

// The channel's value must lie from 1 to 4, since it is not checked here.
const ChannelLook& lookOf(ChatChannel channel) { return kLooks[static_cast<int>(channel) - 1]; }

// The level is compared as text, and "0" stands for no VIP. On channels other than Public and Team
// the tag is left out whatever the level.
std::string vipTag(const ChatBody& line) {
    const bool open = line.channel == ChatChannel::Public || line.channel == ChatChannel::Team;
    return open && line.vip != "0" ? " [VIP " + line.vip + "]  " : "";
}

std::string oneLine(std::string words) {
    // The byte is taken as unsigned because the bytes of a multi-byte UTF-8 character are 128 or
    // more. As signed chars they could be negative, pass for control characters and be blanked.
    std::ranges::replace_if(
        words, [](unsigned char byte) { return byte < ' '; }, ' ');
    return words;
}

// Guesses the length from the average character width, then measures again with the ellipsis on.
// With 20 characters 200 wide and a width of 100 it keeps 10; if those and the ellipsis measure
// 110, it keeps 9. Counting in code points means that no character is cut in its middle.
Ptr<Label> shortened(Ptr<Label> words, float width) {
    std::u32string kept = decodeUtf8(words->text());
    while (words->width() > width && !kept.empty()) {
        const auto fitting = static_cast<std::size_t>(static_cast<float>(kept.size()) * width / words->width());
        // Dropping at least one character a round makes the loop end, even when the estimate would
        // keep them all. Once none is left, the ellipsis stays, however narrow the width.
        kept.resize(std::min(fitting, kept.size() - 1));
        words->setText(encodeUtf8(kept) + "…");
    }
    return words;
}

std::span<const BroadcastSegment> broadcastSegments() { return kSegments; }

}  // namespace game
