// Fuzzes the data-file reader: any bytes give a tree or a FormatError, and binding the tree
// to records gives them or a FormatError or InvalidCastError; never a crash, another error,
// a hang or growth without bound. A file that binds writes back to the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <span>

#include "Runtime/Core/Errors.h"
#include "Utils/Serialization/Serialization.h"
#include "support/SerializationRecords.h"

namespace {

namespace Serialization = Utils::Serialization;

template <typename T>
void ReadAs(std::span<const std::uint8_t> bytes) {
    T record;
    try {
        record = Serialization::Read<T>(bytes);
    } catch (const Serialization::FormatError&) {
        return;
    } catch (const Runtime::InvalidCastError&) {
        return;
    }
    const auto written = Serialization::Write(record);
    if (Serialization::Write(Serialization::Read<T>(written)) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const auto json = Serialization::ToJson(Serialization::ReadDocument(bytes));
        (void)json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const Serialization::FormatError&) {
    }
    ReadAs<Tests::Sample>(bytes);
    ReadAs<Tests::Table>(bytes);
    return 0;
}
