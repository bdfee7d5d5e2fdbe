// What the whole scene is drawn with: the linear fog (colour and the distances from the
// camera where it starts and where it hides everything) and the ambient light that lights
// every surface a little from all sides. The camera's zoom moves the fog distances.
//   Runtime::RenderSettings::SetFogDistances(12, 30);
#pragma once

#include "Runtime/Core/Math.h"

namespace Runtime {

class RenderSettings {
public:
    static bool Fog() { return fog; }
    static void SetFog(bool value) { fog = value; }
    static Color FogColor() { return fogColor; }
    static void SetFogColor(const Color& value) { fogColor = value; }
    static float FogStartDistance() { return fogStart; }
    static float FogEndDistance() { return fogEnd; }
    static void SetFogStartDistance(float value) { fogStart = value; }
    static void SetFogEndDistance(float value) { fogEnd = value; }
    static void SetFogDistances(float start, float end) {
        fogStart = start;
        fogEnd = end;
    }
    static Color AmbientLight() { return ambient; }
    static void SetAmbientLight(const Color& value) { ambient = value; }

    // Back to the defaults: a pale sky fog from 22 to 25 units (the start view's values,
    // which reach the zoom's limits together with the camera) and a soft warm ambient.
    static void Reset() {
        fog = true;
        fogColor = DefaultFogColor;
        fogStart = 22;
        fogEnd = 25;
        ambient = DefaultAmbient;
    }

private:
    static constexpr Color DefaultFogColor{0.80f, 0.87f, 0.92f, 1};
    static constexpr Color DefaultAmbient{0.42f, 0.45f, 0.50f, 1};
    inline static bool fog = true;
    inline static Color fogColor = DefaultFogColor;
    inline static float fogStart = 22;
    inline static float fogEnd = 25;
    inline static Color ambient = DefaultAmbient;
};

}  // namespace Runtime
