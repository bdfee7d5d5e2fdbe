// The rows that give each achievement its goal and its look, built from the authored
// assets ("DataObjects/Achievement Goals/<name>", "DataObjects/Achievements/<name>"), one
// child of `parent` per achievement. Every scene that collects achievements holds them.
#pragma once

namespace Runtime {
class SceneObject;
}

namespace Content::AchievementRows {

void Build(Runtime::SceneObject& parent);

}  // namespace Content::AchievementRows
