// A mode's bonus for a continued game (more tiles, or a fresh clock), with the amount
// and the picture that describe it on the continue offer.
#pragma once

#include <cstdint>
#include <string>

class IRestoreController {
public:
    virtual ~IRestoreController() = default;
    virtual void RestoreGame() = 0;
    virtual std::int32_t RestoreAmount() const = 0;
    virtual std::string RestoreIcon() const = 0;
};
