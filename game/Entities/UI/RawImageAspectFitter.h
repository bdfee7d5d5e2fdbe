// Fills a rectangle with a raw image's picture without distorting it, by cropping: a
// picture wider than its rectangle loses its sides, a taller one its top and bottom, the
// rest centred. The ratios (width over height) of the picture and of the rectangle are
// taken from the picture's pixel size and the element's rectangle, or kept as authored
// when either is missing. When it starts (if m_adjustOnStart) and on AdjustAspect() it
// fits the raw image on its node.
//   node.AddComponent<RawImageAspectFitter>();   // beside a RawImage and its InterfaceRect
#pragma once

#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/UI/RawImage.h"

namespace Entities::UI {

class RawImageAspectFitter : public Runtime::Component {
public:
    void OnStarted() override;

    // Computes the ratios, then sets the raw image's texture rectangle: with the picture
    // narrower than the rectangle (m_aspectRatio < m_rectAspectRatio) the full width and a
    // centred part of the height, otherwise the full height and a centred part of the
    // width. Without a raw image nothing changes.
    void AdjustAspect();
    // The ratios from the picture's pixels and the rectangle; false, with one error line
    // ("CalculateAspectRatio: m_image is null" or "...: texture is null"), when the image or
    // its picture is missing, and the ratios stay as they were.
    bool CalculateAspectRatio();

    // Authored.
    bool m_adjustOnStart = true;
    Runtime::Ref<Runtime::RawImage> m_image;
    float m_aspectRatio = 1;
    float m_rectAspectRatio = 1;
};

}  // namespace Entities::UI
