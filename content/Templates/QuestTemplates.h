// The scene content of quests: the marker that floats above a quest tile (a card with the
// quest section's icon and the tiles still missing, on a small canvas in the world), with
// its "Complete" and "Fail" animations. ContentAssets::Register registers it; every quest
// tile's QuestView makes its marker from it:
//   view.questIndicatorTemplate = Runtime::ObjectTemplates::Find(QuestTemplates::QuestIndicator);
#pragma once

namespace Content {

class QuestTemplates {
public:
    static constexpr const char* QuestIndicator = "Prefabs/UI/Quest Indicator";

    static void Register();
};

}  // namespace Content
