// A text of the string tables named by table and key, as data assets refer to the texts
// they show ("title": {"table": "Achievements", "key": "FieldFarmTitle"}).
#pragma once

#include <string>

namespace Runtime {
class AssetReader;
}

struct TextReference {
    std::string table;
    std::string key;

    // An object with the members "table" and "key", both not empty.
    static TextReference Read(const Runtime::AssetReader& reader);
};
