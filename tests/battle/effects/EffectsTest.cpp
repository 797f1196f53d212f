/*
 * Plays effect records through an `AnimationHandle` on two cards and checks what is left on the
 * board, which sheets get loaded, what is heard and when the queue reports back. The tests move
 * the player's clock themselves: `begin` starts a run and returns, so a test can look in the
 * middle of it, while `play` goes on until the report. Loops over many records wait a little after
 * a run, so that its remains don't count for the next. `SkillSheets` repeats its checks in two
 * frame sizes, and the `Counter` test needs no board.
 */
#include <algorithm>
#include <iterator>

#include "Classes/battle/effects/Counter.h"
#include "Classes/battle/effects/EffectTable.h"
#include "Classes/battle/effects/SprAnimation.h"
#include "Classes/battle/rules/Battle.h"
#include "Classes/foundation/model/Enemy.h"
#include "tests/battle/effects/EffectBoard.h"

namespace game {
namespace {

using testing::ElementsAre;

class Effects : public EffectBoard {
protected:
    void SetUp() override {
        // The base makes the board that `addCard` puts the cards on, so it must run first.
        EffectBoard::SetUp();
        actor = &addCard(104, {220, 263});
        target = &addCard(26, {500, 470});
        queue = layer->add(AnimationHandle::renew(battle));
    }

    Effect effect(EffectCode code) { return record(code, *actor, *target); }
    Node& face() { return *target->atkSprite; }
    // A status icon is found by its enum number, which serves as its tag on the card's picture.
    bool wears(StatusIcon icon) { return face().childByTag(static_cast<int>(icon)) != nullptr; }

    void begin(std::vector<Effect> effects) {
        // Cleared before the run starts, so that a report made within the call still counts.
        reports = 0;
        queue->runActionVector(std::move(effects), [this] { ++reports; });
    }
    /// Returns how long it took.
    double play(std::vector<Effect> effects) {
        const double start = player.now();
        begin(std::move(effects));
        player.until([this] { return reports > 0; }, "the queue's report", 5);
        return player.now() - start;
    }

