/*
 * Checks a loaded board from the cheapest test to the dearest and throws at the first failure, so
 * a normal return means every test passed.
 */
#include "Data/GridData.h"

#include <unordered_set>

#include "Data/RecordError.h"
#include "Runtime/Core/TextForm.h"

void GridData::Check() const {
    if (points.size() != cells.size())
        throw Data::RecordError(Runtime::Format("The saved board has {0} points but {1} tiles",
                                                points.size(), cells.size()));
    std::unordered_set<Data::Point> seen;
    seen.reserve(points.size());
    // An insert that adds nothing reveals a point already seen.
    for (const Data::Point& point : points)
        if (!seen.insert(point).second)
            throw Data::RecordError(
                Runtime::Format("The saved board has two tiles at {0}:{1}", point.x, point.y));
    for (const CellData& cell : cells) cell.Resolve();
}
