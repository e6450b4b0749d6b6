/*
 * Lays out friend data as contact rows, both on tab pages and in a separate gift window. The row
 * classes build on one shared contact row and add their own buttons and marks. The application and
 * block pages share a template: BindList finds the nodes, CreateList then makes the list, and
 * FillRows sets its length. The list gets its rows by index from CreateItem, which takes one from
 * the pool and fills it from the live contact list, so neither page keeps contacts of its own. The
 * friend list page and the gift window each hold their own list and waiting state instead.
 */
#pragma once

// The friend window with its four tabs (friend list, applications, add, block list), the stamina
// gift window and the controller that opens the friend window. Pages and rows read FriendMgr's live
// lists and send through FriendNetMsgMgr; they change only on the friend events.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "core/events/EventOwner.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/social/friends/FriendMgr.h"
#include "features/social/SocialUi.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// The contact row every friend row shares: head, level, name, official rank, fight value.
class FriendContactRow : public UILoopItemWidget {
public:
    // The common red-point effect of the friend rows and the collect button.
    static constexpr uint32_t kEffectRedPoint = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    // Fills the shared row; a null contact shows nothing new.
    void RefreshContact(const ContactsPtr& data);
    // Hands out a reference to the row's own pointer. Rows are reused for other contacts, so copy
    // the pointer if it must still mean the same player later.
    const ContactsPtr& Data() const { return m_data; }

    Engine::Ref<Engine::Transform> m_tfIcon, m_tfHead, m_goRedNode, m_imgLvBG;
    Engine::Ref<Engine::Text> m_textLv, m_textName, m_textOfficer, m_textZhanLiNum;
    Engine::Ref<Engine::Button> m_btnHead;

protected:
    // Where the shared children sit in the row's template.
    virtual std::string BasePath() const { return "FriendItemBaseInfo/"; }
    // The contact the row stands for now, protected so that derived rows can read it when they
    // refresh their own parts.
    ContactsPtr m_data;
};

// Adds chat, get and gift buttons and an online state to the shared row. It has its own
// RefreshData besides the inherited RefreshContact, and the button state and red point can be
// refreshed without refilling the whole row.
class FriendListItem : public FriendContactRow {
public:
    // Sprite names come in pairs, one for each look of the same image: bright or dark for the two
    // buttons, online or not for the state mark. Change both names of a pair together, or the two
    // looks will no longer match.
    static constexpr const char* m_tiliBrightImg = "hyxt_zl_2_icon";
    static constexpr const char* m_tiliDarkImg = "hyxt_zl_1_icon";
    static constexpr const char* m_getBrightImg = "hyxt_sl_2_icon";
    static constexpr const char* m_getDarkImg = "hyxt_sl_1_icon";
    static constexpr const char* m_onlineImg = "hyxt_zx_icon";
    static constexpr const char* m_notOnlineImg = "hyxt_lx_icon";

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshData(const ContactsPtr& data);
    void RefreshTiLiBtnState();
    void RefreshRedNode();
    // The offline text of the row: minutes below an hour, hours below a day, days after.
    static std::string OfflineText(uint32_t lastLogoutTime);
    const UIEffectPtr& RedPointEffect() const { return m_effRedPoint; }

    Engine::Ref<Engine::Button> m_btnChat, m_btnGet, m_btnTiLi;
    Engine::Ref<Engine::Text> m_textGetText, m_textTiLiText, m_textStateDesc;
    Engine::Ref<Engine::Transform> m_goGetImage, m_goTiLiImage;
    Engine::Ref<Engine::Image> m_imgBtnTiLI, m_imgBtnGet, m_imgStateDesc;

private:
    UIEffectPtr m_effRedPoint;
};

