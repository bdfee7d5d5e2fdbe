/*
 * Swaps a pack's materials into a tile's renderers through the cell factory, and has one renderer
 * make its own copy of a material it shares. The comparisons are between pointers, so materials of
 * equal name still count as different ones.
 */
#include <memory>

#include "Definitions/Pack.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Runtime/Rendering/MeshRenderer.h"
#include "Systems/CellFactory/CellFactory.h"
#include "support/SceneTest.h"

using namespace Runtime;

class CellFactoryMaterialsTest : public SceneTest {};

TEST_F(CellFactoryMaterialsTest, PackMaterialsReplaceTheMaterialsNamedAfterThemKeepingTheRest) {
    auto grass = std::make_shared<Material>("Grass");
    auto water = std::make_shared<Material>("Water Shiny");
    auto stone = std::make_shared<Material>("Stone");
    SceneObject& tile = Create("Tile");
    auto& cell = tile.AddComponent<CellBehaviour>();
    SceneObject& model = Create("Model", &tile);
    auto& meadow = Create("Meadow", &model).AddComponent<MeshRenderer>();
    // Stone has no counterpart in the pack and must keep its place, so the slot order of this list
    // is what the result is checked against.
    meadow.materials = {stone, grass, water};
    SceneObject& hidden = Create("Hidden", &model);
    auto& off = hidden.AddComponent<MeshRenderer>();
    off.materials = {grass};
    hidden.SetActive(false);

    auto pack = std::make_shared<Pack>();
    // "Water" has to replace "Water Shiny", so a full match of names is not required. The pack
    // also lists water before grass, which shows that its order does not decide the slots.
    auto winterWater = std::make_shared<Material>("Water");
    auto winterGrass = std::make_shared<Material>("Grass");
    pack->materials = {winterWater, winterGrass};
    auto& factory = Create("Factory").AddComponent<CellFactory>();
    factory.ReplaceMaterials(cell, pack);

    EXPECT_EQ(meadow.materials,
              (std::vector<std::shared_ptr<Material>>{stone, winterGrass, winterWater}));
    EXPECT_EQ(off.materials.front(), grass);  // switched-off renderers are left as they are
}

TEST_F(CellFactoryMaterialsTest, OwnMaterialIsAPrivateCopyMadeOnce) {
    auto shared = std::make_shared<Material>("Ring");
    auto& first = Create("A").AddComponent<MeshRenderer>();
    auto& second = Create("B").AddComponent<MeshRenderer>();
    // Both renderers hold the same pointer, so a write that reached the shared material would show
    // on the second one too.
    first.materials = second.materials = {shared};
    auto own = first.OwnMaterial();
    own->SetFloat("_Progress", 0.5f);
    EXPECT_EQ(own->Name(), "Ring (Instance)");
    EXPECT_EQ(first.OwnMaterial(), own);
    EXPECT_EQ(second.materials.front(), shared);
    EXPECT_FALSE(shared->HasFloat("_Progress"));
}
