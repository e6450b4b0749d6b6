#pragma once

// The festival window's tier pages: the limited gifts, the consumption rewards and the cumulative
// recharge tiers (money, and the diamond page that no tab binds).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/activities/battle_pass/PassRows.h"
#include "features/activities/festival/HolidayFestCommon.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "ui/framework/kit/WukText.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"

namespace net {
class CSLevelLimitGiftCfgEntry;
class CSFestCumuChargeActEntry;
class CSFestRmbCumuChargeActEntry;
class CSBootyAwardList;
}  // namespace net

namespace KyvGame {

class HolidayLimitConsumeEntry;
class RewardItem;

// What the festival's list pages share: the banner with its beam and tips, the time left and the
// recycled list of rows over the page's entries.
class HolidayListPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // The banner follows the festival's config.
    void RegisterEvent() override;
    // The timer goes with the page: a tick after the page is gone would reach freed memory.
    void OnDestroy() override;

    void UpdateBannerImg();
    FestCountdown& Countdown() { return m_countdown; }

    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::SceneObject> m_itemGo, m_gotextTips;
    Engine::Ref<Engine::Image> m_imgActive, m_imgLine;
    Engine::Ref<Engine::Text> m_textTime;

protected:
    virtual bool HasBeam() const { return true; }
    // The room the list keeps after its last row.
    virtual float ExtraContentSize() const = 0;
    virtual void BindList() = 0;

    FestCountdown m_countdown;
};

template <class Row, class Entry>
class HolidayListPageOf : public HolidayListPage {
public:
    Row* RowAt(int index) const { return m_list.RowAt(index); }

protected:
    virtual void Fill(Row& row, const Entry& entry) = 0;
    void BindList() override {
        Engine::LoopListViewInitParam params;
        params.extraContentSize = ExtraContentSize();
        m_list.Bind(*this, m_scrollRect.get(), params);
    }
    void ShowRows() {
        m_list.Refresh(static_cast<int>(m_entries.size()), [this](int index) { return ProvideListItem(m_list.View(), index); }, -1);
    }
    // The list's item provider: the row at an index, filled with its entry.
    Engine::LoopListViewItem* ProvideListItem(Engine::LoopListView*, int index) {
        if (index < 0 || index >= static_cast<int>(m_entries.size())) return nullptr;
        Row* row = m_list.Make(m_itemGo.get(), index);
        if (row == nullptr) return nullptr;
        Fill(*row, m_entries[static_cast<size_t>(index)]);
        return row->LoopItem();
    }

    std::vector<Entry> m_entries;

private:
    PassRowList<Row> m_list;
};

// ---- limited gifts

class HolidayLevelLimitGiftUIItem : public UILoopItemWidget {
public:
    static constexpr uint32_t kEffectRedPoint = 4;
    static constexpr int32_t kTextLeft = 21042554;
    static constexpr int32_t kTextSoldOut = 21042555;
    static constexpr int32_t kTextSoldOutTip = 21042553;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetValue(const net::CSLevelLimitGiftCfgEntry* entry);
    void SetItemStyle();
    void OnClickGetBtn();
    void BuyGoods();
    // No ad is watched on this page; nothing registers it.
    void OnAdWatchNotify(int32_t, int32_t) {}
    bool IsCanBuy() const { return m_isCanBuy; }

    Engine::Ref<Engine::Image> m_imgBg, m_imgTitleMask, m_imgRopeLeft, m_imgRopeRight, m_imgCostType, m_imgZheKou;
    Engine::Ref<Engine::Text> m_textTitle, m_textProgress, m_textGet, m_textCostValue, m_textCurrencyZheKou, m_textChargeZheKou;
    Engine::Ref<Engine::Button> m_btnGet;
    Engine::Ref<Engine::SceneObject> m_goCostItem, m_goFreeItem, m_goCurrencyZheKou, m_goChargeZheKou, m_itemReward;
    Engine::Ref<Engine::Transform> m_tfRedNode, m_tfAwardNode;

private:
    void SetCost(const net::CSLevelLimitGiftCfgEntry& entry);
    void SetChargeCost(const net::CSLevelLimitGiftCfgEntry& entry);
    void SetCurrencyCost(const net::CSLevelLimitGiftCfgEntry& entry);
    void SetCostFree();
    void SetCostError();

    const net::CSLevelLimitGiftCfgEntry* m_curGiftData = nullptr;
    bool m_isCanBuy = false;
    std::vector<RewardItem*> m_rewardItems;
};

class HolidayLevelLimitGiftUI : public HolidayListPageOf<HolidayLevelLimitGiftUIItem, const net::CSLevelLimitGiftCfgEntry*> {
public:
    static constexpr int32_t DEFAULT_TOP_EXTRA_SIZE = 20;
    static constexpr int32_t kFuncHolidayAct = 613;

    void RegisterEvent() override;
    void OnCreate() override;
    void OnFirstVisible() override;

