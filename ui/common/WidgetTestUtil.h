/*
 * Builds a UI in which widgets can be tested without the game's config tables or the features that
 * supply their icons. SetUp points the global hooks at members of the fixture: lookups read the
 * maps, while sprites, sounds and effect ids are written to lists. The create hooks return small
 * recorders that wrap a real widget and keep what they were last given. A test fills the maps
 * through Goods and Star, makes its widget under the host, then reads the records. TearDown fails
 * the test on logged errors and empties the hooks again, since they capture the fixture.
 */
#pragma once

// Fixture of the shared widgets' and dialogs' tests: the UI framework with its real templates, a host
// window to put widgets in, config rows in maps behind CommonUiHooks and CommonWidgetHooks, a text table
// of test rows, recorded sprites and a stand-in effect for every common effect id.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TemplateBuilder.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/HeroItemIcon.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame::WidgetTest {

// An empty window that holds the widgets under test.
class WidgetHostUI : public UIWindow {};

// The heroes feature's hero icon as these tests see it: a widget on the shipped hero icon template
// that keeps its last fill and its click.
class TestHeroIconWidget : public UIWindowWidget {};
// Keeps the arguments of the last refresh in last, whichever overload was called; other tells the
// two apart. The widget pointer is borrowed, not owned.
class TestHeroIcon final : public IHeroItemIcon {
public:
    struct Fill {
        uint32_t heroId = 0;
        bool big = false, grading = false, seven = false, first = false;
        uint32_t skin = 0, level = 0, star = 0;
        bool other = false;
    };
    explicit TestHeroIcon(TestHeroIconWidget* widget) : m_widget(widget) {}
    void RefreshData(uint32_t heroId, bool bBigItem, bool isShowGrading, bool isSeven, bool isFirstRefresh,
                     uint32_t skinId) override {
        // Level and star are not part of this overload, so they go back to 0 and leave nothing of
        // an earlier fill for another player's hero.
        last = {heroId, bBigItem, isShowGrading, isSeven, isFirstRefresh, skinId, 0, 0, false};
    }
    void RefreshData(const OtherPlayerHero& hero) override {
        // Starts from an empty Fill, so flags set by the other overload do not linger.
        last = Fill{};
        last.heroId = hero.HeroID;
        last.skin = hero.CurSkinID;
        last.level = hero.Level;
        last.star = hero.Star;
        last.other = true;
    }
    void SetCallBack(std::function<void()> onClick) override { click = std::move(onClick); }
    UIWindowBase* Widget() const override { return m_widget; }

    Fill last;
    std::function<void()> click;

private:
    TestHeroIconWidget* m_widget;
};
// The cast is unchecked: it holds for icons made by the create hook of WidgetFixture, and icon
// must not be empty.
inline TestHeroIcon& TestIcon(const std::unique_ptr<IHeroItemIcon>& icon) { return static_cast<TestHeroIcon&>(*icon); }
// The line-up card and the emoji slot of the features above, as these tests see them.
class TestPlanCard final : public IHeroPlanCard {
public:
    explicit TestPlanCard(TestHeroIconWidget* widget) : m_widget(widget) {}
    void UpdateItemInfo(const OtherPlayerData& player, uint32_t heroId) override {
        // Keeps the address, not a copy, so tests can check which player object was passed. It may
        // be read just as long as the caller's object lives.
        viewed = &player;
        hero = heroId;
    }
    void SetClicks(bool isMyHeroDetail, bool isItemClick) override {
        myHeroDetail = isMyHeroDetail;
        itemClick = isItemClick;
    }
    UIWindowBase* Widget() const override { return m_widget; }

    const OtherPlayerData* viewed = nullptr;
    uint32_t hero = 0;
    // The two start as opposites, false and true, so a test can see SetClicks(true, false) change
    // both.
    bool myHeroDetail = false, itemClick = true;

private:
    TestHeroIconWidget* m_widget;
};
class TestEmojiItem final : public IEmojiUseItem {
public:
    explicit TestEmojiItem(TestHeroIconWidget* widget) : m_widget(widget) {}
    void UpdateItem(uint32_t id) override { emojiId = id; }
    UIWindowBase* Widget() const override { return m_widget; }

