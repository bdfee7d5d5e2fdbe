/*
 * Keeps named drawings and turns them into one packed RGBA image. Register just records a drawing;
 * Build places all of them first, since the image's height is known only after packing, then
 * paints each in its own Painter and copies it to its place. Find reads the result of the last
 * Build, so registering must be followed by a Build before a picture can be found.
 */
#include "Runtime/UI/PictureAtlas.h"

#include <algorithm>
#include <bit>

#include "Runtime/Core/Log.h"
#include "Runtime/UI/ShelfPacker.h"

namespace Runtime {

PictureAtlas& PictureAtlas::Instance() {
    static PictureAtlas atlas;
    return atlas;
}

PictureAtlas::PictureAtlas(int width) : width(width) {
    Register(White, 4, 4, [](Painter& p) { p.Rect({0, 0}, {1, 1}, Color::White()); });
}

void PictureAtlas::Register(const std::string& name, int w, int h, Drawing drawing,
                            PictureFill fill, PictureBorder border) {
    drawings[name] = {std::max(w, 1), std::max(h, 1), std::move(drawing), fill, border};
}

std::vector<std::string> PictureAtlas::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : drawings) names.push_back(name);
    return names;
}

void PictureAtlas::Build() {
    // Tallest first, so that the shelves waste little.
    std::vector<const std::pair<const std::string, Entry>*> order;
    for (const auto& entry : drawings) order.push_back(&entry);
    // The map yields names in order and the sort is stable, so equal heights stay in name order
    // and the same drawings give the same layout.
    std::stable_sort(order.begin(), order.end(),
                     [](auto* a, auto* b) { return a->second.height > b->second.height; });

    constexpr int gap = 2;
    constexpr int maxHeight = 8192;
    ShelfPacker packer(width, maxHeight, gap);
    // Pointers from an earlier Find end here; look pictures up again after each Build.
    packed.clear();
    for (const auto* entry : order) {
        const auto spot = packer.Place(entry->second.width, entry->second.height);
        if (!spot) {
            Log::Error("The picture {0} does not fit into the interface atlas", entry->first);
            // A picture without room is left out, so Find returns null for it and the others still
            // build.
            continue;
        }
        packed[entry->first] = {spot->x,
                                spot->y,
                                entry->second.width,
                                entry->second.height,
                                {},
                                entry->second.fill,
                                entry->second.border};
    }
    // Rounded up to a power of two: a used height of 300 plus the gap gives 512.
    height = static_cast<int>(std::bit_ceil(static_cast<unsigned>(packer.UsedHeight() + gap)));
    pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
    for (const auto* entry : order) {
        auto found = packed.find(entry->first);
        if (found == packed.end()) continue;
        AtlasPicture& picture = found->second;
        Painter painter(picture.width, picture.height);
        // An empty drawing is allowed and leaves its place transparent.
        if (entry->second.drawing) entry->second.drawing(painter);
        // Painter and atlas both store the bottom row first, so rows copy without a flip.
        for (int row = 0; row < picture.height; ++row)
            std::copy_n(
                &painter.Pixels()[static_cast<std::size_t>(row) * picture.width * 4],
                picture.width * 4,
                &pixels[(static_cast<std::size_t>(picture.y + row) * width + picture.x) * 4]);
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        picture.uv = {picture.x / w, picture.y / h, picture.width / w, picture.height / h};
    }
    ++version;
}

const AtlasPicture* PictureAtlas::Find(const std::string& name) const {
    auto found = packed.find(name);
    return found == packed.end() ? nullptr : &found->second;
}

}  // namespace Runtime
