/*
 * Draws the mailbox from MailDataMgr and turns clicks into its requests; the windows hold no mail
 * state beyond shared pointers to its headers and details. MailUI asks for the list when created
 * and redraws on the list event, showing the first mail from the held detail or querying it. A
 * detail that arrives is picked up by the row of that mail, which passes it to MailUI through the
 * window manager. Claims leave from the detail pane or the claim-all button, and the windows
 * change only when the reward events come back. Links in a mail's body open a web view in a window
 * of its own.
 */
#include "features/social/mail/MailWindows.h"

#include <algorithm>

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/util/TimeUtil.h"
#include "engine/Application.h"
#include "engine/media/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/social/SocialUi.h"
#include "features/social/mail/MailDataMgr.h"
#include "platform/DWukLib.h"
#include "platform/UrlSafety.h"
#include "protocol/schema/MailMission.h"
#include "session/player/ItemHelper.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

using namespace SocialUi;

namespace {

constexpr int32_t kTextContentName = 20210004;
constexpr int32_t kTextMailCount = 21042768;
constexpr int32_t kTipNothingToClaim = 21042651;
constexpr int32_t kTextHeroBagFull = 21041445;
constexpr int32_t kTextHeroBagFullTitle = 21041446;
constexpr int32_t kTextConfirm = 20010001;
constexpr int32_t kTextCancel = 20010002;
constexpr int32_t kTextTip = 20010029;
constexpr const char* kSenderPrefix = "发件人：";
constexpr const char* kDeleteReadQuestion = "是否删除所有已读邮件";

MailDataMgr& Mail() { return MailDataMgr::Instance(); }

// Replaces the two characters backslash and n by one line break, so four characters such as a\nb
// become three. The search goes on at `at + 1`, just after the break put in. The text is taken by
// value, so the stored mail keeps its own form.
std::string WithLineBreaks(std::string text) {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

void ShowMailIn(MailUI* ui, const std::shared_ptr<net::CSMailData>& detail) {
    if (ui) ui->RefreshData(detail);
}

// Re-shows the mailbox (or opens it) and shows the mail there.
void OpenInMailUI(const std::shared_ptr<net::CSMailData>& detail, std::function<void()> then = nullptr) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The callback holds the detail by shared pointer, so the mail outlives the wait for the
    // window even if the mailbox drops it meanwhile. `then` runs after the mail is shown, and also
    // when no window came.
    mgr->ShowWindowAsync<MailUI>([detail, then = std::move(then)](MailUI* ui) {
        ShowMailIn(ui, detail);
        if (then) then();
    }, false, false);
}

}  // namespace

// ---- the shared detail pane

void MailDetailPane::Bind(UIWindowBase& owner, const std::string& p) {
    // The prefix is glued straight onto each name, so it has to end in a slash, as in "Root/".
    m_btnClose = owner.FindChildComponent<Engine::Button>(p + "m_btnClose");
    m_textTitle = owner.FindChildComponent<Engine::Text>(p + "ImgTitle/m_textTitle");
    m_textSolution = owner.FindChildComponent<Engine::Text>(p + "m_textSolution");
    m_textTime = owner.FindChildComponent<Engine::Text>(p + "m_textTime");
    m_rectScroll = owner.FindChild(p + "m_rectScroll");
    m_rectContent = owner.FindChild(p + "m_rectScroll/Viewport/m_rectContent");
    m_textBody = owner.FindChildComponent<Engine::Text>(p + "m_rectScroll/Viewport/m_rectContent/m_textBody");
    // The same node as m_textBody, looked up for its hyperlink component; Show fills this one when
    // it is there and the plain text otherwise.
    m_txtContent = owner.FindChildComponent<WukGame::WukHyperlinkText>(p + "m_rectScroll/Viewport/m_rectContent/m_textBody");
    m_goReward = owner.FindChild(p + "m_goReward");
    m_tfRewardRoot = owner.FindChild(p + "m_goReward/RewardList/Viewport/m_tfRewardRoot");
    if (Engine::Transform* t = owner.FindChild(p + "m_goReward/RewardList/Viewport/m_tfRewardRoot/m_itemReward")) m_itemReward = t->sceneObject();
    m_btnReceive = owner.FindChildComponent<Engine::Button>(p + "m_goReward/Bottom/m_btnReceive");
    // The sample reward is only the pattern handed to AdjustIconNum, so it must not show as a
    // reward itself.
    SetShown(m_itemReward.get(), false);
    // Measured once, before Show first resizes the area. Taken from the current size on every
    // Show, a height of 300 would grow to 600, then 1200, with each mail that has no reward.
    // Without a rectangle it stays at -1 and Show leaves the size alone.
    if (Engine::RectTransform* rect = m_rectScroll ? Engine::RectTransform::Of(m_rectScroll.get()) : nullptr) m_scrollHeight = rect->sizeDelta().y;
}

