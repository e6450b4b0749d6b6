/*
 * Declares a full-screen window and the two row widgets that it lists and pins. The pinned rows
 * use the same widget classes as the listed ones, so a change to either row class shows in both
 * places. The window keeps its own copies of the activity entries, one per tab plus the chosen
 * one, while the widgets are held by plain pointers. Nullable members and the optional rank list
 * mark what does not exist yet.
 */
#pragma once

// The activity rank window: one tab per open ranking activity of the server's first days, its
// countdown and title, the reward bands with the player's own band pinned, and the ranking with the
// player's own row pinned. Each ranking is requested once per opening.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/PlayerRank.h"
#include "protocol/schema/Rank.h"
#include "features/social/ranking/PlayerRankData.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// A forward declaration is enough here because the award row stores pointers only; code that uses
// the items needs the full type.
class RewardItem;

class ActRankPageAwardItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void InitItem(const net::CSActRankBootyEntry* band, int32_t rank);
    void SetRankRange(int32_t first, int32_t second, bool own);

    Engine::Ref<Engine::Image> m_imgBG, m_imgRank;
    Engine::Ref<Engine::SceneObject> m_goSelfTitle, m_goHaveAward;
    Engine::Ref<Engine::Text> m_textRank, m_textNoAward;
    Engine::Ref<Engine::Transform> m_tfAwardNode;
    Engine::Ref<Engine::Outline> m_rankTextOutline;

private:
    // Plain pointers: clearing or destroying the vector does not destroy the widgets.
    std::vector<RewardItem*> m_itemList;
};

class ActRankPageRankItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void UpdateUI(uint32_t rankId, const net::CSPlayerRankData* data, int32_t rank, bool own);
    // Takes a single position, where the award row's method of the same name takes two bounds.
    void SetRankRange(int32_t rank, bool own);
    void OnCliCkHead();

    Engine::Ref<Engine::Image> m_imgBG, m_imgRank;
    Engine::Ref<Engine::SceneObject> m_goHaveRank, m_goSelfTitle, m_goNoRank;
    Engine::Ref<Engine::Text> m_textRank, m_textName, m_textInfo, m_textRankInfo;
    Engine::Ref<Engine::Transform> m_tfHeadNode, m_rectInfo;
    Engine::Ref<Engine::Button> m_btnHead;
    Engine::Ref<Engine::Outline> m_rankTextOutline;

private:
    bool m_isSelf = false;
    // Starts empty, so code that reads it must allow for a row that has been given no player.
    std::shared_ptr<net::CSPlayerRankData> m_curPlayerdata;
};

class ActRankUI : public UIWindow {
public:
    static constexpr int32_t kTextAwardTab = 20750006;
    static constexpr int32_t kTextRankTab = 20750007;
    static constexpr int32_t kTextTimeLeft = 20350001;
    static constexpr int32_t kTextEnded = 20350004;

    // The largest int32_t value: compare against it, but add nothing to it, since signed overflow
    // is undefined.
    static constexpr int32_t kUnboundItemCount = 2147483647;

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void UpdateActTypeTab();
    void OnClickActTab(const net::CSNotifyActRankEntry& entry);
    void OnClickShowAward();
    void OnClickShowRank();
    void UpdateRankPage();
    // Null until an activity is chosen.
    const net::CSNotifyActRankEntry* CurShowActEntry() const { return m_curShowActEntry.get(); }
    bool IsShowAward() const { return m_isShowAward; }
    const std::vector<SwitchTabItem*>& ActTabs() const { return m_actTypeTabList; }
    const std::vector<ActRankPageAwardItem*>& AwardItems() const { return m_awardItemList; }
    // The ranking rows the list shows now, in item order.
    std::vector<ActRankPageRankItem*> RankRows() const;
    UIRecycleListViewWidget<ActRankPageRankItem>* RankRecycleList() const { return m_recycleListViewWidget; }
    ActRankPageAwardItem* SelfAward() const { return m_selfAwardItem; }
    ActRankPageRankItem* SelfRank() const { return m_selfRankItem; }
    const std::vector<uint32_t>& RequestedRanks() const { return m_reqRankIDList; }

    Engine::Ref<Engine::Image> m_imgTitle;
    Engine::Ref<Engine::Text> m_textTimeLeft, m_textRankInfoTag;
    Engine::Ref<Engine::Transform> m_rectRankTabNode, m_tfContent, m_tfSelfAwardNode, m_tfContentRank, m_tfSelfRankNode, m_tfTabNode;
    Engine::Ref<Engine::SceneObject> m_itemRankTab, m_goAwardNode, m_itemAward, m_goRankNode, m_itemRank, m_itemBottomTab;
    Engine::Ref<Engine::ScrollRect> m_scrollReward, m_scroll_Rank;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    void UpdateBottomTabShow();
    void UpdateTabShow();
    void UpdateLastTime();
    void UpdateTime();
    void ShowAwardPage();
    void ShowRankPage();
    void StopTimer();
    Engine::LoopListViewItem* GetListItemByIndex(int index);

    // Owned here. CurShowActEntry() lends out the raw pointer, which dangles once this entry is
    // replaced or the window is destroyed, so callers should not store it.
    std::unique_ptr<net::CSNotifyActRankEntry> m_curShowActEntry;
    std::vector<SwitchTabItem*> m_actTypeTabList;
    // Copies: a new notification replaces the welfare data's entries.
    std::vector<std::unique_ptr<net::CSNotifyActRankEntry>> m_tabEntries;
    // Both stay null until the tabs are made.
    SwitchTabItem* m_showRankTabItem = nullptr;
    SwitchTabItem* m_showAwardTabItem = nullptr;
    // A new window starts on the reward page, not on the ranking.
    bool m_isShowAward = true;
    // Null at first, and RankRecycleList() returns it as it is, so its callers must test it.
    UIRecycleListViewWidget<ActRankPageRankItem>* m_recycleListViewWidget = nullptr;
    // Unset until the ranking page is first shown: the list then has no rows.
    std::optional<RankList> m_playerRankDatas;
    // These two are the pinned own rows; the accessors can return null for them.
    ActRankPageRankItem* m_selfRankItem = nullptr;
    ActRankPageAwardItem* m_selfAwardItem = nullptr;
    std::vector<ActRankPageAwardItem*> m_awardItemList;
    int64_t m_recoverTime = 0;
    // Kept as a member so that the timer can still be reached after the method that starts it has
    // returned.
    GameTimerHandle m_gameTimer;
    // Belongs to the window object, so a newly created window starts with no ranking marked as
    // requested.
    std::vector<uint32_t> m_reqRankIDList;
};

}  // namespace KyvGame
