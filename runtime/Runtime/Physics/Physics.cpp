/*
 * Keeps enabled colliders either in the `moving` list or in the grid, in state shared by the whole
 * process. Each ray first files those that have come to rest, then tests the moving ones and last
 * the grid, with one shrinking reach for both.
 */
#include "Runtime/Physics/Physics.h"

#include "Runtime/Physics/Collider.h"
#include "Runtime/Scene/SceneObject.h"

namespace Runtime {

void Physics::Add(Collider& collider) {
    if (collider.movingSlot != Collider::notListed || collider.indexed) return;
    collider.movingSlot = moving.size();
    moving.push_back(&collider);
}

void Physics::RemoveMoving(Collider& collider) {
    Collider* last = moving.back();
    // The last entry takes the freed slot. The collider's own slot is cleared at the end, so this
    // also works when it is itself the last.
    moving[collider.movingSlot] = last;
    last->movingSlot = collider.movingSlot;
    moving.pop_back();
    collider.movingSlot = Collider::notListed;
}

void Physics::Remove(Collider& collider) {
    if (collider.movingSlot != Collider::notListed) RemoveMoving(collider);
    if (collider.indexed) settled.Remove(collider);
}

void Physics::Unsettle(Collider& collider) {
    // This must come first, since Add ignores a collider that is still indexed.
    settled.Remove(collider);
    Add(collider);
}

void Physics::FileSettled() {
    for (std::size_t i = 0; i < moving.size();) {
        Collider& collider = *moving[i];
        if (!collider.still && !collider.Owner().IsStatic()) {
            ++i;
            continue;
        }
        // `i` stays put, because removal has moved another collider into this slot.
        RemoveMoving(collider);
        settled.Insert(collider);
    }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    FileSettled();
    const std::uint64_t query = ++queries;
    std::optional<RaycastHit> nearest;
    // How far along the ray a hit still counts: the nearest so far, once there is one.
    float reach = maxDistance;
    auto test = [&](Collider& collider) {
        // A collider filed in several squares is tested once per ray. Numbers start at 1, so a new
        // collider's 0 never matches.
        if (collider.lastQuery == query) return;
        collider.lastQuery = query;
        if (auto distance = collider.Raycast(ray, reach); distance && *distance <= reach)
            if (!nearest || *distance < nearest->distance) {
                nearest = RaycastHit{&collider, *distance, ray.GetPoint(*distance)};
                reach = *distance;
            }
    };
    // A hit here shortens `reach` before the grid walk, which then visits fewer squares. On equal
    // distances the first one found stays.
    for (Collider* collider : moving) test(*collider);
    settled.ForEachAlong(ray, reach, test);
    return nearest;
}

}  // namespace Runtime
