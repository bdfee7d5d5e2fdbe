// What an animator state plays while it is current: tracks of keyframes over the state's
// time, each setting one property of the animator's node or of a node below it (named by
// its path of child names, "Badge/Icon"): its local scale, its local position (which moves
// an interface element), or the colour or only the alpha of the image and text on that
// node. Values between keys are linear; before the first key and after the last one the
// nearest key holds, unless the clip loops. A track whose node is missing changes nothing.
//
//   auto pop = std::make_shared<Runtime::AnimationClip>();
//   pop->Add(Runtime::AnimatedProperty::Scale, {{0, {0, 0, 0, 0}}, {0.2f, {1.2f, 1.2f, 1, 0}},
//                                              {0.3f, {1, 1, 1, 0}}});
//   pop->Add(Runtime::AnimatedProperty::Alpha, {{0, {0, 0, 0, 0}}, {0.3f, {1, 0, 0, 0}}}, "Label");
//   animator.AddState("Show", 0.3f, "Shown").clip = pop;
#pragma once

#include <string>
#include <vector>

#include "Runtime/Core/Math.h"

namespace Runtime {

class SceneObject;

enum class AnimatedProperty { Scale, Position, Color, Alpha };

struct Keyframe {
    float time = 0;
    Vector4 value{0};  // x, y, z (scale, position) or r, g, b, a (colour); alpha in x
};

struct AnimationTrack {
    AnimatedProperty property = AnimatedProperty::Scale;
    std::vector<Keyframe> keys;  // in time order
    std::string path;            // child names below the animator's node; empty: the node

    Vector4 Evaluate(float time) const;
};

class AnimationClip {
public:
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    // Adds a track of the node at `path` below the animator's node; its keys are sorted by
    // time.
    AnimationClip& Add(AnimatedProperty property, std::vector<Keyframe> keys,
                       std::string path = "");
    // The time of the last key of any track.
    float Length() const;
    // Sets the tracks' properties on the node for that time in the clip.
    void Apply(SceneObject& node, float time) const;
};

}  // namespace Runtime
