/*
 * Declares the windows and widgets of the daily challenge; apart from small accessors, the method
 * bodies are defined elsewhere. DailyChallengeUI is the hub: it keeps the box and buff widgets in
 * lists, one shared reward preview, its own copies of the activity data and a borrowed config row.
 * A box reports a click through a callback that receives the box itself, which is the signature
 * ShowAwardPreview has. The rule popup works separately: SetRewardData turns one difficulty's
 * config into a merged list, and a DailyChallengeRewardItem line takes such a list together with
 * the config it came from.
 */
#pragma once

// The daily challenge window: today's difficulty, the score with its four boxes, today's buff and
// debuff, the best score, the time left, and fight, sweep, extra attempt, raise and rule buttons; and
// the daily challenge's rule popup with the rewards of today's difficulty and the next.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/schema/ChallengeTower.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace net {
// A forward declaration is enough for references and pointers, but DailyChallengeUI holds both
// types in unique_ptr, so wherever its implicit destructor is instantiated their full definitions
// must be visible.
class CSChallengeActivityEntry;
class CSNotifyChallengeActTimeEntry;
}  // namespace net

namespace ResDef {
class DailyChallengeBooty;
class DailyChallengeCfg;
class GamePlaySkillGroupCfg;
}  // namespace ResDef

namespace KyvGame {

class CommonPopUpWindowBG;

class CurrencyDisplayBlock;
class RedNoteIcon;
class RewardItem;
class RewardItemEx;

// One reward box. The callback type passes the clicked item along, so a single handler can serve
// every box and ask the item for its award id.
class DailyChallengeBoxItem : public UIWindowWidget {
public:
    using PreviewAction = std::function<void(DailyChallengeBoxItem*)>;
    static constexpr uint32_t kEffectBox1 = 264;
    static constexpr uint32_t kEffectBox2 = 265;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void UpdateItem(const ResDef::DailyChallengeBooty* booty, PreviewAction action);
    void OnClickBoxBtn();
    void OnSortingOrderChg() override;
    int32_t GetAwardID() const;
    bool IsGray() const { return m_gray; }
    // The reachable, uncollected box shows its two effects.
    bool EffectsShown() const { return m_effectsShown; }

    Engine::Ref<Engine::Button> m_btnBox;
    Engine::Ref<Engine::Text> m_textScore;
    Engine::Ref<Engine::Transform> m_tfEffect1, m_tfEffect2, m_tfGetEffect;

private:
    // Borrowed config row, null until one is assigned. The widget never owns it, so the row has to
    // outlive the widget or be replaced by a further update.
    const ResDef::DailyChallengeBooty* m_dailyBooty = nullptr;
    PreviewAction m_awardPreviewEvent;
    // Remembers the grey state for IsGray(), which reads this flag and not the button. Code that
    // changes the look must change the flag with it.
    bool m_gray = false;
    bool m_effectsShown = false;
    UIEffectPtr m_effect01, m_effect02;
};

class DailyChallengeBuffItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    // The config comes by reference, so the caller must have found the row already; there is no
    // way to pass a missing buff.
    void UpdateItem(const ResDef::GamePlaySkillGroupCfg& cfg, bool isAdd);

    Engine::Ref<WukGame::WukImage> m_dimgBuff;
    Engine::Ref<Engine::Text> m_textBuffDesc;
};

// The floating list of a box's rewards.
class AwardPreviewItem : public UIWindowWidget {
public:
    static constexpr float kBubbleOffsetY = 40;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;
    // Takes the booty id and not a config row, so the preview depends on nothing held by the box
    // that opened it.
    void ShowAwardByBootyID(int32_t bootyID);
    void SetAwardPosition(float x, float y, float z, float offsetX, float offsetY, float offsetZ);
    void SetExtraRightXPos(float extraFloat);
    size_t RewardCount() const { return m_rewardItem.size(); }
    const std::vector<RewardItemEx*>& Rewards() const { return m_rewardItem; }

    Engine::Ref<Engine::Button> m_btnClosePanel;
    Engine::Ref<WukGame::WukImage> m_dimgArrow;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemReward;

private:
    // Raw pointers: clearing this vector drops the entries but does not destroy the widgets behind
    // them.
    std::vector<RewardItemEx*> m_rewardItem;
};

// The main window. Its widget lists and single pointers are raw, while the two network records are
// owned, so only the latter are freed by the window's own destructor.
class DailyChallengeUI : public UIWindow {
public:
    static constexpr int32_t kTextLeftTime = 21042629;
    static constexpr int32_t kTextHighScore = 21042693;
    static constexpr int32_t kTextNoHigher = 21042665;
    static constexpr int32_t kTextReachChapter = 21042778;
    static constexpr int32_t kTextNoSweeps = 21042697;
    static constexpr int32_t kTextNoWatches = 21042696;
    static constexpr int32_t kAdTypeDaily = 7;
    static constexpr int32_t kPrivilegeSweep = 24;
    static constexpr float kPreviewRightX = 610;
    // A bit mask and not an index: 4 is the single bit 1 << 2, so it can be combined with other
    // bits by OR.
    static constexpr int32_t kCurrencyMaskStamina = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnUpdate() override;
    bool IsFullScreen() const override { return true; }

    void RefreshUI();
    void RefreshLeftTime();
    bool CanUpReward() const;
    // Fits DailyChallengeBoxItem::PreviewAction. The window tracks one preview for all boxes, so
    // showing another box's rewards has to reuse or replace the current one.
    void ShowAwardPreview(DailyChallengeBoxItem* boxItem);
    void OnClickUpRewardBtn();
    void OnClickChallengeBtn();
    void OnClickSaoDangBtn();
    void OnClickBuyTimesBtn();

