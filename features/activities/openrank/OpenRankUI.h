#pragma once

// The server-open ranking event: one card per ranking of the event, each with its leader, and the
// detail window of one ranking with its podium, the player's own place and award, the award tiers and
// the target task. Everything shown comes from the welfare data and the ranking cache.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/PlayerRank.h"
#include "protocol/schema/Rank.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class RedNoteIcon;
class RewardItem;

// The countdown both windows share: the time text, its one-second timer and the seconds left.
class OpenRankCountdown {
public:
    static constexpr int32_t kTextTimeLeft = 20350001;
    static constexpr int32_t kTextEnded = 20350004;
    static constexpr const char* kTimerName = "OpenRankActivityUI";

    // Writes the time and, while time is left, starts the timer unless one runs; `onEnd` runs when the
    // text shows the end.
    void Start(Engine::Text* text, float seconds, std::function<void()> onEnd);
    void Stop();
    float RecoverTime() const { return m_recoverTime; }
    bool Inited() const { return m_inited; }
    void SetInited(bool inited) { m_inited = inited; }
    bool Running() const { return !GameTimer::IsNull(m_gameTimer); }
    // One timer period.
    void Tick();

private:
    void Write();

    Engine::Text* m_text = nullptr;
    std::function<void()> m_onEnd;
    float m_recoverTime = 0;
    bool m_inited = false;
    GameTimerHandle m_gameTimer;
};

class OpenRankActivityTabItem : public UIWindowWidget {
public:
    static constexpr float kOddCardY = -62.7f;
    static constexpr float kEvenCardY = 68.13309f;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void SetValue(const net::CSNotifyActRankEntry& entry, bool changePos, const net::CSNotifyActOpenRankEntry* uiCfg);
    void RefreshLeader();
    void OnCloseDetail();
    void OnClickCard();
    const net::CSNotifyActRankEntry* CurEntry() const { return m_curEntry.get(); }
    const std::string& TipText() const { return m_tipText; }
    UIWindowWidget* PlayHeadItem() const { return m_playHeadItem; }

    Engine::Ref<Engine::Button> m_btnMain, m_btnHead;
    Engine::Ref<Engine::Image> m_imgTitle;
    Engine::Ref<Engine::Transform> m_tfPlayerHead, m_tfRedNote;
    Engine::Ref<Engine::Text> m_textPlayerName;
    Engine::Ref<Engine::SceneObject> m_goHaveFinish;
    RedNoteIcon* m_redNote = nullptr;

private:
    void RequestRank() const;

    std::shared_ptr<net::CSNotifyActRankEntry> m_curEntry;
    // The leader's head, made on first use (owned by this card); its click is the card's.
    UIWindowWidget* m_playHeadItem = nullptr;
    std::string m_tipText;
};

class OpenRankActivityUI : public UIWindow {
public:
    static constexpr uint32_t kEventActivityType = 89;

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void UpdateActTypeTab();
    void OnClickRule();
    const std::vector<OpenRankActivityTabItem*>& Tabs() const { return m_tablist; }
    const net::CSNotifyActOpenRankEntry* CurOpenRankUICfg() const { return m_curOpenRankUICfg.get(); }
    const OpenRankCountdown& Countdown() const { return m_countdown; }

    Engine::Ref<Engine::Image> m_imgBG, m_imgTitle;
    Engine::Ref<Engine::Button> m_btnClose, m_btnRule;
    Engine::Ref<Engine::Text> m_textTimeLeft;
    Engine::Ref<Engine::SceneObject> m_itemTab;
    Engine::Ref<Engine::Transform> m_rectContent;

private:
    void SetTime();

    std::vector<OpenRankActivityTabItem*> m_tablist;
    std::unique_ptr<net::CSNotifyActOpenRankEntry> m_curOpenRankUICfg;
    OpenRankCountdown m_countdown;
};

class OpenRankPlayerInfoItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextEmptyPlace = 20750009;
    static constexpr int32_t kTextOwnHead = 21042772;

    void ScriptGenerator() override;
    void Refresh(net::CSRankIDCommonList type, int32_t rank, const net::CSPlayerRankData* data);
    void OnClickHead();
    UIWindowWidget* PlayHeadItem() const { return m_playHeadItem; }

    Engine::Ref<Engine::Image> m_imgBG, m_imgNum;
    Engine::Ref<Engine::Transform> m_rectNum, m_rectPlayerHeadItem, m_rectPlayInfo;
    Engine::Ref<Engine::Text> m_textNum, m_textPlayerName, m_textFightVal;
    Engine::Ref<Engine::Button> m_btnHead;

private:
    net::CSRankIDCommonList m_curRankType{};
    std::shared_ptr<net::CSPlayerRankData> m_curPlayerdata;
    // The place's head, made on first use (owned by this place): its click is bound only when it was
    // first made for a player.
    UIWindowWidget* m_playHeadItem = nullptr;
};

class OpenRankAwardItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetValue(int32_t index, const net::CSActRankBootyEntry* entry);
    const std::vector<RewardItem*>& Rewards() const { return m_bootyPreviewList; }

    Engine::Ref<Engine::Image> m_imgBG, m_imgRank;
    Engine::Ref<Engine::Text> m_textRank;
    Engine::Ref<Engine::Transform> m_tfContent;

private:
    std::vector<RewardItem*> m_bootyPreviewList;
};

class OpenRankDetailUI : public UIWindow {
public:
    static constexpr int32_t kFuncRank = 309;

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    // Null closes the window.
    void SetValue(const net::CSNotifyActRankEntry* entry);
    void Refresh();
    void RefreshTarget();
    void OnClickClose();
    void OnClickGoRankUI();
    void OnClickGo();
    void OnClickGetBooty();

    const net::CSNotifyActRankEntry& CurRankEntry() const { return *m_curRankEntry; }
    const std::vector<OpenRankPlayerInfoItem*>& TopPlayers() const { return m_topPlayerInfoList; }
    const std::vector<OpenRankAwardItem*>& RankAwards() const { return m_rankAwardList; }
    const std::vector<RewardItem*>& SelfBooty() const { return m_selfBootyPreviewList; }
    const std::vector<RewardItem*>& TargetBooty() const { return m_targetBootyPreviewList; }
    const net::CSNotifyActRankTaskEntry* TargetTask() const { return m_targetTaskCfg.get(); }
    const OpenRankCountdown& Countdown() const { return m_countdown; }

    Engine::Ref<Engine::Image> m_imgBG, m_imgTitle;
    Engine::Ref<Engine::Button> m_btnClose, m_btnGoRankUI, m_btnGO, m_btnGetBooty;
    Engine::Ref<Engine::Text> m_textTimeLeft, m_textRank, m_textNoRank, m_textTarget, m_textProgress;
    Engine::Ref<Engine::Transform> m_rectRankInfo, m_tfRankOne, m_tfRankTwo, m_tfRankThree, m_tfAward, m_tfRankBooty, m_tfContent, m_rectProgress,
        m_tfRedNote;
    Engine::Ref<Engine::SceneObject> m_itemPlayerRankInfo, m_goSelfAward, m_goNoAward, m_itemRankAward, m_goProgress, m_goHaveComplete,
        m_goHaveFinish;
    RedNoteIcon* m_redNote = nullptr;

private:
    // The podium places shown, and the full width of the target's progress bar.
    int32_t m_showPlayerCnt = 3;
    float m_maxProgressWidth = 138;
    void RefreshPodium();
    void RefreshSelf();
    void SetFinished();
    void OnCloseWorldBoss();
    void RequestUnlessAnswered() const;

    std::unique_ptr<net::CSNotifyActRankEntry> m_curRankEntry = std::make_unique<net::CSNotifyActRankEntry>();
    bool m_hasEntry = false;
    net::CSRankIDCommonList m_curRankType{};
    std::vector<OpenRankPlayerInfoItem*> m_topPlayerInfoList;
    std::vector<OpenRankAwardItem*> m_rankAwardList;
    std::vector<RewardItem*> m_selfBootyPreviewList;
    std::vector<RewardItem*> m_targetBootyPreviewList;
    std::unique_ptr<net::CSNotifyActRankTaskEntry> m_targetTaskCfg;
    OpenRankCountdown m_countdown;
};

}  // namespace KyvGame
