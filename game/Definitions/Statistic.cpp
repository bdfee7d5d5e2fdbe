/*
 * Reads a statistic's title as a reference into the string tables, not as finished text.
 */
#include "Definitions/Statistic.h"

#include "Runtime/Resources/AssetReader.h"

std::shared_ptr<Statistic> Statistic::Read(const Runtime::AssetReader& reader) {
    auto statistic = std::make_shared<Statistic>();
    statistic->title = TextReference::Read(reader.Member("title"));
    return statistic;
}
