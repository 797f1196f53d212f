// A JSON value that never throws: a missing member or a wrong type reads as 0, empty or false.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json, std::less<>>;
    enum class Type { Null, Bool, Integer, Real, String, Array, Object };

    Json();
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array value);
    Json(Object value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json object(std::initializer_list<Object::value_type> members = {});
    static Json array(std::initializer_list<Json> items = {});

    /// Accepts comments and bare scalars. Nothing when the text is damaged or nested too deeply.
    static std::optional<Json> parse(std::string_view text);
    /// Compact, members in byte order of their names, no line feed at the end.
    std::string dump() const;

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isInt() const { return type_ == Type::Integer; }
    bool isNumber() const { return isInt() || type_ == Type::Real; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    // Strict readers: numbers and booleans convert among themselves; a string is only a string. Integers saturate.
    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    const std::string& asString() const;

    // Lenient readers, for numbers that travel as decimal text: "12" and 12 both read as 12, and both as "12".
    int toInt() const;
    std::int64_t toInt64() const;
    double toDouble() const;
    std::string toString() const;

    /// The number of items or members.
    int size() const;
    bool empty() const { return size() == 0; }
    bool has(std::string_view name) const;
    /// Reading never adds anything: what is absent is null.
    const Json& operator[](std::string_view name) const;
    const Json& operator[](int index) const;
    const Array& items() const;
    const Object& members() const;

    /// These turn the value into an object, or an array, if it is not one, and return it for chaining.
    Json& set(std::string_view name, Json value);
    Json& push(Json item);
    /// The member to change in place, added as null when absent.
    Json& edit(std::string_view name);
    void erase(std::string_view name);

    bool operator==(const Json& other) const;

private:
    struct Contents;

    Type type_ = Type::Null;
    union {
        std::int64_t integer_ = 0;
        double real_;
    };
    std::shared_ptr<Contents> contents_;  // A string, array or object, shared between copies until one is changed.
};

}  // namespace engine
