// Turns an entity of the running game into the record that a data file keeps of it (a
// tile into its CellData, the board into its GridData, an asset into its resource path).
//   const CellData data = cellSerializer.Serialize(tile);
#pragma once

namespace Utils {

template <typename TEntity, typename TData>
class ISerializer {
public:
    virtual ~ISerializer() = default;
    virtual TData Serialize(const TEntity& entity) const = 0;
};

}  // namespace Utils
