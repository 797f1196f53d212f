/*
 * Runs a second client as a child process and talks to it in lines of text over a socket pair. run
 * sends a command through begin, then blocks in readLine until the answer arrives. Answers carry
 * no mark of their command and are matched by order alone, so one left unread after begin is the
 * next that readLine gives. State owns the process and the socket, and its destructor ends the
 * conversation and waits for the child.
 */
#include "tests/support/SecondPlayer.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Json.h"
#include "tests/support/Device.h"

namespace support {

using namespace engine;

namespace {

// The program is looked for beside the running test binary, whatever the working directory is.
std::string driveProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("brakenhold-drive");
}

}  // namespace

/// The child's standard input and output are one socket, so that writing to a dead child raises no signal.
struct SecondPlayer::State {
    // Closing comes first, so that the child reads end of input before waitpid blocks on it. A
    // child of 0 means none was started, and waitpid would take 0 as the whole process group. The
    // data folder, being a member, goes only after the child has ended.
    ~State() {
        ::close(socket);
        if (child > 0) ::waitpid(child, nullptr, 0);
    }

    void spawn(std::vector<std::string> arguments);
    std::string readLine();

    TemporaryFolder dataFolder;
    int socket = -1;
    pid_t child = 0;
    // Bytes read from the socket but not yet handed out as lines.
    std::string received;
};

void SecondPlayer::State::spawn(std::vector<std::string> arguments) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    socket = ends[0];

    // posix_spawn wants a null-ended array of writable strings. These point into arguments, which
    // must stay unchanged until the call returns.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // Copies of the realm's sockets would keep its ports and connections open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = ::posix_spawn(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    // The parent's copy of ends[1] must go too, or recv would keep waiting after the child's death
    // instead of reporting the end.
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
}

std::string SecondPlayer::State::readLine() {
    while (received.find('\n') == std::string::npos) {
        char buffer[4096];
        const ssize_t size = ::recv(socket, buffer, sizeof buffer, 0);
        if (size <= 0) throw std::runtime_error("the second player's process has ended");
        received.append(buffer, size);
    }
    // From "ok\nok 5\n" this takes "ok" and erases three characters, leaving "ok 5\n" for the next
    // call.
    std::string line = received.substr(0, received.find('\n'));
    received.erase(0, line.size() + 1);
    return line;
}

SecondPlayer::SecondPlayer(const realm::Realm& realm, const realm::Credentials& account)
    : state_(std::make_unique<State>()) {
    installPack(state_->dataFolder.path(), {1136, 640});
    state_->spawn({driveProgram(), "--server", realm.url(), "--data-dir", state_->dataFolder.path()});
    run("login " + account.account + " " + account.password);
}

SecondPlayer::SecondPlayer(const realm::Realm& realm, const std::string& dataFolder)
    : state_(std::make_unique<State>()) {
    state_->spawn({driveProgram(), "--server", realm.url(), "--data-dir", dataFolder});
}

// Defined here because unique_ptr needs the whole of State to delete it.
SecondPlayer::~SecondPlayer() = default;

void SecondPlayer::begin(const std::string& command) {
    const std::string line = command + "\n";
    ::send(state_->socket, line.data(), line.size(), MSG_NOSIGNAL);
}

// Does not wait for the child; the destructor of State collects it.
void SecondPlayer::kill() { ::kill(state_->child, SIGKILL); }

std::string SecondPlayer::run(const std::string& command) {
    begin(command);
    const std::string answer = state_->readLine();
    if (!answer.starts_with("ok")) throw std::runtime_error("the second player, at \"" + command + "\": " + answer);
    // sizeof counts the closing zero, so it is 3, the length of "ok" and a space: "ok 12" gives
    // "12". A bare "ok" is shorter, and min keeps substr within it.
    return answer.substr(std::min(answer.size(), sizeof "ok"));
}

bool SecondPlayer::sees(const std::string& part) {
    const Json tree = Json::parse(run("tree")).value_or(Json());
    return std::ranges::any_of(tree.items(), [&](const Json& node) {
        return (node["picture"].asString() + node["text"].asString()).find(part) != std::string::npos;
    });
}

}  // namespace support
