// What one node of a tile's "Model" shows: a kind of feature ("Field", "Trees", "Water",
// "Bridge"...) and the edges it reaches (0 to 5, direction order; none for a feature in the
// tile's middle). The content's mesh builder dresses the node from it; model packs and the
// pending strip find nodes by their names, which begin with the kind ("Water_Straight").
#pragma once

#include <string>
#include <vector>

#include "Runtime/Scene/Component.h"

class ModelFeature : public Runtime::Component {
public:
    ModelFeature() = default;
    ModelFeature(std::string kind, std::vector<int> edges)
        : kind(std::move(kind)), edges(std::move(edges)) {}

    const std::string& Kind() const { return kind; }
    const std::vector<int>& Edges() const { return edges; }

private:
    std::string kind;
    std::vector<int> edges;
};
