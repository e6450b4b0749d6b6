/*
 * Declares the page widget and the two list items it creates, with the state they keep between
 * refreshes. The owner calls Init with isInit true to choose a pool; after that, events, clicks
 * and two timers keep the page current. The items hold no link back to the page: a line-up item
 * reports clicks through a bound callback, and a reward item sends its own claim request. Absolute
 * end times are stored rather than running counters, so remaining times can be recomputed from the
 * server clock whenever needed.
 */
#pragma once

// The page of one summon tab: the shown pool's pictures, guarantee line, single and multi draws with
// their costs, free-draw and advert states with their cool-downs, the closing countdown, the line-up
// choice, the draw-count reward strip, the paid-pool and score-shop buttons, and four red-dot notes.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "core/util/RedNoteMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
// Forward declarations are enough here, since this header uses these types by pointer alone.
class BootyPoolConfig;
}
namespace net {
class CSChouKaCntRewardConfig;
}

namespace KyvGame {

class CurrencyDisplayBlock;
class RedNoteIcon;
class RewardItem;
class UIActorWidget;

// One line-up choice: a hero profession that stands for one pool of the tab.
class LineUpItem : public UIEventItem<LineUpItem> {
public:
    void ScriptGenerator() override;
    void Init(int32_t subTabID, uint32_t poolID);
    void SetSelect(bool select);
    // The pool the page switches to when this item is clicked.
    uint32_t PoolID() const { return m_poolID; }
    int32_t SubTabID() const { return m_subTabID; }

    Engine::Ref<Engine::SceneObject> m_goSelect;
    Engine::Ref<Engine::Image> m_imgProfession;
    Engine::Ref<Engine::Text> m_textProfession;

private:
    int32_t m_subTabID = 0;
    uint32_t m_poolID = 0;
};

// One draw-count reward of a rate-up pool.
class AccumulateBootyItem : public UIWindowWidget {
public:
    // Id of the effect shown on a reward that can be claimed.
    static constexpr uint32_t kEffectClaimable = 262;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    // lastTargetCnt is the previous reward's draw count, 0 for the first one; it is where the
    // progress bar starts. A null data hides the item.
    void SetVaule(uint32_t curPoolID, const net::CSChouKaCntRewardConfig* data, int32_t haveDrawCnt, int32_t lastTargetCnt,
                  bool haveGetBooty);
    void RefreshState(uint32_t poolID, int32_t cnt);
    void OnClickAward();
    bool CanGetBooty() const { return m_canGetBooty; }
    int32_t TargetCnt() const { return m_accumelateCnt; }
    // The progress fill of a reward at `target` after `have` draws, from the previous reward's count.
    static float Progress(int32_t have, int32_t last, int32_t target);

    Engine::Ref<Engine::Transform> m_tfBootyItem, m_tfCanGetBooty;
    Engine::Ref<Engine::Button> m_btnAwardIcon;
    Engine::Ref<Engine::SceneObject> m_goHaveGet;
    Engine::Ref<Engine::Image> m_imgProgress;
    Engine::Ref<Engine::Text> m_textTargetCnt;

private:
    // Pool and draw count together identify the reward in claim requests and in RefreshState. Both
    // are set by SetVaule, so a click before that finds m_canGetBooty false and sends nothing.
    uint32_t m_curPoolID = 0;
    int32_t m_accumelateCnt = 0;
    bool m_canGetBooty = false;
    UIEffectPtr m_getBootyEffect;
    // Created in OnCreate under m_tfBootyItem and null if that node is missing.
    RewardItem* m_rewardItem = nullptr;
};

// Shows one pool at a time, although its tab may hold several. Init must run first, because the
// button handlers and note updates depend on the pool and config it stores.
class DrawCardPageItem : public UIWindowWidget {
public:
    // The kText constants are text ids looked up through TextConfigMgr. The advert text also takes
    // the remaining and maximum number of views, in that order.
    static constexpr int32_t kTextAdTimes = 21042734;
    static constexpr int32_t kTextLeftTime = 21042978;
    static constexpr int32_t kTextHeroScoreShop = 21042889;
    static constexpr int32_t kFuncMainShop = 1;
    static constexpr int32_t kShopTabDrawCardScore = 5;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnDestroy() override;

