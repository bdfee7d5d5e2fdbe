// A process-wide service: one lazily created instance per concrete class, reachable from
// every scene, living until the process ends. Derive the concrete class from Service of
// itself (it needs a constructor without arguments) and put set-up that may use other
// services into Initialized, which runs once, right after the instance is stored.
//
//   class SettingsService : public Core::Service<SettingsService> { void Initialized() override; };
//   SettingsService::Instance().Volume();
#pragma once

#include <memory>

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TypeName.h"

namespace Core {

template <typename T>
class Service {
public:
    virtual ~Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Creates the instance on first access; every access returns the same one.
    static T& Instance() {
        if (T* stored = Stored().get()) return *stored;
        // A constructor that reaches its own service would otherwise recurse for ever.
        if (constructing)
            throw Runtime::InvalidOperationError(Runtime::ClassNameOf<T>() +
                                                 " was reached while it was being constructed");
        constructing = true;
        try {
            Stored().reset(new T());
        } catch (...) {
            constructing = false;
            throw;
        }
        constructing = false;
        T& created = *Stored();
        static_cast<Service&>(created).Initialized();
        return created;
    }

    // Set-up after the instance is stored (it may reach the service's own Instance).
    virtual void Initialized() {}

protected:
    Service() = default;

private:
    static std::unique_ptr<T>& Stored() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    inline static bool constructing = false;
};

}  // namespace Core
