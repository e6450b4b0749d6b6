/*
 * Declares three nested widgets: the page holds a recycling list of tier rows, and each row holds
 * one free reward cell and a vector of paid ones. Rows and cells take their data in two calls,
 * SetCfg for what the configuration says and SetData for what the player has reached and claimed.
 * The protocol objects are kept as raw const pointers, so their owner must keep them alive for as
 * long as a widget points at them.
 */
#pragma once

// The rate-up event's star-up page: the featured hero's tiers (a star or a rank each), with a free
// reward claimed from its icon and a paid bundle bought with real money, scrolled to the tier to act on.

#include <cstdint>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/summon/uppool/UpPoolCountdown.h"
#include "features/summon/uppool/UpPoolDataMgr.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"

namespace Engine {
// These are named only through pointers and Engine::Ref here, so forward declarations are enough.
// Code that calls into them must include their own headers.
class ScrollRect;
class Slider;
class LoopListViewItem;
}  // namespace Engine

namespace net {
class CSBootyAwardItem;
class CSGoodsInfoEntry;
class CSHeroUpStarActAwardCfgEntry;
class CSHeroUpStarActAwardEntry;
class CSNotifyHeroUpStarActCfg;
class CSNotifyHeroUpStarActData;
}  // namespace net

namespace KyvGame {

class HeroItem;
class RewardItem;

// One cell class serves both the free and the paid rewards of a row; the isFree argument of SetCfg
// tells the two apart.
class UpStarRewardItem : public UIWindowWidget {
public:
    static constexpr uint32_t kEffectBack = 263;
    static constexpr uint32_t kEffectTop = 262;

    void ScriptGenerator() override;
    void OnCreate() override;
    void SetCfg(const net::CSBootyAwardItem* award, const net::CSNotifyHeroUpStarActCfg* cfg, uint32_t level, bool isFree);
    void SetData(bool reached, bool got);
    void OnItemClick();
    bool IsGet() const { return m_isGet; }

    Engine::Ref<Engine::Transform> m_tfBackEffect, m_tfReward, m_tfTopEffect;
    Engine::Ref<Engine::SceneObject> m_imgItemMask, m_imgLock, m_imgGet;

private:
    RewardItem* m_itemReward = nullptr;
    // Not owned. A cell that is reused for another tier needs new pointers here, or it goes on
    // referring to the former tier's award.
    const net::CSBootyAwardItem* m_awardData = nullptr;
    const net::CSNotifyHeroUpStarActCfg* m_upStarActCfg = nullptr;
    uint32_t m_level = 0;
    bool m_isFree = false;
    bool m_isActivate = false;
    bool m_isGet = false;
};

// Rows belong to a recycling list, so one object stands for different tiers over time and its
// fields describe just the tier it was last given.
class UpStarItem : public UILoopItemWidget {
public:
    static constexpr int32_t kTextPrice = 20220007;
    static constexpr int32_t kTextBought = 21041397;
    static constexpr int32_t kTextNoGoods = 20030005;
    static constexpr int32_t kTextRank = 21042893;
    static constexpr int32_t kTextStar = 21042860;
    static constexpr int32_t kTextRankGift = 21042894;
    static constexpr int32_t kTextStarGift = 21042900;

    void ScriptGenerator() override;
    void OnCreate() override;
    void SetCfg(const net::CSNotifyHeroUpStarActCfg* cfg, const net::CSHeroUpStarActAwardCfgEntry* entry);
    void SetData(bool reached, const net::CSHeroUpStarActAwardEntry* state, uint32_t level);
    void OnClickBuyBtn();
    UpStarRewardItem* FreeReward() const { return m_freeRewardItem; }
    // Returns the row's own vector by reference, so a caller that wants to keep the contents past
    // the next change to the row must copy it.
    const std::vector<UpStarRewardItem*>& PaidRewards() const { return m_items; }

    Engine::Ref<Engine::Text> m_textTitle, m_textUpStarGift, m_textProgress, m_textPrice;
    Engine::Ref<Engine::Transform> m_tfHeroItem, m_tfFreeReward, m_tfGiftReward;
    Engine::Ref<Engine::Image> m_imgRewardBg;
    Engine::Ref<Engine::Slider> m_sliderProgress;
    Engine::Ref<Engine::SceneObject> m_itemUpStarReward;
    Engine::Ref<Engine::Button> m_btnBuy;

private:
    const net::CSHeroUpStarActAwardCfgEntry* m_cfg = nullptr;
    UpStarRewardItem* m_freeRewardItem = nullptr;
    // Holds plain pointers, so clearing the vector does not by itself destroy the reward widgets.
    std::vector<UpStarRewardItem*> m_items;
    bool m_isAct = false;
    const net::CSGoodsInfoEntry* m_goodsInfo = nullptr;
    HeroItem* m_heroItem = nullptr;
    uint32_t m_heroId = 0;
};

class UpPoolUpStarUI : public ChildPageBase {
public:
    static constexpr int32_t kTextHelp = 20730002;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void RefreshView();
    void JumpToLastestCanGetReward();
    void SortItemHierarchy();
    void OnClickHelpBtn();
    void OnClickPreviewBtn();
    UpStarItem* RowOf(int index) const;
    int JumpedTo() const { return m_jumpedTo; }
    int LastCreateIndex() const { return m_lastCreateIndex; }
    uint32_t ActiveType() const { return m_activeType; }

    Engine::Ref<Engine::Transform> m_rectContainer;
    Engine::Ref<Engine::Image> m_imgBg, m_imgHeroIcon, m_imgTitle, m_imgQuality, m_imgProfession;
    Engine::Ref<Engine::Button> m_btnHelp, m_btnPreview;
    Engine::Ref<Engine::Text> m_textSubtitle, m_textName, m_textActiveTime;
    Engine::Ref<Engine::ScrollRect> m_scrollReward;
    Engine::Ref<Engine::SceneObject> m_itemUpStar;

private:
    Engine::LoopListViewItem* CreateItem(int index);
    void JumpTo(int index);

    UIRecycleListViewWidget<UpStarItem>* m_loopScrollWidget = nullptr;
    // Starts at 0, which is also a real row index, so the value alone does not tell whether a row
    // has been created.
    int m_lastCreateIndex = 0;
    bool m_initedLoopList = false;
    const net::CSNotifyHeroUpStarActCfg* m_config = nullptr;
    const net::CSNotifyHeroUpStarActData* m_data = nullptr;
    bool m_inited = false;
    // Defaults to the hero star-up activity, so the page has a valid type before any configuration
    // has been read.
    uint32_t m_activeType = UpPoolAct::kHeroUpStar;
    // Starts at -1, which is no row index, so a page that has not jumped yet differs from one that
    // jumped to row 0.
    int m_jumpedTo = -1;
    UpPoolCountdown m_countdown;
};

}  // namespace KyvGame
