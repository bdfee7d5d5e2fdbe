/*
 * Reads a table and key pair, refusing an empty string in either; whether the table holds that key
 * is not checked here.
 */
#include "Definitions/TextReference.h"

#include "Runtime/Resources/AssetReader.h"

TextReference TextReference::Read(const Runtime::AssetReader& reader) {
    TextReference text;
    auto table = reader.Member("table");
    text.table = table.AsString();
    if (text.table.empty()) table.Fail("the table may not be empty");
    auto key = reader.Member("key");
    text.key = key.AsString();
    if (text.key.empty()) key.Fail("the key may not be empty");
    return text;
}
