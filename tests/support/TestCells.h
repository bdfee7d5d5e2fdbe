// Small board fixtures for the region and placement tests: plain tiles (ICell) with six
// authored sections and a rotation, and the five sections of the game made in code.
//   TestBoard board;
//   board.Add({0, 0}, {forest, forest, nullptr, nullptr, nullptr, nullptr});
#pragma once

#include <array>
#include <list>
#include <memory>
#include <vector>

#include "Data/HashGrid.h"
#include "Data/ICell.h"
#include "Definitions/CellSection.h"

class TestCell : public ICell {
public:
    explicit TestCell(std::vector<const CellSection*> raw, int rotation = 0,
                      const CellSection* passthrough = nullptr)
        : raw(std::move(raw)),
          sections(Directions(), this->raw, rotation),
          passthrough(passthrough) {}

    Data::Point Point() const override { return point; }
    void SetPoint(const Data::Point& value) override { point = value; }
    const CellSections& Sections() const override { return sections; }
    const CellSection* PassthroughFilter() const override { return passthrough; }
    const std::vector<const CellSection*>& RawSections() const override { return raw; }

    static std::vector<Data::Point> Directions() {
        return {CellSection::Directions().begin(), CellSection::Directions().end()};
    }

private:
    std::vector<const CellSection*> raw;
    CellSections sections;
    const CellSection* passthrough;
    Data::Point point;
};

struct TestSections {
    CellSection farm{"Farm", SectionType::Farm};
    CellSection forest{"Forest", SectionType::Forest};
    CellSection house{"House", SectionType::House};
    CellSection river{"River", SectionType::River, true};
    CellSection road{"Road", SectionType::Road, true};
};

class TestBoard {
public:
    TestCell* Add(Data::Point point, std::vector<const CellSection*> raw, int rotation = 0,
                  const CellSection* passthrough = nullptr) {
        cells.emplace_back(std::move(raw), rotation, passthrough);
        TestCell* cell = &cells.back();
        cell->SetPoint(point);
        grid.Put(point, cell);
        return cell;
    }

    Data::HashGrid<TestCell*> grid;

private:
    std::list<TestCell> cells;
};
