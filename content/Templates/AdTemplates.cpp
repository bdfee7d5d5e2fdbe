#include "Templates/AdTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "Entities/UI/ViewAdDialog.h"
#include "Models/Palette.h"
#include "Runtime/Advertising/LocalAdvertisingClient.h"
#include "Runtime/Advertising/RewardedVideoPlayer.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/Text.h"
#include "Templates/InterfacePalette.h"
#include "Templates/TemplateAuthoring.h"

namespace Content {
namespace {

using TemplateAuthoring::AddTemplate;
using TemplateAuthoring::FullRect;
using TemplateAuthoring::Rect;

using Runtime::SceneObject;
using Runtime::Vector2;
using namespace InterfacePalette;

static_assert(std::string_view(AdTemplates::RewardedVideo) ==
              Runtime::Advertising::LocalAdvertisingClient::DefaultCreative);

// The video's length and when its skip button shows, in seconds.
constexpr float VideoLength = 8;
constexpr float VideoSkipAfter = 3;

Runtime::Image& Picture(SceneObject& parent, const std::string& name, const std::string& picture,
                        Runtime::Color color, Vector2 size, Vector2 position = {0, 0}) {
    SceneObject& node = SceneObject::Create(name, &parent);
    Rect(node, size, position);
    auto& image = node.AddComponent<Runtime::Image>();
    image.picture = picture;
    image.color = color;
    return image;
}

// A localised label of `table`'s `key`.
Runtime::Text& Label(SceneObject& parent, const std::string& name, const std::string& table,
                     const std::string& key, float fontSize, Vector2 size, Vector2 position) {
    SceneObject& node = SceneObject::Create(name, &parent);
    Rect(node, size, position);
    auto& text = node.AddComponent<Runtime::Text>();
    text.fontSize = fontSize;
    auto& localized = node.AddComponent<Runtime::LocalizedText>();
    localized.table = table;
    localized.key = key;
    return text;
}

// A bar that fills from the left by its material's "_Progress", over its background.
Runtime::Image& ProgressBar(SceneObject& parent, Vector2 size, Vector2 position,
                            Runtime::Color fill) {
    Runtime::Image& back = Picture(parent, "Progress Bar", "Bars/Background",
                                   {0.3f, 0.2f, 0.12f, 0.35f}, size, position);
    back.type = Runtime::ImageType::Sliced;
    Runtime::Image& bar = Picture(back.Owner(), "Fill", "Bars/Progress", fill, size);
    bar.type = Runtime::ImageType::Sliced;
    bar.material = std::make_shared<Runtime::Material>("Progress");
    bar.material->SetFloat("_Progress", 1);
    return bar;
}

Runtime::Button& RoundedButton(SceneObject& parent, const std::string& name, Vector2 size,
                               Vector2 position, Runtime::Color color) {
    Runtime::Image& image = Picture(parent, name, "Buttons/Rounded", color, size, position);
    image.type = Runtime::ImageType::Sliced;
    return image.Owner().AddComponent<Runtime::Button>();
}

// The offer: a dimmed backdrop over the board that hurries the countdown when tapped, and a
// card with the question, the bonus, the countdown bar and the watch button.
// The backdrop is the card's sibling, not its parent: a click reaches the components of
// what was clicked and of its descendants, so a button holding the watch button would press
// it too.
void BuildViewAdDialog(SceneObject& root) {
    FullRect(root);
    SceneObject& backdropNode = SceneObject::Create("Backdrop", &root);
    FullRect(backdropNode);
    backdropNode.AddComponent<Runtime::Image>().color = {0.12f, 0.09f, 0.06f, 0.55f};
    auto& backdrop = backdropNode.AddComponent<Runtime::Button>();
    backdrop.colors.highlighted = backdrop.colors.pressed = backdrop.colors.normal;

    Runtime::Image& card = Picture(root, "Card", "Panels/Panel", Cream, {560, 430});
    card.type = Runtime::ImageType::Sliced;
    card.color.a = 1;
    SceneObject& body = card.Owner();
    Runtime::Text& title = Label(body, "Title", "ContinueOffer", "Title", 44, {500, 60}, {0, 160});
    title.color = Ink;
    title.font = "DejaVuSans-Bold";
    Label(body, "Message", "ContinueOffer", "Message", 26, {480, 70}, {0, 95}).color = Ink;

    // The bonus: the mode's picture (tiles, the clock) with its amount; the picture wiggles.
    SceneObject& bonus = SceneObject::Create("Bonus", &body);
    Rect(bonus, {260, 110}, {0, 5});
    Runtime::Image& badge =
        Picture(bonus, "Badge", "Buttons/Circle", {0.36f, 0.62f, 0.36f, 1}, {104, 104}, {-60, 0});
    Runtime::Image& icon =
        Picture(badge.Owner(), "Bonus Icon", "Icons/Tile", Runtime::Color::White(), {68, 68});
    Runtime::Text& amount = [&]() -> Runtime::Text& {
        SceneObject& node = SceneObject::Create("Bonus Amount", &bonus);
        Rect(node, {140, 80}, {60, 0});
        return node.AddComponent<Runtime::Text>();
    }();
    amount.fontSize = 54;
    amount.font = "DejaVuSans-Bold";
    amount.color = Ink;

    Runtime::Image& countdown = ProgressBar(body, {420, 22}, {0, -75}, {0.94f, 0.68f, 0.31f, 1});

    Runtime::Button& watch =
        RoundedButton(body, "Watch Button", {360, 84}, {0, -150}, {0.36f, 0.72f, 0.36f, 1});
    Picture(watch.Owner(), "Play", "Icons/Play", Runtime::Color::White(), {40, 40}, {-130, 0});
    Runtime::Text& watchLabel =
        Label(watch.Owner(), "Label", "ContinueOffer", "Watch", 32, {260, 70}, {20, 0});
    watchLabel.font = "DejaVuSans-Bold";
    watchLabel.outlineColor = Rim;

    auto& dialog = root.AddComponent<Entities::UI::ViewAdDialog>();
    dialog.image = &badge.Owner();
    dialog.progressBar = &countdown;
    dialog.backdrop = &backdrop;
    dialog.submitButton = &watch;
    dialog.bonusIcon = &icon;
    dialog.bonusLabel = &amount;
}

// A strip of the game's tiles in two staggered rows, each dressed with a section's
// picture in its colour: the landscape the video flies over.
SceneObject& Landscape(SceneObject& parent, const std::string& name, int columns, float scale,
                       int pattern) {
    SceneObject& strip = SceneObject::Create(name, &parent);
    auto& rect = Rect(strip, {static_cast<float>(columns) * 104, 200});
    rect.anchorMin = rect.anchorMax = {0.5f, 0};
    rect.pivot = {0.5f, 0};
    strip.SetLocalScale({scale, scale, 1});
    const std::array<std::pair<const char*, Runtime::Color>, 5> sections{{
        {"Farm", Models::Palette::Farm},
        {"Forest", Models::Palette::Forest},
        {"House", Models::Palette::HouseRoof},
        {"River", Models::Palette::River},
        {"Road", Models::Palette::Road},
    }};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vector2 at{(static_cast<float>(column) - static_cast<float>(columns) / 2) * 104 +
                                 static_cast<float>(row) * 52,
                             static_cast<float>(row) * -78};
            Runtime::Image& tile =
                Picture(strip, "Tile", "Icons/Tile", Models::Palette::Grass, {112, 112}, at);
            const auto& [picture, color] = sections[(column * 3 + row * 2 + pattern) % 5];
            Picture(tile.Owner(), picture, picture, color, {64, 64}, {0, 6});
        }
    }
    return strip;
}

