// The small interface aids: the aspect fitter's two crops and its log lines, the frame-rate
// label, the fade test, and the social links with their addresses, which the player's
// preferences may replace by other web addresses only.
#include <string>
#include <vector>

#include "Definitions/SocialLink.h"
#include "Definitions/TeamMember.h"
#include "Entities/UI/FPSDisplay.h"
#include "Entities/UI/FadeTest.h"
#include "Entities/UI/RawImageAspectFitter.h"
#include "Entities/UI/SocialLinkButton.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Platform/Input.h"
#include "Runtime/Platform/Screen.h"
#include "Runtime/Resources/AssetError.h"
#include "Runtime/Storage/Preferences.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/CanvasScaler.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/PictureAtlas.h"
#include "Runtime/UI/RawImage.h"
#include "Runtime/UI/Text.h"
#include "support/SceneTest.h"
#include "support/TempAssets.h"
#include "support/TemporaryDirectory.h"

using namespace Runtime;
using namespace Entities::UI;

namespace {

// Gives each test a canvas to put elements on, on a screen of fixed size so that layout doesn't
// depend on the machine.
class DisplayAidsTest : public SceneTest {
protected:
    DisplayAidsTest() {
        Screen::SetSize(1280, 720);
        SceneObject& root = Create("Canvas");
        auto& rect = root.AddComponent<InterfaceRect>();
        // The anchors span the whole parent and the size adds nothing to it, so the canvas fills
        // the screen.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.size = {0, 0};
        root.AddComponent<CanvasScaler>();
        root.AddComponent<Canvas>();
        canvas = &root;
    }

    // The rect is added here, before the caller adds the components that are drawn or fitted in
    // it.
    SceneObject& Element(const std::string& name, Vector2 size) {
        SceneObject& node = Create(name, canvas);
        node.AddComponent<InterfaceRect>().size = size;
        return node;
    }

