#pragma once

// The world boss's main screen: the boss with its skills, the activity countdown, the damage bar with
// its progress awards, the highest and total damage, the ranking's three best and the player's rank,
// and the challenge and sweep buttons with the buy-count dialog.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSPlayerRankData;
}

namespace ResDef {
class WorldBossConfig;
class WorldBossProgressAwardCfg;
class WorldBossSkill;
}  // namespace ResDef

namespace KyvGame {

class HeroDataMgr;
class RedNoteIcon;
class RedNoteItem;
class RewardItem;

class RankHeadItem : public UIEventItem<RankHeadItem> {
public:
    void ScriptGenerator() override;
    // Without data the head is empty and the medal hidden.
    void Init(const net::CSPlayerRankData* data, int32_t rank);
    void OnClickHead();
    // "boss_img_08", "_07", "_06" for the first three; empty otherwise.
    static const char* RankSprite(int32_t rank);

    Engine::Ref<Engine::Transform> m_tfHead;
    Engine::Ref<Engine::Image> m_imgRank;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Button> m_btnHead;

private:
    uint64_t m_roleId = 0;
    std::string m_roleName;
    bool m_hasData = false;
};

class BossSkillItem : public UIEventItem<BossSkillItem> {
public:
    void ScriptGenerator() override;
    void Init(const ResDef::WorldBossSkill* skill);
    void SetSelect(bool select);
    const ResDef::WorldBossSkill* Skill() const { return m_skill; }

    Engine::Ref<Engine::Image> m_imgSkill, m_imgSelectFrame;
    Engine::Ref<Engine::Button> m_btnskill;

private:
    const ResDef::WorldBossSkill* m_skill = nullptr;
};

class WorldBossBootyItem : public UIEventItem<WorldBossBootyItem> {
public:
    void ScriptGenerator() override;
    void Init(const ResDef::WorldBossProgressAwardCfg* cfg);
    bool Received() const { return m_received; }

    Engine::Ref<Engine::SceneObject> m_imgReceived, m_imgUnaccalimed, m_imgDamageValue;
    Engine::Ref<Engine::Text> m_textDamageValue;
    Engine::Ref<Engine::Button> m_btnBooty;

private:
    const ResDef::WorldBossProgressAwardCfg* m_cfg = nullptr;
    bool m_received = false;
};

class WorldBossUI : public UIWindow {
public:
    static constexpr int32_t kTextChallenge = 20400033;
    static constexpr int32_t kTextNotOpen = 20400031;
    static constexpr int32_t kTextLeft = 21041382;
    static constexpr int32_t kTextPrivilegeFree = 20400039;
    static constexpr int32_t kTextCanBuy = 20400034;
    static constexpr int32_t kTextOver = 20400007;
    static constexpr int32_t kTextBuyUsedUp = 21041349;
    static constexpr int32_t kTextBuyContent = 21041350;
    static constexpr int32_t kTextTitle = 20010029;
    static constexpr int32_t kTextCancel = 20010002;
    static constexpr int32_t kTextConfirm = 20010001;
    static constexpr int32_t kTextCountTime = 20400008;
    static constexpr int32_t kTextOpenTime = 20400032;
    static constexpr int32_t kTextNotRank = 20400023;
    static constexpr int32_t kTextOwnHead = 21042772;
    static constexpr int32_t kRankType = 203;
    static constexpr int32_t kFuncRank = 309;
    static constexpr int32_t kFuncZhanLing = 629;
    static constexpr int32_t kActZhanLing = 75;
    static constexpr int32_t kPrivilegeFreeBuy = 25;
    static constexpr int32_t kPrivilegeSweep = 18;
    static constexpr int32_t kChapterWorldBoss = 2;
    static constexpr int32_t kShopBossScoreTab = 3;
    static constexpr int32_t kPassWorldBossPage = 5;

