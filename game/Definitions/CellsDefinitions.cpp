#include "Definitions/CellsDefinitions.h"

#include "Runtime/Resources/AssetReader.h"
#include "Runtime/Resources/TemplateAsset.h"

std::shared_ptr<CellsDefinitions> CellsDefinitions::Read(const Runtime::AssetReader& reader) {
    auto definitions = std::make_shared<CellsDefinitions>();
    definitions->emptyCell =
        reader.Reference<Runtime::TemplateAsset>("emptyCell", TemplateFolder)->Template();
    definitions->poolableEmptyCell =
        reader.Reference<Runtime::TemplateAsset>("poolableEmptyCell", TemplateFolder)->Template();
    return definitions;
}
