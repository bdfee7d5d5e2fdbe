/*
 * Keeps candidate points filed in lists by kind and turns board or template changes into
 * differences between what was shown and what should be. Notes only queue points; Update refiles
 * them through File, gets a cached answer per template and kind through Fits, then records flips
 * through ShowKind and Show. Kind numbers index pointsOfKind and the bits of occupied and of the
 * answers alike, so these must stay in step. Update needs candidates already brought up to the
 * board, because File asks them which points still count.
 */
#include "Systems/CellPlaceSystem/TemplateFits.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <iterator>

#include "Definitions/CellSection.h"

namespace {

constexpr std::uint32_t wordBits = 64;

// Bit sets grow on demand and can differ in length, so a word past the end reads as zero, meaning
// no kind there is set.
std::uint64_t Word(const std::vector<std::uint64_t>& set, std::size_t word) {
    return word < set.size() ? set[word] : 0;
}

}  // namespace

std::size_t TemplateFits::SurroundingsHash::operator()(const Surroundings& surroundings) const {
    // The mask takes part because a neighbour that shows no section and a missing neighbour both
    // leave a null pointer.
    std::size_t hash = surroundings.tiles;
    for (const CellSection* section : surroundings.sections)
        hash = hash * 1000003u ^ std::hash<const CellSection*>()(section);
    return hash;
}

// Kind 70, for example, is bit 6 of word 1.
bool TemplateFits::Has(const KindSet& set, std::uint32_t kind) {
    return (Word(set, kind / wordBits) >> (kind % wordBits) & 1u) != 0;
}

void TemplateFits::Set(KindSet& set, std::uint32_t kind, bool value) {
    const std::size_t word = kind / wordBits;
    if (set.size() <= word) set.resize(word + 1, 0);
    const std::uint64_t bit = std::uint64_t{1} << (kind % wordBits);
    set[word] = value ? set[word] | bit : set[word] & ~bit;
}

// The point itself is noted along with its neighbours, so that File also revisits its own entry.
void TemplateFits::NoteChanged(const Data::Point& point) {
    noted.push_back(point);
    for (const Data::Point& direction : CellSection::Directions())
        noted.push_back(point + direction);
}

void TemplateFits::NoteChanged(const std::vector<Data::Point>& points) {
    noted.insert(noted.end(), points.begin(), points.end());
}

// Kinds and answers survive, since they depend on surroundings and not on where these occur. The
// shown flags survive too, so the next Update still reports differences only.
void TemplateFits::Clear() { everything = true; }

void TemplateFits::ForgetShown() {
    // An unfiled entry exists only to remember that its point is shown, so it goes once that flag
    // is dropped; filed entries keep their flag in the kind's list, cleared below.
    for (auto at = entries.begin(); at != entries.end();) {
        at->second.shown = false;
        at = at->second.kind == Entry::noKind ? entries.erase(at) : std::next(at);
    }
    for (auto& points : pointsOfKind)
        for (Filed& filed : points) filed.shown = false;
    everything = true;
}

bool TemplateFits::Shown(const Data::Point& point) const {
    auto at = entries.find(point);
    if (at == entries.end()) return false;
    const Entry& entry = at->second;
    return entry.kind == Entry::noKind ? entry.shown : pointsOfKind[entry.kind][entry.place].shown;
}

bool& TemplateFits::ShownOf(Entry& entry) {
    return entry.kind == Entry::noKind ? entry.shown : pointsOfKind[entry.kind][entry.place].shown;
}

// What the point's neighbours show, read from the board, as the number of its kind.
std::uint32_t TemplateFits::KindOf(const Data::Point& point, Data::IGridVisitor& visitor) {
    Surroundings surroundings;
    const auto& directions = CellSection::Directions();
    for (const CellSectionEntry& entry : visitor.GetNeighborSections(point)) {
        // The entry is keyed by the direction from the neighbour back to the point.
        const auto at = std::find(directions.begin(), directions.end(), Data::Point() - entry.Key);
        const auto index = static_cast<std::size_t>(at - directions.begin());
        surroundings.sections[index] = entry.Value;
        surroundings.tiles |= static_cast<std::uint8_t>(1u << index);
    }
    // A new kind takes the count before insertion as its number, which is the index of the list
    // appended next. Kinds are never removed, so a number stays valid in the stored answers.
    const auto [kind, added] =
        kinds.try_emplace(surroundings, static_cast<std::uint32_t>(kinds.size()));
    if (added) pointsOfKind.emplace_back();
    return kind->second;
}

// Takes the entry's point out of its kind's list, its showing back into the entry; the last
// point of the list fills the gap.
void TemplateFits::Unfile(Entry& entry) {
    std::vector<Filed>& points = pointsOfKind[entry.kind];
    // The flag must be read before the gap is filled, which overwrites it. With A, B, C filed and
    // A leaving, C moves to place 0 and its entry is told so; if the last point leaves, it just
    // overwrites itself.
    entry.shown = points[entry.place].shown;
    const Filed moved = points.back();
    points[entry.place] = moved;
    entries.find(moved.point)->second.place = entry.place;
    points.pop_back();
    if (points.empty()) Set(occupied, entry.kind, false);
    entry.kind = Entry::noKind;
}

