// Grows the running Classic game's board to a compact one of a given size by real turns: a
// tap on the free slot nearest the first tile and the completed hold, the stock kept from
// running out. Benchmarks and the web build's measurements use it to stand on a large board.
//   App::CompactBoard::Grow(500);   // after the game scene has started
#pragma once

namespace App {

class CompactBoard {
public:
    // Throws std::runtime_error when the scene has no Classic game or no free slot is left.
    static void Grow(int tiles);
};

}  // namespace App
