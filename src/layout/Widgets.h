// Widgets.h: the building blocks every screen layout is made of: panels, labels, buttons, pop-up windows,
// and the colours they share, each with the theme tag that recolours it.
#pragma once

#include <functional>
#include <iterator>
#include <string>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace layout {

// A colour of the layout and the theme tag that recolours it. The colour is the dark theme's, the one in
// force on a fresh install, and is what shows where a theme lacks the tag. A tone without a tag keeps its
// colour: the colour classes' own, and the colours code sets to show a state.
struct Tone {
    const char* tag = nullptr;
    engine::Color color;

    constexpr Tone withAlpha(float alpha) const { return {tag, color.withAlpha(alpha)}; }
};
constexpr Tone Fixed(engine::Color color) { return {nullptr, color}; }

namespace palette {
inline constexpr Tone background{"background", {0.13f, 0.15f, 0.24f, 1}};       // behind everything
inline constexpr Tone boardFrame{"board-frame", {0.09f, 0.10f, 0.17f, 1}};
inline constexpr Tone boardCell{"board-cell", {0.17f, 0.20f, 0.32f, 1}};        // tints the empty cells' shades
inline constexpr Tone card{"card", {0.09f, 0.10f, 0.17f, 1}};                   // plates and cards for figures
inline constexpr Tone barTrack{"bar-track", {0.09f, 0.10f, 0.17f, 1}};          // under the bars' fills
inline constexpr Tone text{"text", {1, 1, 1, 1}};                                // words on the background and cards
inline constexpr Tone window{"window", {0.19f, 0.21f, 0.33f, 1}};               // pop-up windows
inline constexpr Tone windowText{"window-text", {0.93f, 0.94f, 0.97f, 1}};
inline constexpr Tone onColour{"on-colour", {1, 1, 1, 1}};                       // words and icons on coloured buttons
inline constexpr Tone accent{"accent", {1.00f, 0.72f, 0.22f, 1}};               // gold: titles, coins, best score
// Faces that carry words in the colour for words on colour: deep enough for white words to read.
inline constexpr Tone primary{"primary", {0.16f, 0.50f, 0.29f, 1}};             // green: play, continue
inline constexpr Tone secondary{"secondary", {0.18f, 0.42f, 0.76f, 1}};         // blue: other actions
inline constexpr Tone danger{"danger", {0.74f, 0.22f, 0.22f, 1}};               // red: quit, close, a hard level
inline constexpr Tone dangerDeep{"danger-deep", {0.62f, 0.12f, 0.16f, 1}};      // a very hard level
inline constexpr Tone accentFill{"accent-fill", {0.66f, 0.38f, 0.0f, 1}};       // amber: coins, the gold actions
inline constexpr Tone mutedFill{"muted-fill", {0.38f, 0.42f, 0.52f, 1}};        // grey: home, skip, the quiet actions
inline constexpr Tone muted{"muted", {0.64f, 0.67f, 0.77f, 1}};                 // grey words: captions, notes
inline constexpr Tone urgent{"urgent", {1.00f, 0.48f, 0.45f, 1}};               // red words: the last seconds
inline constexpr Tone dim{"dim", {0, 0, 0, 0.6f}};                               // behind pop-ups
// The colour of each colour class of block, by class: warm orange-red, sky blue, leaf green, violet. The
// block pictures are painted in it, and the board's lights and bursts for a class take it, so that a clear
// bursts in the colour of the blocks it breaks.
inline constexpr engine::Color blockClasses[] = {{0xF0 / 255.0f, 0x60 / 255.0f, 0x3C / 255.0f, 1},
                                                 {0x38 / 255.0f, 0xA8 / 255.0f, 0xF0 / 255.0f, 1},
                                                 {0x58 / 255.0f, 0xC0 / 255.0f, 0x3C / 255.0f, 1},
                                                 {0x9B / 255.0f, 0x5D / 255.0f, 0xE5 / 255.0f, 1}};
// Every tone with a tag, for the check that both themes define them.
inline constexpr Tone all[] = {background, boardFrame, boardCell, card, barTrack, text, window, windowText, onColour,
                               accent, primary, secondary, danger, dangerDeep, accentFill, mutedFill, muted, urgent, dim};
}  // namespace palette
inline constexpr int kBlockClassCount = static_cast<int>(std::size(palette::blockClasses));

// The one type scale of the screens: every text's size is one of these steps.
namespace type {
inline constexpr float kTag = 20;      // words under icons, prices on tags
inline constexpr float kSmall = 24;    // badges, marks, one-line notes on cards
inline constexpr float kNote = 28;     // secondary lines
inline constexpr float kBody = 32;     // sentences and captions
inline constexpr float kLead = 40;     // a card's name, a short message
inline constexpr float kTitle = 52;     // window titles, the words of a celebration
inline constexpr float kFigure = 64;    // figures on cards
inline constexpr float kHeadline = 80;  // an amount won
inline constexpr float kDisplay = 92;   // the score, a score to beat
inline constexpr float kHero = 110;     // the one figure a window is about: a level reached, a new best
}  // namespace type

// The one spacing scale of the screens: gaps and insets are multiples of these steps.
namespace space {
inline constexpr float kXs = 4;
inline constexpr float kS = 8;
inline constexpr float kM = 16;
inline constexpr float kL = 24;
inline constexpr float kXl = 32;
inline constexpr float kXxl = 48;
}  // namespace space

