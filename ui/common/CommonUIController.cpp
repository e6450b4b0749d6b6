/*
 * Turns game events into common windows: reward lists, rules, tips, quick purchase and
 * confirmations. RegUIMessage subscribes each controller's handlers, which then either open a
 * window through UIManager or call a replaceable function held in CommonUIWindows. Windows opened
 * through UIManager appear asynchronously, so their data travels inside the completion callback.
 * The longest path is that of rewards, where a list is checked for something to show, may be
 * sorted into hero lists for a special display, and otherwise ends in GetRewardUI. The
 * registration function at the end supplies both controllers to a registry by name.
 */
#include "ui/common/CommonUIController.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/app/DLogger.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/ButtonTipTitleConfirmUI.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/login/ChangeNameUI.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

// Both hooks are static, so they are shared by all controller instances and stay empty until
// assigned. The code below tests each one before calling it.
std::function<void(const DrawCardDisplayHeroParam&)> CommonUIController::showDrawCardDisplayHero;
std::function<bool(uint32_t)> CommonUIController::heroOwned;

// After this, reward lists meant for the hero display fall back to GetRewardUI, because an empty
// display hook selects the plain window.
void CommonUIController::ResetHooks() {
    showDrawCardDisplayHero = nullptr;
    heroOwned = nullptr;
}

// Once cleared, the handlers that use OpenOf only log a warning. An empty isInStyleFashionPage
// counts as not being on that page, and an empty refreshHeadIconList is passed over silently.
void CommonUIWindows::ResetAll() {
    showHelpBox = nullptr;
    showGameWorldTip = nullptr;
    isInStyleFashionPage = nullptr;
    showFightChange = nullptr;
    showCommonShortcut = nullptr;
    showCommQuickBuy = nullptr;
    showStyleUI = nullptr;
    refreshHeadIconList = nullptr;
}

namespace {
int32_t ItemCount(const net::CSBootyAwardList& list) {
    // The stated count is not relied on alone, because the loops below index AwardItem with it.
    // With 3 stored items, a count of 5 becomes 3 and a count of -1 becomes 0.
    return std::clamp<int32_t>(list.AwardItemCnt, 0, static_cast<int32_t>(list.AwardItem.size()));
}
// A linear search keeps the ids in the order they were first met, which a set would not do; the
// cost grows with the square of the list, so it suits short lists.
void AddOnce(std::vector<uint32_t>& list, uint32_t id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}
// Runs a feature's opener, or says that its window is not in this build.
template <class F, class... A>
void OpenOf(const F& opener, std::string_view window, A&&... args) {
    // Calling an empty std::function throws std::bad_function_call, so the test must come first.
    if (opener) {
        opener(std::forward<A>(args)...);
        return;
    }
    DLogger::Warning("{0} is not in this build", std::string(window));
}
// Closing by type name avoids needing the window's class here, but the string must match the name
// exactly, as the compiler cannot check it. Without a manager the call does nothing.
void CloseByName(const std::string& typeName) {
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow(typeName);
}
}  // namespace

