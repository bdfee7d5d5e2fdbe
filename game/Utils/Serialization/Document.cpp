/*
 * Supplies two lookups on the decoded tree: a primitive's stored bits as a float, and a class
 * record's member by name.
 */
#include "Utils/Serialization/Document.h"

#include <cstring>

namespace Utils::Serialization {

float Value::AsSingle() const {
    float value = 0;
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

const Value* Document::MemberOf(const Object& object, std::string_view name) const {
    if (object.kind != Object::Kind::Class) return nullptr;
    const std::vector<std::string>& names = types[object.type].memberNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Values lie in member order: with `first` 10, the third name's value is `values[12]`.
        if (names[i] == name) return &values[object.first + i];
    }
    return nullptr;
}

}  // namespace Utils::Serialization