    // Does nothing unless isInit is true. On a tab with several pools, PoolID() may differ from
    // boxID afterwards.
    void Init(uint32_t boxID, bool isInit);
    void RefreshCurBoxInfo();
    void RefreshRedNote();
    void UpdateCurrency();
    void RefreshHeroScore();
    void OnClickLineUpItemItem(LineUpItem* item);
    void OnClickAdDraw();

    uint32_t PoolID() const { return m_bootyPoolID; }
    int32_t TabID() const { return m_tabID; }
    // 0 when no advert is tied to the current pool.
    int32_t AdType() const { return m_adType; }
    const std::vector<LineUpItem*>& LineUpItems() const { return m_lineUpItemList; }
    const std::vector<AccumulateBootyItem*>& AccumulateItems() const { return m_accumulateBootyItemList; }
    // The four notes: free, multi draw, advert, paid pool.
    bool Note(int child) const;

    Engine::Ref<Engine::Image> m_imgBg, m_imgBooty, m_imgTitle, m_imgQuality, m_imgSingleDraw, m_imgFreeDraw, m_imgSingleCost,
        m_imgText, m_imgTenCost, m_imgCostItemIcon;
    Engine::Ref<Engine::SceneObject> m_goModel, m_goMustGetGg, m_goLeftTime, m_goLineUp, m_goUpPoolAccumulateAward, m_goSingleCost,
        m_goSingleFreeCD, m_goAdCd;
    Engine::Ref<Engine::Transform> m_rectCurrency, m_tfDescText, m_rectTips, m_tfLineUp, m_itemLineUpItem, m_tfAccumulateContent,
        m_itemAccumulateBooty, m_tfFreeRedNode, m_tfTenRed, m_rectTenCost, m_tfAdRedNode, m_tfPayDrawRedNote, m_tfHeroScoreRedNote;
    Engine::Ref<Engine::Text> m_textQian, m_textHou, m_textLeftTime, m_textAccumulateCnt, m_textSingleCost, m_textCD, m_textTenCost,
        m_textVal, m_textAdTimes, m_textAdCd, m_textSocre, m_textHeroScoreShopName, m_textHeroSocre;
    Engine::Ref<Engine::Button> m_btnTips, m_btnInfo, m_btnVideo, m_btnSingleDraw, m_btnTenDraw, m_btnCanBuy, m_btnAdDraw,
        m_btnPayDrawCard, m_btnHeroScore;

private:
    void StartCoolDown();
    void WriteCoolDown();
    void StartCloseCountdown();
    void WriteCloseCountdown();
    std::shared_ptr<RedNoteBaseItem> NoteNode(int child) const;

    // Changes with the line-up choice; a refresh must follow a change, or page and requests would
    // concern different pools.
    uint32_t m_bootyPoolID = 0;
    int32_t m_tabID = 0;
    // Borrowed from the config manager and null until the first refresh that finds a row.
    const ResDef::BootyPoolConfig* m_cacheBoxCfg = nullptr;
    int32_t m_adType = 0;
    // Seconds left at the last write, floored at 0; the cool-down timer redraws the page when this
    // one drops below 1.
    int32_t m_leftTime = 0;
    int32_t m_leftAdCd = 0;
    // Both ready times are in server seconds, with 0 where no cool-down is known.
    int64_t m_freeReadyAt = 0;
    int64_t m_adReadyAt = 0;
    ScopedGameTimer m_Timer;
    // Server time at which the pool closes, or 0 for a pool that doesn't close.
    uint32_t m_endTime = 0;
    ScopedGameTimer m_gameTimer;
    bool m_inited = false;
    // Set once the paid note has been bound; until then RefreshRedNote skips that note.
    bool m_payBound = false;
    CurrencyDisplayBlock* m_topCurrencyBar = nullptr;
    UIActorWidget* m_ActorModel = nullptr;
    // Sized by AdjustIconNum to the number of pools on the tab; entries may be null and are tested
    // before use.
    std::vector<LineUpItem*> m_lineUpItemList;
    std::vector<AccumulateBootyItem*> m_accumulateBootyItemList;
    RedNoteIcon* m_freeRedNote = nullptr;
    RedNoteIcon* m_tenRedNote = nullptr;
    RedNoteIcon* m_AdRedNote = nullptr;
    RedNoteIcon* m_payDrawRedNote = nullptr;
};

}  // namespace KyvGame
