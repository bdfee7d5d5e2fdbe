// The set of a tile's edges (0 to 5) that one model feature reaches, and its turn-free form:
// every feature that covers the same pattern of edges, however turned, shares one mesh and
// is turned into place by a whole number of sixths.
//   Models::EdgeMask mask({1, 2});
//   int turns = 0;  Models::EdgeMask shape = mask.Canonical(turns);   // turns * 60 degrees
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Models {

class EdgeMask {
public:
    EdgeMask() = default;
    // Edges outside 0..5 are an out-of-range error.
    explicit EdgeMask(const std::vector<int>& edges);
    static EdgeMask FromBits(int bits) {
        EdgeMask mask;
        mask.bits = static_cast<std::uint8_t>(bits & 0x3F);
        return mask;
    }

    bool Has(int edge) const { return (bits >> (((edge % 6) + 6) % 6)) & 1; }
    int Count() const;
    bool Empty() const { return bits == 0; }
    std::uint8_t Bits() const { return bits; }
    std::vector<int> Edges() const;
    // Every edge moved `turns` steps clockwise (edge e becomes e + turns).
    EdgeMask Turned(int turns) const;
    // The edges not in this set.
    EdgeMask Complement() const { return FromBits(~bits); }
    // The one turn of this set that all its turns share, and the clockwise turns that
    // carry it back onto this set: Canonical(turns).Turned(turns) == *this.
    EdgeMask Canonical(int& turns) const;
    // "101000": edge 0 first.
    std::string ToString() const;

    bool operator==(const EdgeMask&) const = default;

private:
    std::uint8_t bits = 0;
};

}  // namespace Models