// Every listener is bound to this object, so the controller has to stay alive for as long as these
// events can be sent. The parameters of a handler must also agree with what its event carries.
void CommonUIController::RegUIMessage() {
    using E = ICommUI_Event;
    GameEvent::AddListener(E::ShowGetRewardUI(), this, &CommonUIController::ShowGetRewardUI);
    GameEvent::AddListener(E::ShowGetRewardUIAfterStarUp(), this, &CommonUIController::ShowGetRewardUIAfterStarUp);
    GameEvent::AddListener(E::ShowCommRuleUITakeTitle(), this, &CommonUIController::ShowCommRuleUITakeTitle);
    GameEvent::AddListener(E::ShowCommRuleUI(), this, &CommonUIController::ShowCommRuleUI);
    GameEvent::AddListener(E::OnHelpBoxData(), this, &CommonUIController::OnHelpBoxData);
    GameEvent::AddListener(E::BuyHelpBoxSucc(), this, &CommonUIController::BuyHelpBoxSucc);
    GameEvent::AddListener(E::ShowGameWorldTip(), this, &CommonUIController::ShowGameWorldTip);
    GameEvent::AddListener(E::ShowChangeNameUI(), this, &CommonUIController::ShowChangeNameUI);
    GameEvent::AddListener(E::CloseChangeNameUI(), this, &CommonUIController::CloseChangeNameUI);
    GameEvent::AddListener(E::ShowCommonQuickBuyUI(), this, &CommonUIController::ShowCommonQuickBuyUI);
    GameEvent::AddListener(E::CloseCommonQuickBuyUI(), this, &CommonUIController::CloseCommonQuickBuyUI);
    // Easily confused with ShowCommonQuickBuyUI above: this event leads to CommQuickBuyUI and
    // carries a shop and a currency, while the other leads to CommonShortcutUI and carries an
    // item.
    GameEvent::AddListener(E::ShowCommQuickBuyUI(), this, &CommonUIController::ShowCommQuickBuyUI);
    GameEvent::AddListener(IActorLogicEvent_Event::OnShowFigthChange(), this, &CommonUIController::OnShowFigthChange);
    GameEvent::AddListener(IActorLogicEvent_Event::OnCloseHideFightValUI(), this, &CommonUIController::OnCloseHideFightValUI);
    GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerSexDataChange(), this,
                           &CommonUIController::OnMainPlayerSexDataChange);
    GameEvent::AddListener(IStyleUI_Event::ShowStyleUI(), this, &CommonUIController::ShowStyleUI);
}

void CommonUIController::OnHelpBoxData() { OpenOf(CommonUIWindows::showHelpBox, "HelpBoxUI"); }

void CommonUIController::BuyHelpBoxSucc() { CloseByName("HelpBoxUI"); }

void CommonUIController::ShowGameWorldTip(std::shared_ptr<net::CSBroadcastNotifyRes> notify) {
    // The message is dropped only when the check is installed and reports the function as closed.
    // Without the hook it goes on to the opener.
    if (UIJumpHooks::CheckFuncOpen && !UIJumpHooks::CheckFuncOpen(kFuncTypeBroadcast, false)) return;
    OpenOf(CommonUIWindows::showGameWorldTip, "GameWorldTip", notify);
}

void CommonUIController::ShowChangeNameUI() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<ChangeNameUI>(nullptr, false, true);
}

void CommonUIController::CloseChangeNameUI() {
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<ChangeNameUI>();
}

void CommonUIController::OnShowFigthChange(uint32_t oldFight, uint32_t newFight) {
    // Only a rise is announced. A change from 1200 to 1200 or to 1100 returns here, before any
    // window that is already showing gets closed.
    if (newFight <= oldFight) return;
    // Closed before the branch, so a new rise replaces the old fashion notice whichever window
    // comes next. FightChangeUI is closed only on the path that opens it again.
    CloseByName("FashionFightChangeUI");
    if (CommonUIWindows::isInStyleFashionPage && CommonUIWindows::isInStyleFashionPage()) {
        // The flag and the window name go together: true for the fashion variant here, false for
        // the ordinary one below.
        OpenOf(CommonUIWindows::showFightChange, "FashionFightChangeUI", true, oldFight, newFight);
        return;
    }
    CloseByName("FightChangeUI");
    OpenOf(CommonUIWindows::showFightChange, "FightChangeUI", false, oldFight, newFight);
}

void CommonUIController::OnCloseHideFightValUI() {
    // Zero in m_newFight means that nothing is waiting. It is set back to zero after the window is
    // requested, so a second close event does not replay the same change; m_oldFight needs no
    // reset because it is read only past this test.
    if (m_newFight == 0) return;
    OpenOf(CommonUIWindows::showFightChange, "FightChangeUI", false, m_oldFight, m_newFight);
    m_newFight = 0;
}

void CommonUIController::ShowCommonQuickBuyUI(ResDef::GoodsTypeDefine type, uint32_t itemId, uint32_t wxShareID) {
    // Without a manager the check for an open window is skipped and the opener is still called.
    UIManager* mgr = UISys::Mgr();
    // An open (or opening) shortcut window is left as it is.
    if (mgr != nullptr && mgr->GetUIWindowByType("CommonShortcutUI") != nullptr) return;
    OpenOf(CommonUIWindows::showCommonShortcut, "CommonShortcutUI", type, itemId, wxShareID);
}

