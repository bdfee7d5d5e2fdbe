// Prints one of the game's data files (a saved game, the statistics...) as JSON, record by
// record and member by member, for --dump-save.
//   return App::DumpDataFile("classic-game.dat");   // the exit code
#pragma once

#include <string>

namespace App {

// 0 when printed; 2, with a clear error, for a file that cannot be read or decoded.
int DumpDataFile(const std::string& path);

}  // namespace App