void MailDetailPane::Show(UIWindowBase& owner, const std::shared_ptr<net::CSMailData>& detail, bool lineBreaks, const std::string& timeText) {
    // Set before the null check: a null detail leaves the old texts on screen but clears the mail,
    // so OnClickReceive then does nothing.
    m_mailDetail = detail;
    if (!detail) return;
    SetText(m_textTitle.get(), detail->Title);
    // The mail window shows the sender here, who may be a player.
    if (m_textTime) m_textTime->SetPlainText(timeText);
    SetText(m_textSolution.get(), T(kTextContentName));
    const std::string body = lineBreaks ? WithLineBreaks(detail->Content) : detail->Content;
    // Links in the body become MailLinkParam objects, whose LinkOnClick decides what may open. The
    // creator is a temporary, but the parameter it returns is a shared pointer and outlives it.
    if (m_txtContent)
        m_txtContent->SetLinkInfo(body, MailLinkParamCreator().CreateParam());
    else
        SetText(m_textBody.get(), body);
    const net::CSBootyAwardList& awards = detail->AttachData;
    // Counts the raw awards, not the known ones. A mail whose items are all unknown to the tables
    // thus still shows the pane and its button, and can be claimed.
    m_HasReward = awards.AwardItemCnt > 0;
    SetShown(m_goReward.get(), m_HasReward);
    if (m_HasReward) {
        // An item the tables do not know is logged and left out.
        const std::vector<std::unique_ptr<BootyBaseShowData>> shown = RewardItem::KnownRewards(awards, "mail attachment");
        owner.AdjustIconNum(&m_rewardList, static_cast<int>(shown.size()), m_tfRewardRoot.get(), m_itemReward.get());
        RewardItemArgs args;
        args.bindClickEvent = true;
        args.showQualityBoxEffect = true;
        args.showEquipBoxEffect = true;
        // Bounded by both lists and checked for null, so a row that could not be made is skipped
        // without shifting the others' rewards.
        for (size_t i = 0; i < m_rewardList.size() && i < shown.size(); ++i) {
            if (m_rewardList[i] == nullptr) continue;
            m_rewardList[i]->InitItem(shown[i].get(), args);
            m_rewardList[i]->SetGot(detail->AttachFetched != 0, 1);
        }
        // Only an unclaimed mail offers the button; once the claim is answered, the windows hide
        // it on GetReward.
        SetShown(m_btnReceive.get(), detail->AttachFetched == 0);
    }
    // The text takes the reward pane's room while there is none.
    if (Engine::RectTransform* rect = m_rectScroll ? Engine::RectTransform::Of(m_rectScroll.get()) : nullptr; rect && m_scrollHeight >= 0) {
        // Only the height changes. A measured 300 stays 300 beside a reward and becomes 600
        // without one.
        const Engine::Vector2 size = rect->sizeDelta();
        rect->SetSizeDelta({size.x, m_HasReward ? m_scrollHeight : m_scrollHeight * 2});
        // Rebuilt at once, and last, because the new text and the reward pane's state both have to
        // be in place before the content is laid out.
        if (Engine::RectTransform* content = m_rectContent ? Engine::RectTransform::Of(m_rectContent.get()) : nullptr)
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
}

void MailDetailPane::OnClickReceive() const {
    // No mail shown, nothing to claim. The hero check comes before the request: if it fails,
    // nothing is sent and the player gets a dialog instead. If it passes, the button stays until
    // the answer's event.
    if (!m_mailDetail) return;
    if (ItemHelper::CheckAttachDropHeroIsEligible(m_mailDetail->AttachData)) return Mail().FetchMailAttach(m_mailDetail->MailID);
    auto param = std::make_shared<CommonButtonTipUIParam>(G::R(kTextHeroBagFull), G::R(kTextHeroBagFullTitle), T(kTextConfirm), CommonButtonColor::ORANGE, [] {
        // The interface is looked up when the button is pressed, not when the dialog is built, and
        // the press does nothing if there is none.
        if (auto* e = GameEvent::Get<IDrawCardUI>()) e->OnJumpToOtherUI();
    });
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowCommonButtonTipUI(param);
}

// ---- rows

void MailItem::ScriptGenerator() {
    m_goSelect = FindChild("m_goSelect");
    m_goNoSelect = FindChild("m_goNoSelect");
    m_imgIcon = FindChildComponent<Engine::Image>("ImgIconBg/m_imgIcon");
    m_imgAttach = FindChildComponent<Engine::Image>("ImgIconBg/m_imgIcon/m_imgAttach");
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_textSender = FindChildComponent<Engine::Text>("m_textSender");
    m_textTime = FindChildComponent<Engine::Text>("m_textTime");
    m_goHasRead = FindChild("m_goHasRead");
    // The button sits on the row's own node, so the whole row can be clicked.
    m_btnRow = OwnComponent<Engine::Button>();
}

// The handler captures the row, not a mail: rows are given other headers on each refresh, and the
// click must use the one held at that moment.
void MailItem::BindMemberProperty() { SocialUi::Bind(m_btnRow.get(), [this] { OnClickRow(); }); }

void MailItem::RegisterEvent() {
    // Every row hears every event and picks out its own mail by id.
    AddUIEvent(IMailUI_Event::RefreshMailData(), this, &MailItem::OnQueryMailDetail);
    AddUIEvent(IMailUI_Event::GetReward(), this, &MailItem::OnGetReward);
}

void MailItem::RefreshData(const std::shared_ptr<net::CSMailListData>& mailInfo) {
    // This is the mailbox's own header object and not a copy, so states written into it later are
    // seen here too. With a null header the row keeps its old look but no longer reacts to clicks
    // or events.
    m_mailInfo = mailInfo;
    if (!mailInfo) return;
    SetText(m_textTitle.get(), mailInfo->Title);
    // Zero means no expiry, here as in RefreshMailList, so such a mail shows no time.
    SetShown(m_textTime.get(), mailInfo->ExpireTime != 0);
    if (mailInfo->ExpireTime != 0) SetText(m_textTime.get(), TimeUtil::GetSpanBeforeTimeFormat(mailInfo->ExpireTime, true));
    // Must be set before SetMailRead below, which reads it; otherwise the row would be judged by
    // the previous mail's attachment.
    m_hasAttach = mailInfo->HaveAttach != 0;
    SetShown(m_imgAttach.get(), m_hasAttach);
    SetMailRead(mailInfo->ReadTime != 0);
}

void MailItem::SetMailRead(bool isRead) {
    if (!m_mailInfo) return;
    // A mail is done when nothing is left to do with it: read with an unclaimed attachment is not
    // done and keeps its colour. The claim state comes from the header, not the caller, so the
    // header must be updated before this is called.
    const bool done = isRead && (!m_hasAttach || m_mailInfo->AttachFetched != 0);
    if (m_imgIcon) {
        UICommonCfg::SetSprite(m_imgIcon.get(), UICommonCfg::GetMailReadStateImg(done));
        WukGame::UISpriteHelper::SetGray(m_imgIcon.get(), done);
    }
    SetShown(m_goHasRead.get(), done);
    if (m_hasAttach && m_imgAttach) WukGame::UISpriteHelper::SetGray(m_imgAttach.get(), done);
}

void MailItem::RefreshSelectState(uint64_t selectMailId) {
    // A row without a mail counts as not selected and shows no read mark.
    const bool selected = m_mailInfo && m_mailInfo->MailID == selectMailId;
    SetShown(m_goSelect.get(), selected);
    SetShown(m_goNoSelect.get(), !selected);
    SetShown(m_goHasRead.get(), !selected && m_mailInfo && m_mailInfo->ReadTime != 0);
}

void MailItem::OnClickRow() {
    if (!m_mailInfo) return;
    // A held detail opens without a request. Otherwise the answer comes back to this row through
    // OnQueryMailDetail, which opens it then.
    if (std::shared_ptr<net::CSMailData> detail = Mail().GetMailData(m_mailInfo->MailID))
        OpenInMailUI(detail);
    else
        Mail().QueryMailDetail(m_mailInfo->MailID);
}

void MailItem::OnQueryMailDetail(const std::shared_ptr<net::CSMailData>& detail) {
    if (!detail || !m_mailInfo || detail->MailID != m_mailInfo->MailID) return;
    // Taken before the window call, so it does not depend on what showing the mail does.
    const bool read = detail->ReadTime != 0;
    OpenInMailUI(detail);
    SetMailRead(read);
}

void MailItem::OnGetReward(uint64_t mailId) {
    // A claimed mail is treated as read; the icon still greys only if the header already says the
    // attachment was fetched.
    if (m_mailInfo && m_mailInfo->MailID == mailId) SetMailRead(true);
}

// ---- the mailbox

void MailUI::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_goMailList = FindChild("m_rectContainer/Bg/Center/m_goMailList");
    m_tfMailRoot = FindChild("m_rectContainer/Bg/Center/m_goMailList/Viewport/m_tfMailRoot");
    m_goNoMailBg = FindChild("m_rectContainer/Bg/Center/m_goNoMailBg");
    m_btnBack = FindChildComponent<Engine::Button>("m_rectContainer/Bg/m_btnBack");
    m_btnReceiveAll = FindChildComponent<Engine::Button>("m_rectContainer/Scroll View/Viewport/Content/m_btnReceiveAll");
    m_btnDeleteAll = FindChildComponent<Engine::Button>("m_rectContainer/Scroll View/Viewport/Content/m_btnDeleteAll");
    m_textNum = FindChildComponent<Engine::Text>("m_rectContainer/Bg/m_textNum");
    m_rectMailDetialRoot = FindChild("m_rectMailDetialRoot");
    // The pane lives under the node looked up just above; the slash joins it to the pane's own
    // names.
    m_pane.Bind(*this, "m_rectMailDetialRoot/");
}

