/*
 * Checks loading a template copy by its address, reaching a component on it and releasing it
 * again. The fixture registers one template, a load finishes during the next Step(), and the
 * loader keeps the copy until Unload(). Failures are stored in the operation and thrown by
 * Result().
 */
#include <memory>
#include <string>

#include "Runtime/Core/Errors.h"
#include "Runtime/Scene/AddressedAssets.h"
#include "Utils/LocalAssetLoader.h"
#include "support/SceneTest.h"

using namespace Runtime;

namespace {

class Panel : public Component {};
// Never added by the template, so asking for it makes a load fail after the copy was made.
class Missing : public Component {};

// Error comes first so that callers name only that type and T is deduced. An exception of another
// type passes through and fails the test.
template <typename Error, typename T>
std::string FailureOf(const AsyncOperation<T>& operation) {
    try {
        operation.Result();
    } catch (const Error& error) {
        return error.what();
    }
    return "no failure";
}

}  // namespace

class LocalAssetLoaderTest : public SceneTest {
protected:
    LocalAssetLoaderTest() {
        ObjectTemplates::Register(
            "Prefabs/Panels/Leaderboard",
            std::make_shared<ObjectTemplate>(
                "Leaderboard", [](SceneObject& root) { root.AddComponent<Panel>(); }));
    }
    Utils::LocalAssetLoader loader;
};

TEST_F(LocalAssetLoaderTest, LoadInstantiatesOverAFrameAndGivesTheRequestedComponent) {
    auto load = loader.Load<Panel>("Prefabs/Panels/Leaderboard");
    EXPECT_FALSE(load->IsDone());
    // Asking for the result before the load is done throws instead of waiting.
    EXPECT_THROW(load->Result(), InvalidOperationError);
    Step();
    ASSERT_TRUE(load->IsDone());
    Panel* panel = load->Result();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(&panel->Owner(), loader.CachedObject());
    EXPECT_EQ(panel->Owner().Name(), "Leaderboard(Clone)");
    EXPECT_EQ(panel->Owner().Parent(), nullptr);
    EXPECT_TRUE(AddressedAssets::IsTracked(loader.CachedObject()));
}

TEST_F(LocalAssetLoaderTest, UnloadSwitchesTheCopyOffAndReleasesIt) {
    auto load = loader.Load<Panel>("Prefabs/Panels/Leaderboard");
    Step();
    // A Ref turns false once its object is destroyed, so it can still be tested after the unload,
    // when a plain pointer would dangle.
    Ref<SceneObject> copy = loader.CachedObject();
    loader.Unload();
    EXPECT_EQ(loader.CachedObject(), nullptr);
    // The object is switched off and no longer tracked at once, but exists until the next step.
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_FALSE(AddressedAssets::IsTracked(copy.Get()));
    Step();
    EXPECT_FALSE(copy);
    EXPECT_NO_THROW(loader.Unload());
}

TEST_F(LocalAssetLoaderTest, CopyWithoutTheKindFailsWithItsNameAndCanStillBeUnloaded) {
    auto load = loader.Load<Missing>("Prefabs/Panels/Leaderboard");
    Step();
    ASSERT_TRUE(load->Failed());
    EXPECT_EQ(FailureOf<EmptyReferenceError>(*load),
              "Could not instantiate object of type Missing from addressable");
    // The copy stays cached although the load failed; otherwise the caller would have no way to
    // remove it.
    Ref<SceneObject> copy = loader.CachedObject();
    ASSERT_TRUE(copy);
    loader.Unload();
    Step();
    EXPECT_FALSE(copy);
}

TEST_F(LocalAssetLoaderTest, AssetLoaderFailurePassesThroughUnchanged) {
    auto load = loader.Load<Panel>("Prefabs/Panels/Nowhere");
    Step();
    // Taken from a direct lookup, so the test shows that the loader neither rewords nor wraps the
    // message.
    std::string expected;
    try {
        ObjectTemplates::Get("Prefabs/Panels/Nowhere");
    } catch (const KeyNotFoundError& error) {
        expected = error.what();
    }
    EXPECT_EQ(FailureOf<KeyNotFoundError>(*load), expected);
    EXPECT_EQ(loader.CachedObject(), nullptr);
}

TEST_F(LocalAssetLoaderTest, AddressedAssetsReleaseOnlyWhatTheyMade) {
    SceneObject& stranger = Create("Stranger");
    EXPECT_FALSE(AddressedAssets::ReleaseInstance(&stranger));
    EXPECT_FALSE(AddressedAssets::ReleaseInstance(nullptr));
    // Gives a wrongly requested destruction time to happen before the object is looked up.
    Step();
    EXPECT_EQ(World::Current().ActiveScene().FindRoot("Stranger"), &stranger);

    SceneObject& parent = Create("Parent");
    auto orphaned = AddressedAssets::InstantiateAsync("Prefabs/Panels/Leaderboard", &parent);
    // The parent disappears while the load is pending, so the operation fails and leaves no
    // tracked instance behind.
    SceneObject::DestroyImmediate(&parent);
    Step();
    EXPECT_TRUE(orphaned->Failed());
    EXPECT_EQ(AddressedAssets::TrackedCount(), 0u);
}
