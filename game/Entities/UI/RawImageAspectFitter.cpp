/*
 * Crops by choosing which part of the texture is shown, through uvRect, and leaves the element's
 * own size alone.
 */
#include "Entities/UI/RawImageAspectFitter.h"

#include "Runtime/Core/Log.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/PictureAtlas.h"

namespace Entities::UI {

void RawImageAspectFitter::OnStarted() {
    m_image = Owner().GetComponent<Runtime::RawImage>();
    if (m_adjustOnStart) AdjustAspect();
}

bool RawImageAspectFitter::CalculateAspectRatio() {
    Runtime::RawImage* image = m_image.Get();
    if (!image) {
        Runtime::Log::Error("CalculateAspectRatio: m_image is null");
        return false;
    }
    const Runtime::AtlasPicture* picture = Runtime::PictureAtlas::Instance().Find(image->texture);
    if (!picture || picture->height <= 0) {
        Runtime::Log::Error("CalculateAspectRatio: texture is null");
        return false;
    }
    m_aspectRatio = static_cast<float>(picture->width) / static_cast<float>(picture->height);
    if (auto* rect = image->Owner().GetComponent<Runtime::InterfaceRect>()) {
        const Runtime::ScreenRect area = rect->Rect();
        // An empty rectangle has no usable ratio and could divide by zero, so the previous one
        // stays.
        if (area.width > 0 && area.height > 0) m_rectAspectRatio = area.width / area.height;
    }
    return true;
}

void RawImageAspectFitter::AdjustAspect() {
    // If this fails for want of a picture, the crop below uses the ratios already held.
    CalculateAspectRatio();
    Runtime::RawImage* image = m_image.Get();
    if (!image) return;
    const float a = m_aspectRatio, r = m_rectAspectRatio;
    // With a = 1 and r = 2 the full width and the middle half of the height show, from 0.25 to
    // 0.75.
    if (a < r)
        image->uvRect = {0, (1 - a / r) / 2, 1, a / r};
    else
        image->uvRect = {(1 - r / a) / 2, 0, r / a, 1};
}

}  // namespace Entities::UI