void MailUI::BindMemberProperty() {
    SocialUi::Bind(m_btnBack.get(), [this] { Close(); });
    SocialUi::Bind(m_btnReceiveAll.get(), [this] { OnClickReceiveAllBtn(); });
    SocialUi::Bind(m_btnDeleteAll.get(), [this] { OnClickDeleteAllBtn(); });
    // The pane's close button is not wired here: the mailbox closes by m_btnBack.
    SocialUi::Bind(m_pane.m_btnReceive.get(), [this] { m_pane.OnClickReceive(); });
}

void MailUI::RegisterEvent() {
    AddUIEvent(IMailUI_Event::RefreshMailList(), this, &MailUI::RefreshMailList);
    AddUIEvent(IMailUI_Event::GetAllReward(), this, &MailUI::RefreshMailList);
    // The list is redrawn first, as that may show a mail again and set its claim button anew;
    // hiding the button afterwards makes the hiding final.
    AddUIEvent(IMailUI_Event::GetReward(), [this](uint64_t mailId) {
        RefreshMailList();
        OnGetReward(mailId);
    });
}

void MailUI::OnCreate() {
    // The answer arrives later as RefreshMailList. Until then the bulk buttons stay hidden, since
    // it is not known whether there is any mail.
    Mail().QueryMailList();
    PlayTabSound();
    SetShown(m_btnDeleteAll.get(), false);
    SetShown(m_btnReceiveAll.get(), false);
}