    // The list itself is read-only for callers, but its elements are plain pointers, so the
    // widgets can still be changed through it.
    const std::vector<DailyChallengeBoxItem*>& Boxes() const { return m_boxItemLst; }
    const std::vector<DailyChallengeBuffItem*>& Buffs() const { return m_buffItemLst; }
    AwardPreviewItem* Preview() const { return m_awardPreviewItem; }
    bool BuyTimesGray() const { return m_buyTimesGray; }

    Engine::Ref<Engine::Transform> m_tfCurrency, m_tfBox, m_tfBuff, m_tfRedSaoDang, m_tfRedChallenge;
    Engine::Ref<Engine::Button> m_btnClose, m_btnUpReward, m_btnRule, m_btnSaoDang, m_btnChallenge, m_btnBuyTimes;
    Engine::Ref<Engine::Text> m_textRefreshTime, m_textDifficult, m_textScore, m_textSaodangTiLiNum, m_textHighScore, m_textTiaozhanTiLiNum;
    Engine::Ref<WukGame::WukImage> m_dimgUpAward, m_dimgProgress, m_dimgMonster;
    Engine::Ref<Engine::SceneObject> m_itemBox, m_itemBuff, m_goNormalAdText, m_goGrayNormalAdText, m_itemBoxInfo;

private:
    // Null until the preview exists. Preview() hands the pointer out unchecked, so callers must
    // test it.
    AwardPreviewItem* m_awardPreviewItem = nullptr;
    CurrencyDisplayBlock* m_currencyDisplayBlock = nullptr;
    std::vector<DailyChallengeBoxItem*> m_boxItemLst;
    std::vector<DailyChallengeBuffItem*> m_buffItemLst;
    // Copies taken at creation: a later notification replaces the module's records.
    std::unique_ptr<net::CSChallengeActivityEntry> m_challengeActCfg;
    // Empty until filled, like the activity copy above; code that reads either one has to allow
    // for null.
    std::unique_ptr<net::CSNotifyChallengeActTimeEntry> m_TimeData;
    // In contrast to the two copies above, this is a borrowed pointer to a config row and must not
    // be deleted here.
    const ResDef::DailyChallengeCfg* m_dailyChallengeCfg = nullptr;
    RedNoteIcon* m_challengeRedNote = nullptr;
    RedNoteIcon* m_saoDangRedNote = nullptr;
    float m_timeInterval = 0;
    bool m_buyTimesGray = false;
};

// One merged reward of a difficulty: item id, count, booty item type.
struct BoxRewardData {
    // The merge key: a difficulty's list holds one entry for each id, however many boxes give that
    // item.
    int32_t RewardID = 0;
    // The sum over the boxes. If one box gives 10 of an item and another gives 20, the list has
    // one entry with 30.
    int32_t Num = 0;
    int32_t ItemType = 0;
};

class DailyChallengeRewardItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    // The list is only read and the config is a reference, so a difficulty that does not exist
    // cannot be passed; the caller leaves out that line.
    void UpdateItem(const std::vector<BoxRewardData>& dataLst, const ResDef::DailyChallengeCfg& cfg, bool isCurDifficult);
    size_t RewardCount() const { return m_itemLst.size(); }
    const std::vector<RewardItem*>& Rewards() const { return m_itemLst; }

    Engine::Ref<Engine::Text> m_textDifficult, m_textNextDifficult;
    Engine::Ref<Engine::Transform> m_tfReward;
    Engine::Ref<Engine::SceneObject> m_itemReward;
    Engine::Ref<WukGame::WukImage> m_dimgBg;

private:
    std::vector<RewardItem*> m_itemLst;
};

// Shows the rewards as lines, one widget per difficulty shown, each fed from its own merged list.
class DailyChallengeRuleUI : public UIWindow {
public:
    static constexpr int32_t kTextTitle = 21042637;

    void ScriptGenerator() override;
    void OnCreate() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

    // The rewards of a difficulty's four boxes, summed by item id and sorted by it.
    static void SetRewardData(std::vector<BoxRewardData>& rewardLst, const ResDef::DailyChallengeCfg* cfg);
    const std::vector<DailyChallengeRewardItem*>& Lines() const { return m_rewardItemLst; }

    CommonPopUpWindowBG* PopBG() const { return m_commonPopBG; }

    Engine::Ref<Engine::Transform> m_tfCommonBg, m_tfRewards;
    Engine::Ref<Engine::Text> m_textRule;
    Engine::Ref<Engine::SceneObject> m_itemRewards;

private:
    CommonPopUpWindowBG* m_commonPopBG = nullptr;
    // Two separate lists, because SetRewardData fills one list from one config per call.
    std::vector<BoxRewardData> m_curRewardDataLst, m_nextRewardDataLst;
    std::vector<DailyChallengeRewardItem*> m_rewardItemLst;
};

// Any challenge's rule text, its rows joined in sort order.
class ChallengeBattleRuleUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    // This class overrides no OnCreate and stores no activity, so the entry reaches it only
    // through this call; opening the window alone does not choose a rule text.
    void InitUI(const net::CSChallengeActivityEntry& cfg);
    static std::string JoinedRuleText(int32_t challengeID);

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Text> m_textRule;
};

}  // namespace KyvGame
