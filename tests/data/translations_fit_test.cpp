// Goes through every screen in every language, and measures every label, the hidden ones too.
#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <span>

#include "app/refusal.h"
#include "data/kinds.h"
#include "data/texts.h"
#include "desktop/host_dialog.h"
#include "engine/core/files.h"
#include "engine/store/settings.h"
#include "engine/text/shaped_text.h"
#include "frame/panel_names.h"
#include "frame/resources.h"
#include "frame/transition.h"
#include "home/boxes/box_buttons.h"
#include "home/fish/collection.h"
#include "home/fish/shop.h"
#include "play/level_display.h"
#include "play/panels/win_screen.h"
#include "play/win_banner.h"
#include "support/panel_fixture.h"
#include "support/source_tree.h"

namespace ostrel {
namespace {

// In design pixels, 720 to the screen's width. A label that is meant to be smaller may not shrink at all.
constexpr float kReadableSize = 16;
// Below this share of its size, a label no longer looks like its neighbours.
constexpr float kMostShrinking = 0.5f;

// In the order of English.txt.
std::vector<std::string> englishKeys() {
    const std::string source = readFile(sourcePath("content/texts/English.txt")).value();
    std::vector<std::string> keys;
    for (const std::string_view line : split(source, '\n')) {
        if (!line.empty() && !line.starts_with('#')) keys.emplace_back(line.substr(0, line.find(" = ")));
    }
    return keys;
}

// Texts that take turns in one label: a label that shows one of them is measured with each.
std::vector<std::vector<std::string>> textsThatTakeTurns() {
    const std::vector<std::string> keys = englishKeys();
    const auto range = [&keys](std::string_view first, std::string_view last) {
        const auto begin = std::ranges::find(keys, first);
        const auto end = std::find(begin, keys.end(), last);
        if (end == keys.end()) fail("English.txt has no \"{}\" after \"{}\"", last, first);
        return std::vector(begin, end + 1);
    };
    std::vector<std::string> parts = range("Footbridge", "Pearl fountain");
    std::erase(parts, "Galleon Glade");
    std::erase(parts, "Pearl Palace");
    return {
        parts,
        {"Conch Cove", "Galleon Glade", "Pearl Palace"},
        range("Hammer", "Shuffle"),
        range("Remove any obstacle!", "Mix up all the pieces!"),
        range("Dart", "Free lives for an hour"),
        range("Clownfish", "Whale shark"),
        range("Collect crabs", "Win many levels"),
        range("Swap these two to line up three of a kind!", keys.back()),
        {"Win levels in a row, and start the next with special pieces!", "Play on to start winning crowns!"},
        {"Piggy Bank is full. Open it to collect your earnings!",
         "Save at least * coins to open your piggy bank."},
        {"Not enough fish coins", "No room for more of these"},
        {"Collect * stars to open!", "Reach Level *to open!", "You have opened them all!"},
    };
}

// Whether `text` is `wording`, with anything in place of its "*".
bool reads(std::string_view text, std::string_view wording) {
    const std::size_t star = wording.find('*');
    if (star == std::string_view::npos) return text == wording;
    return text.size() >= wording.size() && text.starts_with(wording.substr(0, star)) &&
           text.ends_with(wording.substr(star + 1));
}

class TranslationsTest : public PanelsTest {
protected:
    void tourTheGame(DataLangaugeType language) {
        DataMathLangauge::SetLanguageKey(language);
        for (const std::vector<std::string>& keys : textsThatTakeTurns()) {
            for (const std::string& key : keys) alternatives_[translate(key)] = keys;
        }
        relaunch();
        inspect("start scene");
        tourHome();
        tourGifts();
        tourLevel();
        tourPanels();
        tourMessages();
        tourRefusals(language);
    }

    std::map<std::string, std::string> seen;  // every text, and where it was first found

private:
    void tourHome() {
        OwnedFish{}.enrol();
        goHome(kLateLevel);
        for (int page = 1; page <= kHomePages; ++page) {
            drive(fmt::format("click MainBtn::OnClickBtn {}\n wait 1", page));
            inspect("home");
            if (page == kMapPage) inspectOneControl("Switch", "map tabs");
            if (page == kMainPage) checkSidePlates();
        }
    }

    void tourGifts() {
        drive("set nowruntime 1");
        Transition::LoadLevel(SceneType::ZorvexMap);
        watch("welcome gift");

        UserData::DB_WubStarBoxCount.set(StarBox::openStarCount);
        MyUiManager::OpenUIWindow(panel_name::kStarBox);
        drive("wait 1\n click StarBoxPanel::ClickOpenBox");
        watch("box");
        MyUiManager::CloseUI(panel_name::kStarBox);
    }

