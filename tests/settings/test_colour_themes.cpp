// Colour themes: reading theme documents, the dark-theme switch stored inverted and its button, and every
// themed colour of the real scene following a switch in the same frame, on the screens that show and on
// those opened later.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/AudioOutput.h"
#include "engine/FakePlatform.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/StackManager.h"
#include "game/settings/UIFontColor.h"
#include "game/settings/UIImageColor.h"
#include "game/settings/UIThemeManager.h"
#include "layout/Art.h"
#include "layout/Widgets.h"

using game::UITheme;
using game::UIThemeManager;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// The two small themes differ in every channel, so reading one of them is enough to tell which
// theme coloured the text: b is 1 in the dark one and 0.3 in the light one.
constexpr const char* kDark = R"(<UITheme><UIThemeTag tagName="text" r="1" g="1" b="1"/></UITheme>)";
constexpr const char* kLight = R"(<UITheme><UIThemeTag tagName="text" r="0.1" g="0.2" b="0.3"/></UITheme>)";

// A document that does not parse is reported as a failure with its error text and gives an empty
// theme, so the caller can go on without checking the optional.
UITheme Parsed(const std::string& text) {
    std::string error;
    std::optional<UITheme> theme = UITheme::Parse(text, error);
    EXPECT_TRUE(theme) << error;
    return theme.value_or(UITheme{});
}

TEST(UITheme, ReadsTagsInOrderAndFindsTheFirstExactMatch) {
    const UITheme theme = Parsed(R"(<UITheme>
      <UIThemeTag tagName="accent" r="1" g="0" b="0"/>
      <UIThemeTag tagName="Accent" r="0" g="1" b="0"/>
      <UIThemeTag tagName="accent" r="0" g="0" b="1"/>
      <UIThemeTag tagName="half" r="0.5" g="0.25" b="0.125"/>
      <UIThemeTag tagName="tenths" r="0.10" g=".3" b="1.000"/>
    </UITheme>)");
    // Both "accent" tags are kept: a repeated name is not merged or refused, only hidden from
    // find() by the earlier one.
    ASSERT_EQ(theme.UIStyle.size(), 5u);
    ASSERT_TRUE(theme.find("accent"));
    // The second "accent" has r 0, so 1 can only come from the first.
    EXPECT_EQ(theme.find("accent")->UIColor.r, 1.0f) << "the first of two equal names";
    EXPECT_EQ(theme.find("Accent")->UIColor.g, 1.0f) << "case counts";
    EXPECT_FALSE(theme.find("ACCENT"));
    EXPECT_FALSE(theme.find("accen"));
    const engine::Color half = theme.find("half")->UIColor;
    // These three fractions are exact in binary, so they can be compared for equality; the tenths
    // below are the case where rounding matters.
    EXPECT_EQ(half.r, 0.5f);
    EXPECT_EQ(half.g, 0.25f);
    EXPECT_EQ(half.b, 0.125f);
    EXPECT_EQ(half.a, 1.0f) << "a theme gives hues; opacity is the layout's";
    // Also covers the spellings that are accepted: a trailing zero, no digit before the point, and
    // a whole number with zeros after the point.
    const engine::Color tenths = theme.find("tenths")->UIColor;
    EXPECT_EQ(tenths.r, 0.1f) << "the float nearest to the decimal written";
    EXPECT_EQ(tenths.g, 0.3f);
    EXPECT_EQ(tenths.b, 1.0f);
}

