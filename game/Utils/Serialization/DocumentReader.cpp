/*
 * Decodes serialization records in one forward pass, then links references by id. `Read` checks
 * the header and hands object records to `ObjectRecord`, which recurses through `ValueRecord` for
 * members and elements. Values of unfinished objects collect on one shared `stack`; `AddObject`
 * moves an object's share into the document once its record is complete, so nested objects are
 * stored before their holders. References wait until the whole file is read, because the objects
 * they name may come later. The small readers advance the shared `pos`, and text, values and
 * objects are charged to `budget` through `Spend`.
 */
#include "Utils/Serialization/DocumentReader.h"

#include <algorithm>
#include <cstring>
#include <random>

#include "Utils/Serialization/FormatError.h"

namespace Utils::Serialization {

namespace {

using Nrbf::BinaryType;
using Nrbf::PrimitiveType;
using Nrbf::RecordType;

// The size of an element in the file, not in the tree, where it becomes a whole `Value`; hence the
// separate `Need` and `Spend` in `ArrayRecord`.
std::size_t PrimitiveSize(PrimitiveType type) { return type == PrimitiveType::Boolean ? 1 : 4; }

}  // namespace

std::size_t DocumentReader::IdHash::operator()(std::int32_t id) const {
    // splitmix64's finaliser over the salted id.
    std::uint64_t x = salt ^ static_cast<std::uint32_t>(id);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::size_t>(x ^ (x >> 31));
}

DocumentReader::DocumentReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
    : bytes(bytes), limits(limits) {
    // Two draws, one shifted into the upper half, fill the 64-bit salt.
    const IdHash hash{(static_cast<std::uint64_t>(std::random_device{}()) << 32) |
                      std::random_device{}()};
    // The maps take their hash at construction, so they are replaced while still empty; changing
    // the salt after an insertion would make stored ids impossible to find.
    layouts = decltype(layouts)(0, hash);
    libraries = decltype(libraries)(0, hash);
    // A file of 1,000 bytes may build 64,000 + 1,048,576 = 1,112,576 bytes, unless `maxBuiltBytes`
    // is lower.
    budget = std::min(limits.maxBuiltBytes, bytes.size() * 64 + (1u << 20));
}

void DocumentReader::Fail(const std::string& what, std::size_t offset) const {
    throw FormatError(what, offset);
}

void DocumentReader::Need(std::size_t count, std::string_view what) const {
    // `pos` never passes the end, so this subtraction cannot wrap, whereas `pos + count` could
    // overflow for a huge count.
    if (count > bytes.size() - pos) {
        Fail("the file ends inside " + std::string(what), pos);
    }
}

std::uint8_t DocumentReader::Byte(std::string_view what) {
    Need(1, what);
    return bytes[pos++];
}

std::int32_t DocumentReader::Int32(std::string_view what) {
    Need(4, what);
    std::uint32_t value = 0;
    // Shifts make the result independent of the machine's byte order: the bytes 2C 01 00 00 give
    // 44 + 1 * 256 = 300.
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[pos + i]) << (8 * i);
    pos += 4;
    return static_cast<std::int32_t>(value);
}

// `bytesEach` is the least that one counted item takes in the file, so an impossible count fails
// before anything is reserved for it. Passing 0 leaves only the sign check, as arrays need: one
// short null-run record can fill many elements.
std::int32_t DocumentReader::Count(std::string_view what, std::size_t bytesEach) {
    const std::size_t start = pos;
    const std::int32_t count = Int32(what);
    if (count < 0) Fail("negative " + std::string(what) + " " + std::to_string(count), start);
    if (static_cast<std::size_t>(count) * bytesEach > bytes.size() - pos) {
        Fail(std::string(what) + " " + std::to_string(count) + " exceeds what the file holds",
             start);
    }
    return count;
}

// The length comes in groups of seven bits, lowest first, and a set top bit says that another byte
// follows: AC 02 gives 44 + 2 * 128 = 300.
std::string DocumentReader::Text(std::string_view what) {
    const std::size_t start = pos;
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
        const std::uint8_t part = Byte(what);
        // Four groups hold 28 bits, so the fifth may add only three more, which keeps the length
        // within 31 bits. The same test refuses a set top bit here, so there is never a sixth
        // byte.
        if (group == 4 && part > 0x07)
            Fail("the length of " + std::string(what) + " is too large", start);
        length |= static_cast<std::uint32_t>(part & 0x7f) << (7 * group);
        if ((part & 0x80) == 0) break;
    }
    if (length > bytes.size() - pos) {
        Fail(std::string(what) + " of " + std::to_string(length) + " bytes runs past the end",
             start);
    }
    // Charged even when the caller drops the text, as with a member's class name.
    Spend(length);
    std::string text(reinterpret_cast<const char*>(bytes.data() + pos), length);
    pos += length;
    return text;
}

