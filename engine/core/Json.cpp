/*
 * Keeps a value as a type tag with either an inline number or a pointer to a block holding text,
 * items or members. Copies share the block, and the methods that change it go through unshared
 * first, so that the other copies keep what they had. Readers check the type before they touch the
 * block and otherwise return zero or a static empty value. The references they return into a block
 * last no longer than the block does.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Text.h"

namespace engine {

// Only the field that matches the value's type is filled. Null, booleans and numbers have no block
// at all.
struct Json::Contents {
    std::string text;
    Array items;
    Object members;
};

namespace {

const Json& null() {
    static const Json value;
    return value;
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
int saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t truncated(double value) {
    // 2^63 is exact as a double but one more than the largest int64, hence the >= below. -2^63
    // does fit. Casting a double outside the range would be undefined, and so would casting NaN.
    constexpr double kLimit = 0x1p63;
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::max(value, -kLimit));
}

template <class T>
T& unshared(std::shared_ptr<T>& contents) {
    // The copy is one level deep: nested values go on sharing their own blocks until they are
    // changed in turn.
    if (contents.use_count() > 1) contents = std::make_shared<T>(*contents);
    return *contents;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : type_(Type::Bool), integer_(value) {}
Json::Json(std::int64_t value) : type_(Type::Integer), integer_(value) {}
Json::Json(double value) : type_(Type::Real), real_(value) {}
Json::Json(std::string value) : type_(Type::String), contents_(std::make_shared<Contents>()) {
    contents_->text = std::move(value);
}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// A null pointer gives an empty string value, not a null one.
Json::Json(const char* value) : Json(std::string(value ? value : "")) {}
Json::Json(Array value) : type_(Type::Array), contents_(std::make_shared<Contents>()) {
    contents_->items = std::move(value);
}
Json::Json(Object value) : type_(Type::Object), contents_(std::make_shared<Contents>()) {
    contents_->members = std::move(value);
}
Json::Json(const Json& other) = default;
// The source becomes Null because its block is gone, and any other type of contents would make its
// readers follow an empty pointer.
Json::Json(Json&& other) noexcept
    : type_(std::exchange(other.type_, Type::Null)), contents_(std::move(other.contents_)) {
    // Only the union's member in use may be read, and the type tells which one that is.
    if (type_ == Type::Real) {
        real_ = other.real_;
    } else {
        integer_ = other.integer_;
    }
}
Json::~Json() = default;

// Taking the argument by value lets a value be replaced by one of its own members: the argument
// holds that member's block while the old one is released.
Json& Json::operator=(Json other) noexcept {
    type_ = other.type_;
    contents_ = std::move(other.contents_);
    if (type_ == Type::Real) {
        real_ = other.real_;
    } else {
        integer_ = other.integer_;
    }
    return *this;
}

Json Json::object(std::initializer_list<Object::value_type> members) { return Json(Object(members)); }
Json Json::array(std::initializer_list<Json> items) { return Json(Array(items)); }

// Goes through double so that 0.5 is true; as an integer it would be cut to 0.
bool Json::asBool() const { return asDouble() != 0; }
int Json::asInt() const { return saturated(asInt64()); }

std::int64_t Json::asInt64() const {
    if (type_ == Type::Real) return truncated(real_);
    return isInt() || isBool() ? integer_ : 0;
}

double Json::asDouble() const { return type_ == Type::Real ? real_ : static_cast<double>(asInt64()); }

const std::string& Json::asString() const {
    static const std::string none;
    return isString() ? contents_->text : none;
}

int Json::toInt() const { return saturated(toInt64()); }
std::int64_t Json::toInt64() const { return isString() ? engine::toInt64(asString()) : asInt64(); }
double Json::toDouble() const { return isString() ? engine::toDouble(asString()) : asDouble(); }
std::string Json::toString() const { return isNumber() || isBool() ? dump() : asString(); }

// Whatever is not an array counts its members, so a string has size 0 whatever its text.
int Json::size() const { return static_cast<int>(isArray() ? items().size() : members().size()); }
bool Json::has(std::string_view name) const { return members().contains(name); }

const Json& Json::operator[](std::string_view name) const {
    const auto found = members().find(name);
    return found == members().end() ? null() : found->second;
}

const Json& Json::operator[](int index) const {
    return isArray() && index >= 0 && index < size() ? items()[static_cast<std::size_t>(index)] : null();
}

const Json::Array& Json::items() const {
    static const Array none;
    return isArray() ? contents_->items : none;
}

const Json::Object& Json::members() const {
    static const Object none;
    return isObject() ? contents_->members : none;
}

Json& Json::set(std::string_view name, Json value) {
    edit(name) = std::move(value);
    return *this;
}

Json& Json::push(Json item) {
    // Any other value, not just null, is thrown away here for an empty array.
    if (!isArray()) *this = array();
    unshared(contents_).items.push_back(std::move(item));
    return *this;
}

Json& Json::edit(std::string_view name) {
    // The name may point into this value's own text, which the next line can release, so it is
    // copied first.
    std::string key(name);
    if (!isObject()) *this = object();
    // The reference must not be kept across a copy of this value: the copy shares the block, and a
    // write through the reference would show in both.
    return unshared(contents_).members[std::move(key)];
}

void Json::erase(std::string_view name) {
    // The check also keeps values without a block away from unshared, and spares a shared block
    // the copy when there is nothing to erase.
    if (has(name)) unshared(contents_).members.erase(std::string(name));
}

bool Json::operator==(const Json& other) const {
    // The integer 1 equals the real 1.0, but true does not equal 1.
    if (type_ != other.type_) return isNumber() && other.isNumber() && asDouble() == other.asDouble();
    switch (type_) {
        case Type::Null: return true;
        case Type::Bool:
        case Type::Integer: return integer_ == other.integer_;
        case Type::Real: return real_ == other.real_;
        case Type::String: return asString() == other.asString();
        case Type::Array: return items() == other.items();
        case Type::Object: return members() == other.members();
    }
    return false;
}

}  // namespace engine
