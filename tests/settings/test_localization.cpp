// Languages: look-ups by tag in a small language file, the fall-back to English, the stored choice, the
// two shipped files against each other and the built scene, and switching on the language screen.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "Harness.h"
#include "engine/AudioOutput.h"
#include "engine/FakePlatform.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "game/screens/SelectLanguage.h"
#include "game/settings/LocalizationManager.h"
#include "game/settings/LocalizedText.h"

using game::LocalizationManager;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// One small file serves several look-up rules: "txt-play" stands twice, so that first-match order
// shows, and "txt-home" sits inside a group, so that a search of the root's direct children alone
// would miss it.
constexpr const char* kEnglish = R"(<Resources>
  <string name="txt-play" text="PLAY"/>
  <group><string name="txt-home" text="HOME"/></group>
  <string name="txt-play" text="SECOND PLAY"/>
</Resources>)";
// Holds "txt-play" alone, the one tag whose text the tests compare between the two languages.
constexpr const char* kKorean = R"(<Resources><string name="txt-play" text="플레이"/></Resources>)";

// A world holding only the manager, over the given language files.
struct Fixture {
    // The order of these members matters. The log callback of prefs reaches platform through this,
    // and world is built from the three members above it, so each must be built before, and
    // destroyed after, what uses it.
    engine::FakePlatform platform;
    engine::Preferences prefs{":memory:", [this](engine::LogLevel l, const std::string& m) { platform.log(l, m); }};
    engine::SilentAudio audio;
    engine::World world{platform, prefs, audio};

    // Registers the files first and awakens the manager last, so everything that decides its first
    // language (the files, platform.language, a stored choice) must be in place before or by this
    // call. The returned reference is good only while the fixture lives.
    LocalizationManager& start(std::map<std::string, std::string> files) {
        for (auto& [name, text] : files) world.addText(name, text);
        engine::Node& n = world.root().addChild("Controller");
        auto& manager = n.add<LocalizationManager>();
        world.awaken(world.root());
        return manager;
    }
    int errors() const { return platform.logCount(engine::LogLevel::Error); }
};

std::string Lookup(const LocalizationManager& m, const std::string& tag) {
    return m.GetLocalizedTextForTag(tag).value_or("<none>");
}

TEST(Localization, LooksUpTheFirstExactMatchAnywhereBelowTheRoot) {
    Fixture f;
    auto& m = f.start({{"strings-en", kEnglish}});
    EXPECT_EQ(Lookup(m, "txt-play"), "PLAY") << "the first of two entries wins";
    EXPECT_EQ(Lookup(m, "txt-home"), "HOME") << "nested entries count";
    EXPECT_EQ(Lookup(m, "TXT-PLAY"), "<none>") << "tags are case-sensitive";
    EXPECT_EQ(Lookup(m, "txt-missing"), "<none>");
}