// The cast can give a value that is no enumerator; only the four kinds listed are returned, so
// `Primitive` and `PrimitiveSize` can rely on their argument.
PrimitiveType DocumentReader::PrimitiveKind(std::string_view what) {
    const std::size_t start = pos;
    const auto type = static_cast<PrimitiveType>(Byte(what));
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return type;
    }
    Fail("unsupported primitive type " + std::to_string(static_cast<int>(type)), start);
}

Value DocumentReader::Primitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: {
            const std::size_t start = pos;
            const std::uint8_t value = Byte("a Boolean");
            if (value > 1) Fail("a Boolean of value " + std::to_string(value), start);
            return {Value::Kind::Boolean, value};
        }
        // All three four-byte kinds go through `Int32`; the cast back to unsigned keeps every bit,
        // and `kind` says how to read them. A Single of 1.0 is held as 0x3F800000.
        case PrimitiveType::Int32:
            return {Value::Kind::Int32, static_cast<std::uint32_t>(Int32("an Int32"))};
        case PrimitiveType::UInt32:
            return {Value::Kind::UInt32, static_cast<std::uint32_t>(Int32("a UInt32"))};
        case PrimitiveType::Single:
            return {Value::Kind::Single, static_cast<std::uint32_t>(Int32("a Single"))};
    }
    Fail("unsupported primitive type", pos);
}

// `budget` only shrinks: nothing is credited when the stack is cut back, and values moved from it
// into the document are not charged again. Call this before allocating, so that an excessive
// request fails first.
void DocumentReader::Spend(std::size_t amount) {
    if (amount > budget) {
        Fail("the file would take more than " + std::to_string(limits.maxBuiltBytes) +
                 " bytes of memory or more than 64 times its length",
             pos);
    }
    budget -= amount;
}

// Charges for one value; code that adds many charges for the whole run and writes to `stack`
// directly.
void DocumentReader::Push(Value value) {
    Spend(sizeof(Value));
    stack.push_back(value);
}

void DocumentReader::Library() {
    const std::size_t start = pos;
    const std::int32_t id = Int32("a library record");
    // `try_emplace` keeps an existing entry and reports false, which reveals a repeated id in one
    // lookup.
    if (!libraries.try_emplace(id, Text("a library name")).second) {
        Fail("library " + std::to_string(id) + " is defined twice", start);
    }
}

// Works once per reader, since `pos` ends at the end of the data and the document is moved out.
Document DocumentReader::Read() {
    if (bytes.size() > limits.maxBytes) {
        Fail("the file is longer than " + std::to_string(limits.maxBytes) + " bytes", 0);
    }
    if (Byte("the header") != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
        Fail("the file does not start with a serialization header", 0);
    }
    const std::int32_t rootId = Int32("the header");
    Int32("the header");  // header id, unused
    const std::size_t versionAt = pos;
    const std::int32_t major = Int32("the header");
    const std::int32_t minor = Int32("the header");
    if (major != 1 || minor != 0) {
        Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor),
             versionAt);
    }
    for (;;) {
        const std::size_t start = pos;
        const auto type = static_cast<RecordType>(Byte("a record"));
        if (type == RecordType::MessageEnd) break;
        if (type == RecordType::BinaryLibrary) {
            Library();
        } else {
            // The returned index is dropped because the root and all references are looked up by
            // id afterwards.
            ObjectRecord(type, start, 0);
        }
    }
    if (pos != bytes.size()) Fail("unexpected bytes after the end record", pos);
    // Must precede `Find`, which needs the sorted `objectIds`. The root may be any object in the
    // file, even one nested in another record.
    ResolveReferences();
    const std::uint32_t* root = Find(rootId);
    // Byte 1 is where the root id stands, right after the one-byte record kind.
    if (!root) Fail("the root object " + std::to_string(rootId) + " is missing", 1);
    document.root = *root;
    return std::move(document);
}

