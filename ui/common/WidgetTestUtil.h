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
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame::WidgetTest {

// An empty window that holds the widgets under test.
class WidgetHostUI : public UIWindow {};

class WidgetFixture : public UiTest::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        AddWindowTemplate("WidgetHostUI");
        Engine::Testing::TemplateBuilder("TestEffect").AddToResources("Effect/TestEffect");
        WukGame::UIEffectHelper::FindEffect = [this](uint32_t id) -> std::optional<WukGame::UIEffectHelper::EffectInfo> {
            effectsAsked.push_back(id);
            return WukGame::UIEffectHelper::EffectInfo{"Effect/TestEffect", 1};
        };
        m_texts = std::make_unique<TextConfigMgr>([this](const std::function<void(TextConfigRow&&)>& add) {
            for (const TextConfigRow& row : textRows) add(TextConfigRow(row));
            return true;
        });
        CommonUiHooks::goodsConfig = [this](uint32_t id) { return Find(goods, id); };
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
        CommonWidgetHooks::setSprite = [this](Engine::Image* image, const std::string& sprite, bool) {
            sprites[image] = sprite;
            spriteLog.push_back(sprite);
        };
        CommonWidgetHooks::starQualityConfig = [this](uint32_t level) { return Find(stars, level); };
        CommonWidgetHooks::texts = [this]() -> const TextConfigMgr& { return *m_texts; };
        CommonWidgetHooks::playUISound = [this](uint32_t id) { sounds.push_back(id); };
        CommonWidgetHooks::playerLevel = [this] { return level; };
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
        UiFrameworkFixture::TearDown();
    }

    template <class K, class T>
    static const T* Find(const std::map<K, T>& m, K key) {
        auto it = m.find(key);
        return it == m.end() ? nullptr : &it->second;
    }
    template <class W>
    W* Widget() {
        return host->CreateWidgetByType<W>(host->transform());
    }
    std::string SpriteOf(Engine::Image* image) const {
        auto it = sprites.find(image);
        return it == sprites.end() ? std::string() : it->second;
    }
    static bool Shown(const Engine::Component* c) { return c && c->sceneObject()->activeInHierarchy(); }
    static bool Shown(const Engine::SceneObject* go) { return go && go->activeInHierarchy(); }
    static bool Shown(const Engine::Transform* t) { return t && t->sceneObject()->activeInHierarchy(); }

    ResDef::GoodsConfig& Goods(uint32_t id, uint8_t quality = 2, uint8_t itemType = 1, uint8_t func = 0,
                               std::vector<int32_t> params = {}) {
        ResDef::GoodsConfig& g = goods[id];
        g.ItemID = id;
        g.Name = "item" + std::to_string(id);
        g.IconName_Man = "icon" + std::to_string(id);
        g.Quality = quality;
        g.ItemType = itemType;
        g.Func.FuncValue = func;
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
