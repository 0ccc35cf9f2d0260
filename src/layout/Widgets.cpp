// Widgets.cpp: the panels, labels, buttons and pop-up windows every screen layout is built from.
#include "layout/Widgets.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Tween.h"
#include "game/Const.h"
#include "game/frame/PopupAnimation.h"
#include "game/settings/LocalizedText.h"
#include "game/settings/UIFontColor.h"
#include "game/settings/UIImageColor.h"
#include "layout/Art.h"

namespace layout {

bool IsTextTag(const std::string& text) { return text.rfind("txt-", 0) == 0; }

using engine::Node;
using engine::Vec2;

namespace {

constexpr float kWindowOpenTime = 0.3f;
constexpr float kLayerFadeTime = 0.2f;

// The dimmed layer: fades in to the palette's dim and out to clear.
void addLayerClips(engine::Animator& animator) {
    animator.addClip("FadeIn", [](Node& layer) {
        auto* image = layer.get<engine::Image>();
        image->color.a = 0.0f;
        engine::tween::fade(*image, palette::dim.color.a, kLayerFadeTime);
    });
    animator.addClip("FadeOut", [](Node& layer) {
        engine::tween::fade(*layer.get<engine::Image>(), 0.0f, kLayerFadeTime);
    });
}

// The window: pops in from 0.7 with a small overshoot while fading in; shrinks a little and fades out.
void addWindowClips(engine::Animator& animator) {
    animator.addClip("Open", [](Node& window) {
        auto* group = window.get<engine::CanvasGroup>();
        window.setLocalScale(0.7f);
        group->alpha = 0.0f;
        engine::tween::scale(window, 1.0f, kWindowOpenTime).ease(engine::Ease::OutBack);
        engine::tween::fade(*group, 1.0f, kWindowOpenTime);
    });
    animator.addClip("Close", [](Node& window) {
        engine::tween::scale(window, 0.8f, game::Const::POPUP_CLOSE_TIME).ease(engine::Ease::InQuad);
        engine::tween::fade(*window.get<engine::CanvasGroup>(), 0.0f, game::Const::POPUP_CLOSE_TIME)
            .ease(engine::Ease::InQuad);
    });
}

// Makes `n` `height` high, each of its parts keeping its place under n's top; a layer over the whole of n
// grows with it, and its own parts keep their places too.
void refit(Node& n, float height) {
    const Vec2 old = n.size();
    const float shift = (height - old.y) / 2;
    n.setSize({old.x, height});
    for (const auto& child : n.children()) {
        if (child->size() == old && child->localPosition() == Vec2{0, 0}) refit(*child, height);
        else child->setLocalPosition(child->localPosition() + Vec2{0, shift});
    }
}

}  // namespace

// Appended rather than concatenated: g++ 12 takes `"+" + std::to_string(n)`, inlined, for an overlapping copy.
std::string gainText(int amount) { return std::string("+").append(std::to_string(amount)); }

engine::Image& themedImage(Node& n, const engine::Picture* picture, const Tone& tone) {
    auto& image = n.add<engine::Image>(picture, tone.color);
    if (tone.tag) n.add<game::UIImageColor>(tone.tag);
    return image;
}

engine::Text& themedText(Node& n, std::string words, float fontSize, const Tone& tone) {
    auto& text = n.add<engine::Text>(std::move(words), fontSize, tone.color);
    if (tone.tag) n.add<game::UIFontColor>(tone.tag);
    return text;
}

Node& node(Node& parent, const std::string& name, Vec2 pos, Vec2 size) {
    Node& n = parent.addChild(name);
    n.setLocalPosition(pos);
    n.setSize(size);
    return n;
}

Node& pictureButton(Node& parent, const std::string& name, const std::string& picture, Vec2 pos, Vec2 size,
                    const Tone& tone, std::function<void()> onClick) {
    Node& n = node(parent, name, pos, size);
    themedImage(n, &Art::shared().get(picture), tone).raycastTarget = true;
    n.add<engine::Button>(std::move(onClick));
    return n;
}

Node& panel(Node& parent, const std::string& name, Vec2 pos, Vec2 size, const Tone& tone) {
    Node& n = node(parent, name, pos, size);
    themedImage(n, &Art::shared().get("panel"), tone);
    return n;
}

Node& label(Node& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, float fontSize,
            const Tone& tone, engine::Text::Align align) {
    Node& n = node(parent, name, pos, size);
    // A tag names the words in the language file; they fill the text when it awakens.
    const bool tagged = IsTextTag(text);
    themedText(n, tagged ? std::string() : text, fontSize, tone).align = align;
    if (tagged) n.add<game::LocalizedText>(text);
    return n;
}

engine::Image& squareImage(Node& parent, const std::string& name, const std::string& art, Vec2 pos, float side,
                           const Tone& tone) {
    return themedImage(node(parent, name, pos, {side, side}), &Art::shared().get(art), tone);
}

engine::Text& boldText(Node& parent, const std::string& name, const std::string& value, Vec2 pos, Vec2 size,
                       float fontSize, const Tone& tone, bool bold) {
    auto* t = label(parent, name, value, pos, size, fontSize, tone).get<engine::Text>();
    t->bold = bold;
    return *t;
}

Node& textButton(Node& parent, const std::string& name, const std::string& caption, Vec2 pos, Vec2 size,
                 const Tone& tone, std::function<void()> onClick) {
    Node& n = pictureButton(parent, name, "button", pos, size, tone, std::move(onClick));
    Node& text = label(n, "Caption", caption, {0, 0}, size, size.y * 0.42f, palette::onColour);
    text.get<engine::Text>()->bold = true;
    return n;
}

Node& iconTextButton(Node& parent, const std::string& name, const std::string& icon, const std::string& caption,
                     Vec2 pos, Vec2 size, const Tone& tone, std::function<void()> onClick, float captionSize) {
    Node& n = textButton(parent, name, caption, pos, size, tone, std::move(onClick));
    const float side = size.y * 0.58f, iconX = -size.x / 2 + size.y * 0.6f;
    squareImage(n, "Icon", "icon-" + icon, {iconX, 0}, side, palette::onColour);
    // The words' box runs from just right of the icon to the button's rounded end.
    const float left = iconX + side / 2 + 8, right = size.x / 2 - 16;
    Node& words = *n.find("Caption");
    words.setLocalPosition({(left + right) / 2, 0});
    words.setSize({right - left, size.y});
    if (captionSize > 0) words.get<engine::Text>()->fontSize = captionSize;
    return n;
}

Node& iconButton(Node& parent, const std::string& name, const std::string& icon, Vec2 pos, float diameter,
                 const Tone& tone, std::function<void()> onClick, const std::string& caption, const Tone& captionTone) {
    Node& n = pictureButton(parent, name, "circle", pos, {diameter, diameter}, tone, std::move(onClick));
    float side = diameter * 0.6f;
    squareImage(n, "Icon", "icon-" + icon, {0, 0}, side, palette::onColour);
    if (!caption.empty()) captionUnder(n, caption, captionTone);
    return n;
}

Node& captionUnder(Node& button, const std::string& caption, const Tone& tone) {
    // As wide as the button and a little more, so that neighbours a button's width apart keep apart.
    const Vec2 size{button.size().x + space::kXl, kCaptionRoom - space::kXs};
    return label(button, "Caption", caption, {0, -button.size().y / 2 - space::kXs - size.y / 2}, size, type::kTag,
                 tone);
}

Node& screen(Node& parent, const std::string& name) {
    Node& n = node(parent, name, {0, 0},
                   {static_cast<float>(game::Const::DISPLAY_WIDTH), static_cast<float>(game::Const::DISPLAY_HEIGHT)});
    n.setActive(false);
    return n;
}

Node& popup(Node& parent, const std::string& name, Vec2 windowSize, const Tone& windowTone) {
    Node& root = screen(parent, name);

    Node& layer = node(root, "BlackLay", {0, 0}, root.size());
    auto& dim = themedImage(layer, nullptr, palette::dim);
    dim.raycastTarget = true;  // a click beside the window must not reach the screen behind
    addLayerClips(layer.add<engine::Animator>());

    Node& window = panel(root, "Window", {0, 0}, windowSize, windowTone);
    window.add<engine::CanvasGroup>();
    addWindowClips(window.add<engine::Animator>());

    auto& animation = root.add<game::PopupAnimation>();
    animation.BlackLayImage = &dim;
    animation.WindowContent = &window;
    return window;
}

void fitToColumn(Node& window, const Column& column) {
    refit(window, window.size().y / 2 - column.bottom() + kWindowInset);
}

}  // namespace layout
