// Makes every authored asset of the game loadable: the data assets (sections, tile types,
// quests, rewards, spawn lists, slot definitions, game modes, languages, achievement goals
// and looks, statistics) and every object template made in code (content/Templates). Call it
// at start-up (and in tests) before
// loading assets; calling it again does nothing.
//   Content::ContentAssets::Register();
#pragma once

namespace Content {

class ContentAssets {
public:
    static void Register();
};

}  // namespace Content
