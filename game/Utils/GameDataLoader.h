// The data-file loader of the saved game (Data::GameData); nothing of its own.
//   Utils::GameDataLoader().Load(mode.SaveFileName());
#pragma once

#include "Data/GameData.h"
#include "Utils/DataLoader.h"

namespace Utils {

class GameDataLoader : public DataLoader<Data::GameData> {};

}  // namespace Utils