// Stands beside FriendRowsPage rather than on it: it declares its own CreateItem and list pointer,
// and adds the gift counters, the two bulk buttons and a wait timer that the shared template does
// not have.
class FriendListPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void RefreshPage();
    void RefreshFriendTiLiData();
    void RefreshFriendVal();
    void OnClickReceiveTiLiBtn();
    void OnClickOneKeyGiveBtn();
    void RefreshTime();
    Engine::LoopListViewItem* CreateItem(Engine::LoopListView* view, int index);
    // The rows the list shows now.
    std::vector<FriendListItem*> Rows() const { return SocialUi::ShownRows(m_loopScrollWidget); }
    // Null until the list has been made, so test it before use.
    UIRecycleListViewWidget<FriendListItem>* List() const { return m_loopScrollWidget; }
    bool CanGet() const { return m_canGet; }
    const UIEffectPtr& ReceiveRedPointEffect() const { return m_effReceiveRedPoint; }

    Engine::Ref<Engine::Text> m_textFriendNum, m_textFriendValCnt, m_textCanReceiveNum, m_textCanGiveTiLiCount;
    Engine::Ref<Engine::Transform> m_scrollFriendList, m_tfFriendContent, m_goNoInfo, m_goReceiveTiLiRedPoint;
    Engine::Ref<Engine::SceneObject> m_itemFriend;
    Engine::Ref<Engine::Button> m_btnReceiveTiLi, m_btnOneKeyGive;

private:
    // A plain pointer that starts null; the class declares no ownership of the widget.
    UIRecycleListViewWidget<FriendListItem>* m_loopScrollWidget = nullptr;
    UIEffectPtr m_effReceiveRedPoint;
    // This flag, the wait time and the timer belong together. FriendTiLiPage has its own three, so
    // a wait started on one of them does not show in the other's CanGet or timer.
    bool m_canGet = true;
    float m_waitTime = 0;
    GameTimerHandle m_waitTimer;
};

// Adds just the two answer buttons. The contact itself is filled through the inherited
// RefreshContact, which is the call FriendRowsPage makes on its rows.
class FriendApplyItem : public FriendContactRow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    Engine::Ref<Engine::Button> m_btnNo, m_btnYes;
};

// The application and block pages: a count line and a recycling list of contact rows.
template <class Row>
class FriendRowsPage : public ChildPageBase {
public:
    // Rows are pooled, so a pointer from this vector may show another contact after the next
    // refill. Ask again instead of keeping the result.
    std::vector<Row*> Rows() const { return SocialUi::ShownRows(m_loopScrollWidget); }
    UIRecycleListViewWidget<Row>* List() const { return m_loopScrollWidget; }

    // A row from the pool for the page's template, filled with the contact at the index.
    Engine::LoopListViewItem* CreateItem(Engine::LoopListView*, int index) {
        // Read afresh on each call and held by reference, so the row gets the contact that is at
        // this index now, not the one there when the list was last filled.
        const ContactsList& list = Contacts();
        // The live list can shrink after FillRows set the row count. With a count of 5 and two
        // contacts gone since, index 4 fails against size 3 and gives no row instead of reading
        // past the end.
        if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
        Row* row = SocialUi::PooledRow(m_loopScrollWidget, m_itemFriend.get(), index);
        if (row == nullptr) return nullptr;
        // The template asks two things of Row: RefreshContact and LoopItem. A row type that needs
        // more data than the contact, as FriendAddItem does, does not fit this call.
        row->RefreshContact(list[static_cast<size_t>(index)]);
        return row->LoopItem();
    }

