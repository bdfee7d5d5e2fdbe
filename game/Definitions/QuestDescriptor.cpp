/*
 * Reads a quest kind, resolving its reward and section by name within their own folders; a count
 * of 0 is accepted.
 */
#include "Definitions/QuestDescriptor.h"

#include "Runtime/Resources/AssetReader.h"

std::shared_ptr<QuestDescriptor> QuestDescriptor::Read(const Runtime::AssetReader& reader) {
    auto descriptor = std::make_shared<QuestDescriptor>();
    auto count = reader.Member("cellsCount");
    descriptor->cellsCount = count.AsInt();
    if (descriptor->cellsCount < 0) count.Fail("a quest cannot ask for a negative number of tiles");
    descriptor->cellsReward = reader.Reference<Reward>("cellsReward", Reward::Folder);
    // The leading :: is needed because the member function CellSection hides the class of that
    // name here.
    descriptor->cellSection = reader.Reference<::CellSection>("cellSection", ::CellSection::Folder);
    return descriptor;
}
