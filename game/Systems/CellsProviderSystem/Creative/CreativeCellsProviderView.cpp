/*
 * Connects the Creative supply to a skip button and a stock label. OnStarted finds the supply
 * first, since both the click handler and the count subscription need it, then makes each control
 * whose template is set. Clicks travel to SkipCell and counts come back through
 * OnCellsCountChange.
 */
#include "Systems/CellsProviderSystem/Creative/CreativeCellsProviderView.h"

#include "Core/EngineBehaviour.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"
#include "Systems/CellsProviderSystem/Creative/CreativeCellsProvider.h"

void CreativeCellsProviderView::OnStarted() {
    CreativeCellsProvider* creative = Owner().GetComponent<CreativeCellsProvider>();
    // A supply on the same object wins; the engine is asked only when there is none and an engine
    // instance exists.
    if (!creative && Core::EngineBehaviour::Instance())
        Core::EngineBehaviour::TryGet<CreativeCellsProvider>(creative);
    if (!creative)
        throw Runtime::EmptyReferenceError(Runtime::Format("{0} has no Creative supply", *this));
    provider = creative;

    if (skipCellButtonTemplate) {
        Runtime::SceneObject& made = skipCellButtonTemplate->Instantiate(skipCellButtonRoot.Get());
        button = made.GetComponentInChildren<Runtime::Button>(true);
        // The click handler captures this reference and not the view, and checks it at each click
        // before using the supply.
        Runtime::Ref<CreativeCellsProvider> target(creative);
        if (Runtime::Button* skip = button.Get())
            skip->onClick.Add([target] {
                if (CreativeCellsProvider* alive = target.Get()) alive->SkipCell();
            });
    }
    if (cellsLeftLabelTemplate) {
        Runtime::SceneObject& made = cellsLeftLabelTemplate->Instantiate(cellsLeftLabelRoot.Get());
        label = &made;
        labelText = made.GetComponentInChildren<Runtime::Text>(true);
        // Nothing is shown until the supply first reports its count.
        if (Runtime::Text* text = labelText.Get()) text->text.clear();
    }
    // Subscribed even when no label was made; the handler then finds no text and does nothing.
    reports = creative->OnCellsCountChange.Subscribe([this](std::int32_t count) {
        if (Runtime::Text* text = labelText.Get()) text->text = Runtime::Format("{0}", count);
    });
}

void CreativeCellsProviderView::OnDestroyed() {
    if (CreativeCellsProvider* creative = provider.Get())
        creative->OnCellsCountChange.Unsubscribe(reports);
}