void MailUI::RefreshMailList() {
    std::vector<MailDataMgr::MailHeader>& list = Mail().GetMailList();
    const uint32_t now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
    // Erases from the mailbox's own list, so the headers are gone for claim-all and the unread
    // count too. A mail expiring at 1000 is still shown at 1000 and goes at 1001; zero never
    // expires.
    std::erase_if(list, [now](const MailDataMgr::MailHeader& h) { return h->ExpireTime != 0 && h->ExpireTime < now; });
    const bool any = !list.empty();
    for (Engine::Transform* t : {m_goMailList.get(), m_rectMailDetialRoot.get()}) SetShown(t, any);
    SetShown(m_btnDeleteAll.get(), any);
    SetShown(m_btnReceiveAll.get(), any);
    SetShown(m_goNoMailBg.get(), !any);
    AdjustIconNum(&m_mailItems, static_cast<int>(list.size()), m_tfMailRoot.get());
    for (size_t i = 0; i < m_mailItems.size() && i < list.size(); ++i)
        if (m_mailItems[i]) m_mailItems[i]->RefreshData(list[i]);
    // Each refresh returns to the first mail, the newest. If its detail has to be fetched, the
    // pane and the selection stay as they were until the answer comes.
    if (any) {
        if (std::shared_ptr<net::CSMailData> detail = Mail().GetMailData(list.front()->MailID))
            RefreshData(detail);
        else
            Mail().QueryMailDetail(list.front()->MailID);
    }
    // Kept for OnClickReceiveAllBtn, so the button judges by the list as last drawn.
    m_canGetReward = std::any_of(list.begin(), list.end(), [](const MailDataMgr::MailHeader& h) { return h->HaveAttach != 0 && h->AttachFetched == 0; });
    // The capacity is only printed: the list is not cut to it, so the count may exceed 100.
    SetText(m_textNum.get(), G::R(kTextMailCount, static_cast<int32_t>(list.size()), kMailCapacity));
}

