#include "Systems/CellPlaceSystem/CellTemplateProbe.h"

#include "Entities/Cell/CellBehaviour.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"

namespace {

std::vector<Data::Point> DirectionKeys() {
    return {CellSection::Directions().begin(), CellSection::Directions().end()};
}

}  // namespace

// The sections are built from the member, since the parameter of the same name has already been
// moved from. This relies on raw being declared before sections.
CellTemplateProbe::Probe::Probe(std::vector<const CellSection*> raw, const CellSection* passthrough)
    : raw(std::move(raw)), sections(DirectionKeys(), this->raw), passthrough(passthrough) {}

CellTemplateProbe::CellTemplateProbe(Runtime::SceneObject& holder) : holder(&holder) {
    holder.SetActive(false);
}

ICell& CellTemplateProbe::For(const Template& cellTemplate) {
    if (!cellTemplate) throw Runtime::EmptyReferenceError("There is no tile template to probe");
    auto found = probes.find(cellTemplate.get());
    if (found != probes.end()) return *found->second.probe;

    Runtime::SceneObject* parent = holder.Get();
    if (!parent) throw Runtime::EmptyReferenceError("The template probe has lost its holder");
    Runtime::SceneObject& copy = cellTemplate->Instantiate(parent);
    const CellBehaviour* cell = copy.GetComponent<CellBehaviour>();
    std::unique_ptr<Probe> probe;
    if (cell) probe = std::make_unique<Probe>(cell->RawSections(), cell->PassthroughFilter());
    Runtime::SceneObject::DestroyImmediate(&copy);
    // Checked only after the copy is destroyed, so a template without a tile leaves nothing under
    // the holder and no entry behind.
    if (!probe)
        throw Runtime::InvalidOperationError(
            Runtime::Format("The template {0} makes no tile", cellTemplate->Name()));

    ICell& result = *probe;
    probes.emplace(cellTemplate.get(), Entry{cellTemplate, std::move(probe)});
    return result;
}
