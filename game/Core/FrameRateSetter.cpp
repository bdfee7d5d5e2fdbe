/*
 * Applies the fixed target frame rate when the component starts.
 */
#include "Core/FrameRateSetter.h"

#include "Runtime/Platform/Application.h"

namespace Core {

void FrameRateSetter::OnStarted() { Runtime::Application::SetTargetFrameRate(TargetFrameRate); }

}  // namespace Core
