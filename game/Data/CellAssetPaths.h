// The four folders a saved tile's assets are referred to in, one AssetSerializer each:
// tile types, tile templates, quest descriptors and sections. Stateless and shared.
//   CellAssetPaths::Instance().sections.Serialize(forest);  // "DataObjects/Cell Sections/Forest"
#pragma once

#include "Definitions/CellSection.h"
#include "Definitions/CellSpawnList.h"
#include "Definitions/CellType.h"
#include "Definitions/QuestDescriptor.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Utils/AssetSerializer.h"

struct CellAssetPaths {
    Utils::AssetSerializer<CellType> cellTypes{CellType::Folder};
    Utils::AssetSerializer<Runtime::ObjectTemplate> templates{CellSpawnList::TemplateFolder};
    Utils::AssetSerializer<QuestDescriptor> quests{QuestDescriptor::Folder};
    Utils::AssetSerializer<CellSection> sections{CellSection::Folder};

    static const CellAssetPaths& Instance() {
        static const CellAssetPaths paths;
        return paths;
    }
};