std::size_t DocumentReader::ValueRecord(std::size_t depth, std::size_t slotsLeft, bool inArray) {
    // A library record may stand before a value but fills no slot, so the loop goes on until a
    // record does.
    for (;;) {
        const std::size_t start = pos;
        const auto type = static_cast<RecordType>(Byte("a record"));
        switch (type) {
            case RecordType::BinaryLibrary:
                Library();
                continue;
            case RecordType::ObjectNull:
                Push({});
                return 1;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                const std::size_t countAt = pos;
                // The unsigned cast turns -1 into 4294967295, which is more than any array length
                // and so fails the check below.
                const std::size_t count = type == RecordType::ObjectNullMultiple
                                              ? static_cast<std::uint32_t>(Int32("a null run"))
                                              : Byte("a null run");
                if (!inArray) Fail("a run of nulls outside an array", start);
                // An empty run would leave `Elements` without progress, and one that is too long
                // would make its remaining count wrap.
                if (count == 0 || count > slotsLeft) {
                    Fail("a run of " + std::to_string(count) + " nulls where " +
                             std::to_string(slotsLeft) + " elements remain",
                         countAt);
                }
                Spend(count * sizeof(Value));
                stack.insert(stack.end(), count, Value{});
                return count;
            }
            case RecordType::MemberReference: {
                const std::int32_t id = Int32("a reference");
                // Recorded before the push, while `stack.size()` is still the slot the value will
                // get. The index 0 pushed is a placeholder until `ResolveReferences`.
                pending.push_back({stack.size(), id, start});
                Push({Value::Kind::Object, 0});
                return 1;
            }
            case RecordType::MemberPrimitiveTyped:
                Push(Primitive(PrimitiveKind("a primitive")));
                return 1;
            default: {
                // When this returns, the nested object's own values have left the stack, so its
                // reference lands right after its siblings.
                const std::uint32_t index = ObjectRecord(type, start, depth);
                Push({Value::Kind::Object, index});
                return 1;
            }
        }
    }
}

std::uint32_t DocumentReader::ObjectRecord(RecordType type, std::size_t start, std::size_t depth) {
    // Nested records recurse on the call stack, so this bound keeps a file from exhausting it.
    // Top-level records have depth 0: with a limit of 64, depth 64 passes and 65 fails, for
    // strings too.
    if (depth > limits.maxDepth) {
        Fail("records nested deeper than " + std::to_string(limits.maxDepth), start);
    }
    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return ClassRecord(type, start, depth);
        case RecordType::BinaryObjectString: {
            const std::int32_t id = Int32("a string record");
            std::string text = Text("a string");
            // A string's `first` and `count` are positions in the shared `text` and are final
            // here. Passing the current stack size as base makes `AddObject` take no values for
            // it.
            Object object{Object::Kind::String, 0, static_cast<std::uint32_t>(document.text.size()),
                          static_cast<std::uint32_t>(text.size()),
                          static_cast<std::uint32_t>(start)};
            document.text += text;
            return AddObject(id, object, stack.size());
        }
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ArrayRecord(type, start, depth);
        default:
            Fail("unexpected record kind " + std::to_string(static_cast<int>(type)), start);
    }
}