void CommonUIController::CloseCommonQuickBuyUI() { CloseByName("CommonShortcutUI"); }

void CommonUIController::ShowCommQuickBuyUI(net::ShopType shopType, ResDef::CurrencyType currencyType) {
    OpenOf(CommonUIWindows::showCommQuickBuy, "CommQuickBuyUI", shopType, currencyType);
}

void CommonUIController::ShowStyleUI(StylePageType pageType) { OpenOf(CommonUIWindows::showStyleUI, "StyleUI", pageType); }

void CommonUIController::OnMainPlayerSexDataChange() {
    // Unlike the openers, a missing hook gives no warning here: there is then simply no list to
    // refresh.
    if (CommonUIWindows::refreshHeadIconList) CommonUIWindows::refreshHeadIconList();
}

void CommonUIController::OpenGetRewardUI(std::shared_ptr<net::CSBootyAwardList> awardList, bool starUp) {
    UISys::Mgr()->ShowWindowAsync<GetRewardUI>(
        [awardList, starUp](GetRewardUI* w) {
            if (!w) return;
            if (starUp) {
                w->InitStarUpHero(awardList.get());
            } else {
                w->Init(awardList.get(), false);
            }
        },
        false, true);
}

void CommonUIController::ShowGetRewardUI(std::shared_ptr<net::CSBootyAwardList> awardList, bool bShowExp,
                                         bool bNeedShowHero, bool bShowHeroGetRewardUI) {
    if (!awardList) return;
    // This count only decides whether to open anything; the list itself is passed on unfiltered.
    // With bShowExp false, two experience entries give 0 and no window, while one experience entry
    // and one item give 1 and the whole list goes on.
    int32_t shown = 0;
    for (int32_t i = 0; i < ItemCount(*awardList); ++i) {
        if (bShowExp || awardList->AwardItem[static_cast<size_t>(i)].AwardItemType != BootyHelper::kExpType) ++shown;
    }
    if (shown == 0) return;
    if (bNeedShowHero) {
        ShowDrawCardDisplayHeroUI(awardList, bShowHeroGetRewardUI);
        return;
    }
    OpenGetRewardUI(std::move(awardList), false);
}

void CommonUIController::ShowGetRewardUIAfterStarUp(std::shared_ptr<net::CSBootyAwardList> awardList) {
    // Star-up rewards go straight to the window, without the experience count or the hero display
    // used for ordinary rewards.
    OpenGetRewardUI(std::move(awardList), true);
}

// The hero display is all or nothing: it is used only if every entry resolves to a hero
// configuration. A single other entry sends the complete list to the plain reward window, so no
// reward is left out.
void CommonUIController::ShowDrawCardDisplayHeroUI(const std::shared_ptr<net::CSBootyAwardList>& awardList,
                                                   bool bShowHeroGetRewardUI) {
    if (!awardList || ItemCount(*awardList) == 0) return;
    DrawCardDisplayHeroParam param;
    for (int32_t i = 0; i < ItemCount(*awardList); ++i) {
        uint32_t id = static_cast<uint32_t>(awardList->AwardItem[static_cast<size_t>(i)].AwardItemID);
        // If the lookup hook is empty, each entry is skipped, heroList stays empty and the test
        // after the loop picks the plain window.
        const ResDef::HeroBaseConfig* cfg = CommonUiHooks::heroBaseConfig ? CommonUiHooks::heroBaseConfig(id) : nullptr;
        if (!cfg) continue;
        // Duplicates are kept on purpose here, since the size is compared with the item count
        // later. Using AddOnce would make ten entries with one repeated hero look like nine and
        // wrongly reject the display.
        param.heroList.push_back(id);
        if (cfg->Grading > kQualityGrading) AddOnce(param.qualityList, id);
        // An empty heroOwned hook makes every hero count as new. A new hero joins qualityList
        // whatever its grading, and AddOnce prevents a second entry when the grading test has
        // already added it. A new high-grade hero drawn twice thus appears twice in heroList but
        // once in each of the other two lists.
        if (!(heroOwned && heroOwned(id))) {
            AddOnce(param.qualityList, id);
            AddOnce(param.newList, id);
        }
    }
    // For example, 4 heroes among 5 items gives 4 < 5 and falls back. An empty display hook does
    // the same even when all the items are heroes.
    if (static_cast<int32_t>(param.heroList.size()) < ItemCount(*awardList) || !showDrawCardDisplayHero) {
        OpenGetRewardUI(awardList, false);
        return;
    }
    param.awardList = awardList;
    param.bShowHeroGetReward = bShowHeroGetRewardUI;
    showDrawCardDisplayHero(param);
}

