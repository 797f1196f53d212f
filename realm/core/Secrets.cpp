/*
 * Wraps libsodium for random tokens, key fingerprints, password hashes and Base64. What draws
 * random numbers or hashes starts the library first; the Base64 functions do without. A
 * fingerprint has no salt, so equal keys give equal text and a query can look it up. A password
 * hash has a random salt, so it can only be verified, never compared as text.
 */
#include "realm/core/Secrets.h"

#include <sodium.h>

#include <array>
#include <semaphore>
#include <stdexcept>

namespace realm {
namespace {

constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

void startSodium() {
    // Runs once, even with several threads. sodium_init gives 1 when the library was already
    // started, so only a negative result is a failure, and that is remembered for later calls.
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("The system has no secure source of random numbers.");
}

const unsigned char* bytesOf(std::string_view text) {
    // An empty view may hold a null pointer, so the library gets a real address instead.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

/// Each hash takes 64 MB for its time, so a crowd of logins waits its turn instead of taking all the memory.
class HashTurn {
public:
    // Blocks while four hashes are running; the destructor gives the turn back even when hashing
    // throws.
    HashTurn() { turns().acquire(); }
    ~HashTurn() { turns().release(); }
    HashTurn(const HashTurn&) = delete;
    HashTurn& operator=(const HashTurn&) = delete;

private:
    static constexpr std::ptrdiff_t kAtOnce = 4;
    static std::counting_semaphore<kAtOnce>& turns() {
        static std::counting_semaphore<kAtOnce> semaphore(kAtOnce);
        return semaphore;
    }
};

}  // namespace

std::string randomToken(int length) {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    startSodium();
    std::string token(length, ' ');
    // Gives an index from 0 to 35, each equally likely, which a plain remainder would not ensure.
    for (char& letter : token) letter = kAlphabet[randombytes_uniform(kAlphabet.size())];
    return token;
}

std::string fingerprint(std::string_view key) {
    startSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), bytesOf(key), key.size(), nullptr, 0);
    return toBase64({reinterpret_cast<const char*>(hash.data()), hash.size()});
}

std::string hashPassword(std::string_view password, bool cheaply) {
    startSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const auto passes = cheaply ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = cheaply ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    const HashTurn turn;
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), passes, memory) != 0) {
        throw std::runtime_error("There is not enough memory to hash a password.");
    }
    // The text ends at its first zero and holds the salt and both limits, so cheap and costly
    // hashes are verified alike.
    return hash.data();
}

bool passwordMatches(const std::string& hash, std::string_view password) {
    startSodium();
    if (password.empty()) return false;
    const HashTurn turn;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string toBase64(std::string_view bytes) {
    // The length counts a closing zero: 3 bytes need 5 characters here, and 4 remain.
    std::string text(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), bytesOf(bytes), bytes.size(), kBase64);
    text.pop_back();  // The terminating zero.
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.empty()) return "";
    // Decoding shrinks text, so this is room enough: "YWJj" gets 4 bytes and keeps 3.
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          "\r\n", &length, nullptr, kBase64) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace realm