    Battle battle{{}, sharedRandom()};
    Card* actor = nullptr;
    Card* target = nullptr;
    Ptr<AnimationHandle> queue;
    int reports = 0;
};

TEST_F(Effects, EveryCodeReportsOnceAndLeavesTheBoardAsItWas) {
    const std::size_t parts = face().children().size();
    for (const SideId side : {SideId::Player, SideId::Opponent}) {
        battle.actingSide = side;
        for (const EffectCode code : allCodes()) {
            SCOPED_TRACE(static_cast<int>(code));
            play({effect(code)});
            // The extra time lets go what outlasts the report, and would bring a second report to
            // light.
            player.wait(0.8);
            EXPECT_EQ(reports, 1);
            Effect cue{.code = EffectCode::RemoveIcon, .icon = StatusIcon::Control, .target = target};
            if (code == EffectCode::Stealth) cue.code = EffectCode::EndStealth;
            // These three leave something on the card until a cue takes it off, which would upset
            // the counts of children below. The cue removes the Control icon, or for Stealth ends
            // the stealth.
            if (code == EffectCode::Dizziness || code == EffectCode::Shock || code == EffectCode::Stealth) {
                queue->applyCue(cue);
            }
            EXPECT_EQ(board->children().size(), 2u);
            EXPECT_EQ(face().children().size(), parts);
            EXPECT_EQ(actor->atkSprite->children().size(), parts);
            for (const auto& [card, home] : {std::pair(actor, Point(220, 263)), std::pair(target, Point(500, 470))}) {
                const Node& picture = *card->atkSprite;
                EXPECT_NEAR(picture.x(), home.x, 0.05);
                EXPECT_NEAR(picture.y(), home.y, 0.05);
                EXPECT_FLOAT_EQ(picture.scale(), 0.78f);
                EXPECT_EQ(picture.rotation(), 0);
                EXPECT_EQ(picture.zOrder(), 3);
                // An action still running could move the picture again after the checks above.
                EXPECT_EQ(picture.runningActions(), 0);
            }
        }
    }
}

TEST_F(Effects, EachRecordLoadsTheSheetsThatTheBattleLoadsAheadForIt) {
    constexpr StatusIcon kIcons[] = {StatusIcon::Paralysis, StatusIcon::Burn, StatusIcon::Poison, StatusIcon::Cold};
    std::vector<Effect> records;
    for (const EffectCode code : allCodes()) {
        records.push_back(effect(code));
        // The size is read after the push, so the first record gets icon 1, Burn, and the fourth
        // wraps round to icon 0.
        records.back().icon = kIcons[records.size() % std::size(kIcons)];
    }
    for (const AreaBurst burst :
         {AreaBurst::VenomSplash, AreaBurst::MeteorShower, AreaBurst::Thunderstruck, AreaBurst::IceHurricane}) {
        records.push_back(effect(EffectCode::GroupDamage));
        records.back().burst = burst;
    }
    // Taken once for all records, so each turn has to unload its own sheets, or they would count
    // as loaded by the next record too.
    const std::vector<std::string> before = director().textures().sheets();
    for (const Effect& record : records) {
        SCOPED_TRACE(format("code {} burst {}", static_cast<int>(record.code), static_cast<int>(record.burst)));
        play({record});
        player.wait(0.8);
        std::vector<std::string> loaded;
        // `set_difference` needs both lists sorted and gives a sorted result, hence the sort of
        // `expected` before the two are compared.
        std::ranges::set_difference(director().textures().sheets(), before, std::back_inserter(loaded));
        std::vector<std::string> expected;
        for (const char* sheet : sheetsShownBy(record)) expected.push_back(downloadPath(sheet));
        std::ranges::sort(expected);
        EXPECT_EQ(loaded, expected);

        for (const StatusIcon icon : {StatusIcon::Control, kIcons[0], kIcons[1], kIcons[2], kIcons[3]}) {
            queue->applyCue({.code = EffectCode::RemoveIcon, .icon = icon, .target = target});
        }
        queue->applyCue({.code = EffectCode::EndStealth, .target = target});
        for (const std::string& sheet : loaded) director().textures().removeSheet(sheet);
    }
}

TEST_F(Effects, EveryParticleIsAwaitedAndGoesEvenWhenHidden) {
    // Hidden particles must still take their time and call back once, since the queue waits on
    // that call.
    Particle::share().visible = false;
    for (int kind = 1; kind <= 21; ++kind) {
        SCOPED_TRACE(kind);
        int backs = 0;
        ASSERT_TRUE(Particle::share().play(ParticleType(kind), actor->atkSprite, &face(), [&] { ++backs; }));
        // Kind 8 bears a tag of its own, and kind 12 shows in spite of the flag.
        EXPECT_EQ(board->childByTag(kind == 8 ? 45550 : 45554)->isVisible(), kind == 12);
        player.wait(0.05);
        EXPECT_EQ(backs, 0);
        player.wait(1.5);
        EXPECT_EQ(backs, 1);
        EXPECT_EQ(board->children().size(), 2u);
    }
    // Kind 22 is past the last one that `play` accepts, so it returns false.
    EXPECT_FALSE(Particle::share().play(ParticleType(22), &face(), nullptr, [] {}));

    Effect expel = effect(EffectCode::Expel);
    // Without a particle there is nothing to wait for; with one the queue takes about 0.4 seconds,
    // though the particle is hidden.
    EXPECT_LT(play({expel}), 0.05);
    expel.particle = ParticleType::Gain2;
    EXPECT_NEAR(play({expel}), 0.4, 0.05);
}

TEST_F(Effects, TheBoardsOwnEffectsHaveTheirContent) {
    Particle& particles = Particle::share();
    particles.RainParticle();
    particles.SnowParticle();
    particles.MudiParticle({900, 200}, 4330);
    particles.luodiParticle(face());
    particles.quzuParticle(face());
    particles.CardSprOKParticle(face());
    particles.setsystemVisible(true, *board, SideId::Player);
    player.wait(2);
    EXPECT_EQ(board->children().size(), 6u) << "two cards, the weather, the glow and the sparkle";
    // The sparkle must be gone when the call returns, since no time passes before the check.
    particles.setsystemVisible(false, *board, SideId::Player);
    EXPECT_FALSE(board->childByTag(Particle::kPlayerSparkleTag));
    EXPECT_FLOAT_EQ(SprAnimation::getVictoryAction().duration, 20 * 0.05f) << "the last of 21 frames is left out";
}

TEST_F(Effects, PlayInOrderWithTheirCues) {
    // `play` waits for a report, so an empty list has to give one too.
    play({});
    begin({effect(EffectCode::Miss),
           {.code = EffectCode::Sound, .sound = "Cure.wav"},
           effect(EffectCode::None),
           effect(EffectCode::Hit1),
           effect(EffectCode::HideCard)});
    // At 0.4 seconds only the first record has been heard. By 0.8 the sound cue and the None
    // record have gone by and Hit1 has sounded; by 1.2 the card is hidden and the run has
    // reported.
    player.wait(0.4);
    EXPECT_THAT(player.sounds(), ElementsAre("Dodge.wav"));
    player.wait(0.4);
    EXPECT_THAT(player.sounds(), ElementsAre("Dodge.wav", "Cure.wav", "Normal1.wav"));
    EXPECT_TRUE(face().isVisible());
    EXPECT_EQ(reports, 0);
    player.wait(0.4);
    EXPECT_FALSE(face().isVisible());
    EXPECT_EQ(reports, 1);
}

TEST_F(Effects, AQuickBattleEndsTheRunAfterTheEffectThatIsPlaying) {
    begin({effect(EffectCode::Miss), effect(EffectCode::Hit1)});
    // Set after the start, so the queue must heed the flag in the middle of a run: Miss plays out,
    // Hit1 is dropped, and the report still comes once.
    battle.quick = true;
    player.wait(0.6);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(player.heard("Normal1.wav"));
}

TEST_F(Effects, NeitherALostCardNorALostBoardStallsTheQueue) {
    begin({effect(EffectCode::Fireball), effect(EffectCode::LifeNumber)});
    // The target loses its picture while the first record plays, and the second record is for the
    // same card.
    dismiss(target->atkSprite);
    player.wait(2);
    EXPECT_EQ(reports, 1);
    board->removeFromParent();
    // With no board in the layer each code must still report, or `play` would wait in vain.
    for (const EffectCode code : allCodes()) {
        Effect lost = effect(code);
        lost.particle = ParticleType::Fireball;
        play({lost});
    }
}

TEST_F(Effects, AnEndingBattleLeavesTheNextOnesQueueAlone) {
    begin({effect(EffectCode::Miss)});
    const Ptr<AnimationHandle> next = AnimationHandle::renew(battle);
    // The old handle leaves the scene after its successor was made. It must neither report nor
    // clear what `existing` returns.
    queue->removeFromParent();
    player.wait(1);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(AnimationHandle::existing(), next.get());
}

TEST_F(Effects, StatusesStayUntilReplacedOrRemoved) {
    Effect hit = effect(EffectCode::MagicHit);
    for (const auto icon : {StatusIcon::Paralysis, StatusIcon::Burn, StatusIcon::Poison, StatusIcon::Cold}) {
        // `exchange` puts the new icon into the record and hands back the one before: in the
        // second turn Burn goes on and Paralysis must be gone.
        const StatusIcon previous = std::exchange(hit.icon, icon);
        play({hit});
        EXPECT_TRUE(wears(icon));
        EXPECT_FALSE(wears(previous));
    }
    Effect trip = effect(EffectCode::Dizziness);
    trip.resisted = true;
    play({trip});
    EXPECT_FALSE(wears(StatusIcon::Control));
    // Dizziness and Shock both leave the Control icon, which outlasts Hit1 and goes with a single
    // cue. Cold, from the last turn of the loop, stays through it all.
    play({effect(EffectCode::Dizziness), effect(EffectCode::Shock), effect(EffectCode::Hit1)});
    EXPECT_TRUE(wears(StatusIcon::Control));
    queue->applyCue({.code = EffectCode::RemoveIcon, .icon = StatusIcon::Control, .target = target});
    EXPECT_FALSE(wears(StatusIcon::Control));
    EXPECT_TRUE(wears(StatusIcon::Cold));
}

TEST_F(Effects, TheWorldBossIsSparedTheFlash) {
    begin({effect(EffectCode::Hit1)});
    const auto flashes = [this] {
        return std::ranges::count_if(face().children(), [](const Ptr<Node>& child) {
            const auto* picture = dynamic_cast<Sprite*>(child.get());
            return picture && picture->frame().name == "C_red.png";
        });
    };
    // No time has passed since `begin`, so the flash must be there from the very start.
    EXPECT_EQ(flashes(), 1);
    player.wait(1);

    Battle boss({.worldBoss = true}, sharedRandom());
    boss.actingSide = SideId::Player;
    // A handle is made for one battle, so the boss's battle needs its own.
    queue = layer->add(AnimationHandle::renew(boss));
    begin({effect(EffectCode::Hit1)});
    EXPECT_EQ(flashes(), 0);
}

TEST_F(Effects, BoltsSpreadToTheSidesTheyName) {
    // Direction 1 turns a bolt by 90 degrees and -1 by -90; 0 sends both and 2 none.
    const std::pair<int, std::vector<float>> cases[] = {{2, {}}, {-1, {-90}}, {1, {90}}, {0, {-90, 90}}};
    for (const auto& [direction, expected] : cases) {
        Effect bolt = effect(EffectCode::Pyroblast);
        bolt.direction = direction;
        play({bolt});
        player.wait(0.05);
        std::vector<float> turns;
        for (const Ptr<Node>& child : board->children()) {
            // The order 300 tells bolts from the cards, which lie at 3.
            if (child->zOrder() == 300) turns.push_back(child->rotation());
        }
        EXPECT_EQ(turns, expected) << direction;
        player.wait(1);
    }
}

/// In a frame of the given size; the number is the scale there of a skill sheet that asks for 2.
class SkillSheets : public Effects, public testing::WithParamInterface<std::pair<Size, float>> {
protected:
    void SetUp() override {
        // The frame must be set before the base's `SetUp`, which starts the player.
        player.setup.frame = GetParam().first;
        Effects::SetUp();
    }

