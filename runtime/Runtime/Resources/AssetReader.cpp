/*
 * Reads a parsed JSON tree through small readers, each a pointer to one node plus the field path
 * that its errors report. Typed reads throw an AssetError on a wrong kind or range. Looking up a
 * member records its node in the read set that the document's readers share, and CheckAllRead
 * later reports object members that are not in it. It must therefore run after the asset has taken
 * its fields.
 */
#include "Runtime/Resources/AssetReader.h"

#include <cmath>
#include <limits>

namespace Runtime {
namespace {

std::string KindOf(const nlohmann::json& node) {
    switch (node.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::binary:
            return "binary data";
        case nlohmann::json::value_t::discarded:
            return "nothing";
        // Signed, unsigned and floating-point numbers are separate types in the library but read
        // the same to an author.
        default:
            return "a number";
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An object may carry a member with this key at any depth; CheckAllRead skips it and what it
// holds.
constexpr std::string_view commentKey = "comment";

}  // namespace

// `node` points into the document's tree, so the shared document keeps it alive, and the tree must
// not change while readers exist.
AssetReader::AssetReader(std::shared_ptr<Document> document, const nlohmann::json* node,
                         std::string field)
    : document(std::move(document)), node(node), field(std::move(field)) {}

// The pointer is copied, not moved, because the same argument list also reads document->root.
AssetReader::AssetReader(std::shared_ptr<Document> document)
    : AssetReader(document, &document->root, "") {}

void AssetReader::Fail(const std::string& problem) const {
    throw AssetError(document->file, field, problem);
}

void AssetReader::Fail(std::string_view key, const std::string& problem) const {
    throw AssetError(document->file, MemberField(key), problem);
}

// At the root the field is empty, so "quest" stands alone; below it, "state" becomes
// "quest.state".
std::string AssetReader::MemberField(std::string_view key) const {
    return field.empty() ? std::string(key) : field + "." + std::string(key);
}

void AssetReader::RequireObject() const {
    if (!node->is_object()) Fail("expected an object, found " + KindOf(*node));
    MarkRead();
}

std::string AssetReader::AsString() const {
    if (!node->is_string()) Fail("expected a string, found " + KindOf(*node));
    MarkRead();
    return node->get<std::string>();
}

std::int32_t AssetReader::AsInt() const {
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    // This test comes first because is_number_integer is also true for unsigned values, and a
    // large one would not fit the signed 64-bit read below.
    if (node->is_number_unsigned()) {
        auto value = node->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(high)) Fail("the number is out of range");
        MarkRead();
        return static_cast<std::int32_t>(value);
    }
    if (node->is_number_integer()) {
        auto value = node->get<std::int64_t>();
        if (value < low || value > high) Fail("the number is out of range");
        MarkRead();
        return static_cast<std::int32_t>(value);
    }
    // A float is taken when it has no fraction: 3.0 gives 3, while 2.5 fails. NaN fails too, as it
    // never equals itself.
    if (node->is_number_float()) {
        double value = node->get<double>();
        if (std::trunc(value) != value || value < low || value > high)
            Fail("expected a whole number, found " + node->dump());
        MarkRead();
        return static_cast<std::int32_t>(value);
    }
    Fail("expected a whole number, found " + KindOf(*node));
}

float AssetReader::AsFloat() const {
    if (!node->is_number()) Fail("expected a number, found " + KindOf(*node));
    double value = node->get<double>();
    // The check is on the narrowed value: 1e300 is finite as a double but not as a float.
    if (!std::isfinite(static_cast<float>(value))) Fail("the number is out of range");
    MarkRead();
    return static_cast<float>(value);
}

bool AssetReader::AsBool() const {
    if (!node->is_boolean()) Fail("expected true or false, found " + KindOf(*node));
    MarkRead();
    return node->get<bool>();
}

// Text gives 0 to 1 per channel, while array numbers are taken as they are, without clamping.
// Alpha is 1 when left out of either form.
glm::vec4 AssetReader::AsColor() const {
    if (node->is_string()) {
        const std::string text = node->get<std::string>();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            float parts[4] = {0, 0, 0, 1};
            bool valid = true;
            // Each step takes the two digits after i. "#FF8000" runs with i = 0, 2 and 4 and gives
            // 1, about 0.502 and 0; nine characters add i = 6 for alpha.
            for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
                int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
                // A bad digit only clears the flag, so the failure below can quote the whole text.
                if (high < 0 || low < 0) valid = false;
                parts[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
            }
            if (valid) {
                MarkRead();
                return {parts[0], parts[1], parts[2], parts[3]};
            }
        }
        Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    }
    if (!node->is_array() || node->size() < 3 || node->size() > 4)
        Fail("expected a colour: [red, green, blue] or [red, green, blue, alpha]");
    glm::vec4 colour{0, 0, 0, 1};
    std::vector<AssetReader> parts = Elements();
    // Each part reads itself, so a wrong one is reported by its index, such as "color[1]".
    for (std::size_t i = 0; i < parts.size(); ++i) colour[static_cast<int>(i)] = parts[i].AsFloat();
    return colour;
}

// Marks the array itself but not its elements; these readers do so when they are used. The third
// element of "sections" gets the field "sections[2]".
std::vector<AssetReader> AssetReader::Elements() const {
    if (!node->is_array()) Fail("expected an array, found " + KindOf(*node));
    MarkRead();
    std::vector<AssetReader> elements;
    elements.reserve(node->size());
    for (std::size_t i = 0; i < node->size(); ++i)
        elements.emplace_back(document, &(*node)[i], field + "[" + std::to_string(i) + "]");
    return elements;
}

// A null member counts as absent. The member is not recorded as read, so testing it here does not
// make it a known field for CheckAllRead.
bool AssetReader::Has(std::string_view key) const {
    RequireObject();
    auto found = node->find(key);
    return found != node->end() && !found->is_null();
}

// Only a missing key fails here. A null member is returned, and a typed read of it then fails with
// "found null".
AssetReader AssetReader::Member(std::string_view key) const {
    RequireObject();
    auto found = node->find(key);
    if (found == node->end()) Fail(key, "is missing");
    document->read.insert(&*found);
    return AssetReader(document, &*found, MemberField(key));
}

std::optional<AssetReader> AssetReader::OptionalMember(std::string_view key) const {
    RequireObject();
    auto found = node->find(key);
    if (found == node->end()) return std::nullopt;
    // Recorded before the null test, so that a field written as null takes the fallback and is
    // still a known one.
    document->read.insert(&*found);
    if (found->is_null()) return std::nullopt;
    return AssetReader(document, &*found, MemberField(key));
}

// Records a field as known without converting its value; an absent key is no error.
void AssetReader::Ignore(std::string_view key) const {
    RequireObject();
    auto found = node->find(key);
    if (found != node->end()) document->read.insert(&*found);
}

// As in the other reads with a fallback below, only a missing or null member gives it; a value of
// the wrong kind still fails.
std::string AssetReader::String(std::string_view key, const std::string& fallback) const {
    auto member = OptionalMember(key);
    return member ? member->AsString() : fallback;
}

std::int32_t AssetReader::Int(std::string_view key, std::int32_t fallback) const {
    auto member = OptionalMember(key);
    return member ? member->AsInt() : fallback;
}

float AssetReader::Float(std::string_view key, float fallback) const {
    auto member = OptionalMember(key);
    return member ? member->AsFloat() : fallback;
}

bool AssetReader::Bool(std::string_view key, bool fallback) const {
    auto member = OptionalMember(key);
    return member ? member->AsBool() : fallback;
}

glm::vec4 AssetReader::Color(std::string_view key, glm::vec4 fallback) const {
    auto member = OptionalMember(key);
    return member ? member->AsColor() : fallback;
}

// Missing, null and [] give the same empty list, so callers can loop without a test.
std::vector<AssetReader> AssetReader::OptionalElements(std::string_view key) const {
    auto member = OptionalMember(key);
    return member ? member->Elements() : std::vector<AssetReader>{};
}

void AssetReader::CheckAllRead(const Document& document) {
    // Walks the nodes the reader looked into; an object member that it never touched is
    // a field the asset's class does not have.
    struct Walker {
        const Document& document;
        void Check(const nlohmann::json& node, const std::string& field) const {
            if (node.is_object()) {
                for (auto it = node.begin(); it != node.end(); ++it) {
                    const std::string member = field.empty() ? it.key() : field + "." + it.key();
                    if (it.key() == commentKey) continue;
                    // Nodes are known by address, not by key or value, so this must be the very
                    // tree that was read, not a copy.
                    if (!document.read.count(&it.value()))
                        throw AssetError(document.file, member, "unknown field");
                    Check(it.value(), member);
                }
            } else if (node.is_array()) {
                // Unread elements are passed over, not reported: only object members can be
                // unknown fields.
                for (std::size_t i = 0; i < node.size(); ++i)
                    if (document.read.count(&node[i]))
                        Check(node[i], field + "[" + std::to_string(i) + "]");
            }
        }
    };
    // If the root was never read, nothing is checked.
    if (document.read.count(&document.root)) Walker{document}.Check(document.root, "");
}

}  // namespace Runtime