// Our own rewarded video: over a warm sky the landscape drifts by in two layers while the
// title and a line about the game come and go; it ends with a thank-you card. A tap on the
// picture counts as a click; the skip button, the picture's sibling (a click on the
// picture must not reach it), shows after a moment.
void BuildRewardedVideo(SceneObject& root) {
    TemplateAuthoring::ScreenCanvas(root).sortingOrder = 100;
    auto& player = root.AddComponent<Runtime::Advertising::RewardedVideoPlayer>();
    player.length = VideoLength;
    player.skipAfter = VideoSkipAfter;
    SceneObject& picture = SceneObject::Create("Picture", &root);
    FullRect(picture);
    picture.AddComponent<Runtime::Image>().color = {0.72f, 0.85f, 0.92f, 1};
    player.clickArea = &picture.AddComponent<Runtime::Button>();
    player.clickArea->colors.highlighted = player.clickArea->colors.pressed =
        player.clickArea->colors.normal;

    Runtime::Image& sun =
        Picture(picture, "Sun", "Buttons/Circle", {1.0f, 0.86f, 0.5f, 1}, {150, 150});
    sun.Owner().GetComponent<Runtime::InterfaceRect>()->anchorMin = {0.5f, 1};
    sun.Owner().GetComponent<Runtime::InterfaceRect>()->anchorMax = {0.5f, 1};
    player.tracks.push_back({&sun.Owner(), 0, VideoLength, {430, -400}, {520, -270}});

    Runtime::Image& ground = Picture(
        picture, "Meadow", "", Models::Palette::Shade(Models::Palette::Grass, 0.9f), {0, 200});
    auto& groundRect = *ground.Owner().GetComponent<Runtime::InterfaceRect>();
    groundRect.anchorMin = {0, 0};
    groundRect.anchorMax = {1, 0};
    groundRect.pivot = {0.5f, 0};

    SceneObject& far = Landscape(picture, "Far Landscape", 24, 0.8f, 1);
    player.tracks.push_back({&far, 0, VideoLength, {300, 260}, {-300, 260}});
    SceneObject& near = Landscape(picture, "Near Landscape", 20, 1.5f, 3);
    player.tracks.push_back({&near, 0, VideoLength, {700, 40}, {-700, 40}});

    const auto card = [&](const std::string& name, const std::string& key, float fontSize,
                          float start, float end, Vector2 from, Vector2 to) {
        Runtime::Text& text =
            Label(picture, name, "RewardedVideo", key, fontSize, {1000, 120}, from);
        text.font = "DejaVuSans-Bold";
        text.outlineColor = Rim;
        text.outlineWidth = 0.06f;
        player.tracks.push_back({&text.Owner(), start, end, from, to});
    };
    card("Title", "Title", 96, 0.4f, 5.2f, {0, 190}, {0, 220});
    card("Tagline", "Tagline", 40, 1.2f, 5.2f, {0, 90}, {0, 110});
    card("Thanks", "Thanks", 56, 5.6f, VideoLength + 1, {0, 120}, {0, 150});

    Runtime::Image& bar = ProgressBar(picture, {0, 10}, {0, 6}, {1, 1, 1, 0.9f});
    auto& barRect = *bar.Owner().Parent()->GetComponent<Runtime::InterfaceRect>();
    barRect.anchorMin = {0, 0};
    barRect.anchorMax = {1, 0};
    barRect.pivot = {0.5f, 0};
    bar.Owner().GetComponent<Runtime::InterfaceRect>()->anchorMin = {0, 0};
    bar.Owner().GetComponent<Runtime::InterfaceRect>()->anchorMax = {1, 1};
    bar.Owner().GetComponent<Runtime::InterfaceRect>()->size = {0, 0};
    player.progressBar = &bar;

    Runtime::Button& skip =
        RoundedButton(root, "Skip Button", {200, 72}, {-130, -70}, {0.2f, 0.15f, 0.1f, 0.75f});
    skip.Owner().GetComponent<Runtime::InterfaceRect>()->anchorMin = {1, 1};
    skip.Owner().GetComponent<Runtime::InterfaceRect>()->anchorMax = {1, 1};
    Label(skip.Owner(), "Label", "RewardedVideo", "Skip", 30, {180, 60}, {0, 0}).font =
        "DejaVuSans-Bold";
    player.skipButton = &skip;
}

}  // namespace

void AdTemplates::Register() {
    AddTemplate(ViewAdDialog, BuildViewAdDialog);
    AddTemplate(RewardedVideo, BuildRewardedVideo);
}

}  // namespace Content
