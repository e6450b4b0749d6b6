#pragma once

// The shop window's score pages: each sells one server shop's goods for a score in a single exchange
// group; the pages choose, filter and order the records. The draw-card page filters by hero
// profession through a row of tabs.

#include <cstdint>
#include <map>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/ScrollRect.h"
#include "features/shop/ShopGroups.h"
#include "ui/framework/SwitchPageMgr.h"

namespace KyvGame {

class ShopScoreSubPageBase : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnPageShowed(int oldShowType, int newShowType) override;

    void RefreshPage();
    void FillGroup();
    void OnTimer();
    ShopGroupExchangeUI* Group() const;
    bool ShowAny() const { return m_bShowAny; }

    Engine::Ref<Engine::Transform> m_rectGroupRoot;
    Engine::Ref<Engine::SceneObject> m_goEmpty;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;

protected:
    virtual int32_t ShopType() const = 0;
    virtual ShopExchangeGroupType GroupType() const = 0;
    // 0: no gate.
    virtual int32_t Gate() const = 0;
    virtual const char* TimerName() const = 0;
    // Filters and orders the page's records.
    virtual void Order(std::vector<const net::CSOneShopItemData*>& records) const = 0;
    virtual void AfterFill(ShopGroupExchangeUI&) {}

private:
    void RefreshSort();

    // The type's group list, an empty one added on first request.
    std::vector<ShopGroupItemBase*>& GetGroupListSafely(ShopExchangeGroupType type) { return m_dicAllGroup[type]; }
    std::map<ShopExchangeGroupType, std::vector<ShopGroupItemBase*>> m_dicAllGroup;
    ScopedGameTimer m_gameTimer;
    bool m_bShowAny = false;
};

// The hero-decompose score shop, in BootyID order.
class ShopScoreExchangeSubPage : public ShopScoreSubPageBase {
protected:
    int32_t ShopType() const override { return ShopTypes::kHeroDecompose; }
    ShopExchangeGroupType GroupType() const override { return ShopExchangeGroupType::TYPE_HERO_DECOMPOSE; }
    int32_t Gate() const override { return 602; }
    const char* TimerName() const override { return "ShopScoreExchangeSubPage"; }
    void Order(std::vector<const net::CSOneShopItemData*>& records) const override;
};

// The world-boss score shop, in ShopID order.
class ShopBossScoreExchangeSubPage : public ShopScoreSubPageBase {
protected:
    int32_t ShopType() const override { return ShopTypes::kWorldBoss; }
    ShopExchangeGroupType GroupType() const override { return ShopExchangeGroupType::TYPE_WORLD_BOSS; }
    int32_t Gate() const override { return 603; }
    const char* TimerName() const override { return "ShopBossScoreExchangeSubPage"; }
    void Order(std::vector<const net::CSOneShopItemData*>& records) const override;
};

// The draw-card score shop: the selected profession's records, dearest first.
class ShopDrawCardScoreExchangeSubPage : public ShopScoreSubPageBase {
public:
    static constexpr int32_t kTextRaceTab = 21042892;

    void ScriptGenerator() override;
    void OnCreate() override;
    void OnClickSwitchRaceTab(SwitchTabItem* tab);
    uint32_t CurAttrType() const { return m_CurAttrType; }
    const std::vector<SwitchTabItem*>& RaceTabs() const { return m_raceabList; }

    Engine::Ref<Engine::Transform> m_tfRaceTabNode;
    Engine::Ref<Engine::SceneObject> m_itemRaceHeroTab;

protected:
    int32_t ShopType() const override { return ShopTypes::kDrawCardScore; }
    ShopExchangeGroupType GroupType() const override { return ShopExchangeGroupType::TYPE_DRAW_CARD_SCORE; }
    int32_t Gate() const override { return 0; }
    const char* TimerName() const override { return "ShopDrawCardScoreExchangeSubPage"; }
    void Order(std::vector<const net::CSOneShopItemData*>& records) const override;
    void AfterFill(ShopGroupExchangeUI& group) override;

private:
    std::vector<SwitchTabItem*> m_raceabList;
    std::vector<uint32_t> m_tabProfession;
    uint32_t m_CurAttrType = 0;
};

}  // namespace KyvGame
