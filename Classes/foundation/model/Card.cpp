/*
 * Builds cards from the catalogue and from server replies, copies and compares them, and adds up
 * their training. The factories all go through the constructor that takes a catalogue id, then
 * write the reply's numbers over the catalogue's. Copying and comparing are put together from the
 * card's bases, each leaving out some fields on purpose.
 */
#include "Classes/foundation/model/Card.h"

#include <algorithm>
#include <tuple>

#include "Classes/foundation/model/CardProfile.h"
#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"

namespace game {
namespace {

// A level of step n counts n points: levels 3, 2, 0, 1 give 3 + 4 + 0 + 4 = 11.
int weightedSum(const std::array<int, CardGroom::kStepCount>& levels) {
    int sum = 0;
    for (int step = 0; step < CardGroom::kStepCount; ++step) sum += (step + 1) * levels[step];
    return sum;
}

bool isTrainingKind(int kind) { return kind >= 1 && kind <= 2 * CardGroom::kStepCount; }

}  // namespace

int CardData::getCost(bool withRebirth) const {
    return withRebirth ? CardProfile::share().costWithRebirth(*this) : cost;
}

void CardData::copyData(const CardData& other) {
    // Assigns the whole struct and then puts the two marks back, so a field added to CardData is
    // copied without a change here.
    const std::pair marks{bor, re};
    *this = other;
    std::tie(bor, re) = marks;
}

bool CardData::compareData(const CardData& other) const {
    // Ties references, so no string is copied. A field added to CardData is ignored until it is
    // listed here.
    const auto fields = [](const CardData& card) {
        return std::tie(card.id, card.list_id, card.level, card.exp, card.hp, card.atk, card.race, card.star,
                        card.nextExp, card.cost, card.EFexp, card.type);
    };
    return fields(*this) == fields(other);
}

int CardGroom::trainingLevel(int kind) const {
    if (!isTrainingKind(kind)) return 0;
    // Kind 6 is above 4, so it reads `attackTraining` at (6 - 1) % 4 = 1, the server's "atk_2".
    return (kind <= kStepCount ? lifeTraining : attackTraining)[(kind - 1) % kStepCount];
}

void CardGroom::setTrainingLevel(int kind, int level) {
    if (isTrainingKind(kind)) (kind <= kStepCount ? lifeTraining : attackTraining)[(kind - 1) % kStepCount] = level;
}

int CardGroom::getTotalATK() const { return weightedSum(attackTraining); }

// A life point is worth double: the levels that give 11 attack give 22 life.
int CardGroom::getTotalHP() const { return 2 * weightedSum(lifeTraining); }

CardStatusInfo* CardStatus::find(StatusList list, Status name) {
    // Asked first because changeStatuses would build a list that was never used and mark it as
    // changed. The pointer returned leads into the list, so it holds only until the list is next
    // changed.
    if (!has(list)) return nullptr;
    Statuses& entries = changeStatuses(list);
    const auto found = std::ranges::find(entries, name, &CardStatusInfo::name);
    return found == entries.end() ? nullptr : &*found;
}

Card::Card() = default;

Card::Card(std::string_view listId, bool addEquipmentBonus) {
    const CardProfile& catalogue = CardProfile::share();
    // An unknown id leaves the card blank, with an empty `list_id` and no life.
    if (!catalogue.getCardDataFromProfile(listId, *this)) return;
    catalogue.getCardSkillFromProfile(listId, *this);
    if (addEquipmentBonus) {
        hero().setBaseStats(*this, hp, atk);
    } else {
        // The catalogue fills only `hp` and `atk`; this brings `orgLife` and `orgAttack` level
        // with them.
        setStats(hp, atk);
    }
}

Ptr<Card> Card::withStats(std::string_view listId, int level, int life, int attack, int born) {
    Ptr<Card> card = make<Card>(listId);
    card->level = level;
    card->born = born;
    card->setStats(life, attack);
    return card;
}

Ptr<Card> Card::fromJson(const Json& entry, std::string_view lifeKey, std::string_view attackKey) {
    return withStats(entry["list_id"].toString(), entry["level"].toInt(), entry[lifeKey].toInt(),
                     entry[attackKey].toInt(), entry["born"].toInt());
}

Ptr<Card> Card::fromProfileJson(const Json& entry) {
    Ptr<Card> card = fromJson(entry, "life", "atk");
    card->id = entry["id"].toString();
    card->exp = entry["exp"].toInt();
    card->EFexp = entry["EFexp"].toInt();
    card->bor = entry["bor"].toInt() == 1;
    card->re = entry["re"].toInt() == 1;
    for (int step = 0; step < kStepCount; ++step) {
        // The arrays count from 0 and the server's keys from 1.
        card->attackTraining[step] = entry[format("atk_{}", step + 1)].toInt();
        card->lifeTraining[step] = entry[format("hp_{}", step + 1)].toInt();
    }
    return card;
}

void Card::setStats(int life, int attack) {
    hp = orgLife = life;
    atk = orgAttack = attack;
}

std::string Card::name() const { return YLocalizedStringGetter::share().getCardNameStr(list_id); }

// The other fields of CardRound, such as `shieldCharges`, keep this card's values. Whatever is
// added here belongs in the BattleCopy constructor too, as both must give the same card.
void Card::copyCard(const Card& other) {
    ready = other.ready;
    atkSprite = other.atkSprite;
    copyData(other);
    copyStatus(other);
    copySkill(other);
}

// Reads nothing of the other's training: it lies at the card's far end, on a line that nothing else of a copy needs.
Card::Card(const Card& other, BattleCopy)
    : CardData(other),
      CardRound{.ready = other.ready},
      CardSkill(other),
      CardStatus(other),
      atkSprite(other.atkSprite) {
    // The CardData copy brought the marks along, whereas copyCard leaves a new card's marks false.
    bor = re = false;
}

// Statuses, training and the round's counters don't count, but the instance id does: two cards of
// one catalogue id differ if their ids do.
bool Card::operator==(const Card& other) const {
    return ready == other.ready && compareData(other) && compareSkill(other);
}

}  // namespace game
