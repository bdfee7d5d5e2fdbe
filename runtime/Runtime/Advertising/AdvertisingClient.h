// The advertising client the game shows its rewarded videos through: whether it is
// initialised, initialisation with a game identifier, loading a placement and showing it.
// Each operation reports to the listener it was given, and those calls may arrive on
// another thread: a caller hands them to the MainThreadDispatcher before they touch state.
//   client.Load("Rewarded_Android", {[](auto& id) { ... }, [](auto& id, auto error, auto& message)
//   { ... }});
#pragma once

#include <functional>
#include <string>

namespace Runtime::Advertising {

enum class InitializationError { Unknown, InternalError, InvalidArgument };
enum class LoadError { Unknown, Initializing, NoFill, InternalError, InvalidArgument };
enum class ShowError { Unknown, NotInitialized, NotReady, AlreadyShowing, InvalidArgument };
enum class ShowCompletionState { Skipped, Completed, Unknown };

std::string ErrorName(InitializationError error);
std::string ErrorName(LoadError error);
std::string ErrorName(ShowError error);
std::string StateName(ShowCompletionState state);

struct InitializationListener {
    std::function<void()> onComplete;
    std::function<void(InitializationError, const std::string& message)> onFailed;
};

struct LoadListener {
    std::function<void(const std::string& placement)> onLoaded;
    std::function<void(const std::string& placement, LoadError, const std::string& message)>
        onFailed;
};

struct ShowListener {
    std::function<void(const std::string& placement)> onStart;
    std::function<void(const std::string& placement)> onClick;
    std::function<void(const std::string& placement, ShowError, const std::string& message)>
        onFailed;
    std::function<void(const std::string& placement, ShowCompletionState)> onComplete;
};

class AdvertisingClient {
public:
    virtual ~AdvertisingClient() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode,
                            InitializationListener listener) = 0;
    virtual void Load(const std::string& placement, LoadListener listener) = 0;
    // Each show reports exactly one of onFailed or onComplete (after onStart for a shown one).
    virtual void Show(const std::string& placement, ShowListener listener) = 0;
};

}  // namespace Runtime::Advertising