TEST(Localization, StartsInTheStoredChoiceElseTheSystemLanguage) {
    struct Case {
        const char* system;
        const char* stored;  // null: no choice yet
        const char* code;
        const char* play;
    };
    // A code taken from the system is in upper case ("KO", "EN"), while a stored one comes back as
    // it was stored ("ko"). French has no file and ends at "EN". The last two rows set the system
    // against the stored choice, so they pass only if the stored one wins.
    const Case cases[] = {
        {"Korean", nullptr, "KO", "플레이"},
        {"French", nullptr, "EN", "PLAY"},
        {"English", "ko", "ko", "플레이"},
        {"Korean", "en", "en", "PLAY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.system) + " / " + (c.stored ? c.stored : "none"));
        Fixture f;
        f.platform.language = c.system;
        // With no choice the key is left out altogether. It has to be written before start, which
        // awakens the manager.
        if (c.stored) f.prefs.setString("currentLangCode", c.stored);
        auto& m = f.start({{"strings-en", kEnglish}, {"strings-ko", kKorean}});
        EXPECT_EQ(m.getCurrentLanguageCode(), c.code);
        EXPECT_EQ(Lookup(m, "txt-play"), c.play);
    }
}

TEST(Localization, AMissingOrBrokenFileShowsEnglishAndKeepsTheChosenCode) {
    // The second text leaves its string element open and breaks off inside the closing tag, so it
    // cannot be parsed. The first stands for a file that is absent.
    for (const char* korean : {"", "<Resources><string name=\"txt-play\" text=\"x\"></Resources"}) {
        SCOPED_TRACE(*korean ? "malformed" : "missing");
        Fixture f;
        std::map<std::string, std::string> files{{"strings-en", kEnglish}};
        // In the missing case no "strings-ko" is registered at all.
        if (*korean) files["strings-ko"] = korean;
        auto& m = f.start(files);
        std::string announced;
        // Subscribed after start, so a code that lands in announced comes from the SetLanguage
        // call below and not from the first load.
        m.OnLanguageChangedEvent.subscribe(&announced, [&announced](const std::string& code) { announced = code; });
        m.SetLanguage("ko");
        EXPECT_EQ(Lookup(m, "txt-play"), "PLAY");
        EXPECT_EQ(m.getCurrentLanguageCode(), "ko");
        EXPECT_EQ(f.prefs.getString("currentLangCode"), "ko");
        EXPECT_EQ(announced, "ko");
        // The count covers the start, the switch and the look-up above. A manager that tried the
        // bad file again at a look-up would log a second line.
        EXPECT_EQ(f.errors(), 1) << "one line, and none for each look-up";
    }
}

TEST(Localization, ARootOtherThanResourcesAnswersNothing) {
    Fixture f;
    // The entry itself is well formed and would match by tag, so only the name of the root can
    // make the look-up fail.
    auto& m = f.start({{"strings-en", "<Strings><string name=\"txt-play\" text=\"PLAY\"/></Strings>"}});
    EXPECT_EQ(Lookup(m, "txt-play"), "<none>");
}

TEST(Localization, TaggedTextsRefreshOnChangeAndABlankTagKeepsItsText) {
    Fixture f;
    f.start({{"strings-en", kEnglish}, {"strings-ko", kKorean}});
    engine::Node& tagged = f.world.root().addChild("Tagged");
    auto& text = tagged.add<engine::Text>("old");
    tagged.add<game::LocalizedText>("txt-play");
    engine::Node& blank = f.world.root().addChild("Blank");
    auto& kept = blank.add<engine::Text>("kept");
    blank.add<game::LocalizedText>("  ");
    // Both tagged nodes were added after the world was awakened, so they get a frame to run in
    // before the first check.
    f.world.step(0.016f);
    EXPECT_EQ(text.text, "PLAY");
    LocalizationManager::Instance(f.world).SetLanguage("ko");
    // No step lies between the switch and this check, so the refresh has to happen inside
    // SetLanguage.
    EXPECT_EQ(text.text, "플레이") << "in the same frame";
    EXPECT_EQ(kept.text, "kept");
    game::LocalizationExtention::SetTag(&text, "txt-unknown");
    EXPECT_EQ(text.text, "") << "a tag without an entry shows nothing";
}

// Collects the tags of one shipped file and checks its entries on the way. The result is a set, so
// the two files may list their entries in different orders. The checks are EXPECT because ASSERT
// cannot be used in a function that returns a value; a failed load is reported here even if the
// sets then compare equal.
std::set<std::string> TagsOf(const std::string& file) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((std::string(KESTRUNE_RESOURCES) + "/" + file).c_str())) << file;
    std::set<std::string> tags;
    // Matches at any depth, so entries inside groups are counted too.
    for (pugi::xpath_node n : doc.select_nodes("//string")) {
        const std::string tag = n.node().attribute("name").value();
        EXPECT_TRUE(tags.insert(tag).second) << file << " repeats " << tag;
        EXPECT_FALSE(std::string(n.node().attribute("text").value()).empty()) << file << " " << tag;
    }
    return tags;
}

TEST(Localization, BothLanguageFilesHoldTheSameTags) { EXPECT_EQ(TagsOf("strings-en.xml"), TagsOf("strings-ko.xml")); }

