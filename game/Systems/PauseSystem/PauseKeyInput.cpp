/*
 * Turns one key press into Pause or Resume, depending on what the pause system says about itself.
 */
#include "Systems/PauseSystem/PauseKeyInput.h"

#include "Core/EngineBehaviour.h"
#include "Runtime/Platform/Input.h"
#include "Systems/PauseSystem/IPauseSystem.h"

void PauseKeyInput::Update() {
    if (!Runtime::Input::GetKeyDown(Runtime::Key::Escape)) return;
    IPauseSystem* pauseSystem = nullptr;
    // Without an engine or a registered pause system the key does nothing.
    if (!Core::EngineBehaviour::Instance() || !Core::EngineBehaviour::TryGet(pauseSystem)) return;
    if (pauseSystem->Paused())
        pauseSystem->Resume();
    else
        pauseSystem->Pause();
}
