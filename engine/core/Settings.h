// The key/value store that survives a restart, kept in the writable folder. A damaged file is kept aside.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Singleton.h"

namespace engine {

class Settings : public Singleton<Settings> {
public:
    Settings();
    ~Settings();

    bool has(std::string_view key) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// A text stored by setSecret; empty when there is none or it cannot be decrypted.
    std::string getSecret(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    /// Stores the text encrypted, under a key that is made for this installation and only its user can read.
    void setSecret(std::string_view key, std::string_view value);

    /// Writes the file if anything changed. The director also does so at the end of each frame.
    void flush();

private:
    void store(std::string_view key, Json value);

    std::string path_;
    Json values_;
    bool changed_ = false;
};

inline Settings& settings() { return Settings::share(); }

}  // namespace engine
