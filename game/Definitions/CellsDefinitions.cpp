/*
 * Resolves the two slot templates by name while the asset is read, wrapping the second in the
 * object that serves as the pool's key.
 */
#include "Definitions/CellsDefinitions.h"

#include "Runtime/Resources/AssetReader.h"
#include "Runtime/Resources/TemplateAsset.h"

std::shared_ptr<CellsDefinitions> CellsDefinitions::Read(const Runtime::AssetReader& reader) {
    auto definitions = std::make_shared<CellsDefinitions>();
    definitions->emptyCell =
        reader.Reference<Runtime::TemplateAsset>("emptyCell", TemplateFolder)->Template();
    auto pooled = reader.Member("poolableEmptyCell");
    auto pooledTemplate = pooled.AsReference<Runtime::TemplateAsset>(TemplateFolder)->Template();
    // The same member is read twice: as a reference for the template, and as plain text for the
    // pool object's name.
    definitions->poolableEmptyCell =
        std::make_shared<Utils::PoolableObject>(pooled.AsString(), pooledTemplate);
    return definitions;
}
