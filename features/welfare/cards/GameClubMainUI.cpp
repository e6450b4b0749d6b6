/*
 * Shows the game-circle tasks as a list of rows, each with its reward icons, progress and a claim
 * or jump button. The page takes the sorted configs from GameClubDataMgr and passes each row its
 * config together with the current authorisation flag, and the row looks up its own progress by
 * task id. Taps leave as an award request, a page opening or an authorisation request. The first
 * draw, at creation, shows neutral rows; data is downloaded when the page is first shown and again
 * when the host brings the game back.
 */
#include "features/welfare/cards/GameClubMainUI.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/StringFormat.h"
#include "features/shop/GameClubDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "platform/minigame/MiniGameLib.h"
#include "protocol/schema/WeChat.h"
#include "session/player/RedNodeDataMgr.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {
GameClubDataMgr& Club() { return GameClubDataMgr::Instance(); }
}  // namespace

// ---- row

void GameClubItem::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_imgTitle/m_textTitle");
    m_tfRdNode = FindChild("m_tfRdNode");
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
    m_goToJump = ShopUi::ObjectOf(FindChild("m_goToJump"));
    m_btnGoToJump = FindChildComponent<Engine::Button>("m_goToJump/m_btnGoToJump");
    m_textGoToJump = FindChildComponent<Engine::Text>("m_goToJump/m_btnGoToJump/m_textGoToJump");
    m_sliderProgress = FindChildComponent<Engine::Slider>("m_sliderProgress");
    m_textProgress = FindChildComponent<Engine::Text>("m_sliderProgress/m_textProgress");
    m_goGotAward = ShopUi::ObjectOf(FindChild("m_goGotAward"));
    m_textLockDay = FindChildComponent<Engine::Text>("m_textLockDay");
}

void GameClubItem::BindMemberProperty() {
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
    if (m_btnGoToJump) m_btnGoToJump->onClick.AddListener([this] { OnClickGoToJumpBtn(); });
}

// Id, link and flag are copied because the click handlers run later, when the config is no longer
// at hand. An initial pass stops before progress is read, so the two state flags are left
// untouched by it.
void GameClubItem::InitItem(const net::CSWXGameCircleTaskCfg& cfg, bool isInit, bool authorizeState) {
    m_taskId = cfg.TaskID;
    m_openlink = cfg.JumpLink;
    m_authorizeState = authorizeState;
    RefreshAward(cfg);
    ShopUi::SetText(m_textTitle.get(), cfg.TaskDesc);
    if (isInit) return ResetBtnState(cfg);
    const net::CSWXGameCircleTaskData* data = Club().GetGameClubTaskDataById(cfg.TaskID);
    // A task without data counts as 0 progress and is neither claimed nor complete. The bar below
    // is full at 0.1, so 3 of 5 sets it to 0.06.
    const uint32_t p = data ? data->Progress : 0;
    m_isGet = data != nullptr && data->IsRecvAward != 0;
    m_isComplete = data != nullptr && p >= cfg.Progress;
    // The conditions exclude one another, so exactly one of claim button, jump button and claimed
    // mark is on. Claimed wins over complete.
    WidgetUtil::SetActive(m_btnGet.get(), !m_isGet && m_isComplete);
    WidgetUtil::SetActive(m_goToJump.get(), !m_isGet && !m_isComplete);
    WidgetUtil::SetActive(m_goGotAward.get(), m_isGet);
    ShopUi::SetText(m_textGoToJump.get(), TextConfigMgr::Instance().GetText(authorizeState ? kTextGoAuthorised : kTextGoUnauthorised));
    // A target of 0 leaves the bar full rather than dividing by it.
    if (m_sliderProgress) m_sliderProgress->SetValueWithoutNotify(cfg.Progress == 0 ? 0.1f : static_cast<float>(p) * 0.1f / static_cast<float>(cfg.Progress));
    // The text is not clamped: 7 of 5 reads "7/5".
    ShopUi::SetText(m_textProgress.get(), StringFormat::Format("{0}/{1}", p, cfg.Progress));
}

void GameClubItem::RefreshAward(const net::CSWXGameCircleTaskCfg& cfg) {
    const net::CSBootyAwardList& list = cfg.BootyAwardList;
    // The count comes with the message, so it is held between 0 and the array's size before it is
    // used as a loop bound.
    const int n = std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size()));
    AdjustIconNum<RewardItem>(&m_awardList, n, m_tfRdNode.get());
    for (int i = 0; i < n && i < static_cast<int>(m_awardList.size()); ++i)
        if (m_awardList[static_cast<size_t>(i)]) m_awardList[static_cast<size_t>(i)]->InitItem(&list.AwardItem[static_cast<size_t>(i)], true, true, false);
}

// The neutral look used before progress is known: an empty bar, "0/target", and no buttons or
// marks. InitItem's later passes switch the buttons and the claimed mark back as needed, but leave
// the lock-day label hidden.
void GameClubItem::ResetBtnState(const net::CSWXGameCircleTaskCfg& cfg) {
    if (m_sliderProgress) m_sliderProgress->SetValueWithoutNotify(0);
    ShopUi::SetText(m_textProgress.get(), StringFormat::Format("0/{0}", cfg.Progress));
    for (Engine::SceneObject* go : {ShopUi::ObjectOf(m_btnGet ? m_btnGet->transform() : nullptr), m_goToJump.get(), m_goGotAward.get(),
                                    ShopUi::ObjectOf(m_textLockDay ? m_textLockDay->transform() : nullptr)})
        WidgetUtil::SetActive(go, false);
}

