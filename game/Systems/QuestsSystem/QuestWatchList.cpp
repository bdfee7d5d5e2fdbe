#include "Systems/QuestsSystem/QuestWatchList.h"

#include <algorithm>
#include <iterator>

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
    const std::vector<Quest*> touched = std::move(found->second);
    watchers.erase(found);
    for (Quest* quest : touched) {
        Entry& entry = entries.at(quest);
        // The quest stays watched at its other points until it is checked again.
        std::erase(entry.points, point);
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
    for (Quest* quest : due)
        if (entries.at(quest).due) ordered.push_back(quest);
    std::sort(ordered.begin(), ordered.end(),
              [this](Quest* a, Quest* b) { return entries.at(a).order < entries.at(b).order; });
    ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
    return ordered;
}

void QuestWatchList::UnwatchAt(Quest& quest, const Data::Point& point) {
    auto found = watchers.find(point);
    if (found == watchers.end()) return;
    std::erase(found->second, &quest);
    if (found->second.empty()) watchers.erase(found);
}

void QuestWatchList::Unwatch(Quest& quest, Entry& entry) {
    for (const Data::Point& point : entry.points) UnwatchAt(quest, point);
    entry.points.clear();
}

void QuestWatchList::Watch(Quest& quest, const std::vector<Data::Point>& points) {
    auto found = entries.find(&quest);
    if (found == entries.end()) return;
    Entry& entry = found->second;
    // A check mostly finds the points it found before: only those that changed move.
    auto less = [](const Data::Point& a, const Data::Point& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    };
    std::vector<Data::Point> before = entry.points, after = points, gone, added;
    std::sort(before.begin(), before.end(), less);
    std::sort(after.begin(), after.end(), less);
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                        std::back_inserter(gone), less);
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(added), less);
    for (const Data::Point& point : gone) UnwatchAt(quest, point);
    for (const Data::Point& point : added) watchers[point].push_back(&quest);
    entry.points = points;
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
    std::erase(due, &quest);
}

bool QuestWatchList::IsDue(const Quest& quest) const {
    auto found = entries.find(&quest);
    return found != entries.end() && found->second.due;
}

const std::vector<Data::Point>& QuestWatchList::PointsOf(const Quest& quest) const {
    static const std::vector<Data::Point> none;
    auto found = entries.find(&quest);
    return found == entries.end() ? none : found->second.points;
}
