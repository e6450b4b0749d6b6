/*
 * Shows the reward for a store review, asks the platform for its review prompt and claims the
 * reward after a short wait. The window finds its template children, wires its buttons and then
 * lays itself out in Init, which ends in Refresh; a UI event can run Refresh again later. Rewards
 * and the claimed time are read from PingLunActNetMgr, and the claim goes out through it too. The
 * controller at the end opens this window and two other activity windows on request.
 */
#include "features/profile/settings/PingLunActUI.h"

#include "core/app/RoutineMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/util/WukPlatform.h"
#include "features/shop/FBActNetMgr.h"
#include "features/shop/PingLunActNetMgr.h"
#include "platform/DWukLib.h"
#include "protocol/schema/Result.h"
#include "ui/common/BindWindows.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

// A scene object missing from the template leaves its field null, so the code below tests a field
// before dereferencing it.
void PingLunActUI::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("Content/m_goScrollView")) m_goScrollView = t->sceneObject();
    m_tfRewardRoot = FindChild("Content/m_goScrollView/Viewport/m_tfRewardRoot");
    if (Engine::Transform* t = FindChild("Content/m_goScrollView/Viewport/m_tfRewardRoot/m_itemReward")) m_itemReward = t->sceneObject();
    m_btnToPingLun = FindChildComponent<Engine::Button>("Content/m_btnToPingLun");
    m_btnClose = FindChildComponent<Engine::Button>("Content/m_btnClose");
    m_tfText = FindChild("Content/m_tfText");
}

void PingLunActUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
    if (m_btnToPingLun) m_btnToPingLun->onClick.AddListener([this] { OnClickToPingLunBtn(); });
}

void PingLunActUI::RegisterEvent() { AddUIEvent(IPingLunActUI_Event::RefreshPingLunActUI(), this, &PingLunActUI::Refresh); }

void PingLunActUI::OnCreate() { Init(); }

void PingLunActUI::Init() {
    // Only Android shows the reward list. Elsewhere it is hidden and the button and the text move
    // up into its place, from -300 to -130 and from -410 to -280.
    const bool android = WukPlatform::IsAndroidPlatform();
    if (m_goScrollView) m_goScrollView->SetActive(android);
    if (m_btnToPingLun) m_btnToPingLun->transform()->SetLocalPosition({0, android ? -300.0f : -130.0f, 0});
    if (m_tfText) m_tfText->SetLocalPosition({0, android ? -410.0f : -280.0f, 0});
    Refresh();
}

void PingLunActUI::Refresh() {
    SetAward();
    // An award time above 0 means the reward has been claimed. Since Init ends here, a window
    // opened after the claim closes again at once.
    if (PingLunActNetMgr::Instance().GetAwardTime() > 0) Close();
}

void PingLunActUI::SetAward() {
    const auto& awards = PingLunActNetMgr::Instance().PingLunActAwardList();
    if (m_tfRewardRoot == nullptr) return;
    // Brings the item widgets to the number of awards. The loop still checks both sizes and skips
    // null entries on either side.
    AdjustIconNum<RewardItemEx>(&m_awardItem, static_cast<int>(awards.size()), m_tfRewardRoot, m_itemReward);
    for (size_t i = 0; i < m_awardItem.size() && i < awards.size(); ++i) {
        RewardItemEx* item = m_awardItem[i];
        const net::CSBootyAwardItem* award = awards[i].get();
        if (item == nullptr || award == nullptr) continue;
        item->InitItem(award, true, true, false);
        // The award belongs to the net module's list; each refresh binds the callbacks to the
        // entries of that moment.
        item->SetCallBack([award](RewardItemEx*) { BootyHelper::ClickItemFunc(nullptr, award, 0); });
    }
}

float PingLunActUI::ClaimDelay() {
    return WukGame::BaseConfigInfo::LocalAreaType == WukGame::LocalAreaType::TW ? kClaimDelayTw : kClaimDelay;
}

// Touches only the net module: the window may be gone when it ends.
Engine::Routine PingLunActUI::StartGetAward() {
    // The claim follows the wait alone: no result of the review prompt is read here.
    co_await Engine::WaitForSeconds{ClaimDelay()};
    PingLunActNetMgr::Instance().ReqGetPingLunActAward();
}

void PingLunActUI::OnClickToPingLunBtn() {
    WukGame::DWukLib::RequestStoreReivew();
    RoutineMgr::Instance().StartGlobalRoutine("StartGetAward", StartGetAward());
}

void SpringGameActUIController::RegUIMessage() {
    GameEvent::AddListener(IPingLunActUI_Event::ShowPingLunActUI(), EventListener::Callable(this, [] {
                               // Without a UI manager the request is dropped, not kept for later.
                               if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<PingLunActUI>(nullptr, true);
                           }));
    GameEvent::AddListener(IBindAccountActUI_Event::ShowBindAccountActUI(), EventListener::Callable(this, [] {
                               if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BindAccountActUI>(nullptr, true);
                           }));
    GameEvent::AddListener(IFBActUI_Event::ShowFBActUI(), EventListener::Callable(this, [] {
                               if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<FBActUI>(nullptr, true);
                           }));
}

}  // namespace KyvGame
