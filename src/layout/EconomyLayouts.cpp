// EconomyLayouts.cpp: the coin counter and the screens of the coin economy: the daily reward with its five
// days, the reward announcement, the coin-shortage offer and the shop.
#include <string>

#include "engine/Image.h"
#include "engine/Text.h"
#include "game/frame/ScreenTable.h"
#include "game/settings/LocalizedText.h"
#include "game/Const.h"
#include "game/economy/CoinBalance.h"
#include "game/economy/CoinFly.h"
#include "game/economy/DailyCycle.h"
#include "game/screens/AdsScreen.h"
#include "game/screens/DailyReward.h"
#include "game/screens/RewardScreen.h"
#include "game/screens/Shop.h"
#include "layout/Art.h"
#include "layout/ScreenLayouts.h"
#include "layout/Widgets.h"
#include "layout/WindowParts.h"

namespace layout {

using engine::Node;
using engine::Vec2;
using game::Screen;
using game::ScreenName;

namespace {

// Five cards of 112 take 560 of the daily window's 640, which leaves 80 for the four gaps and both
// margins; widen the window in BuildDailyReward along with the card or the gap.
constexpr Vec2 kDayCard{112, 190};
constexpr float kDayGap = space::kS;
// Feeds both the coin-shortage message and the shop's figure, so the two screens promise the same
// amount.
constexpr int kVideoCoins = game::Const::ADS_GAIN_COIN;
constexpr int kFlyingCoins = 7;
constexpr float kFlyingCoin = 48;

// A video button: the video icon beside its caption.
Node& videoButton(Node& parent, const std::string& name, const std::string& caption, Vec2 pos,
                  std::function<void()> onClick) {
    return iconTextButton(parent, name, "video", caption, pos, kWideButton, palette::secondary, std::move(onClick));
}

// One day of the cycle: its number, the coins it pays and, once received, a green stamp over it.
void dayCard(Node& window, game::DailyReward& daily, int day, Vec2 pos) {
    // The index counts from zero and the names from one: day 0 becomes "Day1".
    Node& card = node(window, "Day" + std::to_string(day + 1), pos, kDayCard);
    // The rim, in the colour of the window's words so that it shows on either theme's window; the screen
    // lights today's and leaves the others faint.
    daily.dailyImages.push_back(&themedImage(card, &Art::shared().get("panel"), palette::windowText));
    // The closing day stands out by the accent fill and a coin of 64 instead of 52. Its coin also
    // changes to the on-colour tone, since an accent coin would be hard to see on an accent face.
    const bool last = day == game::daily::kDays - 1;
    // Centred and smaller than the card by kS in each direction, so half of kS stays visible on
    // every side as the rim.
    Node& face = panel(card, "Face", {0, 0}, kDayCard - Vec2{space::kS, space::kS}, last ? palette::accentFill : palette::secondary);
    boldText(face, "Caption", "txt-day", {0, 62}, {100, 40}, type::kSmall, palette::onColour)
        .node()
        .get<game::LocalizedText>()
        ->replacers = {{"{n}", std::to_string(day + 1)}};
    squareImage(face, "Coin", "icon-coin", {0, 8}, last ? 64 : 52, last ? palette::onColour : palette::accent);
    boldText(face, "Amount", std::to_string(game::daily::DayCoin(day)), {0, -56}, {100, 44}, type::kBody, palette::onColour);

    // Added after the face, so that it draws over it; it stays hidden until the screen marks the
    // day as received.
    Node& stamp = node(card, "Received", {30, 62}, {52, 52});
    themedImage(stamp, &Art::shared().get("circle"), palette::primary);
    squareImage(stamp, "Star", "icon-star", {0, 0}, 32, palette::onColour);
    stamp.setActive(false);
    // Each card adds one entry here and one to dailyImages, so entry i of both lists belongs to
    // day i as long as the cards are built in day order.
    daily.checkObjs.push_back(&stamp);
}

}  // namespace

// The coins are made once, stacked at the layer's centre, and handed to CoinFly as pointers; the
// nodes themselves remain children of the layer.
Node& BuildCoinFly(Node& canvas) {
    Node& layer = node(canvas, "CoinFly", {0, 0}, canvas.size());
    auto& fly = layer.add<game::CoinFly>();
    for (int i = 0; i < kFlyingCoins; ++i) {
        Node& coin = node(layer, "Coin", {0, 0}, {kFlyingCoin, kFlyingCoin});
        themedImage(coin, &Art::shared().get("icon-coin"), palette::accent);
        fly.coins.push_back(&coin);
    }
    return layer;
}

// The width must be well over 60, because the figure's box is the width less 60. At the head-up
// display's 140 the coin's centre is at -70 + 34 = -36, and the figure gets a box of 80 centred at
// 15.4.
Node& coinCounter(Node& parent, Vec2 pos, float width) {
    Node& counter = node(parent, "CoinBalance", pos, {width, kCoinCounterHeight});
    themedImage(counter, &Art::shared().get("pill"), palette::card);
    // The coin at the left end, the figure in the rest.
    squareImage(counter, "Coin", "icon-coin", {-width / 2 + 34, 0}, 48, palette::accent);
    auto& balance = counter.add<game::CoinBalance>();
    balance.txtCoinBalance =
        &boldText(counter, "Value", "0", {width * 0.11f, 0}, {width - 60, 56}, type::kBody, palette::accent);
    return counter;
}

// The DailyReward component sits on the pop-up's root, the window's parent, and the buttons below
// it capture it by reference, so it has to outlive them.
Node& BuildDailyReward(Node& canvas) {
    Node& window = popup(canvas, ScreenName(Screen::DailyReward), {640, 0});
    Node& root = *window.parent();
    auto& daily = root.add<game::DailyReward>();
    windowTitle(window, "txt-daily-reward");
    closeButton(window, [&daily] { daily.OnCloseButtonPressed(); });
    // Each next() call takes the following stretch of the column, so the calls must run in the
    // order the parts appear from top to bottom.
    Column column = underTitle(window);
    boldText(window, "Message", "txt-come-back-every-day-for-more", {0, column.next(50, space::kL)}, {580, 50},
             type::kNote, palette::windowText, false);

    // The row takes its height from the column once, outside the loop; a call per card would set
    // the cards one below another. With five days the offsets are -2, -1, 0, 1 and 2 steps, and
    // the division by 2.0f keeps the half step an even number of days would need.
    const float step = kDayCard.x + kDayGap, daysY = column.next(kDayCard.y, space::kL);
    for (int day = 0; day < game::daily::kDays; ++day)
        dayCard(window, daily, day, {(day - (game::daily::kDays - 1) / 2.0f) * step, daysY});

    textButton(window, "btn-receive", "txt-receive", {0, column.next(kWideButton.y, space::kXl)}, kWideButton,
               palette::primary, [&daily] { daily.OnReceiveButtonPressed(); });
    videoButton(window, "btn-ad-receive", "txt-receive-x2", {0, column.next(kWideButton.y, space::kM)},
                [&daily] { daily.OnAdReceiveButtonPressed(); });
    // Has to follow the last next() call: the pop-up was made with height 0, and only now is the
    // column's full length known.
    fitToColumn(window, column);
    return root;
}

// There is no corner close button here; "btn-close" is the wide button under the amount.
Node& BuildRewardScreen(Node& canvas) {
    Node& window = popup(canvas, ScreenName(Screen::Reward), {560, 0});
    Node& root = *window.parent();
    auto& reward = root.add<game::RewardScreen>();
    windowTitle(window, "txt-reward");
    Column column = underTitle(window);
    // The coin in its glow, which fades out before its edge: the coin is the part the column lays.
    constexpr float kCoin = 150;
    // Glow and coin share this one centre. The glow is 220 against the coin's 150, so it reaches
    // 35 past the coin on each side without the column reserving room for it.
    const float coinY = column.next(kCoin, space::kXl);
    squareImage(window, "Glow", "glow", {0, coinY}, 220, palette::accent);
    squareImage(window, "Coin", "icon-coin", {0, coinY}, kCoin, palette::accent);
    // The "0" only holds the place; RewardScreen reaches the text through txtCoin.
    reward.txtCoin =
        &boldText(window, "Amount", "0", {0, column.next(100, space::kS)}, {400, 100}, type::kHeadline, palette::accent);
    constexpr Vec2 kGreat{300, 96};
    textButton(window, "btn-close", "txt-great", {0, column.next(kGreat.y, space::kL)}, kGreat, palette::primary,
               [&reward] { reward.OnCloseButtonPressed(); });
    fitToColumn(window, column);
    return root;
}

Node& BuildAdsScreen(Node& canvas) {
    Node& window = popup(canvas, ScreenName(Screen::Ads), {600, 0});
    Node& root = *window.parent();
    auto& ads = root.add<game::AdsScreen>();
    windowTitle(window, "txt-out-of-coins");
    closeButton(window, [&ads] { ads.OnCloseButtonPressed(); });
    Column column = underTitle(window);
    coinCounter(window, {0, column.next(kCoinCounterHeight, space::kL)});
    constexpr float kCoin = 90;
    squareImage(window, "Coin", "icon-coin", {0, column.next(kCoin, space::kL)}, kCoin, palette::accent);
    // The caption is a text key whose words hold "{n}". The replacer sits on the LocalizedText
    // beside the text, so this relies on boldText having added one for the key.
    boldText(window, "Message", "txt-watch-video-for-coins", {0, column.next(60, space::kM)}, {540, 60}, type::kBody,
             palette::windowText, false)
        .node()
        .get<game::LocalizedText>()
        ->replacers = {{"{n}", std::to_string(kVideoCoins)}};
    videoButton(window, "btn-ads", "txt-watch-video", {0, column.next(kWideButton.y, space::kXl)},
                [&ads] { ads.OnAdsButtonPressed(); });
    fitToColumn(window, column);
    return root;
}

Node& BuildShop(Node& canvas) {
    Node& window = popup(canvas, ScreenName(Screen::Shop), {620, 0});
    Node& root = *window.parent();
    auto& shop = root.add<game::Shop>();
    windowTitle(window, "txt-shop");
    closeButton(window, [&shop] { shop.OnCloseButtonPressed(); });
    Column column = underTitle(window);
    coinCounter(window, {0, column.next(kCoinCounterHeight, space::kL)});

    constexpr Vec2 kOffer{520, 280};
    // Positions inside the card count from its centre, so it spans -140 to 140 in height. The
    // amount's box ends at -30, which leaves 110 above the bottom edge for the button and its
    // inset.
    Node& offer = panel(window, "FreeCoins", {0, column.next(kOffer.y, space::kL)}, kOffer, palette::card);
    squareImage(offer, "Coin", "icon-coin", {-150, 40}, 120, palette::accent);
    boldText(offer, "Caption", "txt-free-coins", {90, 80}, {300, 50}, type::kBody, palette::text);
    boldText(offer, "Amount", gainText(kVideoCoins), {90, 10}, {300, 80}, type::kFigure, palette::accent);
    // The button a narrow inset above the card's bottom edge.
    videoButton(offer, "btn-ads", "txt-watch-video", {0, -kOffer.y / 2 + space::kM + kWideButton.y / 2},
                [&shop] { shop.OnAdsButtonPressd(); });
    fitToColumn(window, column);
    return root;
}

}  // namespace layout