    uint32_t emojiId = 0;

private:
    TestHeroIconWidget* m_widget;
};

// Base for widget tests. Rows in the maps may be added at any time before the widget asks for
// them, because the hooks look them up on each call; the text rows are the exception.
class WidgetFixture : public UiTest::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        AddWindowTemplate("WidgetHostUI");
        Engine::Testing::TemplateBuilder("TestEffect").AddToResources("Effect/TestEffect");
        // Answers each id with the same effect, so no lookup fails for want of config;
        // effectsAsked keeps the ids in the order asked.
        WukGame::UIEffectHelper::FindEffect = [this](uint32_t id) -> std::optional<WukGame::UIEffectHelper::EffectInfo> {
            effectsAsked.push_back(id);
            return WukGame::UIEffectHelper::EffectInfo{"Effect/TestEffect", 1};
        };
        m_texts = std::make_unique<TextConfigMgr>([this](const std::function<void(TextConfigRow&&)>& add) {
            // The callback takes an rvalue, so it gets a copy and textRows stays whole.
            for (const TextConfigRow& row : textRows) add(TextConfigRow(row));
            return true;
        });
        CommonUiHooks::goodsConfig = [this](uint32_t id) { return Find(goods, id); };
        // Both hooks share one lookup, so an unknown id gives null from either.
        CommonUiHooks::goodsConfigIfAny = CommonUiHooks::goodsConfig;
        // Builds the item data on first request and keeps it, so asking again for an id returns
        // the same pointer. The goods row is checked first; an unknown id gives null and leaves no
        // empty slot behind.
        CommonUiHooks::itemConfig = [this](uint32_t id) -> ItemConfigData* {
            const ResDef::GoodsConfig* g = Find(goods, id);
            if (!g) return nullptr;
            auto& slot = itemData[id];
            if (!slot) slot = std::make_unique<ItemConfigData>(g);
            return slot.get();
        };
        CommonUiHooks::heroBaseConfig = [this](uint32_t id) { return Find(heroes, id); };
        CommonUiHooks::text = [this](int32_t id) { return m_texts->GetText(id); };
        CommonUiHooks::qualityImgName = [](int32_t q) { return "frame" + std::to_string(q); };
        // The map holds the latest sprite of each image, the log holds the whole sequence, repeats
        // included. The third argument is not recorded.
        CommonWidgetHooks::setSprite = [this](Engine::Image* image, const std::string& sprite, bool) {
            sprites[image] = sprite;
            spriteLog.push_back(sprite);
        };
        CommonWidgetHooks::starQualityConfig = [this](uint32_t level) { return Find(stars, level); };
        CommonWidgetHooks::texts = [this]() -> const TextConfigMgr& { return *m_texts; };
        CommonWidgetHooks::playUISound = [this](uint32_t id) { sounds.push_back(id); };
        // Reads level at each call, so a test can change it while a widget is open.
        CommonWidgetHooks::playerLevel = [this] { return level; };
        // Yields an empty pointer when the widget could not be made, so a recorder from here has a
        // widget behind it.
        HeroItemIcon::create = [](UIWindowBase& owner, Engine::Transform* parent) -> std::unique_ptr<IHeroItemIcon> {
            auto* widget = owner.CreateWidgetByResPath<TestHeroIconWidget>("UI/HeroItem", parent, true);
            return widget ? std::make_unique<TestHeroIcon>(widget) : nullptr;
        };
        HeroPlanCard::create = [](UIWindowBase& owner, Engine::Transform* parent,
                                  Engine::SceneObject* tmpl) -> std::unique_ptr<IHeroPlanCard> {
            auto* widget = owner.CreateWidgetByTemplate<TestHeroIconWidget>(tmpl, parent, true);
            return widget ? std::make_unique<TestPlanCard>(widget) : nullptr;
        };
        EmojiUseItem::create = [](UIWindowBase& owner, Engine::Transform* parent,
                                  Engine::SceneObject* tmpl) -> std::unique_ptr<IEmojiUseItem> {
            auto* widget = owner.CreateWidgetByTemplate<TestHeroIconWidget>(tmpl, parent, true);
            return widget ? std::make_unique<TestEmojiItem>(widget) : nullptr;
        };
        StartUISys();
        host = Mgr().ShowWindow<WidgetHostUI>(false);
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override {
        // Templates that do not load, missing controls and the like show here.
        EXPECT_EQ(log().ErrorCount() + log().ExceptionCount(), 0u) << log().Text();
        host = nullptr;
        WukGame::UIEffectHelper::FindEffect = nullptr;
        CommonUiHooks::ResetAll();
        CommonWidgetHooks::ResetAll();
        HeroItemIcon::create = nullptr;
        HeroPlanCard::create = nullptr;
        EmojiUseItem::create = nullptr;
        UiFrameworkFixture::TearDown();
    }

    // Returns a pointer into the map, or null when the key is missing. Map nodes do not move, so
    // the pointer survives later insertions. K is deduced from both arguments, so the key must
    // have exactly the map's key type.
    template <class K, class T>
    static const T* Find(const std::map<K, T>& m, K key) {
        auto it = m.find(key);
        return it == m.end() ? nullptr : &it->second;
    }
    template <class W>
    W* Widget() {
        return host->CreateWidgetByType<W>(host->transform());
    }
    // An empty string means that no sprite was set on the image through the hook.
    std::string SpriteOf(Engine::Image* image) const {
        auto it = sprites.find(image);
        return it == sprites.end() ? std::string() : it->second;
    }
    static bool Shown(const Engine::Component* c) { return c && c->sceneObject()->activeInHierarchy(); }
    static bool Shown(const Engine::SceneObject* go) { return go && go->activeInHierarchy(); }
    static bool Shown(const Engine::Transform* t) { return t && t->sceneObject()->activeInHierarchy(); }

    // Adds or updates a row: Goods(5) gets the name "item5" and the icon "icon5". The reference
    // stays good while further rows are added.
    ResDef::GoodsConfig& Goods(uint32_t id, uint8_t quality = 2, uint8_t itemType = 1, uint8_t func = 0,
                               std::vector<int32_t> params = {}) {
        ResDef::GoodsConfig& g = goods[id];
        g.ItemID = id;
        g.Name = "item" + std::to_string(id);
        g.IconName_Man = "icon" + std::to_string(id);
        g.Quality = quality;
        g.ItemType = itemType;
        g.Func.FuncValue = func;
        // Stops at the shorter of the two lists. Parameters beyond the row's array are dropped,
        // and slots without a parameter keep their value, also that of an earlier call for the
        // same id.
        for (size_t i = 0; i < params.size() && i < g.Func.ArrFuncParam.size(); ++i) g.Func.ArrFuncParam[i] = params[i];
        return g;
    }
    ResDef::StarQualityConfig& Star(uint32_t level, uint32_t showNum, bool special = false) {
        ResDef::StarQualityConfig& s = stars[level];
        s.StarLevel = level;
        s.ShowNum = showNum;
        s.StarIcon = "star" + std::to_string(level);
        s.IsSpecialShow = special ? 1 : 0;
        return s;
    }

    // The rows are read when the fixture starts; tests add theirs in their constructor or before SetUp.
    std::vector<TextConfigRow> textRows = {
        {21042504, 1, "{0}W"},
        {21042505, 1, "{0}Y"},
        {21041497, 1, "{0}h"},
        {20010001, 0, "OK"},
        {20010002, 0, "Cancel"},
        {20010022, 0, "1eff00"},
    };
    std::map<uint32_t, ResDef::GoodsConfig> goods;
    // Declared after goods, so these objects, built from pointers to the goods rows, are destroyed
    // before the rows.
    std::map<uint32_t, std::unique_ptr<ItemConfigData>> itemData;
    std::map<uint32_t, ResDef::HeroBaseConfig> heroes;
    std::map<uint32_t, ResDef::StarQualityConfig> stars;
    std::map<Engine::Image*, std::string> sprites;
    std::vector<std::string> spriteLog;
    std::vector<uint32_t> sounds;
    std::vector<uint32_t> effectsAsked;
    uint32_t level = 1;
    WidgetHostUI* host = nullptr;

private:
    std::unique_ptr<TextConfigMgr> m_texts;
};

}  // namespace KyvGame::WidgetTest
