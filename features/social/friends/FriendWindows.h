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
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/social/friends/FriendMgr.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// The contact row every friend row shares: head, level, name, official rank, fight value.
class FriendContactRow : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    // Fills the shared row; a null contact shows nothing new.
    void RefreshContact(const ContactsPtr& data);
    const ContactsPtr& Data() const { return m_data; }

    Engine::Ref<Engine::Transform> m_tfIcon, m_tfHead, m_goRedNode, m_imgLvBG;
    Engine::Ref<Engine::Text> m_textLv, m_textName, m_textOfficer, m_textZhanLiNum;
    Engine::Ref<Engine::Button> m_btnHead;

protected:
    // Where the shared children sit in the row's template.
    virtual std::string BasePath() const { return "FriendItemBaseInfo/"; }
    ContactsPtr m_data;
};

class FriendListItem : public FriendContactRow {
public:
    static constexpr const char* m_tiliBrightImg = "hyxt_zl_2_icon";
    static constexpr const char* m_tiliDarkImg = "hyxt_zl_1_icon";
    static constexpr const char* m_getBrightImg = "hyxt_sl_2_icon";
    static constexpr const char* m_getDarkImg = "hyxt_sl_1_icon";
    static constexpr const char* m_onlineImg = "hyxt_zx_icon";
    static constexpr const char* m_notOnlineImg = "hyxt_lx_icon";

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void RefreshData(const ContactsPtr& data);
    void RefreshTiLiBtnState();
    void RefreshRedNode();
    // The offline text of the row: minutes below an hour, hours below a day, days after.
    static std::string OfflineText(uint32_t lastLogoutTime);

    Engine::Ref<Engine::Button> m_btnChat, m_btnGet, m_btnTiLi;
    Engine::Ref<Engine::Text> m_textGetText, m_textTiLiText, m_textStateDesc;
    Engine::Ref<Engine::Transform> m_goGetImage, m_goTiLiImage;
    Engine::Ref<Engine::Image> m_imgBtnTiLI, m_imgBtnGet, m_imgStateDesc;
};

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
    const std::vector<FriendListItem*>& Rows() const { return m_rows; }
    bool CanGet() const { return m_canGet; }

    Engine::Ref<Engine::Text> m_textFriendNum, m_textFriendValCnt, m_textCanReceiveNum, m_textCanGiveTiLiCount;
    Engine::Ref<Engine::Transform> m_tfFriendContent, m_goNoInfo, m_goReceiveTiLiRedPoint;
    Engine::Ref<Engine::SceneObject> m_itemFriend;
    Engine::Ref<Engine::Button> m_btnReceiveTiLi, m_btnOneKeyGive;

private:
    std::vector<FriendListItem*> m_rows;
    bool m_canGet = true;
    float m_waitTime = 0;
    GameTimerHandle m_waitTimer;
};

class FriendApplyItem : public FriendContactRow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    Engine::Ref<Engine::Button> m_btnNo, m_btnYes;
};

// The application and block pages: a count line and one contact row per listed player.
template <class Row>
class FriendRowsPage : public ChildPageBase {
public:
    const std::vector<Row*>& Rows() const { return m_rows; }

    Engine::Ref<Engine::Text> m_textFriendNum;
    Engine::Ref<Engine::Transform> m_tfContent, m_goNoInfo;
    Engine::Ref<Engine::SceneObject> m_itemFriend;

protected:
    // Binds the count line and the list under `list` ("BG/<list>/Viewport/<content>").
    void BindList(const std::string& list, const std::string& content) {
        m_textFriendNum = FindChildComponent<Engine::Text>("BG/FriendNum/m_textFriendNum");
        const std::string contentPath = "BG/" + list + "/Viewport/" + content;
        m_tfContent = FindChild(contentPath);
        if (Engine::Transform* t = FindChild(contentPath + "/m_itemFriend")) m_itemFriend = t->sceneObject();
        m_goNoInfo = FindChild("BG/" + list + "/m_goNoInfo");
    }
    void FillRows(const ContactsList& list, const std::string& countText) {
        if (m_textFriendNum) m_textFriendNum->SetText(countText);
        if (m_goNoInfo && m_goNoInfo->sceneObject()) m_goNoInfo->sceneObject()->SetActive(list.empty());
        AdjustIconNum(&m_rows, static_cast<int>(list.size()), m_tfContent.get(), m_itemFriend.get());
        for (size_t i = 0; i < m_rows.size() && i < list.size(); ++i)
            if (m_rows[i]) m_rows[i]->RefreshContact(list[i]);
    }
    void HideTemplate() {
        if (m_itemFriend) m_itemFriend->SetActive(false);
    }

    std::vector<Row*> m_rows;
};

class FriendApplyPage : public FriendRowsPage<FriendApplyItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void UpdateApplyList();

    Engine::Ref<Engine::Button> m_btnRejectAll, m_btnAcceptAll;

private:
    void AnswerAll(int32_t proc);
};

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
    std::set<uint64_t>* m_applied = nullptr;
};

class FriendAddPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshPage();
    void UpdateSearchData(const std::shared_ptr<FriendSearchResultData>& result);
    void OnClickSearch();
    const std::vector<FriendAddItem*>& Rows() const { return m_friendAddItems; }

    Engine::Ref<Engine::InputField> m_inputID;
    Engine::Ref<Engine::Text> m_textInputID;
    Engine::Ref<Engine::Button> m_btnSearch, m_btnRefresh;
    Engine::Ref<Engine::Transform> m_tfSearchContent, m_goNoInfo;
    Engine::Ref<Engine::SceneObject> m_itemFriend;

private:
    void Fill(const ContactsList& list);
    std::vector<FriendAddItem*> m_friendAddItems;
    std::set<uint64_t> m_applied;
};

class FriendBlackItem : public FriendContactRow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    Engine::Ref<Engine::Button> m_btnDelete;
};

class FriendBlackPage : public FriendRowsPage<FriendBlackItem> {
public:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshBlackList();
};

class FriendUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshRed();
    SwitchPageMgr* Pages() const { return m_switchPageMgr.get(); }

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_tfTabNode, m_tfActivityNode;
    Engine::Ref<Engine::SceneObject> m_itemTab;

private:
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
};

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

protected:
    std::string BasePath() const override { return "parent/FriendItemBaseInfo/"; }
};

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
    const std::vector<FriendTiLiItem*>& Rows() const { return m_rows; }

    Engine::Ref<Engine::Transform> m_scrollFriendList;
    Engine::Ref<Engine::SceneObject> m_itemFriend;
    Engine::Ref<Engine::Button> m_btnNotActiveOneKey, m_btnOneKeyReceive, m_btnClose;
    Engine::Ref<Engine::Text> m_textCanReceiveNum;

private:
    std::vector<FriendTiLiItem*> m_rows;
    bool m_canGet = true;
    float m_waitTime = 0;
    GameTimerHandle m_waitTimer;
};

class FriendUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
    // The tab is not used: the window opens on the friend list.
    static void ShowFriendUI(FriendUITabType tabType);
};

}  // namespace KyvGame
