/*
 * Plays keyframe tracks onto a node and the nodes below it. Add sorts the keys of a track, and
 * Evaluate and Length rely on that order. Apply wraps the time for a looping clip, finds each
 * track's node and hands both to ApplyTrack, which writes the evaluated value. Nothing is
 * remembered between calls, so any time can be applied in any order.
 */
#include "Runtime/UI/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/Text.h"

namespace Runtime {
namespace {

// The node at `path` (child names joined by '/') below `node`, or null.
SceneObject* Below(SceneObject& node, const std::string& path) {
    SceneObject* at = &node;
    std::size_t begin = 0;
    while (at && begin < path.size()) {
        // For "Badge/Icon", the first round takes "Badge" and starts again at 6; the second finds
        // no slash, so the minimum ends the name at the path's end.
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string name = path.substr(begin, end - begin);
        SceneObject* found = nullptr;
        for (SceneObject* child : at->Children())
            if (child->Name() == name) {
                found = child;
                break;
            }
        at = found;
        begin = end + 1;
    }
    return at;
}

// An image and a text on the same node both take the colour; a node with neither is left alone.
void ApplyTrack(const AnimationTrack& track, SceneObject& node, float time) {
    const Vector4 value = track.Evaluate(time);
    Image* image = node.GetComponent<Image>();
    Text* text = node.GetComponent<Text>();
    auto setColor = [&](auto change) {
        if (image) change(image->color);
        if (text) change(text->color);
    };
    switch (track.property) {
        case AnimatedProperty::Scale:
            node.SetLocalScale(Vector3(value));
            break;
        case AnimatedProperty::Position:
            node.SetLocalPosition(Vector3(value));
            break;
        case AnimatedProperty::Color:
            setColor([&](Color& c) { c = {value.x, value.y, value.z, value.w}; });
            break;
        case AnimatedProperty::Alpha:
            setColor([&](Color& c) { c.a = value.x; });
            break;
    }
}

}  // namespace

Vector4 AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return Vector4(0);
    if (time <= keys.front().time) return keys.front().value;
    // With x keys 0, 1.2 and 1 at times 0, 0.2 and 0.3, time 0.25 lies halfway between the last
    // two and gives 1.1.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& next = keys[i];
        if (time > next.time) continue;
        const Keyframe& last = keys[i - 1];
        const float span = next.time - last.time;
        return span <= 0 ? next.value : glm::mix(last.value, next.value, (time - last.time) / span);
    }
    return keys.back().value;
}

AnimationClip& AnimationClip::Add(AnimatedProperty property, std::vector<Keyframe> keys,
                                  std::string path) {
    // Stable, so that two keys at the same time keep their given order and make a jump from the
    // first value to the second.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    tracks.push_back({property, std::move(keys), std::move(path)});
    return *this;
}

float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationTrack& track : tracks)
        if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
    return length;
}

void AnimationClip::Apply(SceneObject& node, float time) const {
    const float length = Length();
    // With length 0.3, time 0.7 becomes 0.1. Negative times are raised to 0 because fmod would
    // keep their sign.
    if (loop && length > 0) time = std::fmod(std::max(time, 0.0f), length);
    for (const AnimationTrack& track : tracks)
        if (SceneObject* target = track.path.empty() ? &node : Below(node, track.path))
            ApplyTrack(track, *target, time);
}

}  // namespace Runtime
