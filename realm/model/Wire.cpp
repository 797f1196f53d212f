/*
 * Builds the replies in which the client reads a player. Small functions shape a single card,
 * piece, stack or fighter, and larger ones such as profile, spoils and opponent put them together
 * with Reply::list. The keys are what the client looks for, so they stay as they are even where
 * they look odd. profile and dailyCounters end by running the additions from the world's rules,
 * which receive the player and the reply built so far.
 */
#include "realm/model/Wire.h"

#include <ctime>

#include "engine/core/Text.h"
#include "realm/core/Request.h"
#include "realm/core/Rules.h"
#include "realm/core/World.h"
#include "realm/model/Player.h"

namespace realm::wire {
namespace {

/// The last total that still belongs to the player's level.
int experienceCap(const Player& player) { return experienceAt(player.level + 1) - 1; }

// spoils calls this after the reward was granted, so the numbers are those of the new level. When
// one reward lifts the player by several levels, just the last of them is described.
Reply levelUp(const Player& player) {
    const LevelBenefits benefits = player.benefits();
    return {{"level", player.level},
            {"fightingBagCount", benefits.deckSlots},
            {"freeBagCount", benefits.bagSlots},
            {"life", benefits.life},
            {"cost", benefits.costLimit},
            {"upGold", benefits.gold},
            {"maxExp", experienceCap(player)},
            {"needExp", experienceSpan(player.level)}};
}

// The key of the id is a parameter because it is "maid" for materials and "groomid" for training
// items. "num" is the amount won, not the new size of the stack.
Reply wonPieces(const std::vector<Granted::Pieces>& list, std::string_view idName) {
    return Reply::list(list, [idName](const Granted::Pieces& pieces) {
        return Reply{{idName, pieces.id},
                     {"listid", pieces.amount.kind},
                     {"num", pieces.amount.count},
                     {"newinsert", Reply::flag(pieces.fresh)}};
    });
}

Reply heroInfo(const Player& player) {
    const LevelBenefits benefits = player.benefits();
    const VipBenefits& vip = player.vipBenefits();
    // At the last VIP level the bar stays full, at the size of the step that led there.
    const int vipStep = std::min(player.vipLevel(), kMaxVipLevel - 1);
    // Say levels 0, 1 and 2 begin at 0, 100 and 300 points and 2 is the last. At level 1 with 150
    // points the step is 1, the span 200 and the bar stands at 50. At level 2 with 450 points the
    // step is still 1, and 350 is cut down to the span, so the bar shows 200 of 200.
    const int vipSpan = vipBenefitsAt(vipStep + 1).points - vipBenefitsAt(vipStep).points;
    return {{"id", player.id},
            {"nickname", player.nickname},
            {"headPicName", player.headPicture},
            {"gender", player.gender},
            {"level", player.level},
            {"totalExp", player.experience},
            {"needExp", experienceSpan(player.level)},
            {"maxExp", experienceCap(player)},
            {"hp", benefits.life},
            {"figthCards", benefits.deckSlots},  // The client spells it so.
            {"freeCards", benefits.bagSlots},
            {"cost", benefits.costLimit},
            {"gold", player.gold()},
            {"gems", player.gems()},
            {"stone", player.stone()},
            {"ticket", player.balance(Currency::Tickets)},
            {"friend_gift", player.balance(Currency::FriendGifts)},
            {"curstamina", player.stamina()},
            {"additionalstamina", player.extraStamina()},
            {"staminaTimes", vip.staminaPurchases},
            {"taskNum", player.nextStage[0]},
            {"task2Num", player.nextStage[1]},
            {"task3Num", player.nextStage[2]},
            {"viplevel", player.vipLevel()},
            {"vipCurExp", std::min(player.vipPoints - vipBenefitsAt(vipStep).points, vipSpan)},
            {"vipNeedExp", vipSpan},
            {"invitcode", player.invitationCode},
            {"invitnum", player.timesEver(Event::FriendInvited)},
            {"rank", player.rank}};
}

// Sorts the cards into the deck, the experience cards outside it and the rest outside it, so that
// a card appears in one of the three lists.
Reply allCards(const Player& player) {
    Reply bag = Reply::list();
    Reply experienceCards = Reply::list();
    for (const Card& each : player.cards) {
        // Cards in the deck are left out here even when they are experience cards, because "fight"
        // below lists them from player.deck().
        if (!each.inDeck()) (each.kind->isExperience() ? experienceCards : bag).push(card(each));
    }
    return {{"fight", Reply::list(player.deck(), [](const Card* each) { return card(*each); })},
            {"free", bag},
            {"expcards", experienceCards},
            {"consume", Reply::list(player.album,
                                    [](int kind) {
                                        // The album holds bare kinds, but the client gets an
                                        // object for each.
                                        return Reply{{"list", kind}};
                                    })},
            {"bor", Reply()}};
}

std::string inUtc(Seconds moment, const char* format) {
    const std::time_t time = moment;
    // gmtime_r fills this local, so threads that format times at once do not share the static
    // buffer of gmtime.
    std::tm parts{};
    ::gmtime_r(&time, &parts);
    char text[32];
    // strftime returns the length without the terminating zero, which becomes the length of the
    // string. It returns 0 when the text does not fit, which would give an empty string; the
    // longer of the two formats here needs 19 characters for a four-digit year.
    return {text, std::strftime(text, sizeof text, format, &parts)};
}

}  // namespace

std::string dateAndTime(Seconds moment) { return inUtc(moment, "%Y-%m-%d %H:%M"); }

std::string dateAndTimeToTheSecond(Seconds moment) { return inUtc(moment, "%Y-%m-%d %H:%M:%S"); }

Reply card(const Card& card) {
    Reply reply{{"id", card.id},
                {"list_id", card.kind->id},
                {"level", card.level},
                {"exp", card.experience},
                {"life", card.life},
                {"atk", card.attack},
                {"EFexp", card.fedExperience},
                {"bor", Reply::flag(card.lent)},
                {"re", Reply::flag(card.replaced)},
                {"born", card.born}};
    // Steps count from 1 for the client and from 0 in the arrays: "hp_1" carries lifeTraining[0].
    for (int step = 1; step <= Card::kTrainingSteps; ++step) {
        reply.set(engine::format("hp_{}", step), card.lifeTraining[step - 1]);
        reply.set(engine::format("atk_{}", step), card.attackTraining[step - 1]);
    }
    return reply;
}

Reply equipment(const Equipment& piece) {
    return {{"id", piece.id},
            {"pic_id", piece.kind->id},
            {"level", piece.level},
            {"hp", piece.life()},
            {"atk", piece.attack()},
            {"status", Reply::flag(piece.worn)},
            {"up", piece.upgradeGold()},
            {"sale", piece.saleGold()}};
}

Reply drawing(const Drawing& drawing) { return {{"id", drawing.id}, {"pic_id", drawing.kind->id}}; }

Reply material(const Stack& stack) { return {{"id", stack.id}, {"pic_id", stack.kind}, {"num", stack.count}}; }

// A training item is a Stack just as a material is, but the client reads its id and kind under
// other keys.
Reply trainingItem(const Stack& stack) { return {{"groomid", stack.id}, {"listid", stack.kind}, {"num", stack.count}}; }

// The strength comes from the caller and not from the card, so that opponent can pass one with the
// player's bonuses in it.
Reply fighter(const Card& card, Strength strength) {
    return {{"id", card.id},       {"list_id", card.kind->id}, {"level", card.level},
            {"hp", strength.life}, {"atk", strength.attack},   {"born", card.born}};
}

Reply opponent(const Player& player) {
    const auto describe = [&player](const Card* each) { return fighter(*each, player.strengthOf(*each)); };
    return {{"name", player.nickname},
            {"pic", player.headPicture},
            {"level", player.level},
            {"hp", player.benefits().life},
            {"eqhp", player.wornBonus().life},
            {"eqatk", player.wornBonus().attack},
            {"card", Reply::list(player.deck(), describe)}};
}

// Call it after grant, with the same player: the numbers are read from the player as they now
// stand, while the lists tell what was won. Without a new level "isUpgrade" is an empty Reply.
Reply spoils(const Player& player, const Granted& granted) {
    const auto wonCard = [](const Card& won) { return Reply{{"cardId", won.id}, {"list_id", won.kind->id}}; };
    const auto wonDrawing = [](const Drawing& won) { return Reply{{"reelid", won.id}, {"listid", won.kind->id}}; };
    return {{"gold", player.gold()},
            {"gems", player.gems()},
            {"experience", player.experience},
            {"stone", player.stone()},
            {"gift", player.balance(Currency::FriendGifts)},
            {"curSt", player.stamina()},
            {"addSt", player.extraStamina()},
            {"missID", player.nextStage[0]},
            {"miss2ID", player.nextStage[1]},
            {"miss3ID", player.nextStage[2]},
            {"isUpgrade", granted.levelGained ? levelUp(player) : Reply()},
            {"isHaveNewCards", Reply::list(granted.cards, wonCard)},
            {"ma", wonPieces(granted.materials, "maid")},
            {"reel", Reply::list(granted.drawings, wonDrawing)},
            {"groom", wonPieces(granted.trainingItems, "groomid")}};
}

// The player is not const because the additions receive it and may change it.
Reply dailyCounters(Player& player) {
    Reply reply{{"award", {{"day", 0}, {"ach", 0}, {"task", 0}}},
                {"resert", player.timesToday(Event::TowerReset)},
                {"m_r", player.timesToday(Event::StageSwept)},
                {"t_r", player.timesToday(Event::TowerSwept)},
                {"time", player.world.untilTomorrow()}};
    // Runs after the base members are set, so that an addition finds the zeros of "award" in place
    // and can put its own counts there.
    for (const Rules::Addition& add : player.world.rules.counterAdditions) add(player, reply);
    return reply;
}

Reply profile(Player& player, const Origin& origin) {
    // Built once and read three times below, so that "heroinfo" and "award" come from the same
    // counts and the counter additions run once for a profile.
    const engine::Json counters = dailyCounters(player).json();
    Reply reply{{"heroinfo", heroInfo(player).set("m_r", counters["m_r"]).set("t_r", counters["t_r"])},
                {"allcard", allCards(player)},
                {"equip", Reply::list(player.equipment, equipment)},
                {"mater", Reply::list(player.materials, material)},
                {"reel", Reply::list(player.drawings, drawing)},
                {"grooms", Reply::list(player.trainingItems, trainingItem)},
                {"award", counters["award"]},
                {"task", player.vipBenefits().stageSweeps},
                {"tower", player.vipBenefits().towerSweeps},
                {"first", player.timesEver(Event::GemsBought) == 0},
                {"event", false},
                {"gift", 1},
                {"use", player.usedInvitation},
                {"guid", Reply::flag(player.guided)},
                {"nametime", player.renames},
                {"act", origin.site + "/"},
                {"bbs", origin.site + "/"},
                {"time", player.untilNextStamina()}};
    // These are separate from the counter additions, which have already run inside dailyCounters.
    // They come last, when the base members of the profile are there to be extended.
    for (const Rules::Addition& add : player.world.rules.profileAdditions) add(player, reply);
    return reply;
}

}  // namespace realm::wire