    void InitPanel();
    // Sold-out tiers last, then by tier id. The page sorts its copy: the welfare module's list keeps the server's order.
    static void SortList(std::vector<const net::CSLevelLimitGiftCfgEntry*>& list);
    const std::vector<const net::CSLevelLimitGiftCfgEntry*>& Gifts() const { return m_entries; }

protected:
    float ExtraContentSize() const override { return DEFAULT_TOP_EXTRA_SIZE; }
    void Fill(HolidayLevelLimitGiftUIItem& row, const net::CSLevelLimitGiftCfgEntry* const& entry) override { row.SetValue(entry); }

private:
    // The listed tiers: a new configuration replaces the welfare module's records without a word.
    std::vector<std::unique_ptr<net::CSLevelLimitGiftCfgEntry>> m_copies;
};

// ---- claim tiers (consumption and recharge rows share their look)

class HolidayTierRow : public UILoopItemWidget {
public:
    static constexpr uint32_t kEffectRedPoint = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetItemStyle();
    bool CanGet() const { return m_isCanGet; }

    Engine::Ref<WukGame::WukImage> m_imgItemBg;
    Engine::Ref<Engine::Image> m_imgBg, m_imgTitleMask, m_imgRopeLeft, m_imgRopeRight, m_imgCostType;
    Engine::Ref<Engine::Text> m_textTitle, m_textCostNum, m_textProgress, m_textGet, m_textFinish;
    Engine::Ref<Engine::Button> m_btnGet;
    Engine::Ref<Engine::Transform> m_tfRedNode, m_tfAwardNode;
    Engine::Ref<Engine::SceneObject> m_goGot, m_itemReward;

protected:
    // Shows a tier: reached or not, claimed or not, and its rewards.
    void ShowTier(bool reached, bool claimed, const net::CSBootyAwardList& rewards);

    bool m_isCanGet = false;
    std::vector<RewardItem*> m_resPanels;
};

class HolidayLimitConsumeUIItem : public HolidayTierRow {
public:
    void ScriptGenerator() override;
    void SetValue(HolidayLimitConsumeEntry* entry);
    void OnClickGetBtn();

private:
    HolidayLimitConsumeEntry* m_entry = nullptr;
};

class HolidayLimitConsumeUI : public HolidayListPageOf<HolidayLimitConsumeUIItem, HolidayLimitConsumeEntry*> {
public:
    static constexpr int32_t DEFAULT_TOP_EXTRA_SIZE = 10;

    void RegisterEvent() override;
    void OnCreate() override;

    void Refresh();
    const std::vector<HolidayLimitConsumeEntry*>& Tiers() const { return m_entries; }

protected:
    float ExtraContentSize() const override { return DEFAULT_TOP_EXTRA_SIZE; }
    void Fill(HolidayLimitConsumeUIItem& row, HolidayLimitConsumeEntry* const& entry) override { row.SetValue(entry); }
};

// A cumulative-recharge tier: its amount, title and rewards.
struct HolidayChargeTier {
    int32_t target = 0;
    const std::string* title = nullptr;
    const net::CSBootyAwardList* rewards = nullptr;
};

class HolidayTotalChargRMBGiftUIItem : public HolidayTierRow {
public:
    void ScriptGenerator() override;
    // `isRmb`: a money tier (else diamonds).
    void SetValue(const HolidayChargeTier& tier, bool isRmb);
    void OnClickGetBtn();
    int32_t Target() const { return m_target; }

private:
    int32_t m_target = 0;
    bool m_hasTier = false;
    bool m_isRmb = true;
};

class HolidayTotalChargGiftUIItem : public HolidayTotalChargRMBGiftUIItem {};

// The money page; the diamond page below differs only in its sources.
class HolidayTotalChargRMBGiftUI : public HolidayListPageOf<HolidayTotalChargRMBGiftUIItem, HolidayChargeTier> {
public:
    static constexpr int32_t DEFAULT_TOP_EXTRA_SIZE = 10;

    void RegisterEvent() override;
    void OnCreate() override;

    // Asks for the tiers and the player's amount; their answers refresh the page.
    void HandChargeDataReq();
    void Refresh();
    const std::vector<HolidayChargeTier>& Tiers() const { return m_totalChargeGiftList; }

protected:
    // The tiers shown, in their sorted order: the list rows read them.
    std::vector<HolidayChargeTier>& m_totalChargeGiftList = m_entries;

    float ExtraContentSize() const override { return DEFAULT_TOP_EXTRA_SIZE; }
    virtual bool IsRmb() const { return true; }
    bool HasBeam() const override { return IsRmb(); }
    void Fill(HolidayTotalChargRMBGiftUIItem& row, const HolidayChargeTier& tier) override { row.SetValue(tier, IsRmb()); }
};

class HolidayTotalChargGiftUI : public HolidayTotalChargRMBGiftUI {
protected:
    bool IsRmb() const override { return false; }
};

// Pages kept for festivals no window shows.
class HolidayLianXuChargeUI : public ChildPageBase {};
class HolidayLianXuChargeUIPage : public ChildPageBase {};
class HolidayLimitRedBagUI : public ChildPageBase {};

// The tier order of the recharge pages: unclaimed first, then reached, then by amount.
bool HolidayChargeTierBefore(int32_t a, int32_t b, int32_t amount, bool claimedA, bool claimedB);

}  // namespace KyvGame
