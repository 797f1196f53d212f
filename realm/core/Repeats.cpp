#include "realm/core/Repeats.h"

#include "realm/core/Request.h"
#include "realm/model/Player.h"

namespace realm {

Rules::Handler answeringRepeats(std::string name, std::vector<std::string> fields, Rules::Handler handler) {
    return [name = std::move(name), fields = std::move(fields), handler = std::move(handler)](Request& request) {
        Player& player = request.player();
        std::string asked;
        for (const std::string& field : fields) asked += request.text(field) + ":";
        if (player.note(name + ".request") != asked) {
            player.note(name + ".reply") = handler(request).json().dump();
            player.note(name + ".request") = asked;
        }
        return Reply(engine::Json::parse(player.note(name + ".reply")).value());
    };
}

}  // namespace realm
