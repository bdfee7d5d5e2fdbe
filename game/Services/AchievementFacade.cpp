/*
 * Hands the authored row container to the process-wide achievement service, and throws at creation
 * when none was set.
 */
#include "Services/AchievementFacade.h"

#include "Runtime/Core/Errors.h"

namespace Services {

void AchievementFacade::OnCreated() {
    if (achievements == nullptr)
        throw Runtime::EmptyReferenceError(ToString() + " has no achievement rows");
    AchievementService::Instance().SetAchievementsRow(*achievements);
}

}  // namespace Services
