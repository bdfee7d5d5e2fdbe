#include "PlacementChooser.h"

#include <algorithm>

#include "Data/GridVisitorQuery.h"
#include "Definitions/CellSection.h"
#include "Definitions/QuestDescriptor.h"
#include "Definitions/Reward.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"
#include "Systems/QuestsSystem/QuestsSystem.h"

namespace App {
namespace {

// What a careful player weighs, in points of its own. Completing a quest (its tiles keep the
// game going) outweighs everything else, and failing one costs more than any gain; growing
// an open quest matters more the fewer tiles it lacks, and a region needs open edges to
// grow on; edges that continue their neighbour's section earn points.
constexpr double CompleteQuest = 2000;
constexpr double PerRewardTile = 50;
constexpr double FailQuest = 3000;
constexpr double GrowQuest = 200;
constexpr double GrowNearlyDone = 400;  // divided by the tiles still missing
constexpr double OpenEdge = 30;         // per new open edge of a region, up to three
constexpr double CloseOpenPoint = 60;
constexpr double CloseLastPoints = 200;  // divided by the open points left
constexpr double QuestTileOpenEdge = 40;
constexpr double QuestTileJoin = 80;
constexpr double MatchingEdge = 10;
constexpr double ClashingEdge = 6;

// Quests up to this size have their missing tiles counted by a walk of their region.
constexpr std::int32_t ExactlyCountedUpTo = 32;

constexpr int Opposite(int direction) { return (direction + 3) % 6; }

bool Same(const CellSection* a, const CellSection* b) { return a && a->SameAs(b); }

// The edges through which a region of `section` entering at `entered` runs in a tile showing
// `sections`: every edge that shows it when the tile carries it across, else the arc of
// neighbouring edges that show it around the entry.
unsigned EdgeRun(const std::vector<const CellSection*>& sections, const CellSection* passthrough,
                 int entered, const CellSection* section) {
    unsigned run = 0;
    if (Same(section, passthrough)) {
        for (int d = 0; d < 6; ++d)
            if (Same(section, sections[d])) run |= 1u << d;
        return run;
    }
    run |= 1u << entered;
    for (int step : {1, 5})
        for (int d = (entered + step) % 6; d != entered && Same(section, sections[d]);
             d = (d + step) % 6)
            run |= 1u << d;
    return run;
}

}  // namespace

PlacementChooser::PlacementChooser(ICellPlaceRulesSystem& rules, QuestsSystem* quests)
    : rules(rules), questsSystem(quests) {}

void PlacementChooser::NotePlaced(const Data::Point& point) {
    auto found = watchers.find(point);
    if (found == watchers.end()) return;
    for (std::size_t index : found->second) {
        Watched& entry = watched[index];
        if (entry.touched.empty() && !entry.fresh) stale.push_back(index);
        entry.touched.push_back(point);
    }
}

void PlacementChooser::NoteQuest(Quest& quest) {
    const QuestDescriptor* descriptor = quest.QuestDescriptor().get();
    if (!descriptor) return;
    Watched entry;
    entry.quest = &quest;
    entry.section = descriptor->CellSection();
    entry.reward = descriptor->CellsReward() ? descriptor->CellsReward()->Amount() : 0;
    entry.size = quest.CellsToConnect().value_or(0);
    stale.push_back(watched.size());
    watched.push_back(std::move(entry));
}

// Reads the stale quests again and files the open ones by their open points.
void PlacementChooser::Refresh(GridBehaviour& board) {
    for (std::size_t index : stale) {
        for (const Data::Point& point : watched[index].open) {
            std::vector<std::size_t>& list = watchers[point];
            std::erase(list, index);
            if (list.empty()) watchers.erase(point);
        }
        Read(index, board);
        for (const Data::Point& point : watched[index].open) watchers[point].push_back(index);
    }
    stale.clear();
}

void PlacementChooser::Read(std::size_t index, GridBehaviour& board) {
    Watched& entry = watched[index];
    Quest* quest = entry.quest.Get();
    if (!quest || !quest->IsQuestActive() || !entry.section) {
        entry = Watched{};
        entry.fresh = false;
        return;
    }
    entry.open = questsSystem ? questsSystem->OpenPoints(*quest) : quest->OpenPoints();
    // A region walk costs what the region holds; past a small quest's size, a tile that
    // joins the region counts as one more (a merge with another region of the section may
    // make it more: the quests system tells when the quest is done).
    std::int32_t joined = 0;
    const Data::GridVisitorQuery query(entry.section);
    for (const Data::Point& point : entry.touched) {
        bool joins = false;
        for (const Data::Point& direction : CellSection::Directions())
            joins = joins || board.GridVisitor().AreConnected(point, point + direction, query);
        joined += joins ? 1 : 0;
    }
    if (entry.fresh || (joined > 0 && entry.size <= ExactlyCountedUpTo))
        entry.left = quest->CalculateLeftCells();
    else if (joined > 0)
        entry.left = std::max(1, entry.left - joined);
    entry.fresh = false;
    entry.touched.clear();
}

PlacementChooser::Turn PlacementChooser::Choose(GridBehaviour& board, ICell& head,
                                                const QuestDescriptor* headQuest,
                                                const std::vector<Data::Point>& slots,
                                                std::mt19937& choices) {
    Refresh(board);
    const auto& grid = board.Grid();
    const auto& directions = CellSection::Directions();
    const std::vector<const CellSection*>& raw = head.RawSections();
    const std::int32_t headQuestSize =
        !headQuest ? 0
                   : (questsSystem ? questsSystem->CalculateConnections(*headQuest)
                                   : headQuest->CellsCount());

    std::vector<Turn> best;
    double bestValue = 0;
    std::vector<const CellSection*> sections(6);
    for (const Data::Point& point : slots) {
        Surroundings around;
        for (int d = 0; d < 6; ++d) {
            const Data::Point next = point + directions[d];
            if (!grid.CellExists(next)) continue;
            around.tile[d] = true;
            if (const CellBehaviour* tile = grid.Get(next))
                if (const CellSection* const* back = tile->Sections().Find(directions[Opposite(d)]))
                    around.facing[d] = *back;
        }
        head.SetPoint(point);
        for (std::int32_t rotation : rules.GetAvailableRotations(head)) {
            // Turned by `rotation`, edge d shows the authored edge d - rotation.
            for (int d = 0; d < 6; ++d) {
                const std::size_t from = static_cast<std::size_t>((d - rotation + 6) % 6);
                sections[d] = from < raw.size() ? raw[from] : nullptr;
            }
            const double value =
                Value(around, sections, head.PassthroughFilter(), point, headQuest, headQuestSize);
            if (best.empty() || value > bestValue + 1e-9) {
                best.clear();
                bestValue = value;
            }
            if (value >= bestValue - 1e-9) best.push_back({point, rotation});
        }
    }
    return best[choices() % best.size()];
}

double PlacementChooser::Value(const Surroundings& around,
                               const std::vector<const CellSection*>& sections,
                               const CellSection* passthrough, const Data::Point& point,
                               const QuestDescriptor* headQuest, std::int32_t headQuestSize) const {
    double value = 0;
    for (int d = 0; d < 6; ++d)
        if (sections[d] && around.facing[d])
            value += sections[d]->SameAs(around.facing[d]) ? MatchingEdge : -ClashingEdge;

    // The open quests whose region may grow here: the tile joins a region across an edge of
    // its section that faces one of the region's; otherwise it closes that open point.
    if (auto found = watchers.find(point); found != watchers.end()) {
        for (std::size_t index : found->second) {
            const Watched& quest = watched[index];
            unsigned run = 0;
            for (int d = 0; d < 6; ++d)
                if (Same(quest.section, sections[d]) && Same(quest.section, around.facing[d]))
                    run |= EdgeRun(sections, passthrough, d, quest.section);
            const double openLeft = static_cast<double>(quest.open.size()) - 1;
            if (!run) {
                value -= openLeft <= 0 ? FailQuest : CloseOpenPoint + CloseLastPoints / openLeft;
                continue;
            }
            if (quest.left <= 1) {
                value += CompleteQuest + PerRewardTile * quest.reward;
                continue;
            }
            int newOpen = 0;
            for (int d = 0; d < 6; ++d)
                if ((run >> d & 1u) && !around.tile[d]) ++newOpen;
            if (openLeft + newOpen <= 0) {
                value -= FailQuest;
                continue;
            }
            value += GrowQuest + GrowNearlyDone / quest.left + OpenEdge * std::min(newOpen, 3);
        }
    }

    // The head tile's own quest: its region starts with the tiles it joins, and grows only
    // through its edges of the section that face free points.
    if (headQuest && headQuest->CellSection()) {
        const CellSection* section = headQuest->CellSection();
        int joins = 0, open = 0;
        for (int d = 0; d < 6; ++d) {
            if (!Same(section, sections[d])) continue;
            if (!around.tile[d])
                ++open;
            else if (Same(section, around.facing[d]))
                ++joins;
        }
        if (joins >= headQuestSize)
            value +=
                CompleteQuest +
                PerRewardTile * (headQuest->CellsReward() ? headQuest->CellsReward()->Amount() : 0);
        else if (open == 0)
            value -= FailQuest;
        else
            value += QuestTileOpenEdge * std::min(open, 3) + QuestTileJoin * joins;
    }
    return value;
}

}  // namespace App
