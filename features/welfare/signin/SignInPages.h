/*
 * Declares the pages and the cells they are filled with. A page derives from ChildPageBase, keeps
 * raw pointers to its cells in vectors, and hands each cell its part of the store's data through
 * SetValue, InitInfo or one of the Init methods. Cells hold their own claim handlers, such as
 * SendSignInReq and OnClickTakeBtn, so a claim starts in the cell and its result comes back as a
 * new push that redraws the open page. The members typed Engine::Ref are the prefab's nodes.
 */
#pragma once

// The sign-in pages of the welfare windows: the daily calendar with its stage chests, the five-day
// festival sign-in with its countdown, and the two seven-day sign-ins (regular cycle and novice days)
// on one page. Every page shows the stores as the server last pushed them and sends only claims.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/welfare/core/WelfarePageTypes.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"

namespace net {
// Names suffice here because the message types appear below as pointers, references and smart
// pointers. DaySignInItem owns a CSBootyAwardList through std::unique_ptr, so code that destroys
// such an item needs the full type in view.
class CSBootyAwardList;
class CSBootyAwardItem;
class CSFestivalSignActCfgEntry;
class CSSignActAwardDataEntry;
}  // namespace net

namespace Engine {
class ScrollRect;
}

namespace KyvGame {

class RedNoteIcon;
class RewardItem;
class RewardItemEx;

// ---- daily and total sign-in

class SignInAwardItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextDayCan = 20560001;
    static constexpr int32_t kTextDay = 20560002;
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // The entry's state picks the look: a day already signed shows m_goAwarded, the day that can
    // be signed shows m_goSelect, and a day that cannot be signed yet shows neither.
    void SetValue(const net::CSSignActAwardDataEntry* entry, Engine::ScrollRect* scrollRect);
    void OnClickItemBtn();
    bool SendSignInReq();
    void ShowItemTip();
    // Null until SetValue has run.
    const net::CSSignActAwardDataEntry* Entry() const { return m_entry; }

    Engine::Ref<Engine::SceneObject> m_goSelect, m_goAwarded, m_itemReward;
    Engine::Ref<Engine::Text> m_textDay, m_textMultiple;
    Engine::Ref<Engine::Transform> m_tfReward;
    Engine::Ref<Engine::Image> m_imgMultiple;
    Engine::Ref<Engine::Outline> m_textDayOutline;

private:
    RewardItemEx* m_reward = nullptr;
    // A plain pointer that owns nothing: the entry has to live as long as the item may read it, so
    // SetValue must run again when the entry it points to is replaced.
    const net::CSSignActAwardDataEntry* m_entry = nullptr;
};

class SignInAwardItemGroup : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void InitInfo(const net::CSSignActAwardDataEntry* entry, int index, Engine::ScrollRect* scrollRect);
    void ShowItem(int index, bool state);
    void HideItem(int index) { ShowItem(index, false); }
    SignInAwardItem* GetItem(int index) const;
    void InitItem(int index, const net::CSSignActAwardDataEntry* data, Engine::ScrollRect* scrollRect);

    // The slots in the row, not the days in it. With 28 days the last row still counts five, and
    // its two spare slots are hidden through ShowItem.
    int Count = 0;
    Engine::Ref<Engine::Transform> m_itemRoot;

private:
    std::vector<SignInAwardItem*> m_signInAwardItemList;
};

class TotalSignInStateItem : public UIWindowWidget {
public:
    static constexpr int32_t kRedEffect = 4;
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    // m_tfRedPoint is on for a stage that can be claimed now and off for one not yet reached.
    void SetValue(const net::CSSignActAwardDataEntry* entry, Engine::ScrollRect* scrollRect);
    void OnClickBoxBtn();
    bool SendSignInReq();
    void ShowItemTip();
    const net::CSSignActAwardDataEntry* Entry() const { return m_entry; }

    Engine::Ref<Engine::Image> m_imgDay, m_imgBox, m_imgSelect;
    Engine::Ref<Engine::Text> m_textDay;
    Engine::Ref<Engine::Button> m_btnBox;
    Engine::Ref<Engine::Transform> m_tfRedPoint;
    Engine::Ref<Engine::SceneObject> m_goAwarded;

private:
    // Not owned, under the same lifetime rule as the pointer in SignInAwardItem.
    const net::CSSignActAwardDataEntry* m_entry = nullptr;
};

