// The error of a data asset that cannot be read: bad JSON, a missing or mistyped field, a
// reference to an asset that does not exist. It names the file and the field, e.g.
//   Bad asset "/.../assets/Prefabs/Cells/Forest.json", field "sections[2]": no CellSection "Frest"
#pragma once

#include <stdexcept>
#include <string>

namespace Runtime {

class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, std::string field, std::string problem);

    // The file on disk (or the resource path when there is no file).
    const std::string& File() const { return file; }
    // The field's path inside the file ("sections[2]", "quest.state"); empty for the whole file.
    const std::string& Field() const { return field; }
    const std::string& Problem() const { return problem; }

private:
    std::string file;
    std::string field;
    std::string problem;
};

}  // namespace Runtime
