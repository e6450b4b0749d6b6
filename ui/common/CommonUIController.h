#pragma once

// Turns the common UI events into the shared windows: the reward popup, the rule window, and the
// confirm dialog.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventOwner.h"
#include "protocol/schema/Result.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

// What the hero display of the draw screens is opened with.
struct DrawCardDisplayHeroParam {
    static constexpr int32_t kEndTypeShowGetAwardUI = 2;
    std::shared_ptr<net::CSBootyAwardList> awardList;
    std::vector<uint32_t> heroList;
    std::vector<uint32_t> qualityList;
    std::vector<uint32_t> newList;
    bool bShowHeroGetReward = false;
    int32_t endType = kEndTypeShowGetAwardUI;
};

class CommonUIController : public IUiController, public EventOwner {
public:
    // Heroes above this grading are presented with their quality.
    static constexpr uint32_t kQualityGrading = 3;

    void RegUIMessage() override;

    void ShowGetRewardUI(std::shared_ptr<net::CSBootyAwardList> awardList, bool bShowExp, bool bNeedShowHero,
                         bool bShowHeroGetRewardUI);
    void ShowGetRewardUIAfterStarUp(std::shared_ptr<net::CSBootyAwardList> awardList);
    void ShowDrawCardDisplayHeroUI(const std::shared_ptr<net::CSBootyAwardList>& awardList, bool bShowHeroGetRewardUI);
    void ShowCommRuleUITakeTitle(std::string title, std::string content);
    void ShowCommRuleUI(std::string content);

    // The draw screens' hero display (with the waiting overlay, no pop tween), and whether the player
    // owns a hero; both belong to the hero and summon features.
    static std::function<void(const DrawCardDisplayHeroParam&)> showDrawCardDisplayHero;
    static std::function<bool(uint32_t heroId)> heroOwned;
    static void ResetHooks();

private:
    void OpenGetRewardUI(std::shared_ptr<net::CSBootyAwardList> awardList, bool starUp);
};

class CommonButtonTipUIParam;
class NotEnoughConfirmParam;

// Opens the shared dialogs: the title-confirm dialog unless its question is skipped, the two-button tip
// and the cost-or-confirm dialog (one window of each kind, refilled by a second request).
class ConfirmUIContrller : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
    void ShowTipTitleConfirmUI(std::shared_ptr<ButtonTipTitleConfirmUIParam> uiParam);
    void CloseTipTitleConfirmUI();
    void ShowNotEnoughConfirmUI(std::shared_ptr<NotEnoughConfirmParam> param);
    void CloseNotEnoughConfirmUI();
    void ShowCommonButtonTipUI(std::shared_ptr<CommonButtonTipUIParam> param);
    void CloseCommonButtonTipUI();
};

// Enters both controllers in the registry (from app/).
void RegisterCommonUIControllers(UIControllerRegistry& registry);

}  // namespace KyvGame