class SignInUIBoxTips : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override {}
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshRewardList(const net::CSBootyAwardList* bootyList, const Engine::Vector3& position);
    void OnClickClosePanelBtn();
    const std::vector<RewardItem*>& Rewards() const { return m_rewardItemList; }

    Engine::Ref<Engine::Button> m_btnClosePanel;
    Engine::Ref<Engine::SceneObject> m_itemReward;
    Engine::Ref<Engine::Transform> m_imgArrow, m_tfContent;

private:
    std::vector<RewardItem*> m_rewardItemList;
};

class SignInPage : public ChildPageBase {
public:
    // Days per row, with the last row rounded up: 28 days make six rows, five full ones and one
    // with three days showing.
    static constexpr int COUNT_IN_GROUP = 5;
    static constexpr int32_t kTextDays = 20560003;
    static constexpr uint32_t kSoundHuoDong = 306;
    // The subscription type the page's touch listener is registered with; the subscribe
    // configuration needs a template of the same type for a touch to have something to ask for.
    static constexpr int32_t kSignSubscribeType = 1;
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    // By the time the window has closed, the touch listener must be off the host, or a later touch
    // would reach a page that no longer exists.
    void OnDestroy() override;
    void Refresh();
    void SetDailySignContent();
    void SetTotalSignContent();
    // The slider takes signed days as a share of the calendar's days: 2 signed out of 28 gives
    // 2/28, about 0.07.
    void SetProgress();
    const std::vector<SignInAwardItemGroup*>& Rows() const { return m_signInAwardItemGroups; }
    const std::vector<TotalSignInStateItem*>& Stages() const { return m_totalSignInItems; }
    SignInUIBoxTips* BoxTips() const { return m_boxTips; }

    Engine::Ref<Engine::Transform> m_rectContainer, m_tfInfoNode, m_tfContent, m_itemBoxInfo;
    Engine::Ref<Engine::Slider> m_sliderProgress;
    Engine::Ref<Engine::SceneObject> m_itemProgress, m_itemGoodsGroup;
    Engine::Ref<Engine::ScrollRect> m_scrollDayReward;
    Engine::Ref<Engine::Text> m_textDays;

private:
    std::vector<SignInAwardItemGroup*> m_signInAwardItemGroups;
    int m_totalNum = 0;
    std::vector<TotalSignInStateItem*> m_totalSignInItems;
    SignInUIBoxTips* m_boxTips = nullptr;
    // The host's touch listener while the page shows.
    uint64_t m_touchSubscribe = 0;
};

// ---- festival sign-in

class ContinuouLoginUIAwardItem : public UIEventItem<ContinuouLoginUIAwardItem> {
public:
    void OnCreate() override;
    void SetValue(const net::CSBootyAwardItem& awardData, bool canTake);

private:
    RewardItem* m_rewardItem = nullptr;
};

class ContinuouLoginUIItem : public UIEventItem<ContinuouLoginUIItem> {
public:
    static constexpr int32_t kTextColorCan = 20350002;
    static constexpr int32_t kTextColor = 20350003;
    void ScriptGenerator() override;
    // The item keeps the day number and the state but has no member for the entry itself, so a
    // later configuration cannot leave it pointing at a replaced one.
    void SetValue(const net::CSFestivalSignActCfgEntry& entry);
    static std::string GetBGName(bool canTake);
    void OnClickTakeBtn();
    uint32_t StateType() const { return m_stateType; }
    uint32_t CurDays() const { return m_curDays; }
    const std::vector<ContinuouLoginUIAwardItem*>& Rewards() const { return m_itemList; }

    Engine::Ref<Engine::Image> m_imgBG;
    Engine::Ref<Engine::Text> m_textDay;
    Engine::Ref<Engine::Transform> m_tfReward;
    Engine::Ref<Engine::SceneObject> m_itemReward, m_goTake, m_goCanTake;
    Engine::Ref<Engine::Button> m_btnTake;

private:
    // The state comes from the player's pushed data, looked up by day, not from the configuration.
    // A configured day that the data does not list reads as SIGNIN_STATE_CANNOT, and if a day is
    // listed twice the later state counts.
    uint32_t m_stateType = 3;
    uint32_t m_curDays = 0;
    std::vector<ContinuouLoginUIAwardItem*> m_itemList;
};

