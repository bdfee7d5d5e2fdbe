/*
 * Keeps one entry per observer with the identifiers it has read, plus a single pointer to the
 * observer being recorded. AddListener sets that pointer, reads made meanwhile pass through
 * RecordingListFor and Record into the observer's entry, and writes arrive at UpdateListeners,
 * which draws the observers holding the written identifier. The pointer has to be cleared when the
 * first drawing ends, otherwise reads made by other code would be credited to that observer.
 */
#include "UI/Reactor/Reactor.h"

#include <algorithm>

#include "Runtime/Scene/SceneObject.h"
#include "UI/Reactor/Observer.h"

namespace UI {

Reactor& Reactor::Instance() {
    static Reactor instance;
    return instance;
}

void Reactor::UpdateListeners(const std::string& uuid) {
    // The dependents as they are now: a redraw may write other observables (redrawing
    // other observers in turn) or, against the rules, destroy an observer; each one is
    // looked up again before it is drawn so that a departed one is skipped.
    std::vector<Observer*> dependents;
    // Entries are unique per observer and hold plain identifiers, so an observer is collected at
    // most once for a write.
    for (const Entry& entry : observers)
        if (std::find(entry.uuids.begin(), entry.uuids.end(), uuid) != entry.uuids.end())
            dependents.push_back(entry.observer);
    for (Observer* observer : dependents) {
        if (!Find(*observer)) continue;
        observer->Render();
        lastObserver = nullptr;
        Runtime::Log::Info("Updated observer {0}", *observer);
    }
}

void Reactor::AddListener(Observer& observer) {
    lastObserver = &observer;
    // An observer that is added again keeps its place in the redraw order; only its recorded reads
    // start afresh.
    if (Entry* entry = Find(observer))
        entry->uuids.clear();
    else
        observers.push_back({&observer, {}});
    Runtime::Log::Info("Starting to register an observer: {0}", observer.Owner().InstanceId());
}

void Reactor::RemoveListener(Observer& observer) {
    lastObserver = nullptr;
    std::erase_if(observers, [&](const Entry& entry) { return entry.observer == &observer; });
}

std::vector<std::string> Reactor::GetObserverListeners(const Observer& observer) const {
    const Entry* entry = Find(observer);
    return entry ? entry->uuids : std::vector<std::string>{};
}

Reactor::Entry* Reactor::Find(const Observer& observer) {
    for (Entry& entry : observers)
        if (entry.observer == &observer) return &entry;
    return nullptr;
}

const Reactor::Entry* Reactor::Find(const Observer& observer) const {
    for (const Entry& entry : observers)
        if (entry.observer == &observer) return &entry;
    return nullptr;
}

// The result points into an element of observers, so it must be used before anything is added to
// or erased from that vector.
std::vector<std::string>* Reactor::RecordingListFor(const std::string& uuid) {
    if (!lastObserver) return nullptr;
    Entry* entry = Find(*lastObserver);
    // An identifier is stored once however often it is read: two reads of the same observable in
    // one drawing leave a single element.
    if (!entry || std::find(entry->uuids.begin(), entry->uuids.end(), uuid) != entry->uuids.end())
        return nullptr;
    return &entry->uuids;
}

void Reactor::Record(std::vector<std::string>& list, const std::string& uuid,
                     const std::string& observableText) {
    list.push_back(uuid);
    Runtime::Log::Info("Registered observable: {0} :: {1}", uuid, observableText);
}

}  // namespace UI
