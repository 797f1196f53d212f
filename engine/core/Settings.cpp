/*
 * Keeps the settings in one Json object that is read at construction and written back by flush.
 * The setters end in store, which marks the object as changed only when a value differs, so an
 * unchanged one is not written again. Secrets sit in the same object as hex text, sealed by
 * libsodium with a key from a separate file beside the settings.
 */
#include "engine/core/Settings.h"

#include <sodium.h>

#include <cstdio>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// A sealed secret is the nonce followed by the tag and the encrypted text. With 24 and 16 bytes
// for the first two, a text of 5 bytes takes 45, or 90 hex digits.
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string keyPath(const std::string& settingsPath) { return settingsPath + ".key"; }

std::optional<std::string> readKey(const std::string& path) {
    auto key = files::read(path);
    // sodium_init returns 1 when it has run before, so only a negative result is a failure and
    // repeated calls do no harm.
    return sodium_init() >= 0 && key && key->size() == crypto_secretbox_KEYBYTES ? key : std::nullopt;
}

std::optional<std::string> makeKey(const std::string& path) {
    if (sodium_init() < 0) return std::nullopt;
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(bytesOf(key));
    // A key that could not be written is not used, since what it seals could not be opened after a
    // restart.
    return files::write(path, key) ? std::optional(key) : std::nullopt;
}

std::string toHex(std::string bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The closing zero that is also written falls on the string's own terminator, hence the extra
    // 1.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytesOf(bytes), bytes.size());
    return hex;
}

std::string fromHex(const std::string& hex) {
    std::string bytes(hex.size() / 2, '\0');
    // With no end pointer to report to, this fails on any character that is not a hex digit and on
    // an odd count.
    const int result = sodium_hex2bin(bytesOf(bytes), bytes.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr);
    return result == 0 ? bytes : std::string();
}

}  // namespace

Settings::Settings() : path_(files::writablePath() + "settings.json"), values_(Json::object()) {
    if (!files::exists(path_)) return;
    const auto stored = Json::parse(files::read(path_).value_or(""));
    if (stored && stored->isObject()) {
        values_ = *stored;
        return;
    }
    std::string aside = path_ + ".damaged";
    // Tries .damaged, .damaged2, .damaged3 and so on, so files put aside earlier survive. The move
    // matters because the next flush writes to the original path.
    for (int number = 2; files::exists(aside); ++number) aside = format("{}.damaged{}", path_, number);
    std::rename(path_.c_str(), aside.c_str());
    log("The settings are damaged; kept as {}", aside);
}

Settings::~Settings() { flush(); }

bool Settings::has(std::string_view key) const { return values_.has(key); }

bool Settings::getBool(std::string_view key, bool fallback) const {
    return has(key) ? values_[key].asBool() || values_[key].asString() == "true" : fallback;
}

int Settings::getInt(std::string_view key, int fallback) const { return has(key) ? values_[key].toInt() : fallback; }

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    return has(key) ? values_[key].toString() : std::string(fallback);
}

std::string Settings::getSecret(std::string_view key) const {
    std::string sealed = fromHex(values_[key].asString());
    auto secretKey = readKey(keyPath(path_));
    // Must precede the subtraction below, where a shorter value would wrap the unsigned size.
    if (sealed.size() < kOverhead || !secretKey) return {};
    std::string text(sealed.size() - kOverhead, '\0');
    // Fails when the key is another one or any sealed byte has changed.
    const int result = crypto_secretbox_open_easy(bytesOf(text), bytesOf(sealed) + kNonceSize,
                                                  sealed.size() - kNonceSize, bytesOf(sealed), bytesOf(*secretKey));
    return result == 0 ? text : std::string();
}

void Settings::setBool(std::string_view key, bool value) { store(key, value); }
void Settings::setInt(std::string_view key, int value) { store(key, value); }
void Settings::setString(std::string_view key, std::string_view value) { store(key, value); }

void Settings::setSecret(std::string_view key, std::string_view value) {
    auto secretKey = readKey(keyPath(path_));
    if (!secretKey) secretKey = makeKey(keyPath(path_));
    // Without a key the text is given up, not stored readable.
    if (value.empty() || !secretKey) return store(key, "");
    std::string text(value);
    std::string sealed(text.size() + kOverhead, '\0');
    // A nonce must not repeat under one key. Storing the same secret again therefore gives
    // different hex and counts as a change.
    randombytes_buf(sealed.data(), kNonceSize);
    crypto_secretbox_easy(bytesOf(sealed) + kNonceSize, bytesOf(text), text.size(), bytesOf(sealed),
                          bytesOf(*secretKey));
    store(key, toHex(std::move(sealed)));
}

void Settings::flush() {
    if (std::exchange(changed_, false)) files::write(path_, values_.dump());
}

void Settings::store(std::string_view key, Json value) {
    if (values_[key] == value) return;
    values_.set(key, std::move(value));
    changed_ = true;
}

}  // namespace engine
