#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace realm {

/// Lets tests see requests and replace their answers. Requests are known by the last part of their path.
class Wiretap {
public:
    struct Script {
        enum class Kind { Answer, Drop, LoseReply, AlterReply } kind;
        std::string body;
        std::function<void(std::string& body)> alter;
    };

    explicit Wiretap(bool recording) : recording_(recording) {}

    void record(std::string_view name, std::string_view body);
    std::string lastBody(std::string_view name);
    int count(std::string_view name);

    void addScript(std::string_view name, Script script);
    std::optional<Script> takeScript(std::string_view name);

private:
    struct Track {
        int count = 0;
        std::string lastBody;
        std::deque<Script> scripts;
    };

    Track& track(std::string_view name);

    const bool recording_;
    std::mutex mutex_;
    std::map<std::string, Track, std::less<>> tracks_;
};

}  // namespace realm