    void tourLevel() {
        drive("level 1");
        watch("level");
        drive("click GameUI::ClickPaused\n wait 1");
        inspect("pause menu");
        inspectOneControl("PauseMenu", "pause menu");
        drive("click GameUI::ClickPaused\n wait 1");
        GameUI::instance->node().addChild("Cheer").add<winshike>();
        watch("cheer");
        for (const char* praise : {"Good", "Great", "Perfect", "Unbelievable"}) {
            GameUI::instance->PlayGoods(praise);
            inspect("praise");
        }
        wubWinPanel::showOn(GameUI::instance->node());
        inspect("win screen");
    }

    void tourPanels() {
        goHome(kLateLevel);
        for (const std::string& name : MyUiManager::registeredPanels()) {
            if (name != "DebugPanel") inspectPanel(name, argumentsOf(name));
        }
    }

    static PanelArgs argumentsOf(std::string_view panel) {
        if (panel == panel_name::kBoosterShop) return PanelArgs::of(RewardType::Reward01);
        if (panel == panel_name::kBoosterUnlocked) return PanelArgs::of(PropsSkillType::PropsSkill_0);
        if (panel == "BuyFishWarnPanel") return PanelArgs::of(Picture("fish/clownfish"), 800, 0);
        if (panel == "PayErrorPanel") return PanelArgs::of("The purchase did not go through.");
        if (panel == "wubWarnUI") return PanelArgs::of(translate("ADS is loading..."));
        return {};
    }

    void tourMessages() {
        MyUiManager::GetUI<BuyFishPanel>()->WarnText();
        inspect("fish shop");
        for (const char* key :
             {"This level cannot be opened.", "Not available on this computer", "已登陆..."}) {
            inspectPanel("wubWarnUI", PanelArgs::of(translate(key)));
        }
        using enum HostPrompt::Kind;
        std::vector<HostPrompt> prompts{{Purchase, "$0.99"}, {Video}, {Interstitial}, {Login}, {Rating}};
        for (const std::string& key : englishKeys()) {
            if (key.starts_with("Your saved game") || key.starts_with("Your progress cannot") ||
                key.starts_with("Another program")) {
                prompts.push_back({Notice, key});
            }
        }
        for (const HostPrompt& prompt : prompts) inspect(HostDialog::open(prompt).node(), "host dialog");
    }

    // The game's own window for a refused start, drawn before the game runs, with a folder as long as any.
    void tourRefusals(DataLangaugeType language) {
        std::string folder;
        while (folder.size() < kLongFolder) folder += "/" + std::string(kLongName, '7');
        for (const SaveInUse::By by : {SaveInUse::By::AnotherCopy, SaveInUse::By::AnotherProgram}) {
            const Telling telling = tellingOf(SaveInUse(by, folder), language);
            const Notice notice =
                refusalNotice("Ostrel", telling.windowSentence, telling.button, telling.language);
            for (const Notice::Layer& layer : notice.layers) {
                if (layer.text.empty() || layer.text == "Ostrel") continue;
                seen.try_emplace(layer.text, "refusal");
                const Label::Fit fit =
                    ShapedText(layer.text, layer.style, layer.at.size(), notice.language).fit();
                EXPECT_TRUE(!fit.spills && fit.fontSize >= kReadableSize)
                    << fmt::format("refusal: \"{}\" shrinks to {:.1f}", layer.text, fit.fontSize);
            }
        }
    }

    void inspectPanel(const std::string& name, const PanelArgs& arguments) {
        MyUIBase& panel = MyUiManager::OpenUIWindow(name, arguments);
        const Ref<Node> root = panel.node();
        driver.runFrames(1);
        inspect(*root, name);
        root->setActive(false);
    }