void CommonUIController::ShowCommRuleUITakeTitle(std::string title, std::string content) {
    UISys::Mgr()->ShowWindowAsync<CommonRuleUI>(
        [title, content](CommonRuleUI* w) {
            if (w) w->InitContent(title, content);
        },
        false, true);
}

void CommonUIController::ShowCommRuleUI(std::string content) { ShowCommRuleUITakeTitle(std::string(), content); }

void ConfirmUIContrller::RegUIMessage() {
    using E = ICommUI_Event;
    GameEvent::AddListener(E::ShowTipTitleConfirmUI(), this, &ConfirmUIContrller::ShowTipTitleConfirmUI);
    GameEvent::AddListener(E::CloseTipTitleConfirmUI(), this, &ConfirmUIContrller::CloseTipTitleConfirmUI);
    GameEvent::AddListener(E::ShowNotEnoughConfirmUI(), this, &ConfirmUIContrller::ShowNotEnoughConfirmUI);
    GameEvent::AddListener(E::CloseNotEnoughConfirmUI(), this, &ConfirmUIContrller::CloseNotEnoughConfirmUI);
    GameEvent::AddListener(E::ShowCommonButtonTipUI(), this, &ConfirmUIContrller::ShowCommonButtonTipUI);
    GameEvent::AddListener(E::CloseCommonButtonTipUI(), this, &ConfirmUIContrller::CloseCommonButtonTipUI);
}

void ConfirmUIContrller::ShowTipTitleConfirmUI(std::shared_ptr<ButtonTipTitleConfirmUIParam> uiParam) {
    // The null test must stay first, as CheckSkip receives the dereferenced parameter. When
    // CheckSkip returns true, the request ends here without a window.
    if (!uiParam || ButtonConfirmUIMgr::Instance().CheckSkip(*uiParam)) return;
    UISys::Mgr()->ShowWindowAsync<ButtonTipTitleConfirmUI>(
        [uiParam](ButtonTipTitleConfirmUI* w) {
            if (w) w->Init(uiParam);
        },
        false, true);
}

void ConfirmUIContrller::CloseTipTitleConfirmUI() { UISys::Mgr()->CloseWindow<ButtonTipTitleConfirmUI>(); }

void ConfirmUIContrller::ShowNotEnoughConfirmUI(std::shared_ptr<NotEnoughConfirmParam> param) {
    UISys::Mgr()->ShowWindowAsync<NotEnoughConfirmUI>(
        [param](NotEnoughConfirmUI* w) {
            if (w) w->Init(param);
        },
        false, true);
}

void ConfirmUIContrller::CloseNotEnoughConfirmUI() { UISys::Mgr()->CloseWindow<NotEnoughConfirmUI>(); }

void ConfirmUIContrller::ShowCommonButtonTipUI(std::shared_ptr<CommonButtonTipUIParam> param) {
    UISys::Mgr()->ShowWindowAsync<CommonButtonTipUI>(
        [param](CommonButtonTipUI* w) {
            if (w) w->RefreshParam(param);
        },
        false, true);
}

void ConfirmUIContrller::CloseCommonButtonTipUI() { UISys::Mgr()->CloseWindow<CommonButtonTipUI>(); }

// Registers factories, not objects: a controller is built only when the registry calls the lambda,
// and the unique_ptr hands over its ownership. The second name repeats the spelling of its class,
// so a lookup has to use exactly that spelling.
void RegisterCommonUIControllers(UIControllerRegistry& registry) {
    registry.Register("CommonUIController", [] { return std::make_unique<CommonUIController>(); });
    registry.Register("ConfirmUIContrller", [] { return std::make_unique<ConfirmUIContrller>(); });
}

}  // namespace KyvGame