void MailUI::RefreshData(const std::shared_ptr<net::CSMailData>& mailDetail) {
    if (mailDetail) m_selectMailId = mailDetail->MailID;
    // The pane's time text carries the sender here. The name is read only if there is a mail, as
    // null may be passed in.
    m_pane.Show(*this, mailDetail, true, mailDetail ? kSenderPrefix + mailDetail->SenderName : std::string());
    // All rows are told, so the one selected before loses its highlight.
    for (MailItem* row : m_mailItems)
        if (row) row->RefreshSelectState(m_selectMailId);
}

void MailUI::OnGetReward(uint64_t mailId) {
    // The player may have moved on to another mail before the answer came; that mail's button must
    // stay.
    if (m_pane.m_mailDetail && m_pane.m_mailDetail->MailID == mailId) SetShown(m_pane.m_btnReceive.get(), false);
}

void MailUI::OnClickReceiveAllBtn() {
    if (m_canGetReward)
        Mail().FetchAllMailAttach();
    else
        CoreHooks::ShowTip(G::R(kTipNothingToClaim));
}

void MailUI::OnClickDeleteAllBtn() {
    auto param = std::make_shared<CommonButtonTipUIParam>();
    param->Title = T(kTextTip);
    param->Content = kDeleteReadQuestion;
    param->BtnName = {T(kTextCancel), T(kTextConfirm)};
    param->BtnColor = {CommonButtonColor::BLUE, CommonButtonColor::ORANGE};
    // Names, colours and actions go together by index: 0 is cancel, blue, with no action; 1 is
    // confirm, orange, and deletes. The action captures nothing, so it does not depend on this
    // window still being open.
    param->BtnAction = {nullptr, [] { Mail().OnDelRewardedMail(); }};
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowCommonButtonTipUI(param);
}

// ---- the single-mail window

void MailContentUI::ScriptGenerator() { m_pane.Bind(*this, "Root/"); }

