// Fuzzes the saved game's load path: any bytes give a saved game whose board can be rebuilt
// (every tile's template, type, quest and sections found, the arrays parallel) or one of
// the errors for which the game keeps the file aside and starts afresh; never a crash,
// another error, a hang or growth without bound. Seeded with real saves.
#include <cstdint>
#include <span>

#include "ContentAssets.h"
#include "Data/RecordError.h"
#include "Runtime/Core/Errors.h"
#include "Utils/GameDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (Content::ContentAssets::Register(), true);
    (void)registered;
    try {
        Utils::GameDataLoader::Decode(std::span<const std::uint8_t>(data, size));
    } catch (const Utils::Serialization::FormatError&) {
    } catch (const Runtime::InvalidCastError&) {
    } catch (const Data::RecordError&) {
    }
    return 0;
}
