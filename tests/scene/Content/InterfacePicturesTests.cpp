// Every picture the game's interface names is in the atlas and shows something: the
// pictures of the game scene and of every registered template, the sections' icons and a
// flag for each offered language.
#include <set>
#include <string>

#include "Definitions/CellSection.h"
#include "Definitions/Language.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/PictureAtlas.h"
#include "Runtime/UI/RawImage.h"
#include "Scenes/SceneBuilders.h"
#include "support/SceneTest.h"

namespace {

using Runtime::PictureAtlas;
using Runtime::SceneObject;

class InterfacePicturesTest : public SceneTest {
protected:
    // Walks the subtree depth first, from the node itself through every child, and adds to the one
    // shared set, so a picture used in many places is checked once. An Image with no picture name
    // counts as the atlas's White.
    void Collect(const SceneObject& node) {
        for (const auto& component : node.Components()) {
            if (auto* image = dynamic_cast<const Runtime::Image*>(component.get()))
                names.insert(image->picture.empty() ? PictureAtlas::White : image->picture);
            if (auto* raw = dynamic_cast<const Runtime::RawImage*>(component.get()))
                names.insert(raw->texture);
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i));
    }

    std::set<std::string> names;
};

TEST_F(InterfacePicturesTest, EveryNamedPictureIsInTheAtlasAndNotEmpty) {
    // LoadScene is given only a name, so the scenes have to be registered before it.
    Content::RegisterScenes();
    Runtime::World::Current().LoadScene(Content::GameSceneName);
    for (const auto& root : Runtime::World::Current().ActiveScene().Roots()) Collect(*root);
    // Collect needs scene objects to walk, so each template is instantiated. The empty prefix
    // stands for every path.
    for (const std::string& path : Runtime::ObjectTemplates::PathsUnder(""))
        Collect(Runtime::ObjectTemplates::Get(path).Instantiate());
    for (const auto& section : Runtime::Resources::LoadAll<CellSection>(CellSection::Folder))
        names.insert(section->Icon());
    // Only the part after the last slash names the flag, so a path ending in "/Ukrainian" gives
    // "Flags/Ukrainian". Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    for (const std::string& path : Runtime::Resources::ListFolder(Language::Folder))
        names.insert("Flags/" + path.substr(path.rfind('/') + 1));
    // The scene and templates hold the clock, the ring, the tile counter, ...
    for (const char* expected :
         {"Icons/Ring", "Icons/Tile", "Icons/Clock", "Farm", "Road", "Flags/Ukrainian"})
        EXPECT_TRUE(names.contains(expected)) << expected;

    PictureAtlas& atlas = PictureAtlas::Instance();
    atlas.Build();
    EXPECT_TRUE(log.Errors().empty());
    for (const std::string& name : names) {
        const Runtime::AtlasPicture* picture = atlas.Find(name);
        // An assertion that ends the test, because the lines below read through the pointer.
        ASSERT_NE(picture, nullptr) << name;
        int opaque = 0;
        // Each pixel takes four bytes with alpha last, hence the * 4 + 3. The comparison adds 1
        // for each pixel more than half opaque.
        for (int y = picture->y; y < picture->y + picture->height; ++y)
            for (int x = picture->x; x < picture->x + picture->width; ++x)
                opaque +=
                    atlas.Pixels()[(static_cast<std::size_t>(y) * atlas.Width() + x) * 4 + 3] > 128;
        // More than a tenth must be opaque: a 64x64 picture has 4096 pixels, 4096 / 10 gives 409,
        // so it needs at least 410.
        EXPECT_GT(opaque, picture->width * picture->height / 10) << name << " shows too little";
    }
    EXPECT_EQ(atlas.Find("Icons/Ring")->fill, Runtime::PictureFill::Radial);
    EXPECT_EQ(atlas.Find("Bars/Progress")->fill, Runtime::PictureFill::Horizontal);
}

}  // namespace
