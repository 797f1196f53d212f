// Another client on the same realm: a `brakenhold-drive` in a process of its own.
#pragma once

#include <memory>
#include <string>

#include "realm/Realm.h"

namespace support {

class SecondPlayer {
public:
    /// Logs in with the account and waits at the home scene, the tutorial skipped.
    SecondPlayer(const realm::Realm& realm, const realm::Credentials& account);
    /// Only starts the game, on the caller's data folder.
    SecondPlayer(const realm::Realm& realm, const std::string& dataFolder);
    ~SecondPlayer();

    /// Gives a command without waiting for its answer.
    void begin(const std::string& command);
    /// Ends the process at once, wherever it is.
    void kill();

    /// Runs one command, such as "tap text L_define", and gives what follows "ok". An error throws.
    std::string run(const std::string& command);
    /// Whether a picture's name or a label's text in sight contains this.
    bool sees(const std::string& part);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace support