    Engine::Ref<Engine::Text> m_textFriendNum;
    Engine::Ref<Engine::Transform> m_scrollList, m_tfContent, m_goNoInfo;
    Engine::Ref<Engine::SceneObject> m_itemFriend;

protected:
    // The live list the page shows.
    virtual const ContactsList& Contacts() const = 0;
    // Binds the count line and the list under `list` ("BG/<list>/Viewport/<content>").
    void BindList(const std::string& list, const std::string& content) {
        m_textFriendNum = FindChildComponent<Engine::Text>("BG/FriendNum/m_textFriendNum");
        m_scrollList = FindChild("BG/" + list);
        // The row template lies under the content node, so this path is used twice: list "A" and
        // content "B" give "BG/A/Viewport/B" for the content and "BG/A/Viewport/B/m_itemFriend"
        // for the template.
        const std::string contentPath = "BG/" + list + "/Viewport/" + content;
        m_tfContent = FindChild(contentPath);
        // FindChild may give null, and the scene object can be reached only through a found node.
        // If it is missing, m_itemFriend is left unset and CreateList skips hiding it.
        if (Engine::Transform* t = FindChild(contentPath + "/m_itemFriend")) m_itemFriend = t->sceneObject();
        m_goNoInfo = FindChild("BG/" + list + "/m_goNoInfo");
    }
    void FillRows(const std::string& countText) {
        if (m_textFriendNum) m_textFriendNum->SetText(countText);
        // The empty note follows the live list, not the count text, so the caller's wording cannot
        // make the two disagree.
        if (m_goNoInfo && m_goNoInfo->sceneObject()) m_goNoInfo->sceneObject()->SetActive(Contacts().empty());
        // The length comes from the same list CreateItem reads. Call this after each change of the
        // contacts, or new ones past the old length get no row.
        SocialUi::ResetRecycleList(m_loopScrollWidget, static_cast<int>(Contacts().size()));
    }
    // Hides the row template and makes the empty list.
    void CreateList() {
        // The template is itself a child of the content node; left active it would show as an
        // extra row without a contact.
        if (m_itemFriend) m_itemFriend->SetActive(false);
        // BindList has to run first, since m_scrollList is passed on here. The callback captures
        // this page, so the list must not ask for rows once the page is gone.
        m_loopScrollWidget = SocialUi::CreateRecycleList<Row>(*this, m_scrollList.get(),
                                                              [this](Engine::LoopListView* view, int index) { return CreateItem(view, index); });
    }

    // Null until CreateList has run; Rows, CreateItem and FillRows pass it on as it is.
    UIRecycleListViewWidget<Row>* m_loopScrollWidget = nullptr;
};

// Supplies the list of applicants and the two bulk answers; the row handling comes from
// FriendRowsPage.
class FriendApplyPage : public FriendRowsPage<FriendApplyItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void UpdateApplyList();

    Engine::Ref<Engine::Button> m_btnRejectAll, m_btnAcceptAll;

protected:
    // Has to refer to a list that lives on after this call, because CreateItem and FillRows go on
    // using the reference. Returning a temporary here would leave them with a dangling one.
    const ContactsList& Contacts() const override { return FriendMgr::Instance().GetFriendApplyData(); }

private:
    void AnswerAll(int32_t proc);
};

// Takes a set of player ids besides the contact, so it is filled through its own RefreshData and
// not by FriendRowsPage.
class FriendAddItem : public FriendContactRow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    // The add mark follows the player: the page keeps whom it applied to.
    void RefreshData(const ContactsPtr& data, std::set<uint64_t>* applied);
    Engine::Ref<Engine::Button> m_btnAdd;
    Engine::Ref<Engine::Transform> m_goAdded;

private:
    // Borrowed, not owned, and null at first. The set it points to must outlive the row's use of
    // it.
    std::set<uint64_t>* m_applied = nullptr;
};

// Keeps its rows in a plain vector instead of a recycling list. It has no CreateItem, and a row's
// place does not depend on scrolling.
class FriendAddPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshPage();
    void UpdateSearchData(const std::shared_ptr<FriendSearchResultData>& result);
    void OnClickSearch();
    // Refers to the page's own vector, unlike the other pages' Rows, which return a new vector on
    // each call. A later fill may change it under a caller that still holds the reference.
    const std::vector<FriendAddItem*>& Rows() const { return m_friendAddItems; }

    Engine::Ref<Engine::InputField> m_inputID;
    Engine::Ref<Engine::Text> m_textInputID;
    Engine::Ref<Engine::Button> m_btnSearch, m_btnRefresh;
    Engine::Ref<Engine::Transform> m_tfSearchContent, m_goNoInfo;
    Engine::Ref<Engine::SceneObject> m_itemFriend;