class ContinuouLoginUI : public ChildPageBase {
public:
    static constexpr int32_t kTextEnded = 20350004;
    static constexpr int32_t kTextLeft = 20350001;
    // One slot for each of m_itemLogin1 to m_itemLogin5, so the two must change together. A longer
    // configuration is cut after sorting: days 7, 3, 1, 6, 2, 5, 4 show as 1 to 5, and 6 and 7 are
    // left out.
    static constexpr int kSlots = 5;
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void Refresh();
    void SetTimeText();
    void UpdateTime();
    // Sorts in place by ascending day, and must come before the slots are filled. Only the owning
    // pointers move, so the entries stay where they are in memory.
    static void SortList(std::vector<std::unique_ptr<net::CSFestivalSignActCfgEntry>>& list);
    const std::vector<ContinuouLoginUIItem*>& Items() const { return m_itemList; }

    Engine::Ref<Engine::Text> m_textTime;
    Engine::Ref<Engine::SceneObject> m_itemLogin1, m_itemLogin2, m_itemLogin3, m_itemLogin4, m_itemLogin5;

private:
    std::vector<ContinuouLoginUIItem*> m_itemList;
    GameTimerHandle m_lastTimeTick;
    float m_recoverTime = 0;
};

// ---- seven-day sign-ins

class DaySignInItem : public UIEventItem<DaySignInItem> {
public:
    static constexpr int32_t kTextReceived = 21041399;
    static constexpr int32_t kTextClaimable = 20110003;
    static constexpr int32_t kTextAhead = 20570007;
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void InitSevenDaySignInDta(int day, const net::CSBootyAwardList& bootyList);
    void InitNoviceSevenDaySignInDta(int day, const net::CSBootyAwardList& bootyList);
    // The states follow the server's current day and its signed-today flag. On day 3 with the flag
    // at 0, days 1 and 2 are received, day 3 can be received and day 4 is not open; with the flag
    // at 1, day 3 turns received as well.
    void RefreshSevenDaySignInDta();
    void RefreshNoviceSevenDaySignInDta();
    void RefreshInfo();
    void OnClickReceiveBtn();
    int Day() const { return m_day; }
    bool IsCanReceive() const { return m_isCanReceive; }
    bool IsReceived() const { return m_isReceived; }
    RedNoteIcon* RedIcon() const { return m_redIcon; }

    Engine::Ref<Engine::Text> m_textDayNum, m_textStatu;
    Engine::Ref<Engine::SceneObject> m_goCanReceive, m_goReceived;
    Engine::Ref<Engine::Transform> m_tfRewardNode, m_tfRedNode;
    Engine::Ref<Engine::Button> m_btnReceive;

private:
    RewardItem* m_rewardItem = nullptr;
    RedNoteIcon* m_redIcon = nullptr;
    // Both flags false means a day that is still ahead. The receive button shows only while this
    // one is true.
    bool m_isCanReceive = false;
    bool m_isReceived = false;
    int m_day = 0;
    // The item's own list, so it does not depend on the lifetime of the one passed to Init.
    std::unique_ptr<net::CSBootyAwardList> m_bootyList;
    bool m_isNovicePage = false;
};

class SevenDaySignInPage : public ChildPageBase {
public:
    static constexpr int kNovicePageType = PageKey(SuperWelfareNewPageType::NoviceSevenDaySignIn);
    static constexpr int32_t kTextEnded = 21041498;
    static constexpr int32_t kTextLeft = 20350001;
    static constexpr int32_t kHeroBooty = 5;
    void ScriptGenerator() override;
    void OnDestroy() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void RefreshSevenDaySignIn();
    void StartTimer();
    void StopTimer();
    void UpdateTime();
    void SetTimeText(const std::string& text);
    void OnClickShowHeroBtn();
    bool IsNovicePage() const { return m_isNovicePage; }
    // Zero when no reward of the week is a hero; the hero button still opens the picture book
    // then.
    uint32_t HeroId() const { return m_heroId; }
    const std::vector<DaySignInItem*>& Days() const { return m_daySignInItems; }
    DaySignInItem* SeventhDay() const { return m_sevenDaySignInItem; }

    Engine::Ref<Engine::Image> m_imgBg, m_imgTitle, m_imgHeroQuality, m_imgHeroGrading;
    Engine::Ref<Engine::Text> m_textTip, m_textHeroName, m_textTime;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemDaySignIn, m_itemSeventDaySignIn, m_goHeroInfo;
    Engine::Ref<Engine::Button> m_btnShowHero;

private:
    // Days one to six only. The seventh has its own template and pointer, so code that walks the
    // whole week must handle both members.
    std::vector<DaySignInItem*> m_daySignInItems;
    DaySignInItem* m_sevenDaySignInItem = nullptr;
    bool m_isNovicePage = false;
    uint32_t m_heroId = 0;
    GameTimerHandle m_gameTimer;
    float m_recoverTime = 0;
};

}  // namespace KyvGame
