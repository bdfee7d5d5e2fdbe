/*
 * Two maps mirror each other: an entry lists the points its quest is watched at, and the watchers
 * list the quests at each point, so a change to one side is matched on the other. The entry's flag
 * decides whether a quest is due; the due list only holds candidates and may keep stale or
 * repeated ones. Touch and TouchAll raise the flag, Watch lowers it after a check, and Forget
 * removes the quest from all of it.
 */
#include "Systems/QuestsSystem/QuestWatchList.h"

#include <algorithm>
#include <iterator>

#include "Entities/Quest/QuestRegion.h"

void QuestWatchList::Add(Quest& quest) {
    auto [found, added] = entries.try_emplace(&quest);
    if (!added) return;
    found->second.order = nextOrder++;
    MarkDue(found->second);
    due.push_back(&quest);
}

void QuestWatchList::MarkDue(Entry& entry) {
    if (entry.due) return;
    entry.due = true;
    ++dueCount;
}

void QuestWatchList::Touch(const Data::Point& point,
                           const std::function<bool(const Quest&)>& joins) {
    auto found = watchers.find(point);
    if (found == watchers.end()) return;
    // Taken out before the erase, which destroys the list held in the map.
    const std::vector<Quest*> touched = std::move(found->second);
    watchers.erase(found);
    for (Quest* quest : touched) {
        Entry& entry = entries.at(quest);
        // The quest stays watched at its other points until it is checked again.
        std::erase(entry.points, point);
        // With no points left the quest is due without asking joins, since no later placement
        // could reach it.
        if (!entry.due && (entry.points.empty() || joins(*quest))) {
            MarkDue(entry);
            due.push_back(quest);
        }
    }
}

void QuestWatchList::TouchAll() {
    for (auto& [quest, entry] : entries) {
        if (entry.due) continue;
        MarkDue(entry);
        due.push_back(const_cast<Quest*>(quest));
    }
}

std::vector<Quest*> QuestWatchList::Due() const {
    std::vector<Quest*> ordered;
    ordered.reserve(dueCount);
    // Watch lowers the flag but can leave the pointer here, so a quest touched again is listed
    // twice. The flag drops stale candidates; sorting by the unique order puts repeats side by
    // side for unique to remove.
    for (Quest* quest : due)
        if (entries.at(quest).due) ordered.push_back(quest);
    std::sort(ordered.begin(), ordered.end(),
              [this](Quest* a, Quest* b) { return entries.at(a).order < entries.at(b).order; });
    ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
    return ordered;
}

void QuestWatchList::Unwatch(Quest& quest, Entry& entry) {
    for (const Data::Point& point : entry.points) {
        auto found = watchers.find(point);
        if (found == watchers.end()) continue;
        std::erase(found->second, &quest);
        if (found->second.empty()) watchers.erase(found);
    }
    entry.points.clear();
}

void QuestWatchList::Watch(Quest& quest, std::vector<Data::Point> points) {
    auto found = entries.find(&quest);
    if (found == entries.end()) return;
    Entry& entry = found->second;
    // From one check to the next a region's open points mostly stay: only the points that
    // come or go change who watches them, and they lie between the points that both lists
    // start and end with. Both lists are in point order.
    const std::vector<Data::Point>& old = entry.points;
    std::size_t head = 0, tail = 0;
    while (head < old.size() && head < points.size() && old[head] == points[head]) ++head;
    // Stopping at head keeps a point from counting in both ends. With old A B C and new A D C,
    // head and tail are 1, so only B is unwatched and only D watched.
    while (tail < old.size() - head && tail < points.size() - head &&
           old[old.size() - 1 - tail] == points[points.size() - 1 - tail])
        ++tail;
    const auto before = old.begin() + static_cast<std::ptrdiff_t>(head);
    const auto beforeEnd = old.end() - static_cast<std::ptrdiff_t>(tail);
    const auto after = points.begin() + static_cast<std::ptrdiff_t>(head);
    const auto afterEnd = points.end() - static_cast<std::ptrdiff_t>(tail);
    std::vector<Data::Point> changed;
    std::set_difference(before, beforeEnd, after, afterEnd, std::back_inserter(changed),
                        QuestRegion::InPointOrder);
    for (const Data::Point& point : changed) {
        auto watching = watchers.find(point);
        if (watching == watchers.end()) continue;
        std::erase(watching->second, &quest);
        if (watching->second.empty()) watchers.erase(watching);
    }
    changed.clear();
    std::set_difference(after, afterEnd, before, beforeEnd, std::back_inserter(changed),
                        QuestRegion::InPointOrder);
    for (const Data::Point& point : changed) watchers[point].push_back(&quest);
    // Must come after both differences, because old and its iterators refer to the list replaced
    // here.
    entry.points = std::move(points);
    if (entry.due) {
        entry.due = false;
        --dueCount;
    }
    if (dueCount == 0) due.clear();
}

void QuestWatchList::Forget(Quest& quest) {
    auto found = entries.find(&quest);
    if (found == entries.end()) return;
    Unwatch(quest, found->second);
    if (found->second.due) --dueCount;
    entries.erase(found);
    // A pointer left behind would make Due throw, as it looks up every candidate with at.
    std::erase(due, &quest);
}

bool QuestWatchList::IsDue(const Quest& quest) const {
    auto found = entries.find(&quest);
    return found != entries.end() && found->second.due;
}

// The reference is into the entry itself: Touch and Watch change what it shows, and Forget ends
// it.
const std::vector<Data::Point>& QuestWatchList::PointsOf(const Quest& quest) const {
    static const std::vector<Data::Point> none;
    auto found = entries.find(&quest);
    return found == entries.end() ? none : found->second.points;
}
