#pragma once

// The ranking window (rank-type tabs with sub-tabs, a podium of the first three, the list page and the
// own row, the war-zone switch), its rows, the mini-game friend ranking and the controller.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventOwner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/social/SocialUi.h"
#include "features/social/ranking/PlayerRankData.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class RankConfig;
}

namespace KyvGame {

enum class RankGameType : int32_t { WorldRank = 1, WXFriendRank = 2 };

// One ranked player: a podium place (the "Top" paths) or a list row and the own row.
class HeroItem;
class HeroPlanHeroItem;

// One hero icon of a world-boss rank.
class RankUIHeroItem : public UIWindowWidget {
public:
    void BindMemberProperty() override;
    void InitItem(uint32_t heroID);
    HeroItem* Icon() const { return m_heroItem; }

private:
    HeroItem* m_heroItem = nullptr;
};

class RankUIItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    // `rank` is 1-based; 0 or less is no place.
    void Refresh(net::CSRankIDCommonList type, const net::CSPlayerRankData* data, int32_t rank, bool isSelf);
    void RefreshRankState(int32_t isBenFu) { m_isBenFu = isBenFu; }
    void OnCliCkHead();
    const std::vector<RankUIHeroItem*>& HeroItems() const { return m_heroItemList; }
    // The hero of the hero-class ranks, made on first use.
    HeroPlanHeroItem* HeroIcon() const { return m_playerHeroItem; }
    // The player's head and the empty place's head, each made on first use by the profile feature.
    UIWindowWidget* PlayerHead() const { return m_playerHeadItem; }
    UIWindowWidget* NullHead() const { return m_nullHeadItem; }

    Engine::Ref<Engine::Transform> m_imgBigBg, m_imgBg, m_goLine, m_goRankInfo, m_goNoRank, m_goPlayerInfo, m_tfPlayerIcon,
        m_goParamInfo, m_goFightValue, m_tfHeroRoot, m_goDamageRoot, m_goCbTwrValue, m_goEliteStar, m_goPlayerTip, m_tfNullIcon;
    Engine::Ref<Engine::Image> m_imgRankNum;
    // The template of the world-boss ranks' hero icons.
    Engine::Ref<Engine::SceneObject> m_itemHero;
    Engine::Ref<Engine::Text> m_textRankNum, m_textPlayerName, m_textFightVal, m_textUpValue, m_textMidValue, m_textDailyValue,
        m_textOfficer, m_textLowValue, m_textTeamFight, m_textTeamHeroName, m_textTeamPlayerName, m_textDamageValue, m_textCbChp,
        m_textCbStage, m_textEliteStar, m_textServerId;
    Engine::Ref<Engine::Button> m_btnHead;

protected:
    // The podium names its children with a "Top" suffix and has no row background.
    virtual bool IsTop() const { return false; }

private:
    std::string P(const std::string& path) const;
    void SetParamInfo();
    void SetPlayerInfo();
    void SetValues();
    void SetHeroes();
    // The empty place with its default head, or the player's place.
    void SetNullEntry(bool empty);
    // The player's head (every child of the icon node but the hero widget) shown or hidden.
    void ShowHead(bool show);

    net::CSRankIDCommonList m_kingRankListType{};
    HeroPlanHeroItem* m_playerHeroItem = nullptr;
    // Owned by this row (their owner); null until made.
    UIWindowWidget* m_playerHeadItem = nullptr;
    UIWindowWidget* m_nullHeadItem = nullptr;
    std::shared_ptr<net::CSPlayerRankData> m_curPlayerdata;
    std::vector<RankUIHeroItem*> m_heroItemList;
    bool m_isSelf = false;
    int32_t m_isBenFu = 0;
};

class RankUITopItem : public RankUIItem {
protected:
    bool IsTop() const override { return true; }
};

class RankPageUI : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void Refresh(net::CSRankIDCommonList rankID);
    void Reload();
    // Ranks 4 on; the trailing empty row when the list is below MaxShow.
    Engine::LoopListViewItem* CreateItem(Engine::LoopListView* view, int index);
    // The rows shown now.
    std::vector<RankUIItem*> Rows() const { return SocialUi::ShownRows(m_recycleListViewWidget); }
    UIRecycleListViewWidget<RankUIItem>* List() const { return m_recycleListViewWidget; }
    int ItemCount() const { return m_itemCount; }

    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemRank;

private:
    net::CSRankIDCommonList m_kingRankListType{};
    bool m_loaded = false;
    int m_itemCount = 0;
    UIRecycleListViewWidget<RankUIItem>* m_recycleListViewWidget = nullptr;
};

