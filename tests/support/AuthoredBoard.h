// A random landscape of the game's authored tiles (the tile templates under
// "Prefabs/Cells"), grown tile by tile at random free points next to those laid, each
// turned to agree with most of its neighbours, for the region-walk tests and benchmarks.
//   AuthoredBoard landscape(10000, seed);   // landscape.board.grid, landscape.points
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "Runtime/Resources/AssetPaths.h"
#include "support/TestCells.h"

class AuthoredBoard {
public:
    // With twoAssets every section name has two assets and tiles pick one at random, so
    // equal names often meet through different assets; otherwise tiles share one asset per
    // name, as the game's tiles do. Each point takes the best fitting of `choices` random
    // tiles: more choices grow larger regions of one kind, as a player does.
    AuthoredBoard(int tiles, unsigned seed, bool twoAssets = true, int choices = 1) : random(seed) {
        for (TestSections* set : {&first, &second}) {
            if (set == &second && !twoAssets) break;
            for (const CellSection* section :
                 {&set->farm, &set->forest, &set->house, &set->river, &set->road})
                sections[section->Name()].push_back(section);
        }
        const std::vector<Tile> authored = AuthoredTiles();
        std::vector<Data::Point> free{{0, 0}};
        std::unordered_set<Data::Point> offered{{0, 0}};
        for (int laid = 0; laid < tiles; ++laid) {
            const std::size_t at = random() % free.size();
            const Data::Point point = free[at];
            free[at] = free.back();
            free.pop_back();
            std::vector<const CellSection*> best;
            const CellSection* passthrough = nullptr;
            std::pair<int, int> fit{-1, -1};  // matches, rotation
            for (int choice = 0; choice < choices; ++choice) {
                const Tile& tile = authored[random() % authored.size()];
                std::vector<const CellSection*> raw;
                for (const std::string& name : tile.sections) raw.push_back(Pick(name));
                const std::pair<int, int> tried = BestRotation(point, raw, random() % 6);
                if (tried.first <= fit.first) continue;
                fit = tried;
                best = raw;
                passthrough = Pick(tile.passthrough);
            }
            board.Add(point, best, fit.second, passthrough);
            points.push_back(point);
            for (const Data::Point& direction : CellSection::Directions()) {
                const Data::Point next = point + direction;
                if (!board.grid.CellExists(next) && offered.insert(next).second)
                    free.push_back(next);
            }
        }
        outside = free.front();
    }

    // The first asset of each section name, in name order.
    std::vector<const CellSection*> Kinds() const {
        std::vector<const CellSection*> kinds;
        for (const auto& [name, assets] : sections) kinds.push_back(assets[0]);
        return kinds;
    }
    // The assets of a name.
    const std::vector<const CellSection*>& Assets(const std::string& name) const {
        return sections.at(name);
    }

    TestBoard board;
    std::vector<Data::Point> points;  // in the order they were laid
    Data::Point outside;              // a free point beside the landscape
    std::mt19937 random;

private:
    struct Tile {
        std::vector<std::string> sections;  // six names, empty for an edge without one
        std::string passthrough;
    };

    static std::vector<Tile> AuthoredTiles() {
        std::vector<Tile> tiles;
        for (const auto& file :
             std::filesystem::directory_iterator(Runtime::AssetPaths::FolderOf("Prefabs/Cells"))) {
            const nlohmann::json json = nlohmann::json::parse(std::ifstream(file.path()));
            Tile tile;
            for (const auto& section : json.at("sections"))
                tile.sections.push_back(section.is_null() ? "" : section.get<std::string>());
            if (json.contains("passthroughFilter") && !json["passthroughFilter"].is_null())
                tile.passthrough = json["passthroughFilter"].get<std::string>();
            tiles.push_back(tile);
        }
        // The folder's order is the file system's; sorted, a seed gives one landscape.
        std::sort(tiles.begin(), tiles.end(), [](const Tile& a, const Tile& b) {
            return std::tie(a.sections, a.passthrough) < std::tie(b.sections, b.passthrough);
        });
        return tiles;
    }

    const CellSection* Pick(const std::string& name) {
        if (name.empty()) return nullptr;
        const std::vector<const CellSection*>& assets = sections.at(name);
        return assets[random() % assets.size()];
    }

    // The most facing edges of the tiles around the point whose names the tile can show,
    // and the rotation (tried from `from` on) that shows them.
    std::pair<int, int> BestRotation(const Data::Point& point,
                                     const std::vector<const CellSection*>& raw,
                                     unsigned from) const {
        int best = 0;
        int bestMatches = -1;
        for (unsigned turn = 0; turn < 6; ++turn) {
            const int rotation = static_cast<int>((from + turn) % 6);
            int matches = 0;
            for (int d = 0; d < 6; ++d) {
                TestCell* const* neighbor = board.grid.TryGet(point + CellSection::Directions()[d]);
                const CellSection* own = raw[static_cast<std::size_t>((d - rotation + 6) % 6)];
                if (neighbor == nullptr || own == nullptr) continue;
                const CellSection* const* facing =
                    (*neighbor)->Sections().Find(CellSection::Directions()[(d + 3) % 6]);
                if (*facing != nullptr && (*facing)->Name() == own->Name()) ++matches;
            }
            if (matches > bestMatches) {
                best = rotation;
                bestMatches = matches;
            }
        }
        return {bestMatches, best};
    }

    TestSections first, second;
    std::map<std::string, std::vector<const CellSection*>> sections;
};
