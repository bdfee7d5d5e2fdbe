// The automatic player's judgement: where to put the tile at the head of the queue and how
// to turn it. It looks one placement ahead over every offered free slot and every legal
// rotation, and values each from what the game already keeps (the tiles beside the slot,
// the open points and missing tiles of the open quests), without trying anything on the
// board: a placement that completes a quest comes first, then one that grows an open quest
// (the closer to done, the better) while leaving its region room to grow, then edges that
// continue their neighbours' sections; closing a quest's last open point is avoided. Equal
// values are told apart by the game's seeded choices, so a seed gives one game.
//   chooser.NotePlaced(cell->Point());   chooser.NoteQuest(*quest);   // after placements
//   PlacementChooser::Turn turn = chooser.Choose(board, probe, headQuest, slots, random);
#pragma once

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "Data/ICell.h"
#include "Data/Point.h"
#include "Runtime/Scene/Object.h"

class CellSection;
class GridBehaviour;
class ICellPlaceRulesSystem;
class Quest;
class QuestDescriptor;
class QuestsSystem;

namespace App {

class PlacementChooser {
public:
    struct Turn {
        Data::Point point;
        std::int32_t rotation = 0;
    };

    // `quests` may be null (a scene without quests): quests are then asked directly.
    PlacementChooser(ICellPlaceRulesSystem& rules, QuestsSystem* quests);

    // A tile was placed at the point: the quests watching it are read again before the next
    // choice. (A quest's open points and region change only when a tile lands on one of its
    // open points.)
    void NotePlaced(const Data::Point& point);
    // A quest of a placed (or restored) tile: watched from now on while it is open.
    void NoteQuest(Quest& quest);

    // The best placement of the head tile among the free slots (at least one, each with a
    // legal rotation). `head` stands in for the head tile (it is moved to the slots);
    // `headQuest` is the quest it carries, or null.
    Turn Choose(GridBehaviour& board, ICell& head, const QuestDescriptor* headQuest,
                const std::vector<Data::Point>& slots, std::mt19937& choices);

private:
    struct Watched {
        Runtime::Ref<Quest> quest;  // empty once the quest is no longer open
        const CellSection* section = nullptr;
        std::int32_t reward = 0;
        std::int32_t size = 0;  // the tiles it asks for
        std::vector<Data::Point> open;
        std::int32_t left = 0;
        bool fresh = true;                 // not read yet
        std::vector<Data::Point> touched;  // its open points filled since it was read
    };
    // What stands beside a slot, by direction: whether a tile does, and the section it
    // shows towards the slot (possibly none).
    struct Surroundings {
        bool tile[6] = {};
        const CellSection* facing[6] = {};
    };

    void Refresh(GridBehaviour& board);
    void Read(std::size_t index, GridBehaviour& board);
    double Value(const Surroundings& around, const std::vector<const CellSection*>& sections,
                 const CellSection* passthrough, const Data::Point& point,
                 const QuestDescriptor* headQuest, std::int32_t headQuestSize) const;

    ICellPlaceRulesSystem& rules;
    QuestsSystem* questsSystem;
    std::vector<Watched> watched;  // every quest noted; read again when stale
    std::vector<std::size_t> stale;
    // The open quests (indices into watched) by the open points they watch.
    std::unordered_map<Data::Point, std::vector<std::size_t>> watchers;
};

}  // namespace App