    const Node& sheet() {
        const Node* sprite = face().childByTag(180);
        if (!sprite) throw support::Stuck("no skill sheet on the card");
        return *sprite;
    }
};

TEST_P(SkillSheets, TurnAsTheChainAttackPointsAndGrowOnlyOnLongFrames) {
    // Directions -1 and 1 give a quarter turn either way and 2 a half turn; 0 and 3 leave the
    // sheet upright.
    const std::pair<int, float> turns[] = {{2, 180}, {-1, -90}, {1, 90}, {0, 0}, {3, 0}};
    for (const auto& [direction, degrees] : turns) {
        Effect chain = effect(EffectCode::ChainAttack);
        chain.direction = direction;
        begin({chain});
        EXPECT_EQ(sheet().rotation(), degrees) << direction;
        player.until([this] { return reports > 0; }, "the queue's report", 5);
    }
    Effect curse = effect(EffectCode::Damnation);
    curse.scale = 2;
    begin({curse});
    // The requested 2 is kept at 1136 by 640, about 1.78 to 1, while 1024 by 768, about 1.33 to 1,
    // brings it down to 0.83.
    EXPECT_FLOAT_EQ(sheet().scale(), GetParam().second);
}
// The width names each case, since GoogleTest takes only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Frames, SkillSheets,
                         testing::Values(std::pair(Size(1136, 640), 2.f), std::pair(Size(1024, 768), 0.83f)),
                         [](const auto& test) { return std::to_string(static_cast<int>(test.param.first.width)); });

TEST_F(Effects, ChainLightLeapsToTheNextLinkButNotFromTheFifth) {
    Effect link = effect(EffectCode::ChainLight);
    link.direction = 1, link.distance = 2, link.scale = 0.9f;
    play({link});
    player.wait(0.1);
    // The newest child of the board is the light. It stands one and a half card widths to the
    // right of the target, whose x is 500.
    EXPECT_NEAR(board->children().back()->x(), 500 + 1.5 * face().width(), 0.1);
    // At scale 0.6 no further light appears: the board holds just the two cards, the earlier light
    // having gone by then.
    link.scale = 0.6f;
    play({link});
    player.wait(0.05);
    EXPECT_EQ(board->children().size(), 2u);
}

TEST_F(Effects, NumbersFloatWhileTheLabelCounts) {
    const struct {
        EffectCode code;
        int change;
        const char* floating;
        Colour label;
    } cases[] = {
        {EffectCode::LifeNumber, -700, "- 700", {255, 0, 0}},
        {EffectCode::LifeNumber, -250, "- 250", {242, 222, 25}},
        {EffectCode::LifeNumber, 0, " 0", {255, 255, 255}},
        {EffectCode::AttackNumber, 0, "- 0", {255, 255, 255}},
        {EffectCode::AttackNumber, 2000000000, "+ 2000000000", {0, 191, 255}},
    };
    for (const auto& [code, change, floating, tint] : cases) {
        SCOPED_TRACE(floating);
        Effect number = effect(code);
        number.change = change;
        // The original value stays 1000, so the final colours can be read against it: life of 300
        // is red, 750 yellow and 1000 white, and a raised attack is blue.
        number.orgLife = number.orgAttack = number.from;
        number.life = number.attack = number.from + change;
        begin({number});
        player.wait(0.1);
        EXPECT_TRUE(player.seesLabel(floating));
        // A change of 2000000000 has the same 4 seconds as the small ones, so it can't be counted
        // in small steps. It ends at 2000001000, still within a 32-bit int.
        player.until([this] { return reports > 0; }, "the count", 4);
        const auto* value = face().childByTag<Label>(code == EffectCode::LifeNumber ? CardFrontSprite::kLifeTag
                                                                                    : CardFrontSprite::kAttackTag);
        EXPECT_EQ(value->text(), std::to_string(1000 + change));
        EXPECT_EQ(value->colour(), tint);
    }
}

TEST_F(Effects, AHerosLossIsSpelledInDigits) {
    const Ptr<Node> portrait = board->add(make<Node>()).at(100, 300);
    portrait->setSize({100, 100});
    enemy().portrait = portrait;
    begin({{.code = EffectCode::HeroNumber, .portrait = SideId::Opponent, .change = -45}});
    // Read before time runs on, because the portrait is empty a second later.
    const auto& digits = portrait->childByTag(20)->children();
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_EQ(dynamic_cast<Sprite&>(*digits[0]).frame().name, "dmgNUM5.png");
    // Digits are laid from right to left, starting at 80: the 5 of 45 comes first, one digit width
    // to the left, then the 4 at two widths. The minus sign gets no picture.
    EXPECT_FLOAT_EQ(digits[0]->x(), 80 - digits[0]->width());
    EXPECT_FLOAT_EQ(digits[1]->x(), 80 - 2 * digits[0]->width());
    player.wait(1);
    EXPECT_TRUE(portrait->children().empty());
}

TEST(Counter, StepsShrinkWithWhatIsLeft) {
    // `most` limits the ticks, both to look at just the first few and to stop a counter that never
    // gets done.
    const auto values = [](Counter counter, std::size_t most = 99) {
        std::vector<int> shown;
        while (!counter.isDone() && shown.size() < most) {
            counter.tick();
            shown.push_back(counter.shown());
        }
        return shown;
    };
    // Of the 25 to go, two steps of 10 leave 5, which go one by one.
    EXPECT_THAT(values({Counter::Of::Life, 100, -25}), ElementsAre(90, 80, 79, 78, 77, 76, 75));
    // A loss greater than the life ends at 0, not below it.
    EXPECT_THAT(values({Counter::Of::Life, 100, -1000}), ElementsAre(19, 0));
    // Of a gain of 100 the first step takes 81, the next 10 of the remaining 19, and the last 9
    // begin to go by ones.
    EXPECT_THAT(values({Counter::Of::Life, 0, 100}, 3), ElementsAre(81, 91, 92));
    // Attack counts in other steps: 31, 41 and 51 here.
    EXPECT_THAT(values({Counter::Of::Attack, 0, 1031}, 3), ElementsAre(31, 72, 123));
}

}  // namespace
}  // namespace game
