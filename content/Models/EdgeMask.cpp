/*
 * Keeps a set of edges as six bits, bit e for edge e, so turning a tile becomes a rotation of
 * those bits.
 */
#include "Models/EdgeMask.h"

#include <bit>
#include <string>

#include "Runtime/Core/Errors.h"

namespace Models {

EdgeMask::EdgeMask(const std::vector<int>& edges) {
    for (int edge : edges) {
        if (edge < 0 || edge > 5)
            throw Runtime::OutOfRangeError("Edge " + std::to_string(edge) +
                                           " is not one of a tile's edges 0 to 5");
        // Setting a bit twice changes nothing, so duplicate edges are harmless.
        bits = static_cast<std::uint8_t>(bits | (1 << edge));
    }
}

int EdgeMask::Count() const { return std::popcount(bits); }

std::vector<int> EdgeMask::Edges() const {
    std::vector<int> edges;
    for (int edge = 0; edge < 6; ++edge)
        if (Has(edge)) edges.push_back(edge);
    return edges;
}

EdgeMask EdgeMask::Turned(int turns) const {
    // Brings any turn, negative ones too, into 0 to 5: -1 becomes 5.
    const int shift = ((turns % 6) + 6) % 6;
    // Bits pushed past edge 5 come back at edge 0, and FromBits drops the overflow.
    return FromBits((bits << shift) | (bits >> (6 - shift)));
}

EdgeMask EdgeMask::Canonical(int& turns) const {
    // The turn whose bits read as the smallest number; turning it back by the same amount
    // gives this set again.
    EdgeMask best = *this;
    int bestTurn = 0;
    for (int turn = 1; turn < 6; ++turn) {
        const EdgeMask candidate = Turned(turn);
        if (candidate.bits < best.bits) {
            best = candidate;
            bestTurn = turn;
        }
    }
    // Edges {1, 2} become {0, 1} after 5 turns, so 1 turn leads back. The last % 6 makes 6 into 0.
    turns = (6 - bestTurn) % 6;
    return best;
}

std::string EdgeMask::ToString() const {
    std::string text;
    for (int edge = 0; edge < 6; ++edge) text += Has(edge) ? '1' : '0';
    return text;
}

}  // namespace Models
