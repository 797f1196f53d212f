// The fixture of every screen test: a realm on a free port, and a player whose clock it follows.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "realm/Realm.h"
#include "tests/support/Player.h"

namespace support {

/// The two screen shapes that the game lays out for: the long frame and the narrow one.
inline constexpr std::array<engine::Size, 2> kFrames{{{1136, 640}, {1024, 768}}};

class GameTest : public testing::Test {
protected:
    /// The level of the ready account: past the tutorial, with every feature open.
    static constexpr int kReadyLevel = 30;

    GameTest();
    /// Fails the test if any content was found missing.
    ~GameTest() override;

    /// The player's account, made on first use: a new player's cards at kReadyLevel, the tutorial finished.
    const realm::Credentials& account();
    /// Makes the account that of a newcomer instead: level 1, the tutorial still to come. Call it first.
    void beNewcomer();
    /// Changes or reads the account's state in the realm. The game learns of changes when it logs in.
    void arrange(const std::function<void(realm::Player&)>& work);

    /// Starts the game with the account remembered, up to the login scene.
    void startAtLogin();
    /// The same, and logs in. Popups that greet the player are closed.
    void startAtHome();

    /// Plays `work` once in each frame, and in each of these countries if any are named. Each time the game is quit
    /// first, so `work` starts it anew. A failure names the frame and the country.
    void inEachFrame(const std::function<void()>& work, std::initializer_list<std::string_view> countries = {});

    /// Expects a message box that shows this text, perhaps followed by more, answers it, and expects it gone.
    void expectBox(std::string_view key, std::string_view answerKey = "L_define");
    /// Expects this text in sight, and closes its one-button box.
    void acknowledge(std::string_view key);

    Player player;
    realm::Realm realm;

private:
    realm::Credentials account_;
    bool newcomer_ = false;
};

}  // namespace support