TEST(UITheme, RefusesADocumentThatIsNotAThemeWhole) {
    // A channel has to be a plain decimal from 0 to 1. Signs, exponents, blanks, a second point, a
    // point alone, trailing letters and "nan" are refused, as is an absent channel. In the last
    // case a good tag comes first, and the document is still refused as a whole.
    const struct {
        const char* document;
        // A piece of the error message to look for. For a bad channel it is the tag's name in
        // quotes, so the message must say which tag is at fault.
        const char* reason;
    } cases[] = {
            {"<UITheme><UIThemeTag", "not XML"},
            {"<Resources/>", "root"},
            {R"(<UITheme><UIThemeTag r="1" g="1" b="1"/></UITheme>)", "no tagName"},
            {R"(<UITheme><UIThemeTag tagName="a" r="1.5" g="1" b="1"/></UITheme>)", "\"a\""},
            {R"(<UITheme><UIThemeTag tagName="a" r="-0.1" g="1" b="1"/></UITheme>)", "\"a\""},
            {R"(<UITheme><UIThemeTag tagName="a" r="1" g="red" b="1"/></UITheme>)", "\"a\""},
            {R"(<UITheme><UIThemeTag tagName="a" r="1" g="1" b=""/></UITheme>)", "\"a\""},
            {R"(<UITheme><UIThemeTag tagName="a" r="nan" g="1" b="1"/></UITheme>)", "\"a\""},
            {R"(<UITheme><UIThemeTag tagName="a" r="1e-1" g="+0.5" b="1"/></UITheme>)", "\"a\""},
            {R"(<UITheme><UIThemeTag tagName="a" r="0.5.5" g="1" b="1"/></UITheme>)", "\"a\""},
            {R"(<UITheme><UIThemeTag tagName="a" r="." g="1" b="1"/></UITheme>)", "\"a\""},
            {R"(<UITheme><UIThemeTag tagName="a" r=" 0.5" g="1" b="1"/></UITheme>)", "\"a\""},
            {R"(<UITheme><UIThemeTag tagName="a" r="1" g="1"/></UITheme>)", "\"a\""},
            {R"(<UITheme><UIThemeTag tagName="ok" r="0" g="0" b="0"/><UIThemeTag tagName="a" r="0.5x" g="0" b="0"/></UITheme>)",
             "\"a\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        std::string error;
        EXPECT_FALSE(UITheme::Parse(c.document, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// A world holding the manager and one themed text, over the given theme resources and stored switch.
struct Fixture {
    // The order of these members matters. They are built from the top down and destroyed in
    // reverse: the preferences log through the platform, and the world is built from the platform,
    // preferences and audio, so it has to come after them.
    engine::FakePlatform platform;
    // The callback captures this fixture's address, so a fixture must stay where it was built.
    engine::Preferences prefs{":memory:", [this](engine::LogLevel l, const std::string& m) { platform.log(l, m); }};
    engine::SilentAudio audio;
    engine::World world{platform, prefs, audio};
    // The state carried by each announcement, oldest first; true means dark.
    std::vector<bool> raised;
    // Null until start() has run; the component itself belongs to the label's node.
    engine::Text* text = nullptr;

    // A null document leaves that resource missing, and an empty `stored` leaves the switch's key
    // absent. The label is added before the manager, which lets a test see a text that was enabled
    // first being coloured by the announcement.
    UIThemeManager& start(const char* dark, const char* light, std::optional<int> stored = std::nullopt) {
        if (dark) world.addText(UIThemeManager::kDarkThemeResource, dark);
        if (light) world.addText(UIThemeManager::kLightThemeResource, light);
        if (stored) prefs.setInt("isDarkThemeEnabled", *stored);
        engine::Node& label = world.root().addChild("Label");
        // Grey at a quarter opacity: neither theme has this grey, so any colouring shows, and an
        // alpha of 0.25 afterwards proves that the opacity was left alone.
        text = &label.add<engine::Text>("words", 32.0f, engine::Color{0.5f, 0.5f, 0.5f, 0.25f});
        label.add<game::UIFontColor>("text");
        auto& manager = world.root().addChild("Controller").add<UIThemeManager>();
        // Listening before the start, to hear what the start announces.
        manager.OnUIThemeChangedEvent.subscribe(this, [this](bool dark) { raised.push_back(dark); });
        // The manager starts here, so the resources, the stored switch and the listener all have
        // to be in place before this line.
        world.awaken(world.root());
        return manager;
    }
    int errors() const { return platform.logCount(engine::LogLevel::Error); }
};

TEST(ThemeSwitch, AFreshInstallIsDarkAnnouncesNothingAndStoresNothing) {
    Fixture f;
    UIThemeManager& manager = f.start(kDark, kLight);
    EXPECT_TRUE(manager.isDarkThemeEnabled);
    EXPECT_TRUE(f.raised.empty());
    // The default is not written back; the key first appears when the player toggles.
    EXPECT_FALSE(f.prefs.hasKey("isDarkThemeEnabled"));
    ASSERT_TRUE(manager.currentUITheme.find("text"));
    EXPECT_EQ(manager.currentUITheme.find("text")->UIColor.r, 1.0f) << "the dark theme's resource is loaded";
}

TEST(ThemeSwitch, TogglingStoresTheSwitchInvertedAndAnnouncesTheNewState) {
    Fixture f;
    UIThemeManager& manager = f.start(kDark, kLight);
    manager.ToggleThemeStatus();
    EXPECT_FALSE(manager.isDarkThemeEnabled);
    // Inverted like the audio switches: 1 stands for light and 0 for dark, with -1 showing a key
    // that was never written.
    EXPECT_EQ(f.prefs.getInt("isDarkThemeEnabled", -1), 1);
    EXPECT_EQ(f.raised, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(f.text->color.b, 0.3f) << "the light theme, taken at once";
    EXPECT_FLOAT_EQ(f.text->color.a, 0.25f) << "with the text's own opacity";

    manager.ToggleThemeStatus();
    EXPECT_EQ(f.prefs.getInt("isDarkThemeEnabled", -1), 0);
    EXPECT_EQ(f.raised, (std::vector<bool>{false, true}));
    EXPECT_FLOAT_EQ(f.text->color.b, 1.0f);
}

TEST(ThemeSwitch, AStoredLightThemeIsAnnouncedAtStartAndAnOddValueReadsAsDark) {
    Fixture light;
    // A stored 1 means light. It differs from the dark default, so the start announces it, while a
    // dark start stays quiet.
    EXPECT_FALSE(light.start(kDark, kLight, 1).isDarkThemeEnabled);
    EXPECT_EQ(light.raised, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(light.text->color.r, 0.1f) << "a text enabled before the manager is coloured by the announcement";

    Fixture odd;
    // 7 is neither of the values a toggle writes; it falls back to dark, and as that is the
    // default nothing is announced.
    EXPECT_TRUE(odd.start(kDark, kLight, 7).isDarkThemeEnabled);
    EXPECT_TRUE(odd.raised.empty());
}

TEST(ThemeSwitch, AMissingOrUnreadableThemeIsAnErrorLineAndLeavesTheColoursAlone) {
    // The cast gives both elements one type, without which the list could not be deduced. The
    // second document is well-formed XML, but its r of 2 lies outside 0 to 1, so it is refused.
    for (const char* light : {static_cast<const char*>(nullptr), "<UITheme><UIThemeTag tagName=\"text\" r=\"2\" g=\"0\" b=\"0\"/></UITheme>"}) {
        SCOPED_TRACE(light ? "unreadable" : "missing");
        Fixture f;
        UIThemeManager& manager = f.start(kDark, light);
        f.world.step(0.2f);  // past the colouring a moment after the text shows
        EXPECT_FLOAT_EQ(f.text->color.r, 1.0f);
        // No error yet although the light theme is bad: a theme is read only when it becomes the
        // current one.
        EXPECT_EQ(f.errors(), 0);
        manager.ToggleThemeStatus();
        EXPECT_EQ(f.errors(), 1);
        // The current theme is left empty rather than kept from before, so no tag is found and
        // each text stays as it was.
        EXPECT_TRUE(manager.currentUITheme.UIStyle.empty());
        EXPECT_FLOAT_EQ(f.text->color.r, 1.0f) << "the colour the dark theme gave stays";
        EXPECT_EQ(f.prefs.getInt("isDarkThemeEnabled", -1), 1) << "the choice is still the player's";
    }
}

// --- the real scene ---

UITheme Shipped(Harness& h, const char* name) {
    // A missing resource fails the test and gives an empty theme, so what follows fails on its
    // tags and not on a null pointer.
    const std::string* text = h.world.findText(name);
    EXPECT_TRUE(text) << name;
    return text ? Parsed(*text) : UITheme{};
}

TEST(Themes, BothShippedThemesColourEveryToneAndTheDarkOneIsTheLayoutsOwn) {
    Harness h;
    const UITheme dark = Shipped(h, UIThemeManager::kDarkThemeResource), light = Shipped(h, UIThemeManager::kLightThemeResource);
    // Both themes need a tag for every tone of the palette, but only the dark one has to match the
    // tone's colour.
    for (const layout::Tone& tone : layout::palette::all) {
        SCOPED_TRACE(tone.tag);
        const game::UIThemeTag* inDark = dark.find(tone.tag);
        ASSERT_TRUE(inDark);
        ASSERT_TRUE(light.find(tone.tag));
        // So that a screen looks the same whether or not its theme could be read.
        EXPECT_FLOAT_EQ(inDark->UIColor.r, tone.color.r);
        EXPECT_FLOAT_EQ(inDark->UIColor.g, tone.color.g);
        EXPECT_FLOAT_EQ(inDark->UIColor.b, tone.color.b);
    }
}

// Every themed text and image shown below `root` has its tag's colour in `theme`; returns how many.
int ExpectThemed(const engine::Node& root, const UITheme& theme, const std::string& what) {
    SCOPED_TRACE(what);
    int checked = 0;
    // A fatal assertion in here leaves only the lambda, so one missing tag does not stop the
    // remaining parts from being checked.
    auto expect = [&](const game::UIThemeColouring& part, const engine::Color& c) {
        // Hidden parts may still hold the colours of the other theme, so they are neither compared
        // nor counted.
        if (!part.node().activeInHierarchy()) return;
        const game::UIThemeTag* tag = theme.find(part.UIColorTag);
        ASSERT_TRUE(tag) << part.UIColorTag;
        ++checked;
        // Exact comparison, as the colour is copied and not computed. Alpha is left out because
        // opacity is not the theme's to set.
        EXPECT_TRUE(c.r == tag->UIColor.r && c.g == tag->UIColor.g && c.b == tag->UIColor.b)
                << part.node().name() << " (" << part.UIColorTag << ") shows " << c.r << "," << c.g << "," << c.b;
    };
    for (const auto* part : root.getAllInChildren<game::UIFontColor>(true))
        if (part->currentText) expect(*part, part->currentText->color);
    for (const auto* part : root.getAllInChildren<game::UIImageColor>(true))
        if (part->currentImage) expect(*part, part->currentImage->color);
    // Callers compare this with a minimum, since a tree in which nothing was checked would pass as
    // well.
    return checked;
}

// The path must lead to a node with an Image; there is no check for null here.
const engine::Picture* Face(Harness& h, const std::string& path) { return h.find(path)->get<engine::Image>()->picture; }

TEST(Themes, ASwitchRecoloursWhatShowsInTheSameFrameAndScreensOpenedLaterComeUpInIt) {
    Harness h;
    const UITheme dark = Shipped(h, UIThemeManager::kDarkThemeResource), light = Shipped(h, UIThemeManager::kLightThemeResource);
    ASSERT_TRUE(h.tap("MainScreen/btn-settings"));
    h.advance(0.5f);
    EXPECT_EQ(Face(h, "Settings/btn-theme"), &layout::Art::shared().get("switch-night-on"));
    EXPECT_GT(ExpectThemed(h.world.root(), dark, "a fresh start"), 0);

    const std::size_t clipsBefore = h.world.playedClips().size();
    ASSERT_TRUE(h.tap("Settings/btn-theme"));  // the tap runs one frame
    EXPECT_EQ(h.world.playedClips().size(), clipsBefore) << "the theme switch makes no click";
    EXPECT_EQ(h.prefs.getInt("isDarkThemeEnabled", -1), 1);
    EXPECT_EQ(Face(h, "Settings/btn-theme"), &layout::Art::shared().get("switch-night-off"));
    // Starts at the root, so the menu behind the settings screen has to follow the switch too.
    EXPECT_GT(ExpectThemed(h.world.root(), light, "menu and settings, in the frame of the tap"), 0);
    // The dimmed layer keeps the opacity it faded to.
    EXPECT_FLOAT_EQ(h.find("Settings/BlackLay")->get<engine::Image>()->color.a, layout::palette::dim.color.a);

    h.advance(0.5f);
    ASSERT_TRUE(h.tap("Settings/btn-close"));
    h.advance(0.5f);
    auto& stack = game::StackManager::Instance(h.world);
    // These screens were closed during the switch, so they have to pick up the light theme when
    // they open.
    for (engine::Node* screen : {stack.shopScreen, stack.dailyRewardScreen, stack.tipScreen, h.find("Statistics")}) {
        ASSERT_TRUE(screen);
        game::ExtentionMethods::Activate(*screen);
        // One frame only: a longer wait would let the later colouring hide a wrong first frame.
        h.step();
        ExpectThemed(*screen, light, screen->name() + ", in its first frame");
        game::ExtentionMethods::Deactivate(*screen, false);
        h.step();
    }

    // A game started afterwards, then switched back from its pause screen.
    h.advance(0.5f);
    ASSERT_TRUE(h.tap("MainScreen/btn-play"));
    engine::Node* game = nullptr;
    // Steps frame by frame and stops as soon as the game exists, so that the check below really
    // sees its first frame. The limit keeps a game that never appears from hanging the test.
    for (int frame = 0; frame < 180 && !game; ++frame) {
        h.step();
        game = h.find("GamePlay");
    }
    ASSERT_TRUE(game);
    // The board lays out its cells in the frame after; both frames are well before the colouring 0.1 s
    // after a part shows.
    ExpectThemed(*game, light, "the game in its first frame");
    h.step();
    EXPECT_GT(ExpectThemed(*game, light, "the board in its first frame"), 81) << "every cell is themed";
    h.advance(1.0f);
    engine::Image* undo = h.find("GamePlay/btn-undo-block/Icon")->get<engine::Image>();
    // The icon shows by its opacity that undo is unavailable. The value is kept to be compared
    // exactly after the switch, which may replace only the hue.
    const float inactive = undo->color.a;
    EXPECT_LT(inactive, 1.0f) << "nothing to undo yet";
    ASSERT_TRUE(h.tap("GamePlay/btn-pause"));
    h.advance(0.5f);
    ASSERT_TRUE(h.tap("Paused/btn-theme"));
    // Back to dark, so the stored value goes from 1 to 0.
    EXPECT_EQ(h.prefs.getInt("isDarkThemeEnabled", -1), 0);
    ExpectThemed(h.world.root(), dark, "the game and its pause screen, switched back");
    EXPECT_EQ(undo->color.a, inactive) << "a state shown by opacity survives the switch";
}

TEST(Themes, TheLightThemeStoredBeforeAStartShowsFromTheFirstFrame) {
    HarnessOptions options;
    options.intPrefs["isDarkThemeEnabled"] = 1;
    Harness h(options);
    // No frame is stepped between building the harness and this check, so a menu that came up dark
    // and changed later would be caught.
    ExpectThemed(h.world.root(), Shipped(h, UIThemeManager::kLightThemeResource), "the menu");
    // Names one image outright, because the count returned above is not looked at.
    EXPECT_EQ(h.find("Background")->get<engine::Image>()->color.r, Shipped(h, UIThemeManager::kLightThemeResource).find("background")->UIColor.r);
}

}  // namespace
