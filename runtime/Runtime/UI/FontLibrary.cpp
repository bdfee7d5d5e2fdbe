/*
 * Resolves a font name to a loaded font and keeps the answer, misses included, in one process-wide
 * map. Find asks the map first, then the added folders, then the built-in list, so a folder added
 * after a name was looked up changes nothing for that name until Clear.
 */
#include "Runtime/UI/FontLibrary.h"

#include "Runtime/Core/Log.h"

namespace Runtime {
namespace {

const char* const systemFolders[] = {
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/dejavu",
    "/usr/share/fonts/TTF",
    "/usr/local/share/fonts",
};

}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

const Font* FontLibrary::Find(const std::string& name) {
    FontLibrary& library = Instance();
    if (auto known = library.fonts.find(name); known != library.fonts.end())
        return known->second.get();
    std::unique_ptr<Font> font;
    for (const std::string& folder : library.folders)
        if ((font = Font::Open(folder + "/" + name + ".ttf"))) break;
    for (const char* folder : systemFolders) {
        if (font) break;
        font = Font::Open(std::string(folder) + "/" + name + ".ttf");
    }
    if (!font)
        Log::Error(
            "Font {0} not found (looked for {0}.ttf in the font folders; on Debian it "
            "comes with fonts-dejavu-core): its text is not drawn",
            name);
    // Stored even when null, so that the next call for this name neither opens files nor logs
    // again.
    return (library.fonts[name] = std::move(font)).get();
}

void FontLibrary::AddFolder(const std::string& folder) { Instance().folders.push_back(folder); }

// Destroys the fonts, so pointers that Find returned earlier must be dropped first; added folders
// stay.
void FontLibrary::Clear() { Instance().fonts.clear(); }

}  // namespace Runtime
