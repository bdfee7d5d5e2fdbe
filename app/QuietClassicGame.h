// Loads a new Classic game scene for measurements, after a platform is installed: the
// console log off, a fresh world, a data folder without saved games, the given seed.
//   Backends::HeadlessPlatform::Install();
//   App::QuietClassicGame::Load(42);   // then step the frame loop until the game has started
#pragma once

#include <cstdint>

namespace App {

class QuietClassicGame {
public:
    static void Load(std::uint32_t seed);
};

}  // namespace App
