// The fonts of text elements by name ("DejaVuSans"), found at run time as "<name>.ttf" in
// the system's font folders (fonts-dejavu-core on Debian) or in folders added first.
// Each name is looked up once; a font that is not found is one error line and null, and
// text in it is not drawn.
//
//   if (const Runtime::Font* font = Runtime::FontLibrary::Find(text.font)) ...
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/UI/Font.h"

namespace Runtime {

class FontLibrary {
public:
    static const Font* Find(const std::string& name);
    // Searched before the system's folders, in the order added (the web bundle's copy).
    static void AddFolder(const std::string& folder);
    // Forgets the fonts looked up so far (for tests).
    static void Clear();

private:
    static FontLibrary& Instance();
    std::vector<std::string> folders;
    std::map<std::string, std::unique_ptr<Font>> fonts;  // null: looked up, not found
};

}  // namespace Runtime
