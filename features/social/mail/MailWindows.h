/*
 * Splits the showing of mail between two windows that each own a MailDetailPane and differ only in
 * prefix, line breaks and what they write in its time text. ScriptGenerator has to run first,
 * since it finds the controls that the binding, the events and RefreshData then use. Rows and
 * panes share headers and details with the mailbox through shared pointers. A clicked link in a
 * body goes from MailLinkParam to MailLinkUI.
 */
#pragma once

// The mailbox window (headers on one side, the chosen mail on the other), its rows, the single-mail
// window, the link of mail bodies with its web-view window, and the controller.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventOwner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace net {
class CSMailData;
class CSMailListData;
}  // namespace net

namespace KyvGame {

// A declaration is enough here, as the pane only keeps pointers to it.
class RewardItem;

// The detail controls MailUI and MailContentUI share, bound under a prefix.
class MailDetailPane {
public:
    // Call it once, before the first Show: it also measures the scroll height that Show works
    // from.
    void Bind(UIWindowBase& owner, const std::string& prefix);
    // Shows one mail; `lineBreaks` turns the two characters backslash-n into line breaks.
    void Show(UIWindowBase& owner, const std::shared_ptr<net::CSMailData>& detail, bool lineBreaks, const std::string& timeText);
    // The attachment claim of the shown mail, after the hero-bag check.
    void OnClickReceive() const;

    // m_btnClose is wired by MailContentUI only; m_btnReceive by both windows.
    Engine::Ref<Engine::Button> m_btnClose, m_btnReceive;
    Engine::Ref<Engine::Text> m_textTitle, m_textSolution, m_textTime, m_textBody;
    Engine::Ref<Engine::Transform> m_rectScroll, m_rectContent, m_goReward, m_tfRewardRoot;
    Engine::Ref<Engine::SceneObject> m_itemReward;
    Engine::Ref<WukGame::WukHyperlinkText> m_txtContent;
    // The mail last passed to Show, null before that; claims and reward events are matched against
    // it.
    std::shared_ptr<net::CSMailData> m_mailDetail;
    std::vector<RewardItem*> m_rewardList;
    bool m_HasReward = false;
    // Height of the scroll area beside a reward; negative means it was not measured and the area
    // is not resized.
    float m_scrollHeight = -1;
};

class MailItem : public UIEventItem<MailItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void RefreshData(const std::shared_ptr<net::CSMailListData>& mailInfo);
    // Call after RefreshData, as it compares against the header held then.
    void RefreshSelectState(uint64_t selectMailId);
    void SetMailRead(bool isRead);
    void OnClickRow();
    void OnQueryMailDetail(const std::shared_ptr<net::CSMailData>& detail);
    void OnGetReward(uint64_t mailId);
    // Null until the row has been given a header; the pointer is good only while the row keeps
    // that header.
    const net::CSMailListData* Info() const { return m_mailInfo.get(); }

    Engine::Ref<Engine::Transform> m_goSelect, m_goNoSelect, m_goHasRead;
    Engine::Ref<Engine::Image> m_imgIcon, m_imgAttach;
    Engine::Ref<Engine::Text> m_textTitle, m_textSender, m_textTime;
    Engine::Ref<Engine::Button> m_btnRow;

private:
    std::shared_ptr<net::CSMailListData> m_mailInfo;
    // Taken from the header by RefreshData and used by SetMailRead.
    bool m_hasAttach = false;
};

class MailUI : public UIWindow {
public:
    static constexpr int32_t kMailCapacity = 100;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshMailList();
    void RefreshData(const std::shared_ptr<net::CSMailData>& mailDetail);
    void OnGetReward(uint64_t mailId);
    void OnClickReceiveAllBtn();
    void OnClickDeleteAllBtn();
    uint64_t SelectMailId() const { return m_selectMailId; }
    const std::vector<MailItem*>& Rows() const { return m_mailItems; }
    MailDetailPane& Pane() { return m_pane; }

    Engine::Ref<Engine::Transform> m_rectContainer, m_goMailList, m_tfMailRoot, m_goNoMailBg, m_rectMailDetialRoot;
    Engine::Ref<Engine::Button> m_btnBack, m_btnReceiveAll, m_btnDeleteAll;
    Engine::Ref<Engine::Text> m_textNum;

private:
    std::vector<MailItem*> m_mailItems;
    // Whether an unclaimed attachment was in the list at the last RefreshMailList.
    bool m_canGetReward = false;
    // Zero until a first mail is shown; a null detail does not reset it.
    uint64_t m_selectMailId = 0;
    MailDetailPane m_pane;
};

class MailContentUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void RefreshData(const std::shared_ptr<net::CSMailData>& mailDetail);
    MailDetailPane& Pane() { return m_pane; }

private:
    MailDetailPane m_pane;
};

class MailLinkParam : public WukGame::IWukLinkParam {
public:
    // Only the address is kept; `parmValue` is ignored.
    void InitParam(const std::string& url, const std::any& parmValue) override;
    std::string GetText() override { return {}; }
    // Opens the link window for an http(s) address only.
    void LinkOnClick() override;
    const std::string& Url() const { return m_url; }

private:
    std::string m_url;
};

class MailLinkParamCreator : public WukGame::IWukLinkParamCreator {
public:
    // A new object for each call, so no two bodies share an address.
    std::shared_ptr<WukGame::IWukLinkParam> CreateParam() override { return std::make_shared<MailLinkParam>(); }
};

class MailLinkUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // Needs the controls from ScriptGenerator, since the page is placed over m_textContent.
    void Init(const std::string& title, const std::string& contentUrl);

    // m_textContent never gets a text from this class; only its rectangle is used.
    Engine::Ref<Engine::Text> m_textTitle, m_textContent;
    Engine::Ref<Engine::Button> m_btnAgree;
};

// An empty window that nothing opens.
class LuckWheelUI : public UIWindow {};

// EventOwner lets the controller be named as the owner of the listener it registers.
class MailUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
};

}  // namespace KyvGame
