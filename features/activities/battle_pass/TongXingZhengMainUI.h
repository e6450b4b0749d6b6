#pragma once

// The pass window: one tab per open track over the track's page; its month-card page (the stamina
// pass); and the controllers that open the window, the month-card popups and the purchase dialog of
// the popup queue.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/activities/battle_pass/PassRows.h"
#include "features/activities/battle_pass/TongXingZhengDataMgr.h"
#include "features/activities/battle_pass/ZhanLingTimeTypeDataMgr.h"
#include "core/app/GameTimer.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace KyvGame {

class CurrencyDisplayBlock;
class RedNoteIcon;

class TongXingZhengTabItem : public SwitchTabItem {};

class TiLiTongXingZhengPage : public ChildPageBase {
public:
    static constexpr int32_t kTextDesc = 21042722;
    static constexpr int32_t kTextPrice = 21042723;
    static constexpr int32_t kTextTimeLeft = 20010110;
    static constexpr int32_t kTextBoxesUsed = 20270003;
    static constexpr int32_t kTextNoBox = 20270006;
    static constexpr int32_t kTextRule = 20620001;
    static constexpr uint32_t kSoundHuoDong = 306;
    static constexpr int32_t kParamOpenYueKaBuy = 71;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void RefreshUI(bool focusFirstCanGet);
    void RefreshTime();
    void RefreshGetAllBtn();
    void RefreshBuyYueKaBtn();
    void RefreshRecommend();
    void CalMaxShowNum();
    void OnClickGainBox();
    TongXingZhengLevelItem* RowAt(int index) const { return m_list.RowAt(index); }
    TongXingZhengLevelItem* Recommend() const { return m_RecommendItem; }
    bool IsMaxLv() const { return m_isMaxLv; }

    Engine::Ref<Engine::Text> m_textDesc, m_textLv, m_textPorgress, m_textTimeLeft, m_textBuyValue, m_textPrivilege;
    Engine::Ref<Engine::RectTransform> m_imgProgress;
    Engine::Ref<Engine::Button> m_btnBuyLv, m_btnRule, m_btnYueKa, m_btnGetAll, m_btnGainBox;
    Engine::Ref<Engine::SceneObject> m_goBigIconLock, m_itemLevelTemp, m_goCanGet, m_goCantGet, m_goMaxScoreBox, m_tfRecommendObject;
    Engine::Ref<Engine::ScrollRect> m_scrollReward;
    Engine::Ref<Engine::Transform> m_tfRecommendNode, m_tfGainBoxRed, m_rectCurrency;

private:
    Engine::LoopListViewItem* BuildRow(int index);

    // Copies of the levels listed: a whole month-card configuration replaces the records, and the
    // refresh it raises reads the levels shown before it lists the new ones.
    std::vector<std::unique_ptr<net::CSYueKaConfigEntry>> m_cacheCfgs;
    float m_maxProgressW = 0;
    bool m_isMaxLv = false;
    int m_maxShowNum = 1;
    GameTimerHandle m_gameTimer;
    TongXingZhengLevelItem* m_RecommendItem = nullptr;
    RedNoteIcon* m_redExtrlBox = nullptr;
    CurrencyDisplayBlock* m_topCurrencyBar = nullptr;
    PassRowList<TongXingZhengLevelItem> m_list;
};

class TongXingZhengMainUI : public UIWindow {
public:
    static constexpr uint32_t kSoundHuoDong = 306;

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void SwitchPage(int32_t type);
    void OnZhanLingDataChange();
    int32_t GetCanSelectTab();
    // Whether a track's tab may be shown.
    static bool CheckPageOpen(int32_t funcType, int32_t activityType);
    SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
    const std::vector<int32_t>& CurShowTypes() const { return m_curShowTypes; }
    int32_t TargetPageType() const { return m_targetPageType; }

    Engine::Ref<Engine::Transform> m_rectTabContent, m_tfActivityNodeContent;
    Engine::Ref<Engine::SceneObject> m_itemTab;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    void CreateTabByType(int32_t pageType);
    // A level pass without a record still counts as having prizes, as its tab was made.
    static bool PassHasPrize(int32_t activityType);

    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    int32_t m_targetPageType = 0;
    std::vector<int32_t> m_curShowTypes;
};

// Opens the pass window and the month-card popups on the month-card UI events.
class TongXingZhengUIController : public IUiController {
public:
    void RegUIMessage() override;
    static void ShowYueKaMainUI();
    static void ShowBuyYueKaUI();
    static void ShowYueKaExtraBoxUI();
};

// Opens the purchase dialog of the popup queue's pass.
class ZhanLingUIController : public IUiController {
public:
    void RegUIMessage() override;
    static void ShowDialogUI(int32_t activityType);
};

}  // namespace KyvGame
