// What the preview shows beyond the tile itself: while a tile is previewed (or turned, or
// redrawn by a Creative skip) the tiles of every region its sections would join are
// outlined in outlineColor and the preview in previewOutlineColor; a turn also plays the
// rotate sound. The outlines go when a tile is placed and when the game ends.
//   view.outlineColor = {1, 1, 1, 1};   view.previewOutlineColor = {1, 0.8f, 0.2f, 1};
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Rendering/Outline.h"
#include "Runtime/Scene/Object.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellPreviewSystem/ICellPreviewSystem.h"
#include "Systems/GameOverSystem/IEndGameListener.h"
#include "Systems/GameOverSystem/IGameOverSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/SoundsSystem/ISoundsSystem.h"

class CellBehaviour;
class CellSection;
class CreativeCellsProvider;
class GridBehaviour;

class CellPreviewViewSystem : public Core::System, public IEndGameListener {
public:
    void Initialize() override;
    void OnDestroyed() override;
    void OnEndGame() override { ClearOutlines(); }

    // Outlines the regions the preview would join, and the preview itself; a null preview
    // only clears them.
    void GenerateOutlines(CellBehaviour* previewCell);
    void ClearOutlines();
    // The neighbours' outlines now switched on.
    std::vector<Runtime::Outline*> Outlines() const;
    // For a tile whose point the board's grid does not hold (a preview): how many tiles the
    // region of the section's name through it would hold, itself left out, as a walk with
    // the tile put there finds it (the board's kept walks serve both). Nothing when
    // the point is taken or there is no board.
    std::optional<std::size_t> RegionSizeAt(CellBehaviour& cell, const CellSection& section);

    // Authored.
    Runtime::Color outlineColor{1, 1, 1, 1};
    Runtime::Color previewOutlineColor{1, 0.85f, 0.3f, 1};
    // Optional: the Creative supply, whose skips redraw the preview.
    Runtime::Ref<CreativeCellsProvider> cellsProvider;
    Runtime::AudioClipRef cellRotateSound;
    float soundVolume = 1;

private:
    // A board tile's outline, with the tile. Tiles stay on the board, with their outline,
    // as long as the board, and the shown ones are let go at every placement.
    struct Shown {
        Runtime::Outline* outline = nullptr;
        CellBehaviour* tile = nullptr;
    };

    Core::Dependency<ISoundsSystem> soundsSystem{this};
    Core::Dependency<IGameOverSystem> gameOverSystem{this};
    Core::Dependency<ICellPlaceSystem> cellPlaceSystem{this};
    Core::Dependency<IGridCreateSystem> gridCreateSystem{this};
    Core::Dependency<ICellPreviewSystem> cellPreviewSystem{this};

    Runtime::Ref<GridBehaviour> gridBehaviour;
    std::vector<Shown> outlines, previousOutlines;
    std::uint64_t outlineGeneration = 0;

    Runtime::SubscriptionHandle placed = 0, previewed = 0, rotated = 0, skipped = 0;
    Runtime::Ref<CreativeCellsProvider> skipSource;
};