// Words of Latin letters that no language file gives the scene: a text showing one was left in code.
bool ShowsFixedEnglish(const std::string& s) {
    // Counts letters in a row and answers true at the second. "x2" gives 1, then 0, and passes as
    // no word; "3 OK" reaches 2 at the K and is reported.
    std::size_t run = 0;
    // The bytes are read as unsigned because std::isalpha is undefined for negative values, which
    // the UTF-8 bytes of Korean text would be where char is signed. In the "C" locale those bytes
    // are not letters and set the run back to 0.
    for (unsigned char c : s) {
        run = std::isalpha(c) ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

TEST(Localization, InKoreanNoTextOfTheSceneShowsAnEnglishWordAndEveryTagIsFound) {
    // The choice is handed over with the options, so the scene starts in Korean and no switch is
    // needed.
    Harness h(HarnessOptions{.textPrefs = {{"currentLangCode", "ko"}}});
    // Words that stay as they are in every language: the game's and languages' own names, and the
    // figures' units.
    const std::set<std::string> ownNames = {"Kestrune", "English"};
    for (engine::Text* text : h.world.root().getAllInChildren<engine::Text>(true)) {
        // The whole text must equal an own name to be let through: "Kestrune" passes, but
        // "Kestrune 2" would be reported.
        if (ownNames.count(text->text) || !ShowsFixedEnglish(text->text)) continue;
        // Does not end the loop, so one run lists the path of every offending text.
        ADD_FAILURE() << text->node().path() << " shows \"" << text->text << "\"";
    }
    // Every tag the scene carries, and those the game looks up in code, has its Korean entry.
    const auto& manager = LocalizationManager::Instance(h.world);
    // Checks only that an entry exists; that its text is not empty is checked by TagsOf.
    for (game::LocalizedText* text : h.world.root().getAllInChildren<game::LocalizedText>(true))
        EXPECT_TRUE(manager.GetLocalizedTextForTag(text->txtTag)) << text->node().path() << " " << text->txtTag;
    // Tags used only in code have no LocalizedText in the scene to find them by, so this list is
    // kept by hand. A tag newly used in code has to be added here to be covered.
    for (const char* tag : {"txt-tutorial-line", "txt-tutorial-area", "txt-tutorial-same-line", "txt-tutorial-same-area",
                            "txt-tip-color-line", "txt-tip-color-area", "txt-tip-high-score", "txt-no-more-moves",
                            "txt-the-bomb-went-off", "txt-time-is-up", "txt-classic", "txt-timed", "txt-blast",
                            "txt-advance", "txt-challenge", "txt-tutorial"})
        EXPECT_TRUE(manager.GetLocalizedTextForTag(tag)) << tag;
}

TEST(Localization, TheLanguageScreenSwitchesAtOnceAndChecksTheLanguageInForce) {
    Harness h;
    ASSERT_TRUE(h.tap("MainScreen/btn-settings"));
    // Time passes after each tap so that the next screen is open before its button is tapped.
    h.advance(1.0f);
    ASSERT_TRUE(h.tap("Settings/btn-language"));
    h.advance(1.0f);
    engine::Node* content = h.find("SelectLanguage/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(content->activeInHierarchy());
    ASSERT_EQ(content->childCount(), 2u);
    // Before any choice the code is the system's "EN", which is not the button's "en".
    EXPECT_EQ(content->child(0).name(), "btn-English") << "in list order";
    for (std::size_t i = 0; i < 2; ++i) EXPECT_FALSE(content->child(i).find("CheckMark")->activeSelf());
    engine::Text* title = h.find("SelectLanguage/Title")->get<engine::Text>();
    // A copy, because the switch rewrites title->text and a reference would compare the new text
    // with itself.
    const std::string english = title->text;

    ASSERT_TRUE(h.tap("SelectLanguage/btn-한국어"));
    // The chosen language moves to the top, so child(0) is now another button than before the tap,
    // and the English one is child(1).
    EXPECT_EQ(content->child(0).name(), "btn-한국어");
    EXPECT_TRUE(content->child(0).find("CheckMark")->activeSelf());
    EXPECT_FALSE(content->child(1).find("CheckMark")->activeSelf());
    EXPECT_NE(title->text, english);
    // Being different from the English title is not enough; the text must be the one the manager
    // gives for the title's tag.
    EXPECT_EQ(title->text, LocalizationManager::TextFor(h.world, "txt-select-language"));
    EXPECT_EQ(h.prefs.getString("currentLangCode"), "ko");
}

}  // namespace
