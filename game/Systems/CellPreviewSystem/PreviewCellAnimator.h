// The gentle bob of the preview tile's model: every frame, the model's local height is the
// authored curve at the fractional part of the time since the last reset (clamped to
// 0..1), so it floats between 0 and 1 unit above the tile once a second.
//   animator.target = previewTile.Model();   animator.ResetTime();
#pragma once

#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Utils/Curve.h"

class PreviewCellAnimator : public Runtime::Component {
public:
    void Update() override;
    void ResetTime() { time = 0; }
    float Progress() const { return progress; }

    // Authored.
    Runtime::Ref<Runtime::SceneObject> target;
    Utils::Curve idleAnimation{
        {0, 0, Utils::CurveSegment::Smooth}, {0.5f, 0.2f, Utils::CurveSegment::Smooth}, {1, 0}};

private:
    float time = 0;
    float progress = 0;
};
