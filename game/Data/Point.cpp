#include "Data/Point.h"

#include <cmath>

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"

namespace Data {

namespace {

// Sums, differences and products wrap around like 32-bit machine integers.
std::int32_t Wrap(std::uint32_t value) { return static_cast<std::int32_t>(value); }
std::uint32_t Bits(std::int32_t value) { return static_cast<std::uint32_t>(value); }

std::int32_t Truncate(float value) {
    const float truncated = std::trunc(value);
    // 2^31 is exactly representable as a float; every float below it fits in 32 bits.
    if (!(truncated >= -2147483648.0f && truncated < 2147483648.0f))
        throw Runtime::OutOfRangeError(
            Runtime::Format("Cube coordinate {0} is outside the range of a point", value));
    return static_cast<std::int32_t>(truncated);
}

}  // namespace

glm::vec3 Point::ToCubic() const {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    return {fx, -fx - fy, fy};
}

Point Point::FromCubic(const glm::vec3& cubic) { return FromCubic(cubic.x, cubic.y, cubic.z); }

Point Point::FromCubic(float x, float /*y*/, float z) { return {Truncate(x), Truncate(z)}; }

Point Point::GetClockWise() const { return {Wrap(0u - Bits(y)), Wrap(Bits(x) + Bits(y))}; }

Point Point::GetCounterClockWise() const { return {Wrap(Bits(x) + Bits(y)), Wrap(0u - Bits(x))}; }

std::string Point::ToString() const { return Runtime::Format("Point: x={0}; y={1}", x, y); }

}  // namespace Data
