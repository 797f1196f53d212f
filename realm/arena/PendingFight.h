#pragma once

#include <functional>
#include <string>
#include <utility>

#include "realm/Api.h"

namespace realm {

/// The fight that a player has been given an opponent for. Only such a fight can be reported, and only once.
class PendingFight {
public:
    /// `mode` names the stored values.
    PendingFight(Player& player, const std::string& mode)
        : rival_(player.counter(mode + ".rival")), lastReply_(player.note(mode + ".lastReply")) {}

    void begin(Id rival) {
        rival_ = rival;
        lastReply_.clear();
    }

    /// Answers with what `settle` makes of the rival's id. A client that has lost that reply sends its report again,
    /// and gets the same one.
    Reply finish(int codeWithoutFight, const std::function<Reply(Id rival)>& settle) {
        if (rival_ != 0) lastReply_ = settle(std::exchange(rival_, 0)).json().dump();
        const auto reply = engine::Json::parse(lastReply_);
        require(reply.has_value(), codeWithoutFight);
        return *reply;
    }

private:
    std::int64_t& rival_;
    std::string& lastReply_;
};

}  // namespace realm
