/*
 * Builds the Blitz clock and keeps it in step with the supply. Initialize makes the clock, finds
 * the provider, subscribes to its reports and draws once. From then on each report goes through
 * Show, until OnDestroyed ends the subscription.
 */
#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProviderView.h"

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"
#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProvider.h"

void BlitzCellsProviderView::Initialize() {
    if (!timeoutViewTemplate)
        throw Runtime::EmptyReferenceError(Runtime::Format("{0} has no clock template", *this));
    Runtime::SceneObject& clock = timeoutViewTemplate->Instantiate(timeoutViewRoot.Get());
    timeoutView = clock.GetComponentInChildren<Entities::UI::TimeoutView>(true);
    if (!timeoutView)
        throw Runtime::EmptyReferenceError(Runtime::Format("{0}: the clock has no view", *this));

    BlitzCellsProvider* blitz = Owner().GetComponent<BlitzCellsProvider>();
    if (!blitz)
        throw Runtime::EmptyReferenceError(
            Runtime::Format("{0} has no Blitz supply beside it", *this));
    provider = blitz;
    reports = blitz->OnTimeoutChange.Subscribe([this](float left) { Show(left); });
    // Read before the first Show, which divides by it: 45 seconds left of 60 gives a progress of
    // 0.75.
    totalTime = blitz->Timeout();
    Show(blitz->TimeLeft());
}

// The subscribed handler captures this view, so it must be removed before the view goes.
void BlitzCellsProviderView::OnDestroyed() {
    if (BlitzCellsProvider* blitz = provider.Get()) blitz->OnTimeoutChange.Unsubscribe(reports);
}

void BlitzCellsProviderView::Show(float timeLeft) {
    Entities::UI::TimeoutView* clock = timeoutView.Get();
    // A full time of 0 would divide by nothing: the clock then shows it as run out.
    if (clock) clock->SetProgress(totalTime > 0 ? timeLeft / totalTime : 0);
}
