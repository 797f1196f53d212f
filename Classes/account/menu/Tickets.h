// Complaints, and the tickets that they become on the server.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Classes/foundation/Engine.h"

namespace game {

inline constexpr std::size_t kMaxTitleBytes = 35;
inline constexpr std::size_t kMaxMessageBytes = 299;

struct Complaint {
    std::string title;
    std::string content;
};

enum class Rating { None = 0, Satisfied = 1, NotSatisfied = 2 };

/// One ticket.
struct SystemMailData {
    enum State { Answered = 0, Waiting = 1 };

    explicit SystemMailData(const Json& entry);

    std::string orderId;
    std::string sendTime;  ///< "2014-05-06 17:08:09"
    std::string title;
    int state;
};

/// One message of a ticket's conversation.
struct ComplaintRecordData {
    explicit ComplaintRecordData(const Json& entry);

    std::string content;
    bool fromStaff;
    std::string sendTime;
};

/// "2014/05/06" or "17:08" of a send time; of a shorter text, as much as it holds.
std::string FormartTime(std::string_view time, bool dateOnly);

}  // namespace game