// Files the point under its kind now if it is a candidate, and nowhere if it is not.
void TemplateFits::File(const Data::Point& point, const FreeSlotCandidates& candidates,
                        Data::IGridVisitor& visitor) {
    auto at = entries.find(point);
    if (at != entries.end() && at->second.kind != Entry::noKind) Unfile(at->second);
    if (!candidates.Contains(point)) {
        // A shown point that stopped being a candidate keeps its unfiled entry, so that Show can
        // still report it as gone.
        if (at != entries.end() && !at->second.shown) entries.erase(at);
        return;
    }
    const std::uint32_t kind = KindOf(point, visitor);
    if (at == entries.end()) at = entries.emplace(point, Entry{}).first;
    // Taken only after KindOf, which may append to pointsOfKind and so move the lists.
    std::vector<Filed>& points = pointsOfKind[kind];
    at->second.kind = kind;
    at->second.place = static_cast<std::uint32_t>(points.size());
    points.push_back({point, at->second.shown});
    Set(occupied, kind, true);
}

// The rules' answer for the kind, asked at one of its points the first time.
bool TemplateFits::Fits(Answers& known, std::uint32_t kind, ICell& probe,
                        ICellPlaceRulesSystem& rules) {
    if (Has(known.known, kind)) return Has(known.fits, kind);
    // The kind must have a filed point here. Which one is asked does not matter, as all of them
    // have the same surroundings.
    probe.SetPoint(pointsOfKind[kind].front().point);
    const bool fits = !rules.GetAvailableRotations(probe).empty();
    Set(known.known, kind, true);
    Set(known.fits, kind, fits);
    return fits;
}

void TemplateFits::Update(const Runtime::ObjectTemplate* cellTemplate, ICell& probe,
                          const FreeSlotCandidates& candidates, ICellPlaceRulesSystem& rules,
                          Data::IGridVisitor& visitor, Changes& changes) {
    Answers& now = answers[cellTemplate];
    looked.clear();
    if (everything) {
        // Unfiling first carries the shown flags back into the entries, so points that stay shown
        // are not reported again.
        for (auto& [point, entry] : entries)
            if (entry.kind != Entry::noKind) Unfile(entry);
        std::fill(occupied.begin(), occupied.end(), 0);
        for (const auto& [point, offers] : candidates.Points()) File(point, candidates, visitor);
        // Every candidate, and every shown point that no longer is one.
        for (const auto& [point, entry] : entries) looked.push_back(point);
        everything = false;
    } else {
        for (const Data::Point& point : noted) File(point, candidates, visitor);
        looked.swap(noted);
        // Another template: the kinds it answers otherwise than the last one change sides,
        // all their points at once; the kinds the last one never answered are looked at.
        if (shownFor != cellTemplate) {
            // This lookup may insert, but references to unordered_map elements survive that, so
            // `now` stays valid.
            const Answers* before = shownFor ? &answers[shownFor] : nullptr;
            for (std::size_t word = 0; word < occupied.size(); ++word) {
                const std::uint64_t filled = occupied[word];
                const auto first = static_cast<std::uint32_t>(word * wordBits);
                // `ask & (ask - 1)` drops the lowest set bit, so 1100 in word 0 yields kinds 2 and
                // 3. All missing answers must be in before the two templates are compared below.
                for (std::uint64_t ask = filled & ~Word(now.known, word); ask != 0; ask &= ask - 1)
                    Fits(now, first + static_cast<std::uint32_t>(std::countr_zero(ask)), probe,
                         rules);
                const std::uint64_t knownBefore = before ? Word(before->known, word) & filled : 0;
                const std::uint64_t differ =
                    before ? Word(before->fits, word) ^ Word(now.fits, word) : 0;
                // With filled 1111, known before 0111, fits before 0011 and fits now 0101, the
                // unknown part is 1000 and the differing part 0110; kinds 1, 2 and 3 are visited
                // and kind 0 is left alone.
                for (std::uint64_t change = (filled & ~knownBefore) | (knownBefore & differ);
                     change != 0; change &= change - 1) {
                    const std::uint32_t kind =
                        first + static_cast<std::uint32_t>(std::countr_zero(change));
                    ShowKind(kind, Has(now.fits, kind), changes);
                }
            }
        }
    }
    noted.clear();
    shownFor = cellTemplate;

    // A point looked at twice is found as it was left the first time.
    for (const Data::Point& point : looked) {
        // The entry may be missing, erased by File or by an earlier pass over the same point.
        auto at = entries.find(point);
        if (at == entries.end()) continue;
        const std::uint32_t kind = at->second.kind;
        // Testing for noKind first keeps Fits from indexing a list that does not exist; an unfiled
        // point counts as not fitting.
        Show(at, kind != Entry::noKind && Fits(now, kind, probe, rules), changes);
    }
}

void TemplateFits::ShowKind(std::uint32_t kind, bool fits, Changes& changes) {
    for (Filed& filed : pointsOfKind[kind]) {
        if (filed.shown == fits) continue;
        filed.shown = fits;
        (fits ? changes.appear : changes.leave).push_back(filed.point);
    }
}

void TemplateFits::Show(Entries::iterator at, bool fits, Changes& changes) {
    Entry& entry = at->second;
    bool& shown = ShownOf(entry);
    if (fits != shown) {
        shown = fits;
        if (fits)
            changes.appear.push_back(at->first);
        else
            (entry.kind == Entry::noKind ? changes.gone : changes.leave).push_back(at->first);
    }
    // Erasing comes last because it invalidates `entry` and `at`.
    if (!entry.shown && entry.kind == Entry::noKind) entries.erase(at);
}