// A record with metadata describes its class before giving its members; `ClassWithId` instead
// names the earlier record whose layout applies. Layouts are therefore keyed by object id, not by
// class name.
std::uint32_t DocumentReader::ClassRecord(RecordType type, std::size_t start, std::size_t depth) {
    const std::int32_t id = Int32("a class record");
    std::int32_t layoutId = id;
    if (type == RecordType::ClassWithId) {
        const std::size_t metadataAt = pos;
        layoutId = Int32("a class record");
        if (!layouts.contains(layoutId)) {
            Fail("class record " + std::to_string(id) + " refers to unknown metadata " +
                     std::to_string(layoutId),
                 metadataAt);
        }
    } else {
        // Without this check `emplace` below would silently keep the older layout. Other repeated
        // ids are found in `ResolveReferences`.
        if (layouts.contains(id))
            Fail("object id " + std::to_string(id) + " is defined twice", start);
        TypeInfo info;
        info.name = Text("a class name");
        // Each name takes at least its length byte, hence 1.
        const std::int32_t count = Count("member count", 1);
        Spend(sizeof(TypeInfo) + count * sizeof(std::string));
        info.memberNames.reserve(count);
        for (std::int32_t i = 0; i < count; ++i) info.memberNames.push_back(Text("a member name"));
        ClassLayout layout;
        layout.typed = type == RecordType::ClassWithMembersAndTypes ||
                       type == RecordType::SystemClassWithMembersAndTypes;
        if (layout.typed) {
            // One check covers all the type bytes, so the loop can index `bytes` directly.
            Need(count, "the member types");
            for (std::int32_t i = 0; i < count; ++i) {
                const auto memberType = static_cast<BinaryType>(bytes[pos]);
                if (memberType > BinaryType::PrimitiveArray) {
                    Fail("unknown member type " + std::to_string(bytes[pos]), pos);
                }
                ++pos;
                layout.memberTypes.push_back(memberType);
            }
            layout.primitives.resize(count);
            // Details follow the complete list of type bytes, in member order, for those types
            // that have any. Even unused ones must be read, or the next read would start in the
            // middle of them.
            for (std::int32_t i = 0; i < count; ++i) {
                switch (layout.memberTypes[i]) {
                    case BinaryType::Primitive:
                    case BinaryType::PrimitiveArray:
                        layout.primitives[i] = PrimitiveKind("a member's primitive type");
                        break;
                    case BinaryType::SystemClass:
                        Text("a member's class name");
                        break;
                    case BinaryType::Class:
                        Text("a member's class name");
                        Int32("a member's library id");
                        break;
                    default:
                        break;
                }
            }
        }
        // Only these two kinds carry a library id, and its library record must have come earlier;
        // for the system kinds `library` stays empty.
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) {
            const std::size_t libraryAt = pos;
            const std::int32_t library = Int32("a class record's library id");
            const auto found = libraries.find(library);
            if (found == libraries.end()) {
                Fail("class " + info.name + " names unknown library " + std::to_string(library),
                     libraryAt);
            }
            info.library = found->second;
        }
        layout.type = static_cast<std::uint32_t>(document.types.size());
        document.types.push_back(std::move(info));
        // Stored before the members are read, since a nested member may refer to this very
        // metadata, as in a chain of nodes of one class.
        layouts.emplace(id, std::move(layout));
    }
    // Reading members can add layouts and types. References into an `unordered_map` survive
    // rehashing, so `layout` stays valid; `document.types` may reallocate, so just the count is
    // taken from it.
    const ClassLayout& layout = layouts.at(layoutId);
    const std::size_t count = document.types[layout.type].memberNames.size();
    const std::size_t base = stack.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A member declared primitive is stored as bare bytes without a record kind. Any other
        // member is a record that fills exactly one slot, so member i stays at `base + i`.
        if (layout.typed && layout.memberTypes[i] == BinaryType::Primitive) {
            Push(Primitive(layout.primitives[i]));
        } else {
            ValueRecord(depth + 1, 1, false);
        }
    }
    return AddObject(
        id, {Object::Kind::Class, layout.type, 0, 0, static_cast<std::uint32_t>(start)}, base);
}

std::uint32_t DocumentReader::ArrayRecord(RecordType type, std::size_t start, std::size_t depth) {
    const std::int32_t id = Int32("an array record");
    bool primitive = type == RecordType::ArraySinglePrimitive;
    PrimitiveType elementType = PrimitiveType::Int32;
    std::int32_t length = 0;
    if (type == RecordType::BinaryArray) {
        const std::size_t shapeAt = pos;
        const auto shape = Byte("an array record");
        const std::int32_t rank = Int32("an array record");
        // Single and jagged arrays of rank 1 read alike, because the inner arrays of a jagged one
        // are elements with records of their own.
        if ((shape != static_cast<std::uint8_t>(Nrbf::BinaryArrayType::Single) &&
             shape != static_cast<std::uint8_t>(Nrbf::BinaryArrayType::Jagged)) ||
            rank != 1) {
            Fail("unsupported array shape " + std::to_string(shape) + " of rank " +
                     std::to_string(rank),
                 shapeAt);
        }
        length = Count("array length", 0);
        const std::size_t typeAt = pos;
        const auto element = static_cast<BinaryType>(Byte("an array's element type"));
        // Only the type of primitive elements is kept; other details are read to move `pos` past
        // them.
        switch (element) {
            case BinaryType::Primitive:
                primitive = true;
                elementType = PrimitiveKind("an array's element type");
                break;
            case BinaryType::SystemClass:
                Text("an array's element class");
                break;
            case BinaryType::Class:
                Text("an array's element class");
                Int32("an array's element library");
                break;
            case BinaryType::PrimitiveArray:
                PrimitiveKind("an array's element type");
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
            default:
                Fail("unknown element type " + std::to_string(static_cast<int>(element)), typeAt);
        }
    } else {
        length = Count("array length", 0);
        if (primitive) elementType = PrimitiveKind("an array's element type");
    }
    const std::size_t base = stack.size();
    if (primitive) {
        // So far only the sign of the length was checked. 1,000 Int32 elements need 4,000 bytes
        // left in the file, and both checks come before the stack grows.
        Need(static_cast<std::size_t>(length) * PrimitiveSize(elementType), "the array's elements");
        Spend(static_cast<std::size_t>(length) * sizeof(Value));
        for (std::int32_t i = 0; i < length; ++i) stack.push_back(Primitive(elementType));
    } else {
        Elements(length, depth);
    }
    return AddObject(id, {Object::Kind::Array, 0, 0, 0, static_cast<std::uint32_t>(start)}, base);
}

