// A tile on its scene object: its type, its six authored sections (direction order, each
// possibly nullptr), the section it carries across the whole tile, its rotation and point,
// and the template it was made from. Its visible model hangs under the direct child "Model".
//   auto* cell = tile.GetComponent<CellBehaviour>();
//   cell->SetCellRotation(2);   // Sections() now pairs north with authored edge 4
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Data/ICell.h"
#include "Definitions/CellSection.h"
#include "Definitions/CellType.h"
#include "Runtime/Rendering/Outline.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"

class CellBehaviour : public Runtime::Component, public ICell {
public:
    CellBehaviour();

    // ICell
    Data::Point Point() const override { return point; }
    void SetPoint(const Data::Point& value) override { point = value; }
    const CellSections& Sections() const override { return sections; }
    const CellSection* PassthroughFilter() const override { return passthroughFilter; }
    const std::vector<const CellSection*>& RawSections() const override { return rawSections; }
    // One section of each name the tile shows, in the order of Sections(): a region walk
    // asks only for the name, so each is walked once.
    std::vector<const CellSection*> SectionsByName() const;

    // Replaces the direction -> section map as it stands (used when a saved tile is rebuilt).
    void SetSections(CellSections value) {
        sections = std::move(value);
        SectionsChanged();
    }
    // Sets the authored sections and rebuilds Sections from them at the current rotation.
    void SetRawSections(std::vector<const CellSection*> value);
    void SetPassthroughFilter(const CellSection* value) {
        passthroughFilter = value;
        SectionsChanged();
    }

    std::int32_t CellRotation() const { return cellRotation; }
    // Stores the rotation and turns Sections with it; the visible model is not turned here.
    void SetCellRotation(std::int32_t value);

    const std::shared_ptr<const ::CellType>& CellType() const { return cellType; }
    void SetCellType(std::shared_ptr<const ::CellType> value) { cellType = std::move(value); }
    const std::shared_ptr<const Runtime::ObjectTemplate>& Template() const { return cellTemplate; }
    void SetTemplate(std::shared_ptr<const Runtime::ObjectTemplate> value) {
        cellTemplate = std::move(value);
    }

    // The direct child named "Model", or null; found on first use and kept.
    Runtime::SceneObject* Model();
    // The outline effect on the tile's object or below it, or null; found on first use and
    // kept (found again once the kept one is gone).
    Runtime::Outline* Outline();
    // Kept with the tile for the preview's outlines: the last outlining that switched this
    // tile's outline on, so that the next one switches off only what it leaves out.
    std::uint64_t outlinedBy = 0;

private:
    std::shared_ptr<const ::CellType> cellType;
    const CellSection* passthroughFilter = nullptr;
    std::vector<const CellSection*> rawSections;
    std::int32_t cellRotation = 0;
    Runtime::Ref<Runtime::SceneObject> model;
    Runtime::Ref<Runtime::Outline> outline;
    bool outlineLooked = false, outlineFound = false;
    Data::Point point;
    CellSections sections;
    std::shared_ptr<const Runtime::ObjectTemplate> cellTemplate;
};
