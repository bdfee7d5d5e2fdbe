// Which placed quests a new tile can affect. A quest's region, and the free points that
// keep it open, change only when a tile lands on one of those free points; so after a
// quest has been checked, it is watched at exactly those points, and a placement makes
// only the quests watching its point due for a check again, and of those only the ones
// whose region the tile may join: for the others the point simply closes. New and restored
// quests are due at once. Due quests come back in the order they were added.
//   watch.Add(quest);  watch.Touch(cell.Point(), joins);  for (Quest* q : watch.Due()) ...
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "Data/Point.h"

class Quest;

class QuestWatchList {
public:
    // A quest not known yet is due; a known one is left as it is.
    void Add(Quest& quest);
    bool Contains(const Quest& quest) const { return entries.contains(&quest); }
    // A tile was put at the point: every quest watching it whose region the tile may join
    // (`joins`) is due; the others are watched at their other points, and are due only if
    // none is left.
    void Touch(const Data::Point& point, const std::function<bool(const Quest&)>& joins);
    // Makes every known quest due (after a change that the points cannot describe).
    void TouchAll();
    // The due quests in the order they were added.
    std::vector<Quest*> Due() const;
    // The quest has been checked and stays open: watch it at these points (in point order,
    // as a quest gives them), not due.
    void Watch(Quest& quest, std::vector<Data::Point> points);
    // The quest has ended: it is neither due nor watched any more.
    void Forget(Quest& quest);
    std::size_t DueCount() const { return dueCount; }
    bool IsDue(const Quest& quest) const;
    // The points a checked quest is watched at (none for a quest not known).
    const std::vector<Data::Point>& PointsOf(const Quest& quest) const;

private:
    struct Entry {
        std::size_t order = 0;
        bool due = false;
        std::vector<Data::Point> points;
    };
    void Unwatch(Quest& quest, Entry& entry);
    void MarkDue(Entry& entry);

    std::unordered_map<const Quest*, Entry> entries;
    std::unordered_map<Data::Point, std::vector<Quest*>> watchers;
    std::vector<Quest*> due;
    std::size_t dueCount = 0;
    std::size_t nextOrder = 0;
};
