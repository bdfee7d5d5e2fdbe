/*
 * Instantiates tiles and free slots from templates and fits tiles with the models and materials of
 * a pack. InitializeAsync loads the pack that the one-argument MakeCell passes on; the other
 * overload takes the pack from its caller. A new tile is returned at once with its matching nodes
 * already removed, while their replacements load and are named and placed by a callback later.
 * Pack entries are matched to nodes and materials by the beginning of their names.
 */
#include "Systems/CellFactory/CellFactory.h"

#include <string>
#include <vector>

#include "Definitions/ModelsPack.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Rendering/MeshRenderer.h"
#include "Runtime/Scene/AddressedAssets.h"
#include "Runtime/Scene/SceneObject.h"

namespace {

// "Trees(Clone)" -> "Trees", trimmed of blanks.
std::string CleanName(std::string name) {
    const std::string clone = "(Clone)";
    // Repeats until no marker is left, since a copy of a copy carries several:
    // "Trees(Clone)(Clone)" becomes "Trees".
    for (auto at = name.find(clone); at != std::string::npos; at = name.find(clone))
        name.erase(at, clone.size());
    const auto first = name.find_first_not_of(" \t");
    // A name of nothing but blanks has no first character to cut from, so it becomes empty.
    if (first == std::string::npos) return "";
    const auto last = name.find_last_not_of(" \t");
    return name.substr(first, last - first + 1);
}

// Lists the nodes depth first, each parent before its children; an inactive or dying node is left
// out with its whole subtree. The list holds references because the caller destroys nodes while it
// walks the list.
void CollectActive(Runtime::SceneObject& node,
                   std::vector<Runtime::Ref<Runtime::SceneObject>>& out) {
    for (Runtime::SceneObject* child : node.Children()) {
        if (!child->ActiveInHierarchy() || child->IsDestroyPending()) continue;
        out.emplace_back(child);
        CollectActive(*child, out);
    }
}

// A tile removed before its replacement arrived needs nothing; anything else is told.
void ReportFailedReplacement(const std::exception_ptr& error) {
    // The type of a stored exception can only be told by throwing it again and catching it.
    try {
        std::rethrow_exception(error);
    } catch (const Runtime::EmptyReferenceError&) {
    } catch (const std::exception& failure) {
        Runtime::Log::Error("A model pack model could not be put in place: {0}", failure.what());
    }
}

}  // namespace

Runtime::Routine CellFactory::InitializeAsync() {
    // Without a system or a selection the pack stays null, and both Replace methods then return at
    // once.
    const ModelsPack* selected = modelPacksSystem ? modelPacksSystem->SelectedPack() : nullptr;
    if (selected) pack = selected->Load();
    co_return;
}

CellBehaviour* CellFactory::MakeCell(const Template& cellTemplate) {
    return MakeCell(cellTemplate, pack);
}

CellBehaviour* CellFactory::MakeCell(const Template& cellTemplate,
                                     const std::shared_ptr<const Pack>& withPack) {
    if (!cellTemplate) throw Runtime::EmptyReferenceError("There is no tile template to make");
    Runtime::SceneObject& object = cellTemplate->Instantiate();
    auto* cell = object.GetComponent<CellBehaviour>();
    if (cell == nullptr) {
        // The copy already exists at this point, so it has to go before the throw or it would be
        // left behind with no one holding it.
        Runtime::SceneObject::DestroyImmediate(&object);
        throw Runtime::InvalidOperationError("The template \"" + cellTemplate->Name() +
                                             "\" makes no tile");
    }
    cell->SetTemplate(cellTemplate);
    // Models come first: this call reports a missing Model node, which ReplaceMaterials passes
    // over silently, and it removes matched nodes before the renderers are collected.
    ReplaceModels(*cell, withPack);
    ReplaceMaterials(*cell, withPack);
    return cell;
}

EmptyCellBehaviour* CellFactory::MakeEmptyCell() {
    if (!emptyCellTemplate)
        throw Runtime::EmptyReferenceError("The tile factory has no free slot template");
    Runtime::SceneObject& object = emptyCellTemplate->Instantiate();
    auto* slot = object.GetComponent<EmptyCellBehaviour>();
    if (slot == nullptr) {
        Runtime::SceneObject::DestroyImmediate(&object);
        throw Runtime::InvalidOperationError("The template \"" + emptyCellTemplate->Name() +
                                             "\" makes no free slot");
    }
    return slot;
}

void CellFactory::ReplaceModels(CellBehaviour& cell, const std::shared_ptr<const Pack>& withPack) {
    if (!withPack || withPack->models.empty()) return;
    Runtime::SceneObject* model = cell.Model();
    if (model == nullptr) {
        Runtime::Log::Error("{0} has no Model node; its model stays as it is", cell.Owner());
        return;
    }
    // The Model node itself stays: the replacements hang under it. A node under one that
    // was already replaced went with it (its reference is empty by then).
    std::vector<Runtime::Ref<Runtime::SceneObject>> nodes;
    // Collected once, before anything is replaced, so the entries below are matched only against
    // the template's own nodes.
    CollectActive(*model, nodes);
    for (const Pack::Model& entry : withPack->models) {
        // Every string starts with the empty one, so an entry without a name would replace every
        // node.
        if (!entry.model || entry.name.empty()) continue;
        for (const auto& ref : nodes) {
            Runtime::SceneObject* node = ref.Get();
            // The first matching entry in pack order takes the node: with "Tree" listed before
            // "Trees", a node "Trees_2" goes to "Tree", and the later entry finds its reference
            // empty.
            if (node == nullptr || !node->Name().starts_with(entry.name)) continue;
            // Read before the node is destroyed, and captured by value below because the callback
            // runs after this method has returned.
            const Runtime::Vector3 position = node->LocalPosition();
            const Runtime::Quaternion rotation = node->LocalRotation();
            Runtime::SceneObject::DestroyImmediate(node);
            // The replacement arrives in a later frame; the tile does not wait for it.
            Runtime::AddressedAssets::InstantiateAsync(entry.path, model)
                ->WhenDone([position, rotation](const auto& made) {
                    if (made.Failed()) {
                        ReportFailedReplacement(made.Error());
                        return;
                    }
                    Runtime::SceneObject* replacement = made.Result();
                    replacement->SetName(CleanName(replacement->Name()));
                    replacement->SetLocalPosition(position);
                    replacement->SetLocalRotation(rotation);
                });
        }
    }
}

void CellFactory::ReplaceMaterials(CellBehaviour& cell,
                                   const std::shared_ptr<const Pack>& withPack) {
    if (!withPack || withPack->materials.empty()) return;
    Runtime::SceneObject* model = cell.Model();
    if (model == nullptr) return;  // ReplaceModels has reported it
    const auto renderers = model->GetComponentsInChildren<Runtime::MeshRenderer>(false);
    // A replaced slot is compared again under its new name, so unlike with models a later entry
    // can win: given "Grass dark" and then "Grass", a slot "Grass dark 1" first becomes "Grass
    // dark" and then "Grass".
    for (const auto& material : withPack->materials) {
        if (!material) continue;
        for (Runtime::MeshRenderer* renderer : renderers)
            for (auto& slot : renderer->materials)
                if (slot && slot->Name().starts_with(material->Name())) slot = material;
    }
}
