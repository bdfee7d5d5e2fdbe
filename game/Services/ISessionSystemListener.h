// Implemented by systems that keep a part of the saved game: OnSaving writes it into the
// record, OnLoaded takes it back when a saved game is resumed. Called in system order.
#pragma once

namespace Data {
class GameData;
}

class ISessionSystemListener {
public:
    virtual ~ISessionSystemListener() = default;
    virtual void OnSaving(Data::GameData& gameData) = 0;
    virtual void OnLoaded(const Data::GameData& gameData) = 0;
};
