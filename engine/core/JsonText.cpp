// Json to and from text. This is the only file that includes the JSON library, whose header is slow to compile.
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"

namespace engine {
namespace {

// The 129th container open at once fails the parse. This bounds the recursion of write on parsed
// values, which goes one call deeper per level.
constexpr std::size_t kDeepestNesting = 128;

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json take() { return std::move(result_); }

    // The parser stops at the first handler that returns false, and parse then gives nothing.
    // Adding a value always succeeds; depth, binary data and syntax errors are what end it.
    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // Integers above the largest int64 become reals, giving up exactness rather than wrapping
        // to a negative: 9223372036854775808 is the first.
        return add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool key(string_t& name) override {
        // The name waits in its object until the value is complete, which may be many events later
        // if that value is itself a container.
        open_.back().name = std::move(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    // A container still being filled, and the name its next value will get; arrays leave the name
    // unused.
    struct Container {
        Json value;
        std::string name;
    };

    bool open(Json container) {
        open_.push_back({std::move(container), {}});
        return open_.size() <= kDeepestNesting;
    }

    bool close() {
        // Popped before it is added, so that add sees the parent on top. In {"a":[1]} the array
        // receives 1, is popped, and goes into the object under "a"; the object then closes with
        // nothing open and becomes the result.
        Json container = std::move(open_.back().value);
        open_.pop_back();
        return add(std::move(container));
    }

    bool add(Json value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else if (Container& parent = open_.back(); parent.value.isArray()) {
            parent.value.push(std::move(value));
        } else {
            // When a name is repeated in an object, the last value wins.
            parent.value.set(parent.name, std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
    Json result_;
};

std::string scalarText(const nlohmann::json& scalar) {
    // Bytes that are not valid UTF-8 are replaced, since the library's default is to throw on
    // them. NaN and the infinities come out as null, and 1.0 keeps its ".0", so it parses back as
    // a real.
    return scalar.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void writeString(const std::string& text, std::string& out) {
    // Printable ASCII without quotes or backslashes needs no escaping and skips the library. Bytes
    // of UTF-8 sequences fail the test whether char is signed or not.
    const bool plain = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    out += plain ? '"' + text + '"' : scalarText(text);
}

void write(const Json& value, std::string& out) {
    const char* separator = "";
    switch (value.type()) {
        case Json::Type::Null: out += "null"; break;
        case Json::Type::Bool: out += value.asBool() ? "true" : "false"; break;
        case Json::Type::Integer: out += std::to_string(value.asInt64()); break;
        case Json::Type::Real: out += scalarText(value.asDouble()); break;
        case Json::Type::String: writeString(value.asString(), out); break;
        case Json::Type::Array:
            out += '[';
            for (const Json& item : value.items()) {
                // The exchange yields nothing before the first item and a comma before each later
                // one.
                out += std::exchange(separator, ",");
                write(item, out);
            }
            out += ']';
            break;
        case Json::Type::Object:
            out += '{';
            for (const auto& [name, member] : value.members()) {
                out += std::exchange(separator, ",");
                writeString(name, out);
                out += ':';
                write(member, out);
            }
            out += '}';
            break;
    }
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
    Builder builder;
    // Strict refuses further text after the value, so "1 2" fails, as does empty text.
    constexpr bool kStrict = true, kIgnoreComments = true;
    if (!nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder,
                                   nlohmann::json::input_format_t::json, kStrict, kIgnoreComments)) {
        return std::nullopt;
    }
    return builder.take();
}

std::string Json::dump() const {
    std::string out;
    write(*this, out);
    return out;
}

}  // namespace engine
