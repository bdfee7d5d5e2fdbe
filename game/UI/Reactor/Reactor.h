// The one registry of the reactive views: which observer read which observables during
// its first drawing. Observable reads report here (Push), writes redraw the observers
// that depend on the written observable (UpdateListeners). Observers enter when they
// start and leave when they are destroyed; nothing else needs to call it.
//
//   UI::Reactor::Instance().GetObserverListeners(view);   // the identifiers `view` reads
#pragma once

#include <string>
#include <vector>

#include "Runtime/Core/Log.h"

namespace UI {

class Observer;

class Reactor {
public:
    // The process's reactor, made on first use and never replaced.
    static Reactor& Instance();

    Reactor(const Reactor&) = delete;
    Reactor& operator=(const Reactor&) = delete;

    // Records that the observer being drawn for the first time read the observable
    // `uuid`; a read outside a first drawing, or of an identifier already recorded,
    // records nothing.
    template <typename TObservable>
    void Push(const std::string& uuid, const TObservable& observable) {
        if (std::vector<std::string>* list = RecordingListFor(uuid))
            Record(*list, uuid, observable.ToString());
    }
    // Redraws, in registration order, every observer whose recorded reads hold `uuid`.
    void UpdateListeners(const std::string& uuid);

    // Starts recording the reads of `observer` (with an empty list, replacing any
    // earlier one).
    void AddListener(Observer& observer);
    // Stops recording and forgets the observer's reads; an unknown observer only stops
    // the recording.
    void RemoveListener(Observer& observer);
    // A copy of the identifiers recorded for the observer; empty when it is unknown.
    std::vector<std::string> GetObserverListeners(const Observer& observer) const;

    // The observer whose first drawing is being recorded, or null.
    Observer* LastObserver() const { return lastObserver; }
    void ClearLastObservable() { lastObserver = nullptr; }

private:
    Reactor() = default;

    struct Entry {
        Observer* observer;
        std::vector<std::string> uuids;
    };
    Entry* Find(const Observer& observer);
    const Entry* Find(const Observer& observer) const;
    // The list of the recording observer when `uuid` should be added to it, else null.
    std::vector<std::string>* RecordingListFor(const std::string& uuid);
    void Record(std::vector<std::string>& list, const std::string& uuid,
                const std::string& observableText);

    Observer* lastObserver = nullptr;
    // In registration order, which is the order observers are redrawn in.
    std::vector<Entry> observers;
};

}  // namespace UI
