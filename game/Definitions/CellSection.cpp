/*
 * Reads a landscape section from its asset and decides whether two edges may face each other, a
 * test in which strictness on either side is enough to demand equal names.
 */
#include "Definitions/CellSection.h"

#include "Runtime/Resources/AssetReader.h"

CellSection::CellSection(std::string name, ::SectionType sectionType, bool selfConnectedOnly)
    : sectionType(sectionType), selfConnectedOnly(selfConnectedOnly) {
    SetName(std::move(name));
}

bool CellSection::Matches(const CellSection* section) const {
    if (selfConnectedOnly) return SameAs(section);
    // This section is not strict here, so a missing or equally loose neighbour is accepted; a
    // strict one still needs the same name. That keeps the answer the same whichever of two
    // sections is asked.
    if (section == nullptr || !section->selfConnectedOnly) return true;
    return section->Name() == Name();
}

std::shared_ptr<CellSection> CellSection::Read(const Runtime::AssetReader& reader) {
    auto section = std::make_shared<CellSection>();
    section->sectionType =
        reader.Enum<::SectionType>("sectionType", {{"Farm", ::SectionType::Farm},
                                                   {"Forest", ::SectionType::Forest},
                                                   {"House", ::SectionType::House},
                                                   {"River", ::SectionType::River},
                                                   {"Road", ::SectionType::Road}});
    section->icon = reader.String("icon", "");
    section->iconColor = reader.Color("iconColor", section->iconColor);
    section->selfConnectedOnly = reader.Bool("selfConnectedOnly", false);
    return section;
}
