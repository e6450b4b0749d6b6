/*
 * Replaces the config, player and text lookups with ones that read plain maps, so a test sets up
 * its world by inserting rows. SetUp installs lambdas that capture the fixture, and TearDown puts
 * the process defaults back. Rows may be added or changed after SetUp, because the maps are
 * searched on each call. A key that was not inserted gives null, or 0 for the number lookups.
 */
#pragma once

// Fixture of the shared displays' tests: config rows kept in maps and served through CommonUiHooks,
// which are restored after each test.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "ui/common/CommonUiHooks.h"

namespace KyvGame::CommonUiTest {

// A derived fixture that overrides SetUp or TearDown has to call these versions too, or its maps
// are not served or the hooks stay bound to it.
class CommonUiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CommonUiHooks::attrConfig = [this](int32_t t) { return Find(attrs, t); };
        CommonUiHooks::floatParam = [this](int32_t id) {
            auto it = params.find(id);
            return it == params.end() ? 0.0f : it->second;
        };
        CommonUiHooks::currencyByBootyType = [this](int32_t t) -> const ResDef::CurrencyTypeConfig* {
            // The map is keyed by currency type, so a search by booty type has to scan the rows.
            // If two rows share a BootyType, the one with the lower key wins.
            for (auto& [k, c] : currencies)
                if (static_cast<int32_t>(c.BootyType) == t) return &c;
            return nullptr;
        };
        CommonUiHooks::currencyByType = [this](int32_t t) { return Find(currencies, t); };
        CommonUiHooks::goodsConfig = [this](uint32_t id) { return Find(goods, static_cast<int32_t>(id)); };
        // Copies the lambda just assigned, so this must follow the goodsConfig line. A test that
        // later replaces goodsConfig leaves this copy as it is.
        CommonUiHooks::goodsConfigIfAny = CommonUiHooks::goodsConfig;
        CommonUiHooks::itemConfig = [this](uint32_t id) -> ItemConfigData* {
            const ResDef::GoodsConfig* g = Find(goods, static_cast<int32_t>(id));
            if (!g) return nullptr;
            // The wrapper is built from the goods row on the first request and kept, so repeated
            // requests for an id return the same pointer. An unknown id returns before this point
            // and leaves no empty slot, so its row can still be added later.
            auto& slot = itemData[static_cast<int32_t>(id)];
            if (!slot) slot = std::make_unique<ItemConfigData>(g);
            return slot.get();
        };
        CommonUiHooks::heroBaseConfig = [this](uint32_t id) { return Find(heroes, static_cast<int32_t>(id)); };
        CommonUiHooks::modelConfig = [this](uint32_t id) { return Find(models, static_cast<int32_t>(id)); };
        CommonUiHooks::emojiConfig = [this](uint32_t id) { return Find(emojis, static_cast<int32_t>(id)); };
        CommonUiHooks::equipBaseConfig = [this](uint32_t id) { return Find(equips, static_cast<int32_t>(id)); };
        CommonUiHooks::dynamicHeadFrameNum = [this](int32_t head) {
            auto it = headFrames.find(head);
            return it == headFrames.end() ? 0u : it->second;
        };
        CommonUiHooks::playerMoney = [this](int32_t c) {
            auto it = money.find(c);
            return it == money.end() ? 0u : it->second;
        };
        // Makes the expected text readable from the id: id 12 gives T12, and quality 3 gives the
        // sprite name frame3.
        CommonUiHooks::text = [](int32_t id) { return "T" + std::to_string(id); };
        CommonUiHooks::qualityImgName = [](int32_t q) { return "frame" + std::to_string(q); };
    }
    // The lambdas hold a pointer to this fixture, which is destroyed after the test. Without the
    // reset the next reader of a hook would go through a dangling pointer.
    void TearDown() override { CommonUiHooks::ResetAll(); }

    template <class T>
    static const T* Find(const std::map<int32_t, T>& m, int32_t key) {
        // Returns the address of the stored row, not a copy. Map nodes do not move, so the pointer
        // survives later inserts and ends only when its row is erased.
        auto it = m.find(key);
        return it == m.end() ? nullptr : &it->second;
    }

    std::map<int32_t, ResDef::AttrDataConfig> attrs;
    std::map<int32_t, float> params;
    std::map<int32_t, ResDef::CurrencyTypeConfig> currencies;
    std::map<int32_t, ResDef::GoodsConfig> goods;
    std::map<int32_t, std::unique_ptr<ItemConfigData>> itemData;
    std::map<int32_t, ResDef::HeroBaseConfig> heroes;
    std::map<int32_t, ResDef::ModelConfig> models;
    std::map<int32_t, ResDef::EmojiConfig> emojis;
    std::map<int32_t, ResDef::EquipBaseConfig> equips;
    std::map<int32_t, uint32_t> headFrames;
    std::map<int32_t, uint32_t> money;
};

}  // namespace KyvGame::CommonUiTest
