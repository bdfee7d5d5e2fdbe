#include "UI/Reactor/Observer.h"

#include "UI/Reactor/Reactor.h"

namespace UI {

void Observer::OnStarted() {
    Reactor& reactor = Reactor::Instance();
    reactor.AddListener(*this);
    try {
        OnStart();
        Render();
    } catch (...) {
        // A failed first drawing must not leave later reads recorded for this view.
        reactor.ClearLastObservable();
        throw;
    }
    reactor.ClearLastObservable();
}

void Observer::OnDestroyed() { Reactor::Instance().RemoveListener(*this); }

}  // namespace UI
