#include "ui/common/CommonUIController.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/ButtonTipTitleConfirmUI.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/GetRewardUI.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

std::function<void(const DrawCardDisplayHeroParam&)> CommonUIController::showDrawCardDisplayHero;
std::function<bool(uint32_t)> CommonUIController::heroOwned;

void CommonUIController::ResetHooks() {
    showDrawCardDisplayHero = nullptr;
    heroOwned = nullptr;
}

namespace {
int32_t ItemCount(const net::CSBootyAwardList& list) {
    return std::clamp<int32_t>(list.AwardItemCnt, 0, static_cast<int32_t>(list.AwardItem.size()));
}
void AddOnce(std::vector<uint32_t>& list, uint32_t id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}
}  // namespace

void CommonUIController::RegUIMessage() {
    using E = ICommUI_Event;
    GameEvent::AddListener(E::ShowGetRewardUI(), this, &CommonUIController::ShowGetRewardUI);
    GameEvent::AddListener(E::ShowGetRewardUIAfterStarUp(), this, &CommonUIController::ShowGetRewardUIAfterStarUp);
    GameEvent::AddListener(E::ShowCommRuleUITakeTitle(), this, &CommonUIController::ShowCommRuleUITakeTitle);
    GameEvent::AddListener(E::ShowCommRuleUI(), this, &CommonUIController::ShowCommRuleUI);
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
    OpenGetRewardUI(std::move(awardList), true);
}

void CommonUIController::ShowDrawCardDisplayHeroUI(const std::shared_ptr<net::CSBootyAwardList>& awardList,
                                                   bool bShowHeroGetRewardUI) {
    if (!awardList || ItemCount(*awardList) == 0) return;
    DrawCardDisplayHeroParam param;
    for (int32_t i = 0; i < ItemCount(*awardList); ++i) {
        uint32_t id = static_cast<uint32_t>(awardList->AwardItem[static_cast<size_t>(i)].AwardItemID);
        const ResDef::HeroBaseConfig* cfg = CommonUiHooks::heroBaseConfig ? CommonUiHooks::heroBaseConfig(id) : nullptr;
        if (!cfg) continue;
        param.heroList.push_back(id);
        if (cfg->Grading > kQualityGrading) AddOnce(param.qualityList, id);
        if (!(heroOwned && heroOwned(id))) {
            AddOnce(param.qualityList, id);
            AddOnce(param.newList, id);
        }
    }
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

void RegisterCommonUIControllers(UIControllerRegistry& registry) {
    registry.Register("CommonUIController", [] { return std::make_unique<CommonUIController>(); });
    registry.Register("ConfirmUIContrller", [] { return std::make_unique<ConfirmUIContrller>(); });
}

}  // namespace KyvGame
