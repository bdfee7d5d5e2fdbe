/*
 * Reads the current mode's primary colour once and copies it into the targets, so a later change
 * of mode does not recolour them.
 */
#include "Entities/UI/GameModeColorProvider.h"

#include "Runtime/UI/Image.h"
#include "Runtime/UI/Text.h"
#include "Services/GameModeService.h"

namespace Entities::UI {

void GameModeColorProvider::OnStarted() {
    GameModePtr mode = Services::GameModeService::Instance().CurrentGameMode();
    // With no current mode the targets keep their authored colours.
    if (!mode) return;
    const Runtime::Color colour = mode->PrimaryColor();
    for (const auto& target : targets) {
        if (!target) continue;
        if (auto* image = target->GetComponent<Runtime::Image>())
            image->color = colour;
        else if (auto* text = target->GetComponent<Runtime::Text>())
            text->color = colour;
    }
}

}  // namespace Entities::UI
