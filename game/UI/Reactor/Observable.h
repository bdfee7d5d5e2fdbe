// A value that reactive views depend on: reading it during an observer's first drawing
// makes that observer depend on it, and every write (also of an equal value) redraws
// the observers that depend on it. Each observable has its own random identifier, the
// key of those dependencies, so it can be neither copied nor moved.
//
//   UI::Observable<int> score{0};
//   ... in Render():  label->text = Runtime::ToText(score.Value());
//   score.SetValue(60);   // redraws that view
#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "Runtime/Core/TypeName.h"
#include "Runtime/Core/Uuid.h"
#include "UI/Reactor/Reactor.h"

namespace UI {

template <typename T>
class Observable {
public:
    // Holds the default of T.
    Observable() = default;
    // Holds `initial`, stored through SetValue (nobody depends on it yet).
    explicit Observable(T initial) { SetValue(std::move(initial)); }
    virtual ~Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    // The value; records the read for the observer being drawn for the first time.
    const T& Value() const {
        Reactor::Instance().Push(uuid, *this);
        return value;
    }
    // Stores the value, then redraws every observer that depends on this observable.
    void SetValue(T newValue) {
        value = std::move(newValue);
        Reactor::Instance().UpdateListeners(uuid);
    }

    // The identifier in its 36-character text form.
    const std::string& Uuid() const { return uuid; }
    // The observable's type name, e.g. "UI::Observable<int>".
    std::string ToString() const { return Runtime::FullTypeNameOf(typeid(*this)); }

protected:
    // The value without recording a read.
    const T& StoredValue() const { return value; }

private:
    T value{};
    std::string uuid = Runtime::Uuid::NewText();
};

}  // namespace UI
