/*
 * Gives each call its own temporary DocumentReader, which parses the bytes under the caller's
 * limits.
 */
#include "Utils/Serialization/Serialization.h"

#include "Utils/Serialization/DocumentReader.h"

namespace Utils::Serialization {

Document ReadDocument(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    return DocumentReader(bytes, limits).Read();
}

}  // namespace Utils::Serialization