private:
    void Fill(const ContactsList& list);
    std::vector<FriendAddItem*> m_friendAddItems;
    // Ids of players, held as a set, so applying twice to the same player leaves one entry.
    std::set<uint64_t> m_applied;
};

class FriendBlackItem : public FriendContactRow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    Engine::Ref<Engine::Button> m_btnDelete;
};

// The same template as the application page, over the block list. It has no page-wide buttons and
// so no BindMemberProperty of its own.
class FriendBlackPage : public FriendRowsPage<FriendBlackItem> {
public:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshBlackList();

protected:
    const ContactsList& Contacts() const override { return FriendMgr::Instance().GetFriendBlackData(); }
};

class FriendUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshRed();
    // The window keeps ownership. The pointer is null until the manager is made and is dead once
    // the window is destroyed.
    SwitchPageMgr* Pages() const { return m_switchPageMgr.get(); }

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_tfTabNode, m_tfActivityNode;
    Engine::Ref<Engine::SceneObject> m_itemTab;

private:
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
};

// Repeats the gift button, state and red point of FriendListItem on a different row template,
// without deriving from it. A change to the gift rules may be needed in both classes.
class FriendTiLiItem : public FriendContactRow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshData(const ContactsPtr& data);
    void RefreshTiLiBtnState();
    void RefreshRedNode();

    Engine::Ref<Engine::Image> m_imgSex, m_imgBtnTiLI, m_imgStateDesc;
    Engine::Ref<Engine::Button> m_btnTiLi;
    Engine::Ref<Engine::Text> m_textTiLi, m_textStateDesc;
    // The effects of the button's text (an outline is a shadow too: each is looked up by its exact kind).
    Engine::Ref<Engine::Shadow> m_textBtnTiLiShadow;
    Engine::Ref<Engine::Outline> m_textBtnTiLiOutline;
    const UIEffectPtr& RedPointEffect() const { return m_effRedPoint; }

protected:
    // This template nests the shared children one level deeper: "FriendItemBaseInfo/" of the base
    // row becomes "parent/FriendItemBaseInfo/". The base row's fields stay the same; only where
    // they are looked up differs.
    std::string BasePath() const override { return "parent/FriendItemBaseInfo/"; }

private:
    UIEffectPtr m_effRedPoint;
};

// A window in its own right and not a page of FriendUI, so it has its own close button, list and
// wait timer.
class FriendTiLiPage : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void RefreshPage();
    void OnClickOneKeyReceive();
    void RefreshTime();
    Engine::LoopListViewItem* CreateItem(Engine::LoopListView* view, int index);
    std::vector<FriendTiLiItem*> Rows() const { return SocialUi::ShownRows(m_loopScrollWidget); }
    UIRecycleListViewWidget<FriendTiLiItem>* List() const { return m_loopScrollWidget; }

    Engine::Ref<Engine::Transform> m_scrollFriendList;
    Engine::Ref<Engine::SceneObject> m_itemFriend;
    Engine::Ref<Engine::Button> m_btnNotActiveOneKey, m_btnOneKeyReceive, m_btnClose;
    Engine::Ref<Engine::Text> m_textCanReceiveNum;

private:
    UIRecycleListViewWidget<FriendTiLiItem>* m_loopScrollWidget = nullptr;
    bool m_canGet = true;
    float m_waitTime = 0;
    GameTimerHandle m_waitTimer;
};

// As an EventOwner it can own the listeners for its UI messages. ShowFriendUI is static and needs
// no controller instance.
class FriendUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
    // The tab is not used: the window opens on the friend list.
    static void ShowFriendUI(FriendUITabType tabType);
};

}  // namespace KyvGame
