/*
 * Files colliders by ground square and walks a ray through those squares in order. Insert records
 * the covered squares on the collider itself, and Remove goes by that record. ForEachAlong first
 * cuts the ray to the rectangle of filled squares, then steps from border to border, calling the
 * visitor for each square's list. The visitor must not insert or remove colliders, since those
 * lists are being iterated.
 */
#include "Runtime/Physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Physics/Collider.h"

namespace Runtime {
namespace {

int SquareOf(float coordinate) {
    // Floor rather than a plain cast, which would round toward zero: -0.5 belongs to square -1,
    // not 0.
    return static_cast<int>(std::floor(coordinate / ColliderGrid::SquareSize));
}

// Where the square begins on its axis.
float StartOf(int square) { return static_cast<float>(square) * ColliderGrid::SquareSize; }

}  // namespace

void ColliderGrid::Insert(Collider& collider) {
    const Bounds bounds = collider.WorldBounds();
    // The range is kept because the bounds may differ by the time of Remove. Bounds from 1.5 to
    // 2.5 cover squares 0 and 1.
    collider.cellMinX = SquareOf(bounds.min.x);
    collider.cellMinZ = SquareOf(bounds.min.z);
    collider.cellMaxX = SquareOf(bounds.max.x);
    collider.cellMaxZ = SquareOf(bounds.max.z);
    for (int x = collider.cellMinX; x <= collider.cellMaxX; ++x)
        for (int z = collider.cellMinZ; z <= collider.cellMaxZ; ++z)
            squares[Key(x, z)].push_back(&collider);
    // A maximum below the minimum marks a rectangle that has never been filled.
    if (maxX < minX) {
        minX = collider.cellMinX, minZ = collider.cellMinZ;
        maxX = collider.cellMaxX, maxZ = collider.cellMaxZ;
    } else {
        minX = std::min(minX, collider.cellMinX), minZ = std::min(minZ, collider.cellMinZ);
        maxX = std::max(maxX, collider.cellMaxX), maxZ = std::max(maxZ, collider.cellMaxZ);
    }
    collider.indexed = true;
}

void ColliderGrid::Remove(Collider& collider) {
    for (int x = collider.cellMinX; x <= collider.cellMaxX; ++x) {
        for (int z = collider.cellMinZ; z <= collider.cellMaxZ; ++z) {
            auto found = squares.find(Key(x, z));
            if (found == squares.end()) continue;
            std::vector<Collider*>& list = found->second;
            // The last entry fills the gap, so the order within a square is not kept.
            if (auto it = std::find(list.begin(), list.end(), &collider); it != list.end()) {
                *it = list.back();
                list.pop_back();
            }
            // Dropping empty squares keeps Empty() truthful. The rectangle does not shrink, which
            // costs a ray some empty squares but loses no collider.
            if (list.empty()) squares.erase(found);
        }
    }
    collider.indexed = false;
}

void ColliderGrid::VisitSquare(int x, int z, const std::function<void(Collider&)>& visit) const {
    auto found = squares.find(Key(x, z));
    if (found == squares.end()) return;
    for (Collider* collider : found->second) visit(*collider);
}

void ColliderGrid::ForEachAlong(const Ray& ray, const float& reach,
                                const std::function<void(Collider&)>& visit) const {
    if (squares.empty()) return;
    // The part of the ray above the filled rectangle, as distances along the ray.
    float near = 0, far = reach;
    const float low[2] = {StartOf(minX), StartOf(minZ)};
    const float high[2] = {StartOf(maxX + 1), StartOf(maxZ + 1)};
    const float origin[2] = {ray.origin.x, ray.origin.z};
    const float direction[2] = {ray.direction.x, ray.direction.z};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this axis cannot be divided by its direction: it is either between the
        // two sides all the way or misses.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return;
            continue;
        }
        float t1 = (low[axis] - origin[axis]) / direction[axis];
        float t2 = (high[axis] - origin[axis]) / direction[axis];
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
    }
    // The ray passes beside the rectangle, or the rectangle lies behind it or beyond reach.
    if (near > far) return;

    // Walk the squares the ray crosses from `near` to `far`, one border at a time.
    const Vector3 start = ray.GetPoint(near);
    // A start on the far edge falls into the square just outside, and rounding can do the same, so
    // it is clamped back in.
    int square[2] = {std::clamp(SquareOf(start.x), minX, maxX),
                     std::clamp(SquareOf(start.z), minZ, maxZ)};
    int step[2];
    float nextBorder[2], borderGap[2];
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            step[axis] = 0;
            // An infinite distance means that the other axis is chosen at every step.
            nextBorder[axis] = borderGap[axis] = INFINITY;
            continue;
        }
        step[axis] = direction[axis] > 0 ? 1 : -1;
        const float border = StartOf(square[axis] + (step[axis] > 0 ? 1 : 0));
        // Measured from the ray's origin, not from `near`, so it compares directly with `far` and
        // `reach`. From x = 1 with direction 0.5, the border at 2 is at distance 2 and the gap is
        // 4, so the next one, at x = 4, is at 6.
        nextBorder[axis] = (border - origin[axis]) / direction[axis];
        borderGap[axis] = SquareSize / std::abs(direction[axis]);
    }
    while (true) {
        VisitSquare(square[0], square[1], visit);
        if (step[0] == 0 && step[1] == 0) return;  // straight up or down: one square
        const int axis = nextBorder[0] < nextBorder[1] ? 0 : 1;
        // `reach` is read afresh after each square because the visitor may have shortened it
        // through the caller's variable; `far` still holds the limit from the start.
        if (nextBorder[axis] > std::min(far, reach)) return;
        square[axis] += step[axis];
        nextBorder[axis] += borderGap[axis];
        if (square[0] < minX || square[0] > maxX || square[1] < minZ || square[1] > maxZ) return;
    }
}

}  // namespace Runtime