void DocumentReader::Elements(std::int32_t length, std::size_t depth) {
    // Each call fills from 1 to `left` slots, so the count cannot wrap and the loop ends. Five
    // elements given as a string, a run of 3 nulls and a reference go 5, 4, 1, 0.
    for (std::size_t left = static_cast<std::size_t>(length); left > 0;) {
        left -= ValueRecord(depth + 1, left, true);
    }
}

std::uint32_t DocumentReader::AddObject(std::int32_t id, Object object, std::size_t base) {
    const auto index = static_cast<std::uint32_t>(document.objects.size());
    Spend(sizeof(Object) + sizeof(objectIds[0]));
    objectIds.emplace_back(id, index);
    if (object.kind != Object::Kind::String) {
        // With `base` 3, five values on the stack and ten in the document, the object gets `first`
        // 10 and `count` 2.
        object.first = static_cast<std::uint32_t>(document.values.size());
        object.count = static_cast<std::uint32_t>(stack.size() - base);
    }
    // `pending` is in slot order and nested objects have already taken theirs, so this object's
    // references are at the back. In the same example, one in stack slot 4 moves to document value
    // 10 + (4 - 3) = 11.
    while (!pending.empty() && pending.back().at >= base) {
        const Reference& reference = pending.back();
        references.push_back(
            {object.first + (reference.at - base), reference.id, reference.offset});
        pending.pop_back();
    }
    document.values.insert(document.values.end(), stack.begin() + base, stack.end());
    stack.resize(base);
    document.objects.push_back(object);
    return index;
}

void DocumentReader::ResolveReferences() {
    // Sorting brings equal ids together, so comparing neighbours finds every duplicate, and it
    // prepares the list for `Find`.
    std::sort(objectIds.begin(), objectIds.end());
    for (std::size_t i = 1; i < objectIds.size(); ++i) {
        if (objectIds[i].first == objectIds[i - 1].first) {
            // The larger index belongs to the object completed later; the error gives the byte
            // where its record starts.
            const std::uint32_t later = std::max(objectIds[i].second, objectIds[i - 1].second);
            Fail("object id " + std::to_string(objectIds[i].first) + " is defined twice",
                 document.objects[later].offset);
        }
    }
    for (const Reference& reference : references) {
        const std::uint32_t* found = Find(reference.id);
        if (!found) {
            Fail("reference to object " + std::to_string(reference.id) + ", which the file lacks",
                 reference.offset);
        }
        // `at` has been an index into `document.values` since `AddObject`, and the kind is already
        // `Object`, so only the placeholder is replaced.
        document.values[reference.at].bits = *found;
    }
}

const std::uint32_t* DocumentReader::Find(std::int32_t id) const {
    // Pairs compare by id first and 0 is the lowest index, so this lands on the entry with `id` if
    // there is one, otherwise on a larger id or the end.
    const auto found = std::lower_bound(objectIds.begin(), objectIds.end(),
                                        std::pair<std::int32_t, std::uint32_t>(id, 0));
    return found != objectIds.end() && found->first == id ? &found->second : nullptr;
}

}  // namespace Utils::Serialization
