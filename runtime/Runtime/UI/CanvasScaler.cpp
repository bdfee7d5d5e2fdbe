/*
 * Computes the canvas scale for a screen size, giving 1 when any dimension is not positive.
 */
#include "Runtime/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Runtime {

float CanvasScaler::ScaleFactor(Vector2 screenSize) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 ||
        screenSize.y <= 0)
        return 1;
    if (keepWithinScreen)
        return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // On a 2560x720 screen with a 1280x720 reference and match 0.5, the logarithms 1 and 0 blend
    // to 0.5, a scale of about 1.41.
    const float byWidth = std::log2(screenSize.x / referenceResolution.x);
    const float byHeight = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace Runtime
