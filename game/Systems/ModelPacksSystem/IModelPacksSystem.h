// The choice of model pack, as the tile factory asks for it: the pack selected for this
// game (null when none is).
#pragma once

class ModelsPack;

class IModelPacksSystem {
public:
    virtual ~IModelPacksSystem() = default;
    virtual const ModelsPack* SelectedPack() const = 0;
};
