// RescueLayout.cpp: the rescue screen: the offer to go on with a lost game for coins or a video.
#include <functional>
#include <string>

#include "engine/Image.h"
#include "engine/Text.h"
#include "game/Const.h"
#include "game/frame/ScreenTable.h"
#include "game/screens/Rescue.h"
#include "game/settings/LocalizedText.h"
#include "layout/ScreenLayouts.h"
#include "layout/Widgets.h"
#include "layout/WindowParts.h"

namespace layout {

using engine::Node;
using engine::Vec2;
using game::Screen;
using game::ScreenName;

namespace {

constexpr Vec2 kOfferButton{440, 110};
// Smaller than a plain button's caption: the words share the button with the icon.
constexpr float kOfferCaptionSize = type::kLead;

// An offer button: the icon on the left, its words to the right of it.
Node& offerButton(Node& window, const std::string& name, const std::string& icon, const std::string& words, float y,
                  const Tone& tone, std::function<void()> onClick) {
    return iconTextButton(window, name, icon, words, {0, y}, kOfferButton, tone, std::move(onClick), kOfferCaptionSize);
}

}  // namespace

Node& BuildRescue(Node& canvas) {
    Node& window = popup(canvas, ScreenName(Screen::Rescue), {600, 0});
    Node& root = *window.parent();
    auto& rescue = root.add<game::Rescue>();
    windowTitle(window, "txt-continue");
    closeButton(window, [&rescue] { rescue.OnCloseButtonPressed(); });

    Column column = underTitle(window);
    constexpr float kIcon = 150;
    squareImage(window, "Icon", "icon-replay", {0, column.next(kIcon, space::kL)}, kIcon, palette::accent);
    Node& message = label(window, "Message", "txt-rescue-out-of-moves", {0, column.next(80, space::kM)}, {540, 80},
                          type::kNote, palette::windowText);
    rescue.txtMessage = message.get<engine::Text>();
    // By GameOverReason: the middle cleared, the bombs wound back, the countdown's extra seconds.
    rescue.messageTags = {"txt-rescue-out-of-moves", "txt-rescue-bomb-counter-zero", "txt-rescue-time-over"};
    message.get<game::LocalizedText>()->replacers = {{"{n}", std::to_string(game::Const::RESCUE_TIME_SECONDS)}};

    Node& coins = offerButton(window, "btn-rescue-using-coins", "coin", "100", column.next(kOfferButton.y, space::kL),
                              palette::primary, [&rescue] { rescue.OnRescueUsingCoins(); });
    rescue.txtCostRescue = coins.find("Caption")->get<engine::Text>();
    offerButton(window, "btn-rescue-using-watch-video", "video", "txt-watch-video", column.next(kOfferButton.y, space::kM),
                palette::secondary, [&rescue] { rescue.OnRescueUsingWatchVideo(); });
    fitToColumn(window, column);
    return root;
}

}  // namespace layout