class RankTypeItem : public UIEventItem<RankTypeItem> {
public:
    static constexpr uint32_t kFirstSubRank = 211;
    static constexpr int kClickSound = 5;
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void UpdateItem(const ResDef::RankConfig& row, bool showActivity);
    void SetState(bool select);
    uint32_t RankId() const { return m_RankId; }
    uint32_t SubRankId() const { return m_subRankID; }
    bool IsSelect() const { return m_isSelect; }
    const std::vector<SwitchTabItem*>& SubTabs() const { return m_subTabList; }
    void OnClickTab();
    void OnClickSubTab(uint32_t rankId);

    Engine::Ref<Engine::Text> m_textNoSelectText, m_textSelectText;
    Engine::Ref<Engine::Transform> m_vlaySubTab, m_selectNode, m_noSelectNode;
    Engine::Ref<Engine::SceneObject> m_itemSubTab;
    Engine::Ref<Engine::Image> m_imgArrow;
    Engine::Ref<Engine::Button> m_btnTab;

private:
    void SendRankEvent(uint32_t rankID);
    uint32_t m_RankId = 0;
    bool m_isSelect = false;
    std::vector<SwitchTabItem*> m_subTabList;
    uint32_t m_subRankID = kFirstSubRank;
    float m_tabHeight = 0;
    bool m_showActivityRank = false;
};

class PlayerRankUI : public UIWindow {
public:
    static constexpr int32_t kFuncRankZhanQu = 716;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void Init(net::CSRankIDCommonList type, net::CSRankIDCommonList subType, bool showActivityRank);
    void SwitchTab(RankGameType tabType);
    void HandRankData(net::CSRankIDCommonList type, bool IsCross);
    void Refresh();
    void OnClickZhanQu();
    int32_t RankState() const { return m_nowRankState; }
    RankPageUI* Page() const { return m_rankPage; }
    RankUIItem* SelfItem() const { return m_selfItem; }
    const net::CSSelfInfo* SelfData() const { return m_selfData.get(); }
    const RankList& PodiumList() const { return m_playerRankDatas; }
    const std::vector<RankUITopItem*>& TopItems() const { return m_ranktopThreeItems; }
    const std::vector<RankTypeItem*>& Tabs() const { return m_rankTypeItem; }

    Engine::Ref<Engine::Button> m_btnClose, m_btnZhanQu;
    Engine::Ref<Engine::Text> m_textZhanQu, m_textTitle;
    Engine::Ref<Engine::Transform> m_rectInfoPanel, m_tfTopContent, m_tfSwitchParent, m_itemSelfInfo;
    Engine::Ref<Engine::SceneObject> m_itemRankPageUI, m_itemTab, m_itemRankTop;

private:
    void UpdateTabItem(bool isWechat, bool showActivityRank);
    void RefreshCurSelectTab();

    net::CSRankIDCommonList m_kingRankListType{};
    // The own entry of the type shown, as the last refresh read it; null without one.
    std::shared_ptr<net::CSSelfInfo> m_selfData;
    RankUIItem* m_selfItem = nullptr;
    std::vector<const ResDef::RankConfig*> m_rankIDArray;
    RankPageUI* m_rankPage = nullptr;
    // The list the podium was last filled from.
    RankList m_playerRankDatas;
    std::vector<RankTypeItem*> m_rankTypeItem;
    RankGameType m_curSelecTabType{};
    std::vector<RankUITopItem*> m_ranktopThreeItems;
    net::CSRankIDCommonList m_curTabType{};
    int32_t m_nowRankState = 0;
    bool m_showActivityRank = false;
};

// The mini-game build's friend ranking, drawn by the platform's open-data display.
class WXPlayerRankUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;
    void Init(net::CSRankIDCommonList type);
    void Refresh();
    void SetTextScoreValue();
    void GetFriendCloudAuth();
    void GetFriendCloudAuthGuid();
    void OnAuth(int32_t code);

    Engine::Ref<Engine::Button> m_btnClose, m_btnRepeatAuth;
    Engine::Ref<Engine::Transform> m_tfTabNode, m_goWXRankBg, m_goWXRank, m_goAuthTip, m_itemSelfInfo;
    Engine::Ref<Engine::SceneObject> m_itemSwitchTab;
    Engine::Ref<Engine::Text> m_text, m_textScoreValue;
    Engine::Ref<Engine::RawImage> m_rawimgWXRank;

    // Kept for the own row of the friend ranking, which the platform draws instead: never set.
    const net::CSSelfInfo* SelfData() const { return m_selfData.get(); }
    RankUIItem* SelfItem() const { return m_selfItem; }

private:
    net::CSRankIDCommonList m_kingRankListType{};
    std::shared_ptr<net::CSSelfInfo> m_selfData;
    RankUIItem* m_selfItem = nullptr;
    SwitchTabItem* m_tab = nullptr;
    std::string m_currRankTypeStr = "201";
    float m_ratioX1 = 0, m_ratioY1 = 0, m_ratioX2 = 0, m_ratioY2 = 0;
};

class PlayerRankUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
};

}  // namespace KyvGame
