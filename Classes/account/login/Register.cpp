/*
 * Runs three pages on one panel: the account form, the hero form and the server table. The scene
 * calls registerAccount or registerHeroAndServer once the panel is built. mode_ records which page
 * is shown and so where the close button leads. Each page clears the one before it, so what must
 * outlast a visit to the server table is kept in members. sendAccount and sendHero check the input
 * before AccountLayer sends it.
 */
#include "Classes/account/login/Register.h"

#include <algorithm>

#include "Classes/account/AccountRules.h"
#include "Classes/account/login/HeadPicker.h"
#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/net/ServerList.h"
#include "engine/widgets/TableView.h"

namespace game {
namespace {

using namespace accountRules;

constexpr float kDoneY = 0.085f;
/// The chosen gender's check mark stands a little higher once the player has pressed a button.
constexpr float kBuiltMarkHeight = 0.54f;
constexpr float kPressedMarkHeight = 0.546f;

// An id of -1 means that there is none. The hero form then shows a message in place of a server,
// and its done and server buttons are disabled.
bool hasRecommendedServer() { return ServerList::share().serverid != "-1"; }

const Json& serverEntry(int index) { return ServerList::share().servers[index]; }

bool isOpen(int index) { return serverEntry(index)["status"].toString() == "1"; }

// Not the opposite of isOpen: a server with another status is neither. It gets the normal picture
// and no load text, and can't be chosen.
bool isClosed(int index) { return serverEntry(index)["status"].toString() == "0"; }

Ptr<Label> loadLabel(int index) {
    constexpr Colour kLoadColours[] = {{0, 255, 0}, {255, 127, 0}, {255, 0, 0}};
    if (isClosed(index)) return boldLabel(text("server_status_4"), 22, colour::pressed);
    const int load = serverEntry(index)["num"].toInt();
    // Keeps the index below within the three colours. A load of 2 gives server_status_2 in orange,
    // and one of 0 or 4 gives an empty label.
    if (!isOpen(index) || load < 1 || load > 3) return boldLabel("", 22);
    return boldLabel(text(format("server_status_{}", load)), 22, kLoadColours[load - 1]);
}

void getServerStatusItem(int index, Node& plate) {
    // Has to come before the server's entry is read, as there may be no entry to show.
    if (!hasRecommendedServer()) {
        plate.add(fitted(boldLabel(text("Meg_fwqwh1"), 22, colour::black), 0.76f * plate.width()), 1)
            .atFraction(0.6f, 0.48f);
        return;
    }
    plate.add(boldLabel(serverEntry(index)["name"].asString(), 15, colour::black), 1)
        .anchor(0, 0.5f)
        .atFraction(0.03f, 0.5f);
    plate.add(fitted(loadLabel(index), 0.4f * plate.width()), 1).atFraction(0.71f, 0.5f);
}

// Also runs when a row is highlighted, on a cell that is already filled, so the old content is
// removed first. A closed server keeps its own picture even while pressed.
void fillServerCell(Node& cell, int index, bool pressed) {
    const char* picture = isClosed(index)            ? "bonus-LongxBN-off.png"
                          : pressed && isOpen(index) ? "bonus-LongxBN-on.png"
                                                     : "bonus-LongxBN.png";
    cell.removeAllChildren();
    getServerStatusItem(index, *cell.add(sprite(picture)).anchor(0, 0));
}

}  // namespace

void Register::build() {
    const ServerList& servers = ServerList::share();
    // Counting down leaves the lowest index if several entries match. Without a match server_
    // keeps its initial value.
    for (int i = servers.servers.size() - 1; i >= 0; --i) {
        if (serverEntry(i)["id"].toString() == servers.serverid) server_ = i;
    }
    addPanel([this] { backButtonPressed(); });
}

void Register::backButtonPressed() {
    switch (mode_) {
        // Closing the table returns to the hero form with the server unchanged.
        case Mode::ServerTable: return showHeroForm();
        case Mode::HeroForm: return report(&LoginSceneDelegate::backfromRegisterLayer);
        case Mode::AccountForm: return report(&LoginSceneDelegate::backfromRegisterAccount);
    }
}

// The account form

void Register::registerAccount() {
    mode_ = Mode::AccountForm;
    clearPage();
    addDoneMenuItem(kDoneY, [this] { sendAccount(); });
    account_ = addField({"L_Account", 0.765f, 0.71f, "L_TouchAccount", kMaxLength});
    password_ = addField({"L_Password", 0.63f, 0.576f, "L_EnterPassword", kMaxLength, true});
    confirmation_ = addField({"L_ConfirmPassword", 0.5f, 0.44f, "L_TouchPassword", kMaxLength, true});
    email_ = addField({"L_Mail", 0.36f, 0.3f, "L_TouchMail"});
}

void Register::sendAccount() {
    if (!isAccountName(account_->text())) return tell(text("M_zhTips"));
    if (!isNewPassword(password_->text())) return tell(text("M_mmTips"));
    if (password_->text() != confirmation_->text()) return tell(text("Meg_mm"));
    // containsEmail accepts other text around the address, so a second check turns away the
    // characters that checkStringChar reports.
    if (!containsEmail(email_->text()) || CommaNumber::checkStringChar(email_->text())) return tell(text("M_emTIps"));
    createAccount(
        GenenalUpdate::getRequestData_RegisterAccount(account_->text(), password_->text(), email_->text(), "0"));
}

// The hero form

void Register::registerHeroAndServer(const std::string& heroId) {
    heroId_ = heroId;
    showHeroForm();
}

// Runs when registration begins and again after each visit to the server table, and fills the
// fields from the kept texts.
void Register::showHeroForm() {
    mode_ = Mode::HeroForm;
    clearPage();
    addDoneMenuItem(kDoneY, [this] { sendHero(); }).setEnabled(hasRecommendedServer());
    nickname_ = addField({"Meg_nc", 0.833f, 0.78f, "Meg_srnc", kMaxLength});
    nickname_->setText(keptNickname_);
    code_ = addField({"Meg_yqmkx", 0.684f, 0.626f, "Meg_sryqm", 8});
    code_->setText(keptCode_);
    page().add(boxed(label(text("Meg_sryxq"), 12, colour::ink), {0.6 * page().width(), 0})).atFraction(0.5f, 0.56f);
    // Has to exist before addGenderButtons, which shows the chosen gender's portraits in it.
    heads_ = page().add(make<HeadPicker>()).atFraction(0.5f, 0.22f);
    addGenderButtons();
    addServerItem();
}

void Register::addGenderButtons() {
    Menu& menu = addMenu(page());
    maleButton_ = menu.add(button("login-BN-MAN.png", [this] { genderChose(true); })).atFraction(0.37f, 0.355f);
    maleButton_->add(sprite("man-icon.png"), 1).atFraction(0.65f, 0.5f);
    femaleButton_ = menu.add(button("login-BN-WOMAN.png", [this] { genderChose(false); })).atFraction(0.644f, 0.355f);
    femaleButton_->add(sprite("female-icon.png"), 1).atFraction(0.65f, 0.5f);
    showGender(male_, kBuiltMarkHeight);
}

void Register::genderChose(bool male) { showGender(male, kPressedMarkHeight); }

// Disables the chosen gender's button and enables the other, so that a press always switches. The
// mark is a child of the chosen button, so it is dismissed and made again on each switch.
void Register::showGender(bool male, float markHeight) {
    male_ = male;
    maleButton_->setEnabled(!male);
    femaleButton_->setEnabled(male);
    dismiss(genderMark_);
    genderMark_ = (male ? maleButton_ : femaleButton_)->add(sprite("filter-BN-1.png"), 1).atFraction(0.25f, markHeight);
    heads_->showHeads(male);
}

void Register::sendHero() {
    const std::string& nickname = nickname_->text();
    const std::string& code = code_->text();
    if (nickname.empty()) return tell(text("Meg_ncbnwk"));
    // Both this check and the next return true for a nickname that must be refused.
    if (PlatformOperation::checkStringlength(nickname, 0)) return tell(text("Meg_ncgz"));
    if (CommaNumber::checkStringChar(nickname)) return tell(text("Meg_ncgz2"));
    // The code is optional, so an empty one passes. Otherwise abcd1234 is accepted, while ABCD1234
    // or a shorter code is not.
    if (!code.empty() && !isInvitationCode(code)) return tell(text("Meg_yqm"));
    std::string body = GenenalUpdate::getRequestData_RegisterHeroInfo(heroId_, nickname, heads_->pickedPicture(),
                                                                      ServerList::share().id, male_ ? "1" : "0", code);
    log("requestString   {}", body);
    createHero(std::move(body));
}

// The choice of a server

void Register::addServerItem() {
    // Passes the choice to ServerList each time the hero form is built, which is how a server
    // tapped in the table takes effect.
    ServerList::share().getServerInfo(server_);
    ServerList::share().chosenIndex = server_;
    MenuItem& item =
        *addMenu(page()).add(button("bonus-LongxBN.png", [this] { choseServerTable(); })).atFraction(0.5f, 0.47f);
    item.setEnabled(hasRecommendedServer());
    getServerStatusItem(server_, item);
}

void Register::choseServerTable() {
    // Read before clearPage removes the fields that hold these texts.
    keptNickname_ = nickname_->text();
    keptCode_ = code_->text();
    mode_ = Mode::ServerTable;
    clearPage();
    const TableView::Source source{
        .cellSize = pictureSize("bonus-LongxBN.png"),
        .count = [] { return ServerList::share().servers.size(); },
        .fill = [](Node& cell, int index) { fillServerCell(cell, index, false); },
        .tapped =
            [this](Node&, int index) {
                // A tap on a server that isn't open keeps the earlier choice but still returns to
                // the hero form.
                if (isOpen(index)) server_ = index;
                playButtonSound();
                showHeroForm();
            },
        .highlighted = fillServerCell,
    };
    const Size size{source.cellSize.width, 0.84 * page().height()};
    const Point origin{(page().width() - size.width) / 2, 0.02 * page().height()};
    // The first argument is the lower edge of the last row. On a page 500 high the table is 420
    // high and starts at 10, so five rows of 60 end at 10 + 420 - 300 = 130, which leaves the
    // space from 10 to 130.
    addServersCrest(origin.y + size.height - source.count() * source.cellSize.height, origin.y);
    page().add(make<TableView>(size, source)).at(origin);
}

/// A short list leaves room under its last row, which the realm's crest fills, so that it reads as a whole list.
void Register::addServersCrest(float top, float bottom) {
    constexpr float kMargin = 0.1f;
    // A tenth of the space stays free above and below the crest, so 120 leaves 96.
    const float room = (top - bottom) * (1 - 2 * kMargin);
    const Size crest = pictureSize("login-servers-crest.png");
    // A crest 160 high needs at least 80, so 96 is enough and it is drawn at a scale of 0.6. A
    // list that fills the table or runs past it gives zero or a negative room and ends here too.
    if (room < 0.5f * crest.height) return;
    page()
        .add(sprite("login-servers-crest.png"))
        .at(page().width() / 2, (top + bottom) / 2)
        .scale(std::min(1.0f, room / crest.height));
}

}  // namespace game