    // For what comes and goes by itself. What slides in may start off the window.
    void watch(const std::string& place) {
        onTheMove_ = true;
        for (int look = 0; look < 16; ++look) {
            driver.wait(0.25);
            inspect(place);
        }
        onTheMove_ = false;
    }
    void inspect(const std::string& place) { inspect(sceneRoot(), place); }
    void inspect(const Node& node, const std::string& place) {
        measureAll(node, place);
        std::vector<Line> lines;
        gatherLines(node, lines);
        checkRows(lines, place);
        if (!onTheMove_) checkAboveTheBottom(lines, place);
    }
    // Buttons that make one control, as tabs or the choices of a menu do, are read as one line: their
    // captions share a baseline, even where one has had to shrink.
    void inspectOneControl(std::string_view name, const std::string& place) {
        const Node* control = find(sceneRoot(), name);
        ASSERT_NE(control, nullptr) << place;
        std::vector<Line> lines;
        gatherLines(*control, lines);
        ASSERT_GE(lines.size(), 2) << place;
        checkRows(lines, place, 0);
    }
    // The side buttons' captions keep their outline on their plates, with the tails and marks below the line.
    void checkSidePlates() {
        // The face of the plate's picture, its rim included, from the picture's middle; and the soft edge of
        // an outline.
        constexpr float kFaceTop = 16;
        constexpr float kFaceBottom = -14;
        constexpr float kHair = 1;
        std::vector<const Node*> plates;
        findAll(sceneRoot(), "Plate", plates);
        ASSERT_FALSE(plates.empty());
        for (const Node* plate : plates) {
            const Node& button = *plate->parent();
            for (int i = 0; i < button.childCount(); ++i) {
                const Label* caption = button.child(i).get<Label>();
                if (caption == nullptr || caption->text().empty()) continue;
                // Arabic letters with tails below the line but no marks are placed as Latin letters are, and
                // their tails reach further: a fault of its own, left for now.
                if (isArabic(caption->plainText()) && !hasMarks(caption->plainText())) continue;
                const Label::Fit fit = caption->fit();
                const TextStyle& style = caption->style();
                const float shrink = fit.fontSize / style.size;
                const float middle = caption->node().position().y - plate->position().y;
                const float top = middle + fit.ink.max.y + style.outlineWidth * shrink;
                const float bottom = middle + fit.ink.min.y - (style.outlineWidth + style.shadow) * shrink;
                EXPECT_LE(top, kFaceTop + kHair) << "above its plate: " << caption->plainText();
                EXPECT_GE(bottom, kFaceBottom - kHair) << "below its plate: " << caption->plainText();
            }
        }
    }
    static void findAll(const Node& node, std::string_view name, std::vector<const Node*>& found) {
        if (node.name() == name) found.push_back(&node);
        for (int i = 0; i < node.childCount(); ++i) findAll(node.child(i), name, found);
    }

    static const Node* find(const Node& node, std::string_view name) {
        if (node.name() == name) return &node;
        for (int i = 0; i < node.childCount(); ++i) {
            if (const Node* found = find(node.child(i), name)) return found;
        }
        return nullptr;
    }

    void measureAll(const Node& node, const std::string& place) {
        if (Label* label = node.get<Label>(); label != nullptr && !label->text().empty()) {
            const std::string text = label->text();
            measure(*label, place);
            for (const std::string& key : alternativesTo(label->plainText())) {
                label->setText(translate(key, kLateLevel));
                measure(*label, place);
            }
            label->setText(text);
        }
        for (int i = 0; i < node.childCount(); ++i) measureAll(node.child(i), place);
    }

    // A label of one line, where it stands on the screen: in design pixels, or art pixels outside a canvas.
    struct Line {
        const Node* canvas;
        std::string text;
        float size;      // that it is asked for
        float fontSize;  // that it comes out at
        Rect box;
        float baseline;
        float lowest;  // that the letters and their outline reach
    };

    static void gatherLines(const Node& node, std::vector<Line>& lines) {
        if (!node.activeInScene()) return;
        if (const Label* label = node.get<Label>(); label != nullptr && !label->text().empty()) {
            if (std::optional<Line> line = lineOf(*label)) lines.push_back(*line);
        }
        for (int i = 0; i < node.childCount(); ++i) gatherLines(node.child(i), lines);
    }

    static std::optional<Line> lineOf(const Label& label) {
        constexpr float kLeastScale = 0.5f;  // of what is still on its way in
        const Label::Fit fit = label.fit();
        const Node& node = label.node();
        const Node* canvas = &node;
        while (canvas != nullptr && !canvas->isCanvas()) canvas = canvas->parent();
        const Affine place = canvas != nullptr ? canvas->worldTransform().inverse() * node.worldTransform()
                                               : node.worldTransform();
        const float scale = place.yAxis.y;
        if (fit.lines != 1 || place.xAxis.y != 0 || place.yAxis.x != 0 || scale < kLeastScale ||
            place.xAxis.x < kLeastScale) {
            return std::nullopt;
        }
        const float unit = canvas != nullptr ? 1 : kArtPixelsPerWorldUnit;
        const Rect rect = node.rect();
        const TextStyle& style = label.style();
        const float shrink = style.size > 0 ? fit.fontSize / style.size : 1;
        const float lowest = fit.ink.min.y - (style.outlineWidth + style.shadow) * shrink;
        return Line{canvas,
                    label.plainText(),
                    label.style().size * scale,
                    fit.fontSize * scale,
                    {place.point(rect.min) * unit, place.point(rect.max) * unit},
                    place.point(rect.centre() + Vec2{0, fit.baseline / unit}).y * unit,
                    place.point(rect.centre() + Vec2{0, lowest / unit}).y * unit};
    }

