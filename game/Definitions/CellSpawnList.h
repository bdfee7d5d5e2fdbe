// The tiles a game draws from (a data asset in "DataObjects/Spawn Lists/"): ordinary tile
// templates with a weight each, and the quest tiles. CellSpawnRules lists each template as
// many times as its weight, which is how the tile supply makes it proportionally likelier.
//   provider.cellSpawnRules = list->CellSpawnRules();  provider.questCells = list->QuestCells();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Resources/Asset.h"
#include "Runtime/Scene/ObjectTemplate.h"

namespace Runtime {
class AssetReader;
}

class CellSpawnList : public Runtime::Asset {
public:
    static constexpr const char* Folder = "DataObjects/Spawn Lists/";
    // Where the tile templates live.
    static constexpr const char* TemplateFolder = "Prefabs/Cells/";

    struct Entry {
        std::string name;
        std::shared_ptr<const Runtime::ObjectTemplate> cellTemplate;
        std::int32_t weight = 1;
    };

    const std::vector<Entry>& Cells() const { return cells; }
    const std::vector<Entry>& QuestEntries() const { return questCells; }
    // Each ordinary template repeated by its weight, in authored order.
    std::vector<std::shared_ptr<const Runtime::ObjectTemplate>> CellSpawnRules() const;
    std::vector<std::shared_ptr<const Runtime::ObjectTemplate>> QuestCells() const;

    // "cells": [{"template": name, "weight": 1 or more}], "questCells": [name or
    // {"template", "weight"}]; every name must be a tile template in "Prefabs/Cells/".
    static std::shared_ptr<CellSpawnList> Read(const Runtime::AssetReader& reader);

    std::vector<Entry> cells;
    std::vector<Entry> questCells;
};
