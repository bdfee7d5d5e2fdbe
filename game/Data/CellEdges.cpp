#include "Data/CellEdges.h"

#include <limits>
#include <string>
#include <unordered_map>

#include "Definitions/CellSection.h"
#include "Runtime/Core/Errors.h"

namespace Data {

CellEdges::Name CellEdges::NameOf(const CellSection* section) {
    if (section == nullptr) return none;
    // Walks ask for the same section again and again: the last answer is kept, checked by
    // the name as well, since a section may be renamed or another take its place in memory.
    static const CellSection* lastSection = nullptr;
    static std::string lastName;
    static Name lastNumber = none;
    if (section == lastSection && section->Name() == lastName) return lastNumber;
    static std::unordered_map<std::string, Name> numbers;
    const auto [found, added] = numbers.try_emplace(section->Name(), Name{});
    if (added) {
        if (numbers.size() > std::numeric_limits<Name>::max()) {
            numbers.erase(found);
            throw Runtime::InvalidOperationError("Too many section names to number");
        }
        found->second = static_cast<Name>(numbers.size());
    }
    lastSection = section;
    lastName = section->Name();
    lastNumber = found->second;
    return found->second;
}

CellEdges CellEdges::Of(const CellSections& sections, const CellSection* passthrough) {
    const auto& directions = CellSection::Directions();
    CellEdges edges;
    std::uint8_t seen = 0;
    for (const CellSectionEntry& entry : sections.Entries()) {
        for (int d = 0; d < 6; ++d) {
            if (entry.Key != directions[d] || ((seen >> d) & 1u)) continue;
            seen |= static_cast<std::uint8_t>(1u << d);
            edges.sides[d] = NameOf(entry.Value);
        }
    }
    edges.passthrough = NameOf(passthrough);
    return edges;
}

}  // namespace Data
