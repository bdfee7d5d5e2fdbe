/*
 * Makes the on-screen counter and writes the Classic stock into its text. Initialize creates the
 * counter, finds its label and the supply, then subscribes. Later reports arrive through that
 * subscription until OnDestroyed ends it.
 */
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProviderView.h"

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"

void ClassicCellsProviderView::Initialize() {
    if (!cellsCountViewTemplate)
        throw Runtime::EmptyReferenceError(Runtime::Format("{0} has no counter template", *this));
    Runtime::SceneObject& counter = cellsCountViewTemplate->Instantiate(cellsCountViewRoot.Get());
    cellsCountView = &counter;
    cellsCountLabel = counter.GetComponentInChildren<Runtime::Text>(true);
    if (!cellsCountLabel)
        throw Runtime::EmptyReferenceError(Runtime::Format("{0}: the counter has no text", *this));

    ClassicCellsProvider* classic = Owner().GetComponent<ClassicCellsProvider>();
    if (!classic)
        throw Runtime::EmptyReferenceError(
            Runtime::Format("{0} has no Classic supply beside it", *this));
    provider = classic;
    reports = classic->OnCellsCountChange.Subscribe([this](std::int32_t count) { Show(count); });
    // The supply reports only when notified, so the starting stock is written here; otherwise the
    // label would keep the template's own text until the first report.
    Show(classic->CellsLeft());
}

// The handler captures this view, so a report after its destruction would reach a dead object if
// it stayed subscribed.
void ClassicCellsProviderView::OnDestroyed() {
    if (ClassicCellsProvider* classic = provider.Get())
        classic->OnCellsCountChange.Unsubscribe(reports);
}

void ClassicCellsProviderView::Show(std::int32_t count) {
    if (Runtime::Text* label = cellsCountLabel.Get()) label->text = Runtime::Format("{0}", count);
}
