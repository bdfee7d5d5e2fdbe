/*
 * Turns a decoded document into JSON by recursing from the root object through its values. The
 * printer's constructor counts how many values refer to each object; `Print` uses these counts to
 * choose which objects need an "$id", and `ids` to turn a later visit into a "$ref". Both arrays
 * go by object index. A printer serves for one print, since the ids it hands out stay set.
 */
#include <nlohmann/json.hpp>

#include "Utils/Serialization/Serialization.h"

namespace Utils::Serialization {

namespace {

// Prints objects depth first; one referred to from more than one place gets an "$id" where
// it is printed first and is a {"$ref": id} everywhere after.
class JsonPrinter {
public:
    explicit JsonPrinter(const Document& document)
        : document(document),
          references(document.objects.size(), 0),
          ids(document.objects.size(), 0) {
        for (const Value& value : document.values) {
            if (value.kind == Value::Kind::Object) ++references[value.bits];
        }
    }

    nlohmann::ordered_json Print(const Value& value, std::size_t depth) {
        switch (value.kind) {
            case Value::Kind::Null:
                return nullptr;
            case Value::Kind::Boolean:
                return value.AsBoolean();
            case Value::Kind::Int32:
                return value.AsInt32();
            case Value::Kind::UInt32:
                return value.AsUInt32();
            case Value::Kind::Single:
                return value.AsSingle();
            case Value::Kind::Object:
                break;
        }
        const Object& object = document.ObjectOf(value);
        // Strings return before the id check, so a shared string is written out in full each time.
        if (object.kind == Object::Kind::String) return std::string(document.TextOf(object));
        if (ids[value.bits] != 0) return {{"$ref", ids[value.bits]}};
        // References can lead deeper than the records were nested: objects in a flat file, each
        // referring to the next, pass the reader's check but take one level each here.
        if (depth > maxDepth) {
            throw FormatError("records nested deeper than " + std::to_string(maxDepth),
                              object.offset);
        }
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        if (object.kind == Object::Kind::Class) json["$type"] = document.TypeOf(object).name;
        // The id is noted before the members are printed, so a member that leads back here becomes
        // a "$ref".
        if (references[value.bits] > 1) {
            ids[value.bits] = ++lastId;
            json["$id"] = lastId;
        }
        const std::span<const Value> values = document.ValuesOf(object);
        if (object.kind == Object::Kind::Array) {
            nlohmann::ordered_json elements = nlohmann::ordered_json::array();
            for (const Value& element : values) elements.push_back(Print(element, depth + 1));
            // An array without an id prints bare; one with an id becomes {"$id": 1, "$values":
            // [...]}, as a JSON array has no place for it.
            if (json.empty()) return elements;
            json["$values"] = std::move(elements);
            return json;
        }
        const std::vector<std::string>& names = document.TypeOf(object).memberNames;
        for (std::size_t i = 0; i < values.size(); ++i) {
            json[names[i]] = Print(values[i], depth + 1);
        }
        return json;
    }

private:
    const Document& document;
    const std::size_t maxDepth = ReadLimits{}.maxDepth;
    std::vector<std::uint32_t> references;
    std::vector<int> ids;
    int lastId = 0;
};

}  // namespace

nlohmann::ordered_json ToJson(const Document& document) {
    return JsonPrinter(document).Print({Value::Kind::Object, document.root}, 0);
}

}  // namespace Utils::Serialization
