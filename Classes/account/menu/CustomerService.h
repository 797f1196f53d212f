// The customer-service requests of the system menu, and the pages that their replies lead to.
#pragma once

#include "Classes/account/menu/Tickets.h"
#include "Classes/foundation/ui/Request.h"

namespace game {

class MainSceneMenuLayer;

/// A member of the menu, which every request keeps alive.
class CustomerService {
public:
    explicit CustomerService(MainSceneMenuLayer& menu) : menu_(menu) {}

    /// The tab opens once the server has said whether answers are waiting.
    void open();
    /// Opens the complaint form.
    void playerComplaint();
    void sendComplaint();
    /// Asks for the list of tickets.
    void systemMail();
    void read(const SystemMailData& ticket);
    void reply(const std::string& orderId, const std::string& content);
    void rate(const std::string& orderId, Rating rating);

private:
    enum class Type { Write = 1, List = 2, Read = 3, Reply = 5, Notice = 6, Rate = 8 };

    struct Message {
        Type type;
        std::string orderId{};
        std::string title{};
        std::string content{};
        Rating rating = Rating::None;
    };

    void send(const Message& message, ReplyHandler succeeded);
    /// The tab's first page, and then a box if there is a key for one.
    void adminKfView(const Reply& reply, const char* noticeKey = nullptr);
    void initSystemMailListView(const Reply& reply);

    MainSceneMenuLayer& menu_;
    Complaint draft_;
};

}  // namespace game