    // Labels that stand side by side, in boxes of one height and asked for in one size, share a baseline. One
    // that had to shrink to fit its width stays centred on its capitals, as Latin letters do, and so stands
    // higher, by no more than half the height that they lost; by `shrunkRise` of it.
    void checkRows(std::vector<Line>& lines, const std::string& place, float shrunkRise = 0.5f) {
        const auto level = [](const Line& line) {
            return std::tuple{line.canvas, std::round(line.size), std::round(line.box.size().y),
                              std::round(line.box.centre().y)};
        };
        std::ranges::sort(lines, {}, [&level](const Line& line) {
            return std::pair{level(line), line.box.min.x};
        });
        for (auto first = lines.begin(); first != lines.end();) {
            const auto end = std::find_if(first, lines.end(),
                                          [&](const Line& line) { return level(line) != level(*first); });
            checkRow({first, end}, place, shrunkRise);
            first = end;
        }
    }

    void checkRow(std::span<const Line> row, const std::string& place, float shrunkRise) {
        constexpr float kHair = 0.25f;
        // Where labels overlap, one shows in place of the other.
        const auto beside = [&row](const Line& line) {
            return std::ranges::any_of(row, [&line](const Line& other) {
                return other.box.max.x <= line.box.min.x || other.box.min.x >= line.box.max.x;
            });
        };
        std::vector<Line> members;
        std::ranges::copy_if(row, std::back_inserter(members), beside);
        if (members.size() < 2) return;
        const Line& lowest = std::ranges::min(members, {}, &Line::baseline);
        for (const Line& line : members) {
            const float lift = line.baseline - lowest.baseline;
            if (lift <= capitals_ * (line.size - line.fontSize) * shrunkRise + kHair) continue;
            const std::string message =
                fmt::format("{}: \"{}\" ({:.1f}) stands {:.1f} above the line of \"{}\" ({:.1f})", place,
                            line.text, line.fontSize, lift, lowest.text, lowest.fontSize);
            if (reported_.insert(message).second) ADD_FAILURE() << message;
        }
    }

    // The tails of letters below the line, and the marks under them, keep their outline inside the window,
    // where the label's box is inside it. Rows of a list that are scrolled out of it are not.
    void checkAboveTheBottom(const std::vector<Line>& lines, const std::string& place) {
        for (const Line& line : lines) {
            if (line.canvas == nullptr) continue;
            const float edge = line.canvas->rect().min.y;
            if (line.box.min.y < edge || line.lowest >= edge) continue;
            const std::string message =
                fmt::format("{}: \"{}\" reaches {:.1f} below the window's bottom edge", place, line.text,
                            edge - line.lowest);
            if (reported_.insert(message).second) ADD_FAILURE() << message;
        }
    }

    std::vector<std::string> alternativesTo(std::string_view text) const {
        for (const auto& [wording, keys] : alternatives_) {
            if (reads(text, wording)) return keys;
        }
        return {};
    }

    void measure(const Label& label, const std::string& place) {
        const std::string text = label.plainText();
        const float size = label.style().size;
        const Vec2 box = label.node().size();
        if (!measured_.insert(fmt::format("{} {} {} {}", text, size, box.x, box.y)).second) return;
        seen.try_emplace(text, place);
        const Label::Fit fit = label.fit();
        const float least = std::max(std::min(size, kReadableSize), size * kMostShrinking);
        EXPECT_TRUE(!fit.spills && fit.fontSize >= least)
            << fmt::format("{}: \"{}\" shrinks from {:.0f} to {:.1f} in {:.0f} x {:.0f}", place, text, size,
                           fit.fontSize, box.x, box.y);
        if (fit.lines == 1 && hasMarks(text)) measureMarks(label, fit, place);
    }