// The room a word under its button takes (captionUnder), below the button.
inline constexpr float kCaptionRoom = space::kXs + type::kTag + space::kS;

// The parts of a window or screen laid from a top edge down, each a gap of the spacing scale under the
// one before, so that every screen keeps the same rhythm and a part moves those under it with it.
class Column {
public:
    explicit Column(float top) : bottom_(top) {}
    // The y of the centre of the next part, `height` high, `gap` under the bottom of the last one (or the top).
    float next(float height, float gap) {
        const float centre = bottom_ - gap - height / 2;
        bottom_ = centre - height / 2;
        return centre;
    }
    // The same for a button with its word under it: the word's room is kept under the button.
    float nextCaptioned(float height, float gap) { return next(height + kCaptionRoom, gap) + kCaptionRoom / 2; }
    // Where the last part ends.
    float bottom() const { return bottom_; }

private:
    float bottom_;
};

// The node's image (a picture, or a plain rectangle without one) or text, in the tone's colour and
// recoloured by the theme under its tag.
engine::Image& themedImage(engine::Node& n, const engine::Picture* picture, const Tone& tone);
engine::Text& themedText(engine::Node& n, std::string words, float fontSize, const Tone& tone);

// The outline of words drawn straight over the board (score pop-ups, the combo), white on a dark ring so
// that they read on either theme and over any block.
inline constexpr float kOverBoardOutline = 3.0f;

// The room a window leaves under its last part, and above its first where it has no title.
inline constexpr float kWindowInset = space::kXxl;

// The full-width button of a pop-up window ("RESUME", "RECEIVE").
inline constexpr engine::Vec2 kWideButton{440, 96};

// An amount shown as a gain: "+100".
std::string gainText(int amount);

// A plain node at a position, of a size: what every other part is built on.
engine::Node& node(engine::Node& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size);
// A rounded panel ("panel" picture) tinted with the tone.
engine::Node& panel(engine::Node& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                    const Tone& tone);
// A text box of the given size.
// Whether a label's text is a tag of the language file ("txt-...") rather than words shown as they are.
bool IsTextTag(const std::string& text);

engine::Node& label(engine::Node& parent, const std::string& name, const std::string& text, engine::Vec2 pos,
                    engine::Vec2 size, float fontSize, const Tone& tone,
                    engine::Text::Align align = engine::Text::Align::Center);
// A square picture of the art ("icon-coin"), tinted with the tone.
engine::Image& squareImage(engine::Node& parent, const std::string& name, const std::string& art, engine::Vec2 pos,
                           float side, const Tone& tone);
// A centred label, bold unless asked otherwise; returns its text.
engine::Text& boldText(engine::Node& parent, const std::string& name, const std::string& value, engine::Vec2 pos,
                       engine::Vec2 size, float fontSize, const Tone& tone, bool bold = true);
// A button that is one picture over its whole rectangle, tinted with the tone.
engine::Node& pictureButton(engine::Node& parent, const std::string& name, const std::string& picture,
                            engine::Vec2 pos, engine::Vec2 size, const Tone& tone, std::function<void()> onClick);
// A rounded button with a caption in the colour for words on colour; `name` should be "btn-" + the handler's words ("btn-play").
engine::Node& textButton(engine::Node& parent, const std::string& name, const std::string& caption,
                         engine::Vec2 pos, engine::Vec2 size, const Tone& tone, std::function<void()> onClick);
// A rounded button with an icon a little in from its left end and the caption centred in the rest of it,
// so that longer words never run into the icon; `captionSize` 0 takes a plain button's.
engine::Node& iconTextButton(engine::Node& parent, const std::string& name, const std::string& icon,
                             const std::string& caption, engine::Vec2 pos, engine::Vec2 size, const Tone& tone,
                             std::function<void()> onClick, float captionSize = 0);
// A round button showing an icon picture ("icon-pause") in the colour for words on colour, with its word
// (a tag of the language file) under it in the caption's tone, the colour of words on what lies behind.
// Only the game screen's well-known four (home, tip, help, pause) and its priced aids go without: "".
engine::Node& iconButton(engine::Node& parent, const std::string& name, const std::string& icon,
                         engine::Vec2 pos, float diameter, const Tone& tone, std::function<void()> onClick,
                         const std::string& caption, const Tone& captionTone = palette::text);
// The word under a button ("Caption", a child of the button), as icon buttons and switches carry it.
engine::Node& captionUnder(engine::Node& button, const std::string& caption, const Tone& tone);

// A full-canvas screen node (inactive until opened), named as on the screen stack.
engine::Node& screen(engine::Node& parent, const std::string& name);
// A pop-up: a screen with a dimmed background layer that fades, and a window that scales in and out,
// wired to a PopupAnimation with "Open", "Close", "FadeIn" and "FadeOut" clips. Returns the window; one that
// fitToColumn sizes to its parts is made 0 high, its top at its centre.
engine::Node& popup(engine::Node& parent, const std::string& name, engine::Vec2 windowSize,
                    const Tone& windowTone = palette::window);
// Makes the window as high as its parts, laid by `column` down from the window's top, with kWindowInset
// under the last: the window's top moves to keep every part where it is from the top (layers
// as large as the window grow with it), and the window stays centred on the screen.
void fitToColumn(engine::Node& window, const Column& column);

}  // namespace layout
