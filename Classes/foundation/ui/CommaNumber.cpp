/*
 * Formats numbers and times as text, and builds the broadcast line from the segment table of the
 * chat looks. The integer form of the comma function hands over to the text form, and the hours
 * form to the minutes form.
 */
#include "Classes/foundation/ui/CommaNumber.h"

#include <algorithm>

#include "Classes/foundation/ui/ChatLook.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {

std::string CommaNumber::addCommaToNumber(std::int64_t number) { return addCommaToNumber(std::to_string(number)); }

std::string CommaNumber::addCommaToNumber(std::string_view number) {
    std::string result(number);
    // A minus sign is no digit, so "-123" gets no comma after its sign.
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Without a point, rfind gives npos, which min turns into the text's length. Going from right
    // to left keeps the positions still to come valid: "-1234567" becomes "-1234,567" and then
    // "-1,234,567".
    for (std::size_t end = std::min(number.rfind('.'), number.size()); end > firstDigit + 3; end -= 3) {
        result.insert(end - 3, 1, ',');
    }
    return result;
}

bool CommaNumber::checkStringChar(std::string_view text) { return text.find_first_of("'\\") != std::string_view::npos; }

Ptr<Label> CommaNumber::getChildLabel(const Json& segments, float fontSize, Size size, Align align,
                                      VerticalAlign verticalAlign) {
    auto line = boxed(boldLabel("", exactly(fontSize)), size, align, verticalAlign);
    for (const BroadcastSegment& segment : broadcastSegments()) {
        auto piece = label(oneLine(segments[segment.member].asString()), exactly(fontSize), segment.tint, segment.font);
        // The width doubles as the pen position. From a width of 10, pieces 30 and 50 wide stand
        // at 10 and 40, and the line ends 90 wide.
        size.width += line->add(piece).anchor(0, 0).at(size.width, 0)->width();
    }
    line->setSize(size);
    return line;
}

// Hours are not wrapped into days: 360000 seconds read "100:00:00".
std::string hoursMinutesSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    return format("{:02}:{}", seconds / 3600, minutesSeconds(seconds % 3600));
}

// Called directly, it lets the minutes run past 59: 3661 seconds read "61:01".
std::string minutesSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    return format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace game
