/*
 * Turns the error and completion enums into upper-case text through stateless switches. ErrorName
 * is overloaded, so the argument's type picks the table; this matters because enumerators such as
 * InternalError occur in several enums.
 */
#include "Runtime/Advertising/AdvertisingClient.h"

namespace Runtime::Advertising {

// Unknown breaks out to the last return, which also serves a value cast from outside the enum.
// With no default label, compilers can warn when a new enumerator is left out.
std::string ErrorName(InitializationError error) {
    switch (error) {
        case InitializationError::InternalError:
            return "INTERNAL_ERROR";
        case InitializationError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case InitializationError::Unknown:
            break;
    }
    return "UNKNOWN";
}

std::string ErrorName(LoadError error) {
    switch (error) {
        // The text differs from the enumerator's name here, so code that compares strings must
        // expect INITIALIZE_FAILED.
        case LoadError::Initializing:
            return "INITIALIZE_FAILED";
        case LoadError::NoFill:
            return "NO_FILL";
        case LoadError::InternalError:
            return "INTERNAL_ERROR";
        case LoadError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case LoadError::Unknown:
            break;
    }
    return "UNKNOWN";
}

std::string ErrorName(ShowError error) {
    switch (error) {
        case ShowError::NotInitialized:
            return "NOT_INITIALIZED";
        case ShowError::NotReady:
            return "NOT_READY";
        case ShowError::AlreadyShowing:
            return "ALREADY_SHOWING";
        case ShowError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case ShowError::Unknown:
            break;
    }
    return "UNKNOWN";
}

std::string StateName(ShowCompletionState state) {
    switch (state) {
        case ShowCompletionState::Skipped:
            return "SKIPPED";
        case ShowCompletionState::Completed:
            return "COMPLETED";
        case ShowCompletionState::Unknown:
            break;
    }
    return "UNKNOWN";
}

}  // namespace Runtime::Advertising
