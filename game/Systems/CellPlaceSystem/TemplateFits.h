// Which candidate points a tile template fits (has at least one legal rotation at), kept
// as the set of points shown for the template asked about last. The rotation rules read
// only what the six neighbouring tiles show towards a point (its "surroundings"), so points
// are sorted by kind of surroundings, and the rules are asked once per template and kind.
// A placement changes the kind only of the points beside the new tile, and the candidacy
// only of the points the candidates report; only those are looked at again, and when the
// template changes, only the points of the kinds that the two templates answer differently
// (found a word of kinds at a time). Update tells the caller which points to show and hide.
//   fits.NoteChanged(placedPoint);   fits.NoteChanged(candidates.Changed());
//   TemplateFits::Changes changes;   fits.Update(head, probe, candidates, rules, visitor, changes);
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Data/ICell.h"
#include "Data/IGridVisitor.h"
#include "Data/Point.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"
#include "Systems/CellPlaceSystem/FreeSlotCandidates.h"

class TemplateFits {
public:
    // What an Update changed: the points to show, the points to hide that are still
    // candidates, and the shown points that are no longer candidates.
    struct Changes {
        std::vector<Data::Point> appear, leave, gone;
        void Clear() {
            appear.clear();
            leave.clear();
            gone.clear();
        }
    };

    // A tile was put at the point: the surroundings of the points beside it changed.
    void NoteChanged(const Data::Point& point);
    // These points became or stopped being candidates.
    void NoteChanged(const std::vector<Data::Point>& points);
    // Forget what is known of the board: the next Update looks at every candidate.
    void Clear();
    // The caller shows nothing any more: the next Update reports every fitting point.
    void ForgetShown();

    // Brings the shown points to the candidates where `cellTemplate` fits (`probe` stands in
    // for a tile of it and is moved to the points the rules are asked about), adding what
    // changed to `changes`.
    void Update(const Runtime::ObjectTemplate* cellTemplate, ICell& probe,
                const FreeSlotCandidates& candidates, ICellPlaceRulesSystem& rules,
                Data::IGridVisitor& visitor, Changes& changes);
    // Whether the point is among those shown.
    bool Shown(const Data::Point& point) const;

private:
    // What the six neighbours of a point show towards it: for each direction, whether a
    // tile stands there and the section it shows back (possibly none).
    struct Surroundings {
        std::array<const CellSection*, 6> sections{};
        std::uint8_t tiles = 0;
        bool operator==(const Surroundings&) const = default;
    };
    struct SurroundingsHash {
        std::size_t operator()(const Surroundings& surroundings) const;
    };
    // One bit per kind of surroundings.
    using KindSet = std::vector<std::uint64_t>;
    // A template's answers: the kinds asked about, and of those the kinds it fits.
    struct Answers {
        KindSet known, fits;
    };
    // A point that is a candidate (filed under its kind, at `place` in that kind's list),
    // shown, or both. A filed point's showing is kept in its kind's list, where a change of
    // template reads it for all the kind's points together; `shown` holds it otherwise.
    struct Entry {
        static constexpr std::uint32_t noKind = static_cast<std::uint32_t>(-1);
        std::uint32_t kind = noKind;
        std::uint32_t place = 0;
        bool shown = false;
    };
    using Entries = std::unordered_map<Data::Point, Entry>;
    // A candidate in its kind's list.
    struct Filed {
        Data::Point point;
        bool shown;
    };

    static bool Has(const KindSet& set, std::uint32_t kind);
    static void Set(KindSet& set, std::uint32_t kind, bool value);

    std::uint32_t KindOf(const Data::Point& point, Data::IGridVisitor& visitor);
    void File(const Data::Point& point, const FreeSlotCandidates& candidates,
              Data::IGridVisitor& visitor);
    void Unfile(Entry& entry);
    bool& ShownOf(Entry& entry);
    bool Fits(Answers& answers, std::uint32_t kind, ICell& probe, ICellPlaceRulesSystem& rules);
    // Shows or hides the point, telling the caller if that changes it; a point that is
    // neither a candidate nor shown is forgotten.
    void Show(Entries::iterator at, bool fits, Changes& changes);
    // Shows or hides every point of the kind.
    void ShowKind(std::uint32_t kind, bool fits, Changes& changes);

    std::unordered_map<Surroundings, std::uint32_t, SurroundingsHash> kinds;
    // The candidates of each kind, and the kinds that have candidates.
    std::vector<std::vector<Filed>> pointsOfKind;
    KindSet occupied;
    Entries entries;
    std::vector<Data::Point> noted;
    // The points whose showing may change in this Update.
    std::vector<Data::Point> looked;
    // Every candidate is to be looked at again.
    bool everything = true;
    std::unordered_map<const Runtime::ObjectTemplate*, Answers> answers;
    const Runtime::ObjectTemplate* shownFor = nullptr;
};
