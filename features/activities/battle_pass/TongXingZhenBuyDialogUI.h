#pragma once

// The pass purchase popups: what buying a track gives (and the purchase or the way to its page), the
// plain month-card purchase window, the level purchase with currency and the month card's extra box.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/summon/uppool/CommonBuyDialogUI.h"
#include "protocol/schema/MonthCardTrack.h"
#include "protocol/schema/TimedPass.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSBootyAwardList;
}  // namespace net

namespace KyvGame {

class RewardItem;
class ZhanLingData;
class ZhanLingTimeData;

// The openers of the purchase popups (the pages and the popup queue's controller).
void OpenPassBuyDialog(int32_t pageType, int32_t stage, bool showBuyBtn);
void OpenPassBuyLvUI(int32_t activityType);

// One titled list of rewards: the summon feature's buy-dialog area, the same look and behaviour.
using TongXingZhenBuyDialogPrizeAreaItem = CommonBuyDialogPrizeAreaItem;

// The common buy dialog's children and areas, with the pass's set-up, confirm and close event.
class TongXingZhenBuyDialogUI : public CommonBuyDialogUI {
public:
    void BindMemberProperty() override;
    void OnDestroy() override;
    void InitImgAndTitle();
    void InitPrizeArea();
    void OnClickConfirm();
    const net::CSBootyAwardList* CanGainList() const { return m_canGainList.get(); }
    const net::CSBootyAwardList* AllPrizeList() const { return m_allPrizeList.get(); }
    const std::vector<TongXingZhenBuyDialogPrizeAreaItem*>& PrizeItems() const { return m_prizeItem; }

    int32_t m_type = 0;
    int32_t m_stage = 0;
    bool m_isShowBuyBtn = false;

private:
    std::unique_ptr<net::CSBootyAwardList> m_canGainList;
    std::unique_ptr<net::CSBootyAwardList> m_allPrizeList;
    ZhanLingData* m_zhanLingData = nullptr;
    ZhanLingTimeData* m_zhanLingTimeData = nullptr;
    // The two reward areas: what the purchase gives now, and everything it gives.
    std::vector<TongXingZhenBuyDialogPrizeAreaItem*> m_prizeItem;
};

// One privilege row of the month-card purchase window.
class BuyYueKaUIItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;

    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textDesc;
};

class BuyTongXingZhengUI : public UIWindow {
public:
    static constexpr int32_t kTextBuy = 20270002;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshCost(bool reqUpdateWhenNull);
    void RefreshBtn();

    Engine::Ref<Engine::Button> m_btnClose, m_btnBuy;
    Engine::Ref<Engine::Text> m_textCost;
    Engine::Ref<Engine::SceneObject> m_itemPrivilege, m_goHaveBuy;

private:
    // The privilege rows; the window makes none.
    std::vector<BuyYueKaUIItem*> m_itemList;
};

class TongXingZhenBuyLvUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void Init(int32_t activityType);
    void OnClickBuy();

    Engine::Ref<Engine::Button> m_btnClose, m_btnBuy;
    Engine::Ref<Engine::Text> m_textContent, m_textCost;
    Engine::Ref<Engine::Image> m_imgIcon;

private:
    // The shown level's price; false without a config of it.
    bool PriceOf(uint32_t& moneyType, uint32_t& moneyCnt) const;

    int32_t m_activityType = 0;
    // Copies of the level configs shown when the dialog opened: a configuration notification replaces
    // the records they came from, and the purchase goes on at the price shown.
    std::unique_ptr<net::CSYueKaConfigEntry> m_curConfig;
    std::unique_ptr<net::CSSpecConfigEntry> m_zhanLingTimeCfg;
    // Whether the activity had a timed record (the record itself may be replaced while open).
    bool m_isTimedPass = false;
};

class TongXingZhengBoxUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void Refresh();
    const std::vector<RewardItem*>& Items() const { return m_rewardItems; }

    Engine::Ref<Engine::Button> m_btnClose, m_btnGet;
    Engine::Ref<Engine::Transform> m_rectContent;
    Engine::Ref<Engine::SceneObject> m_itemReward;

private:
    std::vector<RewardItem*> m_rewardItems;
};

}  // namespace KyvGame
