/*
 * Reads tickets and their messages from the server's JSON, whose keys differ from the field names
 * (complaintTag is the title, complaintType the state), and cuts send times for display.
 */
#include "Classes/account/menu/Tickets.h"

namespace game {

SystemMailData::SystemMailData(const Json& entry)
    : orderId(entry["orderId"].toString()),
      sendTime(entry["sendTime"].toString()),
      title(entry["complaintTag"].toString()),
      state(entry["complaintType"].toInt()) {}

ComplaintRecordData::ComplaintRecordData(const Json& entry)
    : content(entry["sessionContent"].toString()),
      fromStaff(entry["sender"].toInt() != 0),
      sendTime(entry["sendTime"].toString()) {}

std::string FormartTime(std::string_view time, bool dateOnly) {
    constexpr std::size_t kDateLength = 10, kClockStart = 11, kClockLength = 5;
    // Without the size test, substr would throw for a time shorter than 11 characters.
    if (!dateOnly) return std::string(time.size() > kClockStart ? time.substr(kClockStart, kClockLength) : "");
    std::string date(time.substr(0, kDateLength));
    for (const std::size_t dash : {4u, 7u}) {
        if (dash < date.size()) date[dash] = '/';
    }
    return date;
}

}  // namespace game
