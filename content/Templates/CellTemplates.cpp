/*
 * Turns authored board assets into object templates: tiles, free slots and the grid. Each reader
 * checks its asset once, while loading, and returns a template whose build function fills a new
 * root object and never touches the reader again. For a tile, the sections are read first, because
 * the passthrough filter, the quest and the model are all checked against them. The checked data
 * sits in a shared recipe that the build function holds and copies into each tile. Tiles and slots
 * share the same collider, and both have their model nodes dressed with meshes only after the
 * nodes exist.
 */
#include "Templates/CellTemplates.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <vector>

#include "Definitions/CellSection.h"
#include "Definitions/CellType.h"
#include "Definitions/QuestDescriptor.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/Cell/ModelFeature.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "Entities/Quest/QuestView.h"
#include "Models/TileModels.h"
#include "Runtime/Physics/HexPrismCollider.h"
#include "Runtime/Rendering/Outline.h"
#include "Runtime/Resources/AssetReader.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Resources/TemplateAsset.h"
#include "Runtime/Scene/SceneObject.h"
#include "Systems/CellPlaceSystem/MouseClickListener.h"
#include "Templates/QuestTemplates.h"

namespace Content {
namespace {

// The board's cell size unless its template says otherwise.
constexpr float DefaultCellSize = 0.5f;

// What the pointer hits on a tile or a free slot: the cell's hexagonal base, low enough
// that a ray aimed at a cell's centre passes over the bases of the cells in front of it.
void AddCellCollider(Runtime::SceneObject& root) {
    auto& collider = root.AddComponent<Runtime::HexPrismCollider>();
    collider.radius = DefaultCellSize;
    collider.top = 0.1f;
}

struct FeatureKind {
    std::string_view kind;
    std::string_view section;  // empty: a decoration in the tile's middle
};

// A kind must be listed here to be accepted in a tile's model. The section strings are compared
// with CellSection::Name(), so renaming a section asset means changing its row too.
constexpr std::array<FeatureKind, 12> featureKinds{{
    {"Field", "Farm"},
    {"Trees", "Forest"},
    {"Houses", "House"},
    {"Water", "River"},
    {"Road", "Road"},
    {"Bridge", ""},
    {"Lake", ""},
    {"Square", ""},
    {"Windmill", ""},
    {"Spring", ""},
    {"Pond", ""},
    {"Grass", ""},
}};

struct Feature {
    // The full node name, unique within the tile; the kind is its part before the first
    // underscore, and the edges stay empty for a decoration.
    std::string name;
    std::string kind;
    std::vector<int> edges;
};

// Everything a tile template copies into each new tile; it holds the assets it names.
struct CellRecipe {
    std::shared_ptr<const CellType> cellType;
    // Indexed by edge, 0 to 5, with null for an edge that shows nothing. Cells receive raw
    // pointers to these sections, so the recipe's shared ownership is what keeps them loaded.
    std::array<std::shared_ptr<const CellSection>, 6> sections;
    std::shared_ptr<const CellSection> passthroughFilter;
    std::shared_ptr<const QuestDescriptor> questDescriptor;
    float cellsCountMultiplier = 1.0f;
    std::vector<Feature> features;
};

// "Water_Straight" gives "Water". Without an underscore find returns npos, and substr then keeps
// the whole name, so "Lake" stays "Lake".
std::string KindOf(const std::string& name) { return name.substr(0, name.find('_')); }

// Needs recipe.sections filled beforehand, since every edge is compared with them. The code after
// each Fail counts on it not returning: an edge of 6, for instance, would otherwise index past
// both arrays.
std::vector<Feature> ReadModel(const Runtime::AssetReader& reader, const CellRecipe& recipe) {
    auto model = reader.Member("model");
    std::vector<Feature> features;
    std::set<std::string> names{"Ground"};
    // covered[e] = the feature that draws edge e
    std::array<std::string, 6> covered;
    for (const auto& element : model.Elements()) {
        Feature feature;
        auto name = element.Member("name");
        feature.name = name.AsString();
        feature.kind = KindOf(feature.name);
        std::string section;
        if (!CellTemplates::FeatureSection(feature.kind, section))
            name.Fail("\"" + feature.name + "\" does not begin with a known feature kind");
        // Uniqueness is judged on the full name, so "Trees_A" and "Trees_B" may share a tile while
        // a second "Trees_A" is refused.
        if (!names.insert(feature.name).second)
            name.Fail("the model already has a node \"" + feature.name + "\"");
        for (const auto& edgeReader : element.OptionalElements("edges")) {
            const int edge = edgeReader.AsInt();
            if (edge < 0 || edge > 5) edgeReader.Fail("an edge runs from 0 to 5");
            // A decoration may leave out its edges or give an empty list; the first edge it names
            // fails here.
            if (section.empty())
                edgeReader.Fail("a \"" + feature.kind +
                                "\" sits in the middle and reaches no edge");
            const CellSection* shown = recipe.sections[edge].get();
            if (shown == nullptr || shown->Name() != section)
                edgeReader.Fail("edge " + std::to_string(edge) + " shows " +
                                (shown ? "\"" + shown->Name() + "\"" : std::string("nothing")) +
                                ", not \"" + section + "\"");
            // Catches two features claiming one edge, and also one feature listing the same edge
            // twice.
            if (!covered[edge].empty())
                edgeReader.Fail("edge " + std::to_string(edge) + " is already drawn by \"" +
                                covered[edge] + "\"");
            covered[edge] = feature.name;
            feature.edges.push_back(edge);
        }
        features.push_back(std::move(feature));
    }
    // The reverse check: the loop above proves that drawn edges are right, this one that none is
    // left out. With "River" on edges 0 and 3, a "Water_Straight" reaching [0, 3] passes, while
    // one reaching only [0] fails for edge 3. Edges without a section need no feature.
    for (int edge = 0; edge < 6; ++edge)
        if (recipe.sections[edge] && covered[edge].empty())
            model.Fail("no feature draws edge " + std::to_string(edge) + " (\"" +
                       recipe.sections[edge]->Name() + "\")");
    return features;
}

std::shared_ptr<Runtime::TemplateAsset> ReadCellTemplate(const Runtime::AssetReader& reader) {
    auto recipe = std::make_shared<CellRecipe>();
    recipe->cellType = reader.Reference<CellType>("cellType", CellType::Folder);

    auto sections = reader.Member("sections");
    auto edges = sections.Elements();
    if (edges.size() != 6)
        sections.Fail("a tile has six edges, found " + std::to_string(edges.size()));
    for (int i = 0; i < 6; ++i)
        if (!edges[i].IsNull())
            recipe->sections[i] = edges[i].AsReference<CellSection>(CellSection::Folder);

    // Compares with all six edges, empty ones included, so SameAs has to accept a null pointer.
    auto shows = [&](const CellSection& section) {
        return std::any_of(recipe->sections.begin(), recipe->sections.end(),
                           [&](const auto& edge) { return section.SameAs(edge.get()); });
    };
    if (auto filter = reader.OptionalMember("passthroughFilter")) {
        recipe->passthroughFilter = filter->AsReference<CellSection>(CellSection::Folder);
        if (!shows(*recipe->passthroughFilter))
            filter->Fail("the tile shows no \"" + recipe->passthroughFilter->Name() +
                         "\" edge to carry through");
    }
    if (auto quest = reader.OptionalMember("quest")) {
        auto descriptor = quest->Member("questDescriptor");
        recipe->questDescriptor = descriptor.AsReference<QuestDescriptor>(QuestDescriptor::Folder);
        if (!shows(*recipe->questDescriptor->CellSection()))
            descriptor.Fail("the tile shows no \"" +
                            recipe->questDescriptor->CellSection()->Name() +
                            "\" edge, so its quest could never grow");
        // Left out, the multiplier stays 1; zero is accepted.
        if (auto multiplier = quest->OptionalMember("cellsCountMultiplier")) {
            recipe->cellsCountMultiplier = multiplier->AsFloat();
            if (recipe->cellsCountMultiplier < 0)
                multiplier->Fail("the multiplier may not be negative");
        }
    }
    // Comes last because it reads the sections through the recipe.
    recipe->features = ReadModel(reader, *recipe);

    // Captures the shared pointer by value, so the recipe outlives this reader and is shared by
    // all tiles built from the template. Changing it inside the build would alter later tiles.
    auto build = [recipe](Runtime::SceneObject& root) {
        auto& cell = root.AddComponent<CellBehaviour>();
        cell.SetCellType(recipe->cellType);
        // Keeps all six entries in edge order, nulls included, so that a position in the list is
        // still the edge number.
        std::vector<const CellSection*> raw;
        for (const auto& section : recipe->sections) raw.push_back(section.get());
        cell.SetRawSections(std::move(raw));
        cell.SetPassthroughFilter(recipe->passthroughFilter.get());

        AddCellCollider(root);
        // Off until the preview outlines the tile (or the regions it would join).
        root.AddComponent<Runtime::Outline>().SetEnabled(false);
        // Every tile gets a Quest, even without a descriptor; the state None marks those, and only
        // tiles with a descriptor get a QuestView.
        auto& quest = root.AddComponent<Quest>();
        quest.cellsCountMultiplier = recipe->cellsCountMultiplier;
        quest.questDescriptor = recipe->questDescriptor;
        quest.state = recipe->questDescriptor ? QuestState::Active : QuestState::None;
        // After the quest, so that a preview sizes the quest before its marker counts.
        if (recipe->questDescriptor)
            root.AddComponent<QuestView>().questIndicatorTemplate =
                Runtime::ObjectTemplates::Find(QuestTemplates::QuestIndicator);

        Runtime::SceneObject& model = Runtime::SceneObject::Create("Model", &root);
        Runtime::SceneObject::Create("Ground", &model)
            .AddComponent<ModelFeature>("Ground", std::vector<int>{});
        for (const Feature& feature : recipe->features)
            Runtime::SceneObject::Create(feature.name, &model)
                .AddComponent<ModelFeature>(feature.kind, feature.edges);
        // Must follow the creation of all feature nodes, since it works on the model's nodes as
        // they stand.
        Models::TileModels::Dress(model);
    };
    return std::make_shared<Runtime::TemplateAsset>(
        std::make_shared<Runtime::ObjectTemplate>(reader.AssetName(), build));
}

std::shared_ptr<Runtime::TemplateAsset> ReadEmptyCellTemplate(const Runtime::AssetReader& reader) {
    auto build = [](Runtime::SceneObject& root) {
        auto& slot = root.AddComponent<EmptyCellBehaviour>();
        Runtime::SceneObject& model = Runtime::SceneObject::Create("Model", &root);
        Runtime::SceneObject& marker = Runtime::SceneObject::Create("Marker", &model);
        marker.AddComponent<ModelFeature>("Marker", std::vector<int>{});
        Models::TileModels::Dress(model);
        // Points at a child of the same slot, so each copy refers to its own marker.
        slot.meshRenderer = &marker;
        AddCellCollider(root);
        // A tap on the slot (press and release on it) asks for the preview there.
        root.AddComponent<MouseClickListener>().onMouseUp.Add(
            [target = Runtime::Ref<EmptyCellBehaviour>(&slot)] {
                // The listener holds a Ref rather than a bare pointer and tests it, so a click
                // arriving after the slot is gone does nothing.
                if (target) target->CallPreviewEvent();
            });
    };
    return std::make_shared<Runtime::TemplateAsset>(
        std::make_shared<Runtime::ObjectTemplate>(reader.AssetName(), build));
}

std::shared_ptr<Runtime::TemplateAsset> ReadGridTemplate(const Runtime::AssetReader& reader) {
    float cellSize = DefaultCellSize;
    if (auto size = reader.OptionalMember("cellSize")) {
        cellSize = size->AsFloat();
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // sizes.
        if (!(cellSize > 0)) size->Fail("a cell needs a size above 0");
    }
    // Copies the size, as the local variable is gone by the time a board is built.
    auto build = [cellSize](Runtime::SceneObject& root) {
        root.AddComponent<GridBehaviour>().cellSize = cellSize;
    };
    return std::make_shared<Runtime::TemplateAsset>(
        std::make_shared<Runtime::ObjectTemplate>(reader.AssetName(), build));
}

}  // namespace

// Matches the kind exactly, including case. An unknown kind leaves `section` untouched, so callers
// must check the result: an empty section with true means a decoration.
bool CellTemplates::FeatureSection(std::string_view kind, std::string& section) {
    for (const FeatureKind& known : featureKinds) {
        if (known.kind == kind) {
            section = std::string(known.section);
            return true;
        }
    }
    return false;
}

// All three readers produce the same asset type, so the type string alone decides which one
// handles a file.
void CellTemplates::Register() {
    Runtime::Resources::Register<Runtime::TemplateAsset>("CellTemplate", ReadCellTemplate);
    Runtime::Resources::Register<Runtime::TemplateAsset>("EmptyCellTemplate",
                                                         ReadEmptyCellTemplate);
    Runtime::Resources::Register<Runtime::TemplateAsset>("GridTemplate", ReadGridTemplate);
}

}  // namespace Content
