// What the preview shows beyond the tile itself: while a tile is previewed (or turned, or
// redrawn by a Creative skip) the tiles of every region its sections would join are
// outlined in outlineColor and the preview in previewOutlineColor; a turn also plays the
// rotate sound. The outlines go when a tile is placed and when the game ends.
//   view.outlineColor = {1, 1, 1, 1};   view.previewOutlineColor = {1, 0.8f, 0.2f, 1};
#pragma once

#include <cstdint>
#include <unordered_map>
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

    // Authored.
    Runtime::Color outlineColor{1, 1, 1, 1};
    Runtime::Color previewOutlineColor{1, 0.85f, 0.3f, 1};
    // Optional: the Creative supply, whose skips redraw the preview.
    Runtime::Ref<CreativeCellsProvider> cellsProvider;
    Runtime::AudioClipRef cellRotateSound;
    float soundVolume = 1;

private:
    struct KnownOutline {
        Runtime::Ref<CellBehaviour> tile;
        Runtime::Ref<Runtime::Outline> outline;
        bool found = false;
        std::uint64_t generation = 0;  // the last GenerateOutlines that outlined it
    };
    // An outline switched on, with the entry it was found by.
    struct Shown {
        Runtime::Ref<Runtime::Outline> outline;
        const KnownOutline* known = nullptr;
    };

    static Runtime::Outline* OutlineOf(const CellBehaviour& cell);
    // The outline of a tile on the board, looked up in its tree once: it comes with the
    // tile's template and lives as long as the tile (an entry whose tile or outline has
    // gone is looked up again). Entries stay where they are for the system's life.
    KnownOutline* BoardOutlineOf(CellBehaviour& cell);

    Core::Dependency<ISoundsSystem> soundsSystem{this};
    Core::Dependency<IGameOverSystem> gameOverSystem{this};
    Core::Dependency<ICellPlaceSystem> cellPlaceSystem{this};
    Core::Dependency<IGridCreateSystem> gridCreateSystem{this};
    Core::Dependency<ICellPreviewSystem> cellPreviewSystem{this};

    Runtime::Ref<GridBehaviour> gridBehaviour;
    std::vector<Shown> outlines;
    std::unordered_map<const CellBehaviour*, KnownOutline> boardOutlines;
    std::uint64_t outlineGeneration = 0;

    Runtime::SubscriptionHandle placed = 0, previewed = 0, rotated = 0, skipped = 0;
    Runtime::Ref<CreativeCellsProvider> skipSource;
};
