#pragma once

// The pages of the level passes (one page object for the four level-pass tabs, with its stage tabs)
// and of the timed pass: the level rows, the recommended level, the purchase and claim-all buttons.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/activities/battle_pass/PassRows.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/TimedPass.h"
#include "ui/framework/SwitchPageMgr.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace KyvGame {

class CurrencyDisplayBlock;
class ZhanLingData;
class ZhanLingTimeData;

// The width one level row takes in the list.
inline constexpr float kPassRowWidth = 157.0f;

class TongXingZhenNewTabItem : public SwitchTabItem {
public:
    void Init(int32_t stage, ZhanLingData* zhanLingData);
    int32_t Stage = 0;
};

// The sprites both pass pages take from their page type.
struct PassPageArt {
    Engine::Image* bg = nullptr;
    Engine::Image* topBg = nullptr;
    Engine::Image* title = nullptr;
    Engine::Image* smallIcon = nullptr;
    Engine::Image* bigIcon = nullptr;
    Engine::Image* recommend = nullptr;
    Engine::Image* logo = nullptr;
    void Apply(int32_t pageType) const;
};

// What the level and timed pass pages share: the art, the level list with its recommended level, the
// purchase and claim-all buttons and the currency bar.
class PassTrackPage : public ChildPageBase {
public:
    static constexpr int32_t kTextPrice = 21042723;

    void BindMemberProperty() override;
    virtual void RefreshRecommend() = 0;
    Engine::LoopListView* ListView() const { return m_list.View(); }

    Engine::Ref<Engine::Image> m_imgBg, m_imgtopBg, m_imgTitle, m_imgLogo, m_imgSmallIcon, m_imgBigIcon, m_imgRecommendNode;
    Engine::Ref<Engine::Text> m_textDesc, m_textBuyValue;
    Engine::Ref<Engine::RectTransform> m_rectIconImg;
    Engine::Ref<Engine::Button> m_btnYueKa, m_btnGetAll;
    Engine::Ref<Engine::ScrollRect> m_scrollReward;
    Engine::Ref<Engine::SceneObject> m_tfLevelItem, m_goBigIconLock, m_goCanGet, m_goCantGet;
    Engine::Ref<Engine::Transform> m_tfRecommendNode, m_rectCurrency;

protected:
    // The list's children under `list`, the buttons under `buttons`.
    void BindTrack(const std::string& list, const std::string& buttons);
    void ApplyArt() const;

    int32_t m_type = 0;
    int m_maxShowNum = 1;
    Engine::Image* m_imgGetAll = nullptr;
    Engine::RectTransform* m_rectTransform = nullptr;
    Engine::Vector3 m_scrollRectPos[4]{};
    TongXingZhengLevelNewItem* m_RecommendItem = nullptr;
    CurrencyDisplayBlock* m_topCurrencyBar = nullptr;
    PassRowList<TongXingZhengLevelNewItem> m_list;
};

class TongXingZhenNewPage : public PassTrackPage {
public:
    static constexpr const char* kNothingToClaim = "没有奖励可领取";

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnPageShowed(int oldShowType, int newShowType) override;

    void Init(int32_t type);
    void ChangeStage(int32_t stage);
    void InitUI();
    void CalMaxShowNum();
    void RefreshTab();
    void RefreshUI(bool focusFirstCanGet);
    void RefreshGetAllBtn();
    void RefreshRecommend() override;
    void OnSwitchTab(TongXingZhenNewTabItem* tab);
    void OnClickGetAll();
    void OnZhanLingDataChange();

    int32_t NowSelectStage() const { return m_nowSelectStage; }
    const std::vector<TongXingZhenNewTabItem*>& TabItems() const { return m_tabItems; }
    TongXingZhengLevelNewItem* RowAt(int index) const { return m_list.RowAt(index); }

    Engine::Ref<Engine::Text> m_textPercent;
    Engine::Ref<Engine::Button> m_btnCloseTips;
    Engine::Ref<Engine::SceneObject> m_itemTab;
    Engine::Ref<Engine::Transform> m_rectTabContent;

private:
    Engine::LoopListViewItem* BuildRow(int index);

    ZhanLingData* m_zhanLingData = nullptr;
    std::vector<int32_t> m_canSelectStage;
    int32_t m_nowSelectStage = 0;
    // Copies of the stage and of the levels listed: a pass configuration replaces the records without
    // an event, while the page goes on scrolling and claiming what it shows until the next pass data.
    std::unique_ptr<net::CSZhanLingActParamEntry> m_selectStageCfg;
    std::vector<std::unique_ptr<net::CSZhanLingCfgEntry>> m_cacheCfgs;
    std::vector<TongXingZhenNewTabItem*> m_tabItems;
};

class TongXingZhenTimePage : public PassTrackPage {
public:
    static constexpr int32_t kTextTimeLeft = 20010110;
    static constexpr int32_t kTextBossDesc = 21042918;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnPageShowed(int oldShowType, int newShowType) override;

    void Init(int32_t type);
    void InitUI();
    void RefreshTime();
    void RefreshUI(bool focusFirstCanGet);
    void RefreshGetAllBtn();
    void RefreshRecommend() override;
    void OnClickGetAll();
    TongXingZhengLevelNewItem* RowAt(int index) const { return m_list.RowAt(index); }
    float ProgressWidth() const;
    float MaxProgressWidth() const { return m_maxProgressW; }

    Engine::Ref<Engine::Text> m_textLv, m_textPorgress, m_textPrivilege, m_textPrivilegeTitle, m_textTimeLeft;
    Engine::Ref<Engine::RectTransform> m_imgProgress;
    Engine::Ref<Engine::Button> m_btnBuyLv;

private:
    Engine::LoopListViewItem* BuildRow(int index);

    ZhanLingTimeData* m_zhanLingData = nullptr;
    // Copies of the levels listed: a timed-pass configuration replaces the records without an event.
    std::vector<std::unique_ptr<net::CSSpecConfigEntry>> m_cacheCfgs;
    float m_maxProgressW = 0;
    GameTimerHandle m_gameTimer;
};

}  // namespace KyvGame