    // The award preview sits this far above the tapped award, in world units.
    static constexpr float kBootyPreviewRise = 2.5f;
    static constexpr float kBootyPreviewIconScale = 0.75f;

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void SetActivityData();
    void SetChallengeNum();
    void SetSliderData();
    void SetBossSkill(const ResDef::WorldBossConfig& cfg);
    void SetRankInfo();
    void SetRankData();
    void HandRankData();
    void StartTimer();
    void UpdateTime();
    void StartRankTimer();
    void RefreshZhanLing();
    void RefreshChallengeRed();
    void ShowBootyPreview(uint32_t bootyID, const Engine::Vector3& basePos);
    // Whether the player's roster has a current fight plan; the roster is fetched on first use.
    bool UpdatePlanListByPlan();
    void SetAllSkillNotSelect();
    void OnClickSkill(BossSkillItem* item);
    void OnClickChallengeBtn();
    void OnClickSweepBtn();
    void BuyCount(bool isOnlyBuy);
    void OnClickRankDetail();

    // The bar's value: 0.038 up to the first threshold, then (1 - 0.038) / (n - 1) per later segment.
    static float SliderValue(const std::vector<int64_t>& thresholds, int64_t maxDamage);

    const std::vector<WorldBossBootyItem*>& Booties() const { return m_bootyList; }
    const std::vector<RankHeadItem*>& Heads() const { return m_rankHeadItemList; }
    const std::vector<BossSkillItem*>& Skills() const { return m_bossSkillItemList; }
    bool IsOpenActivity() const { return m_isOpenActivity; }
    const std::vector<RewardItem*>& BootyPreview() const { return m_bootyPreviewList; }
    RedNoteIcon* RedZhanLing() const { return m_redZhanLing; }
    RedNoteIcon* RedChallenge() const { return m_redChallenge; }

    Engine::Ref<Engine::Transform> m_rectContainer, m_tfRankInfo, m_tfBooty, m_tfBossSkill, m_tfBootyPreview, m_tfBtn, m_tfDamage;
    Engine::Ref<Engine::Image> m_imgStaticBG, m_imgBoss, m_imgTilte;
    Engine::Ref<Engine::Button> m_btnClose, m_btnRankDetail, m_btnExchange, m_btnPreview, m_btnRankBootyPreview, m_btnZhanLing,
        m_btnChallenge, m_btnSweep, m_btnCloseBootyPreview, m_btnInfo;
    Engine::Ref<Engine::SceneObject> m_goLeftParent, m_itemRankInfo, m_rectRank, m_rectTotalDamage, m_itemBooty, m_itemBossSkill,
        m_goBootyPreview, m_tfRedZhanLing, m_tfRedNote;
    Engine::Ref<Engine::Text> m_textMyRank, m_textCumuDamage, m_textPersonalATK, m_textPersonalHightDamage, m_textChallenge,
        m_textChallengeNum, m_textTime, m_textBossDesc;
    Engine::Ref<Engine::Slider> m_sliderProcess;

private:
    void ShowCumuDamage(int64_t total);

    bool m_isOpenActivity = false;
    bool m_inited = false;
    bool m_isInited = false;
    GameTimerHandle m_gameTimer;
    GameTimerHandle m_gameRankTimer;
    int32_t m_startTime = 0;
    int32_t m_endTime = 0;
    int64_t m_oldCumuDamage = 0;
    int32_t m_timeLeft = 3;
    std::vector<WorldBossBootyItem*> m_bootyList;
    std::vector<RewardItem*> m_bootyPreviewList;
    std::vector<RankHeadItem*> m_rankHeadItemList;
    std::vector<BossSkillItem*> m_bossSkillItemList;
    HeroDataMgr* m_heroDataMgr = nullptr;
    RedNoteIcon* m_redZhanLing = nullptr;
    RedNoteIcon* m_redChallenge = nullptr;
    std::shared_ptr<RedNoteItem> m_redChallengeItem;
};

}  // namespace KyvGame