void MailContentUI::BindMemberProperty() {
    SocialUi::Bind(m_pane.m_btnClose.get(), [this] { Close(); });
    SocialUi::Bind(m_pane.m_btnReceive.get(), [this] { m_pane.OnClickReceive(); });
}

void MailContentUI::RegisterEvent() {
    AddUIEvent(IMailUI_Event::GetReward(), [this](uint64_t mailId) {
        // An answer for another mail, claimed from elsewhere, must not close this one.
        if (!m_pane.m_mailDetail || m_pane.m_mailDetail->MailID != mailId) return;
        SetShown(m_pane.m_btnReceive.get(), false);
        Close();
    });
}

void MailContentUI::RefreshData(const std::shared_ptr<net::CSMailData>& mailDetail) {
    DateFormatParam date;
    date.mask = 0x3F;
    date.strYear = "-";
    date.strMonth = "-";
    date.strDay = " ";
    date.strHour = ":";
    date.strMin = ":";
    // Here the time text is the send date, and a backslash-n in the body is left as it stands.
    m_pane.Show(*this, mailDetail, false, mailDetail ? TimeUtil::GetDateFormat(mailDetail->SendTime, date, true) : std::string());
}

// ---- links

void MailLinkParam::InitParam(const std::string& url, const std::any&) { m_url = url; }

void MailLinkParam::LinkOnClick() {
    if (m_url.empty()) return;
    // Mail bodies are server text: only web addresses open.
    if (!WukGame::IsWebAddress(m_url)) {
        DLogger::Warning("mail link not opened, not a web address: {0}", m_url);
        return;
    }
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The address is copied into the callback, because this link object may be gone by the time
    // the window is ready.
    mgr->ShowWindowAsync<MailLinkUI>([url = m_url](MailLinkUI* ui) {
        if (ui) ui->Init({}, url);
    }, false, true);
}

void MailLinkUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("topBg/m_textTitle");
    m_btnAgree = FindChildComponent<Engine::Button>("imgBottom/m_btnAgree");
    m_textContent = FindChildComponent<Engine::Text>("m_textContent");
}

void MailLinkUI::BindMemberProperty() {
    SocialUi::Bind(m_btnAgree.get(), [this] {
        // The web view is opened by a static call and is not owned by this window, so the button
        // closes it separately.
        WukGame::DWebView::CloseWebView();
        Close();
    });
}

void MailLinkUI::Init(const std::string& title, const std::string& contentUrl) {
    SetText(m_textTitle.get(), title);
    // The text control only marks out the area for the page; without it there is no place to put
    // one, and nothing opens.
    Engine::RectTransform* area = m_textContent ? m_textContent->rectTransform() : nullptr;
    if (area == nullptr) return;
    Engine::Vector3 corner[4];
    area->GetWorldCorners(corner);
    const Engine::Canvas* root = canvas();
    // Only corners 0 (bottom left) and 2 (top right) are used, so only they are converted. Without
    // a camera they are taken as screen pixels already.
    if (const Engine::Camera* uiCamera = root ? root->worldCamera<Engine::Camera>() : nullptr) {
        corner[0] = uiCamera->WorldToScreenPoint(corner[0]);
        corner[2] = uiCamera->WorldToScreenPoint(corner[2]);
    }
    // Margins from the screen's edges: left, top, right, bottom.
    const auto px = [](float v) { return static_cast<int32_t>(v); };
    // Screen y grows upwards, so the top margin is counted from the height. On a 1000 by 800
    // screen, corners (50, 100) and (960, 720) give left 50, top 80, right 40, bottom 100.
    // Fractions are cut off.
    WukGame::DWebView::OpenWebView(px(corner[0].x), px(Engine::Screen::height() - corner[2].y), px(Engine::Screen::width() - corner[2].x),
                                   px(corner[0].y), contentUrl);
}

// ---- controller

void MailUIController::RegUIMessage() {
    // The link window is opened by the links themselves; the event carries no address to open.
    GameEvent::AddListener(IMailUI_Event::ShowMailLinkUI(), EventListener::Callable(this, [] {}));
}

}  // namespace KyvGame
