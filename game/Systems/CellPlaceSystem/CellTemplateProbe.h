// Lets the placement rules judge a tile template before any tile of it exists: for each
// template asked about, one copy is made under a switched-off node (so none of its
// components wakes up), its authored sections are read and the copy is removed at once.
// The probe then stands in for the tile at any point.
//   ICell& probe = probes.For(cellsProvider->PeekCell());
//   probe.SetPoint(p);   bool fits = !rules.GetAvailableRotations(probe).empty();
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Data/ICell.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"

class CellTemplateProbe {
public:
    using Template = std::shared_ptr<const Runtime::ObjectTemplate>;

    // Copies of templates are made under `holder`, which is switched off here.
    explicit CellTemplateProbe(Runtime::SceneObject& holder);

    // The stand-in tile of the template, read on first use. A template that makes no tile
    // is an invalid-operation error.
    ICell& For(const Template& cellTemplate);

private:
    class Probe : public ICell {
    public:
        Probe(std::vector<const CellSection*> raw, const CellSection* passthrough);
        Data::Point Point() const override { return point; }
        void SetPoint(const Data::Point& value) override { point = value; }
        const CellSections& Sections() const override { return sections; }
        const CellSection* PassthroughFilter() const override { return passthrough; }
        const std::vector<const CellSection*>& RawSections() const override { return raw; }

    private:
        std::vector<const CellSection*> raw;
        CellSections sections;
        const CellSection* passthrough;
        Data::Point point;
    };
    struct Entry {
        // Held so that the sections it names live as long as the probe.
        Template cellTemplate;
        std::unique_ptr<Probe> probe;
    };

    Runtime::Ref<Runtime::SceneObject> holder;
    std::unordered_map<const Runtime::ObjectTemplate*, Entry> probes;
};
