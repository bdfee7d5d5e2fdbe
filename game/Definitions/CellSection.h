// One kind of landscape on a tile's edge (a data asset in "DataObjects/Cell Sections/"),
// shared by every tile that shows it; its name is its identity. Matches says whether two
// edges may face each other; SameAs whether they continue one region.
//   if (forest->Matches(neighbourEdge)) ...;   // neighbourEdge may be nullptr (no section)
#pragma once

#include <array>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "Data/Point.h"
#include "Definitions/SectionType.h"
#include "Runtime/Resources/Asset.h"

namespace Runtime {
class AssetReader;
}

class CellSection : public Runtime::Asset {
public:
    // The folder that holds the sections.
    static constexpr const char* Folder = "DataObjects/Cell Sections/";

    CellSection() = default;
    CellSection(std::string name, ::SectionType sectionType, bool selfConnectedOnly = false);

    // The six direction offsets, clockwise from north: edge i of a tile faces direction i.
    static constexpr const std::array<Data::Point, 6>& Directions() { return directions; }

    ::SectionType SectionType() const { return sectionType; }
    // The name of the interface icon drawn for this section.
    const std::string& Icon() const { return icon; }
    const glm::vec4& IconColor() const { return iconColor; }
    // A strict section may face only a section of its own name.
    bool SelfConnectedOnly() const { return selfConnectedOnly; }

    // The section's name.
    std::string ToString() const override { return Name(); }

    // True when the other section is present and has this section's name. Inline: region
    // walks ask it for every edge they pass, and tiles mostly share their section assets,
    // so the pointer test usually answers without comparing names.
    bool SameAs(const CellSection* section) const {
        return section == this || (section != nullptr && section->Name() == Name());
    }
    // Whether this section may face the other edge (nullptr: an edge without a section).
    bool Matches(const CellSection* section) const;

    static std::shared_ptr<CellSection> Read(const Runtime::AssetReader& reader);

    ::SectionType sectionType = ::SectionType::Farm;
    std::string icon;
    glm::vec4 iconColor{0.0f, 1.0f, 0.0f, 1.0f};
    bool selfConnectedOnly = false;

private:
    static constexpr std::array<Data::Point, 6> directions{Data::Point(0, -1), Data::Point(1, -1),
                                                           Data::Point(1, 0),  Data::Point(0, 1),
                                                           Data::Point(-1, 1), Data::Point(-1, 0)};
};