void GameClubItem::OnClickGetBtn() {
    // The row does not change its own look here; it does so at the next InitItem.
    if (m_isComplete) GameClubNetMgr::Instance().WXGameClubTaskAwardReq(m_taskId);
}

// An authorised player goes to the task's link. Otherwise the tap only starts authorisation, and
// the link needs another tap once the flag has been refreshed.
void GameClubItem::OnClickGoToJumpBtn() {
    if (m_isGet || m_isComplete) return;
    if (m_authorizeState) return GameClubDataMgr::DoWXOpenPage(m_openlink);
    // The page follows the outcome when the host shows the game again; the row only tells the player.
    Club().Authorize([](int32_t outcome) {
        // The callback captures nothing, so it does not depend on the row still existing when the
        // outcome arrives.
        if (outcome == 2) ShopUi::ShowTipText(kTextPrivacyRefused);
        if (outcome == 0) ShopUi::ShowTipText(kTextStillUnauthorised);
    });
}

// ---- page

void GameClubMainUI::ScriptGenerator() {
    m_btnRule = FindChildComponent<Engine::Button>("m_rectContainer/m_btnRule");
    m_tfContent = FindChild("m_rectContainer/m_scrollReward/Viewport/m_tfContent");
    m_itemTemp = ShopUi::ObjectOf(FindChild("m_rectContainer/m_scrollReward/Viewport/m_tfContent/m_itemTemp"));
}

void GameClubMainUI::BindMemberProperty() {
    // This is the template RefreshUI builds rows from, and it lives inside the list's content,
    // where it would show as an extra blank row.
    WidgetUtil::SetActive(m_itemTemp.get(), false);
    if (m_btnRule) m_btnRule->onClick.AddListener([this] { OnClickRuleBtn(); });
}

void GameClubMainUI::RegisterEvent() {
    // The host keeps this callback outside the page, so the liveness token is tested before `this`
    // is touched. The returned token is what OnDestroy uses to remove the listener.
    m_onShowToken = WebGLMiniGame::MiniGameLib::AddListenerWXOnShow([token = LivenessToken(), this] {
        if (!token.expired()) DownGameClubData();
    });
    AddUIEvent(IWelfareUI_Event::UpdateGameClubData(), this, &GameClubMainUI::UpdateGameClubData);
    AddUIEvent(IWelfareUI_Event::UpdateGameClubAuthorizeStaus(), this, &GameClubMainUI::UpdateGameClubAuthorizeStaus);
}

void GameClubMainUI::OnCreate() { RefreshUI(true); }

void GameClubMainUI::OnDestroy() {
    WebGLMiniGame::MiniGameLib::RemoveListenerWXOnShow(m_onShowToken);
    ChildPageBase::OnDestroy();
}

void GameClubMainUI::OnPageShowed(int, int newShowType) {
    // Goes through only the first time this page is the one shown, so the red dot is cleared and
    // the initial download made once. Later downloads come from the on-show listener and pass
    // false.
    if (newShowType != kPageId || m_isHaveBeenShown) return;
    RedNodeDataMgr::Instance().ClearRedNodeReq(GameClubDataMgr::kRedNodeGameCircle);
    Club().DownloadWXGameClubData(true);
    m_isHaveBeenShown = true;
}

void GameClubMainUI::DownGameClubData() { Club().DownloadWXGameClubData(false); }

void GameClubMainUI::UpdateGameClubAuthorizeStaus(bool authorizeState) {
    // The failure tip clears its own flag, so a repeated refusal stays quiet while the flag is
    // off.
    if (!authorizeState && m_showAuthorizeTips) {
        m_showAuthorizeTips = false;
        ShopUi::ShowTipText(kTextAuthorizeFailed);
    }
    m_authorizeState = authorizeState;
    // Each row holds its own copy of the flag, so a redraw is needed for the jump buttons to
    // follow the change.
    RefreshUI(false);
}

void GameClubMainUI::RefreshUI(bool isInit) {
    // The list holds pointers to configs rather than copies, so it is fetched again on each
    // refresh.
    m_taskCfgLst = Club().GetGameClubTaskCfgSortLst();
    const std::vector<const net::CSWXGameCircleTaskCfg*>& list = m_taskCfgLst;
    AdjustIconNum<GameClubItem>(&m_gameClubItemLst, static_cast<int>(list.size()), m_tfContent.get(), m_itemTemp.get());
    for (size_t i = 0; i < list.size() && i < m_gameClubItemLst.size(); ++i)
        if (m_gameClubItemLst[i]) m_gameClubItemLst[i]->InitItem(*list[i], isInit, m_authorizeState);
}

void GameClubMainUI::OnClickRuleBtn() {
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowCommRuleUI(TextConfigMgr::Instance().GetText(kTextRule));
}

}  // namespace KyvGame
