/*
 * Turns XML property lists into Json values and back. Reading walks the parsed tree recursively,
 * and one unusable element inside a container discards the whole result, so a caller gets a
 * complete value or null. Writing walks the Json value the same way, appending elements to a
 * document that is then saved to a string.
 */
#include "engine/core/PropertyList.h"

#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Bounds the recursion of readValue. The outermost value is at depth 0, so a container at depth
// 128 is still read and one at 129 fails the whole list.
constexpr int kDeepestNesting = 128;

std::optional<Json> readValue(pugi::xml_node node, int depth) {
    const std::string_view tag = node.name();
    if (tag == "string" || tag == "data" || tag == "date") return Json(node.text().get());
    if (tag == "integer") return Json(toInt64(node.text().get()));
    if (tag == "real") return Json(toDouble(node.text().get()));
    if (tag == "true" || tag == "false") return Json(tag == "true");
    const bool isDictionary = tag == "dict";
    if ((!isDictionary && tag != "array") || depth > kDeepestNesting) return std::nullopt;

    Json container = isDictionary ? Json::object() : Json::array();
    std::optional<std::string_view> key;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        // Names and values alternate: `key` is empty while a name is expected and filled while its
        // value is. Two values in a row fail here; two names in a row fail below, because "key" is
        // not a value tag.
        if (isDictionary && !key) {
            if (std::string_view(child.name()) != "key") return std::nullopt;
            key = child.text().get();
            continue;
        }
        std::optional<Json> value = readValue(child, depth + 1);
        if (!value) return std::nullopt;
        if (isDictionary) {
            // Taking the name out of `key` makes the next child be read as a name again.
            container.set(*std::exchange(key, std::nullopt), std::move(*value));
        } else {
            container.push(std::move(*value));
        }
    }
    // A name was left without its value.
    if (key) return std::nullopt;
    return container;
}

void writeValue(const Json& value, pugi::xml_node parent) {
    const auto element = [&](const char* tag) { parent.append_child(tag).text().set(value.toString().c_str()); };
    switch (value.type()) {
        case Json::Type::Null:
        // The format has no null, so one is written as a string and reads back as a string.
        case Json::Type::String: element("string"); break;
        case Json::Type::Bool: parent.append_child(value.asBool() ? "true" : "false"); break;
        case Json::Type::Integer: element("integer"); break;
        case Json::Type::Real: element("real"); break;
        case Json::Type::Array: {
            const pugi::xml_node array = parent.append_child("array");
            for (const Json& item : value.items()) writeValue(item, array);
            break;
        }
        case Json::Type::Object: {
            pugi::xml_node dictionary = parent.append_child("dict");
            for (const auto& [name, member] : value.members()) {
                dictionary.append_child("key").text().set(name.c_str());
                writeValue(member, dictionary);
            }
            break;
        }
    }
}

}  // namespace

Json parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    // A string of nothing but spaces is a text like any other.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) return {};
    const pugi::xml_node list = document.child("plist");
    // Without a plist element the root itself is the value. An empty plist gives a nameless node,
    // which matches no tag and ends as null.
    return readValue(list ? list.first_child() : document.document_element(), 0).value_or(Json());
}

Json loadPropertyList(std::string_view file) {
    // A missing file takes the same path as a damaged one, so one check covers both.
    Json value = parsePropertyList(files::read(file).value_or(""));
    if (value.isNull()) reportMissing("list", file);
    return value;
}

std::string writePropertyList(const Json& value) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    writeValue(value, list);
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

}  // namespace engine
