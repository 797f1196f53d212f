/*
 * Sends the customer-service requests through one function to one endpoint, told apart by a type
 * number, and turns each successful reply into a page. Lists and single tickets get pages of their
 * own; the other replies lead back to the tab's first page. The complaint draft lives here, so it
 * outlasts the form that edits it.
 */
#include "Classes/account/menu/CustomerService.h"

#include "Classes/account/menu/ComplaintForm.h"
#include "Classes/account/menu/ServicePage.h"
#include "Classes/account/menu/TicketList.h"
#include "Classes/account/menu/TicketPage.h"

namespace game {
namespace {

constexpr int kComplaintNotTaken = 5;

// Here "Message" is a list of entries, whereas adminKfView reads the same key as a number.
template <class Record>
std::vector<Record> recordsOf(const Reply& reply) {
    std::vector<Record> records;
    for (const Json& entry : reply["Message"].items()) records.emplace_back(entry);
    return records;
}

}  // namespace

void CustomerService::open() {
    send({.type = Type::Notice}, [this](const Reply& reply) { adminKfView(reply); });
}

void CustomerService::playerComplaint() { menu_.show<ComplaintForm>(draft_); }

void CustomerService::sendComplaint() {
    send({.type = Type::Write, .title = draft_.title, .content = draft_.content}, [this](const Reply& reply) {
        log("服务器返回成功");
        adminKfView(reply, "M_sscgTips");
    });
}

void CustomerService::systemMail() {
    send({.type = Type::List}, [this](const Reply& reply) { initSystemMailListView(reply); });
}

void CustomerService::read(const SystemMailData& ticket) {
    // The ticket is copied into the handler, since the caller's reference need not last until the
    // reply comes.
    send({.type = Type::Read, .orderId = ticket.orderId},
         [this, ticket](const Reply& reply) { menu_.show<TicketPage>(ticket, recordsOf<ComplaintRecordData>(reply)); });
}

void CustomerService::reply(const std::string& orderId, const std::string& content) {
    send({.type = Type::Reply, .orderId = orderId, .content = content},
         [this](const Reply& reply) { adminKfView(reply, "M_hfcg"); });
}

void CustomerService::rate(const std::string& orderId, Rating rating) {
    send({.type = Type::Rate, .orderId = orderId, .rating = rating},
         [this](const Reply& reply) { adminKfView(reply, "M_gxpj"); });
}

void CustomerService::send(const Message& message, ReplyHandler succeeded) {
    // The handler runs after the caller's temporary message is gone, so it keeps a copy of the
    // type alone.
    const Type type = message.type;
    auto received = [this, type, succeeded = std::move(succeeded)](const Reply& reply) {
        if (reply.succeeded()) {
            succeeded(reply);
        } else if (reply.code() == result::kServerFailed) {
            log("处理玩家申诉服务器返回失败,重新更新");
            // The retry is offered by hand because the rules passed to post() switch off the
            // automatic one.
            reply.offerRetry();
        } else if (reply.code() == kComplaintNotTaken && type == Type::Write) {
            // A complaint that was not taken still leads to the first page, with a different box.
            adminKfView(reply, "M_sssbTips");
        }
    };
    post(&menu_, endpoint::kPlayerComplaint,
         GenenalUpdate::getRequestData_UpdateSystemMail(static_cast<int>(type), message.content, message.title,
                                                        message.orderId, static_cast<int>(message.rating), 0),
         std::move(received),
         {.notLoggedIn = {}, .retryOnServerFailure = false, .retryWhenEmpty = type != Type::Notice});
}

void CustomerService::adminKfView(const Reply& reply, const char* noticeKey) {
    // A count of 2 gives true, 0 gives false.
    menu_.show<ServicePage>(reply["Message"].toInt() > 0);
    menu_.BtnOpne(MainSceneMenuLayer::Tab::Service);
    if (noticeKey) menu_.tell(text(noticeKey));
}

void CustomerService::initSystemMailListView(const Reply& reply) {
    auto tickets = recordsOf<SystemMailData>(reply);
    // With no tickets the current page stays under the box.
    if (tickets.empty()) return menu_.tell(text("M_mysscl"));
    menu_.show<TicketList>(std::move(tickets));
}

}  // namespace game