    SceneObject* canvas = nullptr;
};

// The crop keeps the full length of one axis and centres a part of the other. For a 200x100
// picture in a 100x100 place the ratios are 2 and 1, so 1 / 2 = 0.5 of the width stays and (1 -
// 0.5) / 2 = 0.25 is cut from each side.
TEST_F(DisplayAidsTest, TheFitterCropsTheSidesOfAWidePictureAndTheTopOfATallOne) {
    struct Case {
        int pictureWidth, pictureHeight;
        Vector2 rect;
        TextureRect expected;
    };
    const Case cases[] = {
        {200, 100, {100, 100}, {0.25f, 0, 0.5f, 1}},  // wider than its place: sides go
        {100, 200, {100, 100}, {0, 0.25f, 1, 0.5f}},  // taller: top and bottom go
        {100, 100, {200, 100}, {0, 0.25f, 1, 0.5f}},  // a square in a wide place
        {160, 90, {320, 180}, {0, 0, 1, 1}},          // the same shape: all of it
    };
    PictureAtlas& atlas = PictureAtlas::Instance();
    for (const Case& c : cases) {
        const std::string name =
            "Tests/Fit " + std::to_string(c.pictureWidth) + "x" + std::to_string(c.pictureHeight);
        // The painter draws nothing, because only the picture's size matters to the fitter. The
        // size is part of the name, so each case gets its own entry in the shared atlas.
        atlas.Register(name, c.pictureWidth, c.pictureHeight, [](Painter&) {});
        // Built again after each registration, before the fitter asks for the new picture in the
        // Step below.
        atlas.Build();
        SceneObject& node = Element("Picture", c.rect);
        node.AddComponent<RawImage>().texture = name;
        node.AddComponent<RawImageAspectFitter>();
        Step();
        const TextureRect uv = node.GetComponent<RawImage>()->uvRect;
        EXPECT_NEAR(uv.x, c.expected.x, 1e-4f) << name;
        EXPECT_NEAR(uv.y, c.expected.y, 1e-4f) << name;
        EXPECT_NEAR(uv.width, c.expected.width, 1e-4f) << name;
        EXPECT_NEAR(uv.height, c.expected.height, 1e-4f) << name;
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DisplayAidsTest, TheFitterLogsAMissingImageOrPictureAndKeepsItsAuthoredRatios) {
    auto& alone = Element("No Image", {100, 100}).AddComponent<RawImageAspectFitter>();
    SceneObject& unknown = Element("Unknown Picture", {100, 100});
    unknown.AddComponent<RawImage>().texture = "Tests/No Such Picture";
    auto& fitter = unknown.AddComponent<RawImageAspectFitter>();
    // With no picture to measure, this authored ratio is used: 2 against the place's 100 / 100 = 1
    // leaves half the width, which is the crop expected below.
    fitter.m_aspectRatio = 2;
    SceneObject& later = Element("Later", {100, 100});
    later.AddComponent<RawImage>().texture = "Tests/No Such Picture";
    // Has the same missing picture but isn't adjusted at start, so it adds no log line and its
    // count stays at 1.
    later.AddComponent<RawImageAspectFitter>().m_adjustOnStart = false;
    Step();
    EXPECT_EQ(log.Count("CalculateAspectRatio: m_image is null"), 1);
    EXPECT_EQ(log.Count("CalculateAspectRatio: texture is null"), 1);
    EXPECT_EQ(unknown.GetComponent<RawImage>()->uvRect, (TextureRect{0.25f, 0, 0.5f, 1}));
    EXPECT_EQ(later.GetComponent<RawImage>()->uvRect, TextureRect{}) << "not adjusted at start";
    // Called directly, the adjustment logs again: the message isn't limited to the first time.
    alone.AdjustAspect();
    EXPECT_EQ(log.Count("CalculateAspectRatio: m_image is null"), 2);
}

TEST_F(DisplayAidsTest, TheFrameRateLabelIsGoneUnlessItIsSwitchedOn) {
    SceneObject& off = Element("FPS", {200, 50});
    off.AddComponent<FPSDisplay>().displayText = &off.AddComponent<Text>();
    SceneObject& on = Element("FPS On", {200, 50});
    auto& shown = on.AddComponent<FPSDisplay>();
    shown.displayText = &on.AddComponent<Text>();
    shown.showFrameRate = true;
    // Turns empty when the object is destroyed, which shows that the whole object goes and not
    // just its text.
    const Ref<SceneObject> removed(&off);
    // Two frames of 0.02 seconds each give 1 / 0.02 = 50 frames a second.
    Step(2, 0.02f);
    EXPECT_FALSE(removed);
    EXPECT_EQ(shown.displayText->text, "50 FPS");
}

// The logged flag follows the image: False fades the image out and the text in, True does the
// reverse.
TEST_F(DisplayAidsTest, TheFadeTestLogsItsFlagAndSwapsTextAndImageEachClick) {
    SceneObject& node = Element("Fade", {200, 100});
    auto& fade = node.AddComponent<FadeTest>();
    SceneObject& label = Element("Label", {200, 50});
    auto& text = label.AddComponent<Text>();
    SceneObject& picture = Element("Picture", {100, 100});
    auto& image = picture.AddComponent<Image>();
    fade.text = &label;
    fade.image = &picture;
    Step();

    fade.OnPointerClick({});
    // The fade runs over several frames, so enough of them pass for both alphas to reach their end
    // values.
    Step(70);
    EXPECT_TRUE(log.Contains("FadeTest visible: False"));
    EXPECT_FLOAT_EQ(text.color.a, 1);
    EXPECT_FLOAT_EQ(image.color.a, 0);
    fade.OnPointerClick({});
    Step(70);
    EXPECT_TRUE(log.Contains("FadeTest visible: True"));
    EXPECT_FLOAT_EQ(text.color.a, 0);
    EXPECT_FLOAT_EQ(image.color.a, 1);
}

// Keeps the addresses it is asked to open.
class RecordingAddressHandler : public AddressHandler {
public:
    // Keeps a reference to the test's list, because the handler itself is given away to the
    // application and the test can't ask it later.
    explicit RecordingAddressHandler(std::vector<std::string>& opened) : opened(opened) {}
    bool Open(const std::string& url) override {
        opened.push_back(url);
        // Reports success, so OpenUrl can return true without anything being opened.
        return true;
    }
    std::vector<std::string>& opened;
};

class SocialLinkTest : public DisplayAidsTest {
protected:
    SocialLinkTest() {
        // The directory is set before the preferences are reopened, so they are read from and
        // written to the temporary folder and not the player's own.
        StoragePaths::SetDataDirectory(folder.Path());
        Preferences::ReopenCurrent();
        Application::SetAddressHandler(std::make_unique<RecordingAddressHandler>(opened));
    }
    ~SocialLinkTest() override {
        // Undoes the constructor's redirection in the same order. The folder member still exists
        // here, as members are destroyed after this body.
        StoragePaths::SetDataDirectory({});
        Preferences::ReopenCurrent();
    }

    TemporaryDirectory folder;
    TempAssets assets;
    std::vector<std::string> opened;
};

TEST_F(SocialLinkTest, AButtonShowsItsIconAndOpensItsAddressOrTheOnePreferred) {
    assets.Write("DataObjects/Social Links/Source Code",
                 R"({"type": "SocialLink", "icon": "Icons/Code", "url": "https://code.example/"})");
    auto link = Resources::Load<SocialLink>("DataObjects/Social Links/Source Code");
    ASSERT_NE(link, nullptr);
    SceneObject& node = Element("Link", {64, 64});
    auto& button = node.AddComponent<SocialLinkButton>();
    button.socialLink = link;
    button.icon = &node.AddComponent<Image>();
    // The icon is copied from the link to the image during this Step.
    Step();
    EXPECT_EQ(button.icon->picture, "Icons/Code");

    struct Case {
        const char* preferred;  // null: no entry
        const char* opened;
    };
    // The order matters: preferences stay between the cases, so the one without an entry must come
    // first. The last case overwrites the mirror's address, and the button then falls back to the
    // authored one.
    const Case cases[] = {
        {nullptr, "https://code.example/"},
        {"https://mirror.example/hexscape", "https://mirror.example/hexscape"},
        {"file:///etc/passwd", "https://code.example/"},  // not a web address: ignored
    };
    for (const Case& c : cases) {
        // The key ends in the link's asset name, "Source Code", so each link has an entry of its
        // own.
        if (c.preferred) Preferences::Current().SetString("SocialLinks/Source Code", c.preferred);
        opened.clear();
        EXPECT_TRUE(button.OpenUrl());
        EXPECT_EQ(opened, std::vector<std::string>{c.opened});
    }
}

TEST_F(SocialLinkTest, AuthoredLinksMustBeWebAddressesAndTeamMembersReadTheirTexts) {
    assets.Write("DataObjects/Social Links/Bad",
                 R"({"type": "SocialLink", "icon": "Icons/Code", "url": "ftp://code.example/"})");
    try {
        Resources::Load<SocialLink>("DataObjects/Social Links/Bad");
        // Reached only when Load does not throw, which makes a wrongly accepted address fail the
        // test.
        ADD_FAILURE() << "a link that is no web address was read";
    } catch (const AssetError& error) {
        // The error has to name the faulty field, so that whoever wrote the asset can find it.
        EXPECT_NE(std::string(error.what()).find("url"), std::string::npos) << error.what();
    }

    // The nickname and avatar are plain strings, while position, hobby and description each name a
    // table and a key, so their wording can follow the language.
    assets.Write("DataObjects/Team Members/Builder", R"({"type": "TeamMember",
        "avatarIcon": "Avatars/Builder", "nickname": "Builder",
        "position": {"table": "About", "key": "BuilderPosition"},
        "hobby": {"table": "About", "key": "BuilderHobby"},
        "description": {"table": "About", "key": "BuilderDescription"}})");
    auto member = Resources::Load<TeamMember>("DataObjects/Team Members/Builder");
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->nickname, "Builder");
    EXPECT_EQ(member->avatarIcon, "Avatars/Builder");
    EXPECT_EQ(member->hobby.key, "BuilderHobby");
    EXPECT_EQ(member->description.table, "About");
}

}  // namespace