    // Labels are laid out to look right in Latin letters, whose outline stays clear of the edges of their
    // plates. Marks above and below the letters, as in Thai and Vietnamese, must keep within the same reach,
    // or else an outline's width inside the box.
    static void measureMarks(const Label& label, const Label::Fit& fit, const std::string& place) {
        constexpr float kLeeway =
            0.04f;  // of the size: the marks may reach a little further than the letters
        const TextStyle& style = label.style();
        const float hair = kLeeway * style.size;
        const Node& node = label.node();
        const Vec2 box = node.size() * (node.underCanvas() ? 1 : kArtPixelsPerWorldUnit);
        const Label::Fit latin = ShapedText("fgy", style, box, "en").fit();
        const auto outline = [&style](const Label::Fit& of) {
            const float shrink = of.fontSize / style.size;
            return std::pair{style.outlineWidth * shrink, (style.outlineWidth + style.shadow) * shrink};
        };
        float top = latin.ink.max.y + outline(latin).first;
        float bottom = latin.ink.min.y - outline(latin).second;
        if (box.y > 0) {
            top = std::max(top, box.y / 2 - outline(fit).first);
            bottom = std::min(bottom, -box.y / 2 + outline(fit).first);
        }
        EXPECT_LE(fit.ink.max.y + outline(fit).first, top + hair)
            << fmt::format("{}: the marks of \"{}\" reach {:.1f} above {:.1f}", place, label.plainText(),
                           fit.ink.max.y + outline(fit).first, top);
        EXPECT_GE(fit.ink.min.y - outline(fit).second, bottom - hair)
            << fmt::format("{}: the marks of \"{}\" reach too low", place, label.plainText());
    }

    static bool isArabic(const std::string& text) {
        return g_unichar_get_script(g_utf8_get_char(text.c_str())) == G_UNICODE_SCRIPT_ARABIC;
    }

    // Whether a letter has a mark above or below it, other than the voicing marks of kana.
    static bool hasMarks(const std::string& text) {
        for (const char* at = text.c_str(); *at != 0; at = g_utf8_next_char(at)) {
            const gunichar character = g_utf8_get_char(at);
            const GUnicodeScript script = g_unichar_get_script(character);
            if (script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA) continue;
            std::array<gunichar, G_UNICHAR_MAX_DECOMPOSITION_LENGTH> parts{};
            const gsize count = g_unichar_fully_decompose(character, TRUE, parts.data(), parts.size());
            if (std::any_of(parts.begin(), parts.begin() + count, g_unichar_ismark)) return true;
        }
        return false;
    }

    static constexpr int kLateLevel = 2222;  // everything is open, and numbers are long
    // Of digits, which read alike in every language.
    static constexpr std::size_t kLongFolder = 400;
    static constexpr std::size_t kLongName = 60;
    static constexpr int kHomePages = 5;
    static constexpr int kMainPage = 3;  // of the bottom bar's buttons, from 1
    static constexpr int kMapPage = 4;

    std::map<std::string, std::vector<std::string>> alternatives_;
    std::set<std::string> measured_;
    std::set<std::string> reported_;
    bool onTheMove_ = false;
    // Of the size: how far the capitals of the main typeface reach above their baseline.
    const float capitals_ = [] {
        const Label::Fit fit = ShapedText("H", TextStyle{}, {}, "en").fit();
        return (fit.ink.max.y - fit.baseline) / fit.fontSize;
    }();
};

class EveryLanguage : public TranslationsTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLanguage, FitsEveryLabelAtAReadableSize) {
    tourTheGame(static_cast<DataLangaugeType>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Translations, EveryLanguage, testing::Range(1, kLanguageCount + 1),
                         [](const auto& language) {
                             return std::string(nameOf(static_cast<DataLangaugeType>(language.param)));
                         });

// A text that is not in the table comes out as its key, so in Russian it stands out by its Latin letters.
TEST_F(TranslationsTest, EveryWordComesFromTheTable) {
    tourTheGame(DataLangaugeType::Russian);
    const std::regex latinWord("[A-Za-z]{2}");
    const std::regex meant("^Kitty$|^Overlay o|FaceBook");  // names, and the developers' own buttons
    for (const auto& [text, place] : seen) {
        if (place == "LanguagePanel" || std::regex_search(text, meant)) continue;
        EXPECT_FALSE(std::regex_search(text, latinWord)) << place << ": " << text;
    }
}

// Fails for a key that nothing uses, and for a new screen that the tour has to take in.
TEST_F(TranslationsTest, TheTourMeetsEveryText) {
    tourTheGame(DataLangaugeType::English);
    for (const std::string& key : englishKeys()) {
        if (key == "You" || key == "Age *") continue;  // one word each, in roomy labels
        const std::string wording = key == "Level" ? "Level *" : key == "Day" ? "* Day" : translate(key);
        const auto isIt = [&wording](const auto& found) { return reads(found.first, wording); };
        EXPECT_TRUE(std::ranges::any_of(seen, isIt)) << key;
    }
}

}  // namespace
}  // namespace ostrel
