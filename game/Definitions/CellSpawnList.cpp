/*
 * Reads weighted tile templates from an asset and hands them out as flat lists in which a template
 * appears once per unit of weight. Read parses both lists through ReadEntry and stores them
 * unexpanded. The two accessors build a new list on each call, so a caller that needs one often
 * should keep it.
 */
#include "Definitions/CellSpawnList.h"

#include "Runtime/Resources/AssetReader.h"
#include "Runtime/Resources/TemplateAsset.h"

namespace {

std::vector<std::shared_ptr<const Runtime::ObjectTemplate>> Expand(
    const std::vector<CellSpawnList::Entry>& entries) {
    std::vector<std::shared_ptr<const Runtime::ObjectTemplate>> expanded;
    // Copies of one entry stay together in list order: weights 2 and 1 give A, A, B, so a uniform
    // pick finds A two times in three.
    for (const auto& entry : entries)
        for (std::int32_t i = 0; i < entry.weight; ++i) expanded.push_back(entry.cellTemplate);
    return expanded;
}

CellSpawnList::Entry ReadEntry(const Runtime::AssetReader& element) {
    CellSpawnList::Entry entry;
    if (element.IsString()) {
        entry.name = element.AsString();
        entry.cellTemplate =
            element.AsReference<Runtime::TemplateAsset>(CellSpawnList::TemplateFolder)->Template();
        // The short form sets no weight, so the entry keeps its default.
        return entry;
    }
    auto name = element.Member("template");
    entry.name = name.AsString();
    entry.cellTemplate =
        name.AsReference<Runtime::TemplateAsset>(CellSpawnList::TemplateFolder)->Template();
    if (auto weight = element.OptionalMember("weight")) {
        entry.weight = weight->AsInt();
        // A bound keeps a slip of the keyboard from making a list of millions.
        if (entry.weight < 1 || entry.weight > 1000) weight->Fail("a weight runs from 1 to 1000");
    }
    return entry;
}

}  // namespace

std::vector<std::shared_ptr<const Runtime::ObjectTemplate>> CellSpawnList::CellSpawnRules() const {
    return Expand(cells);
}

std::vector<std::shared_ptr<const Runtime::ObjectTemplate>> CellSpawnList::QuestCells() const {
    return Expand(questCells);
}

std::shared_ptr<CellSpawnList> CellSpawnList::Read(const Runtime::AssetReader& reader) {
    auto list = std::make_shared<CellSpawnList>();
    auto cells = reader.Member("cells");
    for (const auto& element : cells.Elements()) list->cells.push_back(ReadEntry(element));
    // Only this list must be non-empty; quest tiles may be left out.
    if (list->cells.empty()) cells.Fail("a spawn list needs at least one tile");
    for (const auto& element : reader.OptionalElements("questCells"))
        list->questCells.push_back(ReadEntry(element));
    return list;
}
