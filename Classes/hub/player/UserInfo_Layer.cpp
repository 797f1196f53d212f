/*
 * Draws a player's card, either the player's own from the hero or another's from a server record.
 * Both are first turned into one summary, so the drawing of identity, ladder record and strength
 * does not depend on the source. The own card then gets experience, deck cost and a share button;
 * another's gets two buttons that fetch cards or equipment by user id and pass the reply to the
 * owner. Sharing replaces the whole content with an invitation page, and closing the share view
 * builds the own card anew.
 */
#include "Classes/hub/player/UserInfo_Layer.h"

#include <algorithm>

#include "Classes/foundation/net/ServerList.h"

namespace game {
namespace {

constexpr int kTouchPriority = 1;
constexpr int kShareZ = 10;

/// What both kinds of card show.
struct Summary {
    std::string name;
    // Kept as text because it is only displayed.
    std::string level;
    int vipLevel = 0;
    // Zero stands for no rank, and zero fights for no record; both leave their line without a
    // value.
    int rank = 0;
    int fights = 0;
    int wins = 0;
    bool isWoman = true;
    // Wide enough for the sum over a whole deck.
    std::int64_t cardLife = 0;
    std::int64_t cardAttack = 0;
    int equipmentLife = 0;
    int equipmentAttack = 0;
};

Summary ownSummary() {
    const Hero& me = hero();
    Summary summary{.name = me.nickname,
                    .level = std::to_string(me.level),
                    .vipLevel = me.vipLevel,
                    .rank = me.rank,
                    .fights = me.ladderBattles,
                    .wins = me.ladderWins,
                    .isWoman = me.gender == 0,
                    .equipmentLife = me.getEquipeAddHp(),
                    .equipmentAttack = me.getEquipeAddAtk()};
    // The hero holds no card totals, so they are added up here: cards with 1200 and 800 life give
    // 2000. Equipment bonuses stay separate because the card shows them on their own lines.
    for (const Ptr<Card>& card : me.deck) {
        summary.cardLife += card->hp;
        summary.cardAttack += card->atk;
    }
    return summary;
}

Summary summaryOf(const Json& record) {
    // The record brings its totals ready made, so nothing is summed. Gender follows the hero's
    // coding, with 0 for a woman.
    return {.name = record["name"].toString(),
            .level = record["lv"].toString(),
            .vipLevel = record["vlv"].toInt(),
            .rank = record["rank"].toInt(),
            .fights = record["total"].toInt(),
            .wins = record["win"].toInt(),
            .isWoman = record["gen"].toInt() == 0,
            .cardLife = record["hp"].toInt(),
            .cardAttack = record["atk"].toInt(),
            .equipmentLife = record["eqhp"].toInt(),
            .equipmentAttack = record["eqatk"].toInt()};
}

/// `left` and `height` are fractions of the panel.
Placed<Label> addFromLeft(Node& panel, const Ptr<Label>& words, float left, float height) {
    return panel.add(words, 1).anchor(0, 0.5f).atFraction(left, height);
}

/// As a fraction of its parent's width.
float rightEdge(const Node& words) { return words.bounds().right() / words.parent()->width(); }

Ptr<Label> amount(std::int64_t value) { return boldLabel(std::to_string(value), 18, colour::crimson); }

void addIdentity(Node& panel, const Summary& player) {
    panel.add(sprite(player.isWoman ? "userinfo-woman.png" : "userinfo-man.png"), 1)
        .anchor(0, 0)
        .atFraction(0.02f, 0.035f);
    // Names and translated captions vary in length, so they are fitted to a share of the panel's
    // width.
    panel.add(fitted(boldLabel(player.name, 21, colour::black), panel.width() * 0.3f), 1).atFraction(0.2f, 0.83f);
    panel.add(fitted(boldLabel(text("L_level"), 18, colour::darkYellow), panel.width() * 0.11f), 1)
        .atFraction(0.13f, 0.77f);
    panel.add(boldLabel(player.level, 18, colour::brown), 1).atFraction(0.2f, 0.77f);
    panel.add(boldLabel(format("VIP {}", player.vipLevel), 29, colour::darkYellow), 1).atFraction(0.5f, 0.78f);
}

void addLadderRecord(Node& panel, const Summary& player) {
    const auto addLine = [&panel](const char* key, const std::string& value, float height) {
        const Label& caption = *addFromLeft(panel, boldLabel(text(key), 18, colour::darkYellow), 0.71f, height);
        // The value starts behind the caption's actual right edge, which keeps them apart in every
        // language. The gap is given in screen units and turned into a fraction of the panel: with
        // a unit width of 640 and a panel of 500, 12.8 becomes 0.0256. The caption must already be
        // in the panel, since rightEdge divides by its parent's width.
        addFromLeft(panel, boldLabel(value, 18), rightEdge(caption) + 0.02f * unit().width / panel.width(), height);
    };
    addLine("L_pm", player.rank == 0 ? "" : CommaNumber::addCommaToNumber(player.rank), 0.81f);
    // The test for zero also guards the division. Multiplying by 100.0 keeps the fraction until
    // rounding: 7 wins in 9 fights are 77.8 and read 78%.
    addLine("L_sl", player.fights == 0 ? "" : format("{:.0f}%", 100.0 * player.wins / player.fights), 0.757f);
}

void addStrength(Node& panel, const Summary& player) {
    const auto caption = [](const char* key) { return boldLabel(text(key), 18, colour::black); };
    // A caption from 0.657 with at most 0.145 of the width ends at 0.802, just before the values
    // at 0.809.
    const float room = panel.width() * 0.145f;
    addFromLeft(panel, fitted(caption("L_kpzgj"), room), 0.657f, 0.545f);
    addFromLeft(panel, amount(player.cardAttack), 0.809f, 0.545f);
    addFromLeft(panel, fitted(caption("L_kpzxl"), room), 0.657f, 0.479f);
    addFromLeft(panel, amount(player.cardLife), 0.809f, 0.479f);

    // The Russian captions start further left to leave room for the values behind them.
    const float left = language() == Language::Russian ? 0.57f : 0.627f;
    const Label& attack = *addFromLeft(panel, caption("L_zbgjjc"), left, 0.293f);
    addFromLeft(panel, amount(player.equipmentAttack), rightEdge(attack), 0.293f);
    // Centred under the attack caption instead of sharing its left edge. This position is in the
    // panel's own units, hence the multiplied height.
    const Label& life = *panel.add(caption("L_zbxljc"), 1).at(attack.bounds().centre().x, panel.height() * 0.217f);
    addFromLeft(panel, amount(player.equipmentLife), rightEdge(life), 0.217f);
}

double experiencePercent(const Hero& me) {
    // Without a requirement there is nothing to divide by, and the bar reads 0.
    if (me.needExp == 0) return 0;
    // The next level begins one point above maxExp. With needExp 100, maxExp 499 and totalExp 460,
    // 40 points are missing and the result is 60 percent.
    const double missing = me.maxExp + 1.0 - me.totalExp;
    return (me.needExp - missing) / me.needExp * 100;
}

Ptr<MenuItem> shareBtn(Callback tapped) {
    return button("Login-BN01.png", boldLabel(text("M_fx"), {24, 20}, colour::ink), std::move(tapped));
}

}  // namespace

void UserInfo_Layer::initUI(const Json& record, InfoTyep kind) {
    // Each call registers for touches again, so a caller that rebuilds the card has to stop
    // listening first.
    listenForTouches(kTouchPriority);
    add(sprite("PUB-Bg3.png")).at(visible().centre()).scale(PointConversion::iPadScale());
    Node& panel = *add(sprite("userinfo-BG.png")).at(0.91f * visible().centre().x, visible().centre().y);

    // For the own card the record is not read, so an empty one will do.
    const Summary player = kind == InfoTyep::Own ? ownSummary() : summaryOf(record);
    addIdentity(panel, player);
    addLadderRecord(panel, player);
    addStrength(panel, player);
    if (kind == InfoTyep::Own) {
        addOwnFigures(panel);
    } else {
        addViewButtons(panel);
    }
}

// Another player's card

void UserInfo_Layer::addViewButtons(Node& panel) {
    Menu& menu = addMenu(panel, 1);
    const auto caption = [](const char* key) { return boldLabel(text(key), {18, 16}, colour::darkYellow); };
    menu.add(button("userinfo-BN.png", caption("L_ckkp"), [this] { goCard(); })).atFraction(0.765f, 0.375f);
    menu.add(button("userinfo-BN.png", caption("L_eq"), [this] { goEqLayer(); })).atFraction(0.765f, 0.123f);
}

void UserInfo_Layer::goCard() {
    const auto arrived = [this](const Reply& reply) {
        // The owner is tested when the reply arrives, not when the button is pressed, because it
        // may have gone in the meantime.
        if (owner_) owner_->addUserCardLayer(reply["card"]);
    };
    // Needs userId_ to be set before the button is pressed, as does the request for equipment.
    post(endpoint::kGetCardInfo, GenenalUpdate::getRequestData_GetUserCard(userId_), arrived, kOwnCodes);
}

void UserInfo_Layer::goEqLayer() {
    const auto arrived = [this](const Reply& reply) {
        if (owner_) owner_->addUserEqLayer(reply["eq"]);
    };
    post(endpoint::kGetEqInfo, GenenalUpdate::getRequestData_GetUserEQ(userId_), arrived, kOwnCodes);
}

// The player's own card

void UserInfo_Layer::addOwnFigures(Node& panel) {
    const Hero& me = hero();
    const Label& caption = *addFromLeft(panel, boldLabel(text("L_exl"), 13, colour::darkYellow), 0.25f, 0.77f);
    // The caption is longer than its place in some languages.
    const float left = std::max(0.32f, rightEdge(caption) + 0.005f);
    // A caption ending at 0.30 leaves the percentage at 0.32; one ending at 0.34 pushes it to
    // 0.345.
    addFromLeft(panel, boldLabel(format("{:.1f}%", experiencePercent(me)), 13, colour::brown), left, 0.77f).z(2);

    const std::string cost =
        CommaNumber::addCommaToNumber(me.deckCost()) + "/" + CommaNumber::addCommaToNumber(me.costLimit);
    addFromLeft(panel, boldLabel("COST", 18, colour::black), 0.675f, 0.634f);
    addFromLeft(panel, boldLabel(cost, 18, colour::crimson), 0.77f, 0.634f);
    addMenu(panel, 1).add(shareBtn([this] { showSharecont(); })).centred();
}

void UserInfo_Layer::showSharecont() {
    constexpr Colour kOrange{240, 101, 32};
    // The page takes the place of the card inside the same layer, whose touch registration from
    // initUI stays in force.
    removeAllChildren();
    const Point centre = visible().centre();
    add(sprite("PUB-Bg3.png")).at(centre);
    // The frame lays the lines out, and is left in sight so that they do not stand bare on the hall.
    Node& frame = *add(sprite("bonus-bg3.png"), 1).at(centre.x, centre.y - 0.8f * unit().height);

    ServerList& servers = ServerList::share();
    // Has to come before the server's name is read for the list below.
    servers.getServerInfo(servers.chosenIndex);
    const auto addLine = [&frame](const Ptr<Label>& line, float height) {
        // Lines are placed by their lower left corner, so a paragraph grows upwards from its
        // height and needs free space above it.
        frame.add(line).anchor(0, 0).atFraction(0.09f, height);
    };
    const auto paragraph = [&frame](const char* key, Colour tint) {
        // Starting at 0.09, a width of 0.85 ends at 0.94 and stays inside the frame.
        return boxed(boldLabel(text(key), 16, tint), {frame.width() * 0.85f, 0}, Align::Left);
    };
    addLine(boldLabel(text("Msg_yqm1") + ": " + hero().invitationCode, 20, PointConversion::getGreen()), 0.9f);
    addLine(boldLabel(text("Msg_yyq") + hero().invitations + text("Msg_people"), 20, kOrange), 0.83f);
    addLine(boldLabel(text("Msg_fwq") + servers.name, 20, PointConversion::getGreen()), 0.77f);
    addLine(paragraph("Msg_yqmsm", colour::white), 0.49f);
    addLine(paragraph("Msg_tbsm", colour::darkYellow), 0.32f);
    addMenu(*this, 1).add(shareBtn([this] { addWeiBoViewLayer(); })).at(centre.x, 0.2f * centre.y);
}

void UserInfo_Layer::addWeiBoViewLayer() {
    const auto share = WeiBoShareView::WeiBoViewShare();
    // The view is added only if its setup succeeds; otherwise the invitation page simply stays.
    if (share->initWeiBoShareView(this, SHARETYPE::Invitation)) add(share, kShareZ);
}

void UserInfo_Layer::RemoveWeiBoViewLayer() {
    // initUI listens again, and without this step the layer would be registered twice.
    stopListening();
    removeAllChildren();
    initUI({}, InfoTyep::Own);
}

}  // namespace game
