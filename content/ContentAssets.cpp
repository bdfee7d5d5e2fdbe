/*
 * Fills the resource registry and the picture atlas in one pass. The data asset types go first,
 * each through the same templated call, then the groups of templates made in code, and last the
 * interface pictures. Nothing is kept here: every call hands its work to the class that owns it.
 */
#include "ContentAssets.h"

#include "Definitions/Achievement.h"
#include "Definitions/AchievementGoal.h"
#include "Definitions/CellSection.h"
#include "Definitions/CellSpawnList.h"
#include "Definitions/CellType.h"
#include "Definitions/CellsDefinitions.h"
#include "Definitions/DefaultPlacementRule.h"
#include "Definitions/GameMode.h"
#include "Definitions/Language.h"
#include "Definitions/QuestDescriptor.h"
#include "Definitions/Reward.h"
#include "Definitions/SocialLink.h"
#include "Definitions/Statistic.h"
#include "Definitions/StatisticGameMode.h"
#include "Definitions/TeamMember.h"
#include "Icons/InterfacePictures.h"
#include "Runtime/Resources/Resources.h"
#include "Templates/AdTemplates.h"
#include "Templates/CellTemplates.h"
#include "Templates/GameTemplates.h"
#include "Templates/MenuTemplates.h"
#include "Templates/PanelTemplates.h"
#include "Templates/QuestTemplates.h"
#include "Templates/ScoringTemplates.h"

namespace Content {

// There is no guard in this body, so a repeated call runs through every Register below again and
// relies on each of them to accept that.
void ContentAssets::Register() {
    Runtime::Resources::Register<CellSection>();
    Runtime::Resources::Register<CellType>();
    Runtime::Resources::Register<Reward>();
    Runtime::Resources::Register<QuestDescriptor>();
    Runtime::Resources::Register<CellSpawnList>();
    Runtime::Resources::Register<CellsDefinitions>();
    Runtime::Resources::Register<DefaultPlacementRule>();
    Runtime::Resources::Register<GameMode>();
    Runtime::Resources::Register<Language>();
    Runtime::Resources::Register<AchievementGoal>();
    Runtime::Resources::Register<Achievement>();
    Runtime::Resources::Register<StatisticGameMode>();
    Runtime::Resources::Register<Statistic>();
    Runtime::Resources::Register<SocialLink>();
    Runtime::Resources::Register<TeamMember>();
    CellTemplates::Register();
    GameTemplates::Register();
    MenuTemplates::Register();
    ScoringTemplates::Register();
    PanelTemplates::Register();
    QuestTemplates::Register();
    AdTemplates::Register();
    // The flag pictures set up by this call load Language assets when they are painted, so they
    // depend on the Language registration above.
    InterfacePictures::Register();
}

}  // namespace Content
