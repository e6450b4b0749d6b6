#pragma once

// Turns the common UI events into the shared windows: the reward popup, the rule window, and the
// confirm dialog.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventArgTypes.h"
#include "core/events/EventOwner.h"
#include "protocol/schema/Result.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/framework/UISys.h"

namespace net {
class CSChouKaHeroData;
}

namespace KyvGame {

// What follows the last hero of the hero display: the draw summary (its skip button shown) or the reward window.
enum class DisplayHeroEndType : int32_t { None = 0, ShowDrawCardAll = 1, ShowGetAwardUI = 2 };

// What the hero display of the draw screens is opened with.
struct DrawCardDisplayHeroParam {
    std::shared_ptr<net::CSBootyAwardList> awardList;
    // The draw's hero data (draws only), handed to the draw summary.
    std::shared_ptr<net::CSChouKaHeroData> heroData;
    std::vector<uint32_t> heroList;
    std::vector<uint32_t> qualityList;
    std::vector<uint32_t> newList;
    DisplayHeroEndType endType = DisplayHeroEndType::ShowGetAwardUI;
    bool bShowExp = false;
    float delayTime = 0;
    uint32_t poolID = 0;
    int32_t drawCnt = 0;
    bool bShowHeroGetReward = false;
};

// The windows of other features that the common events open, entered by those features from app/.
// A window not built yet is logged and nothing opens; closes go to the window manager by class name.
struct CommonUIWindows {
    // HelpBoxUI, filled by its InitFrame.
    static inline std::function<void()> showHelpBox;
    // GameWorldTip with the message added.
    static inline std::function<void(const std::shared_ptr<net::CSBroadcastNotifyRes>&)> showGameWorldTip;
    // The fashion page of the style window is showing (its fight change has a window of its own).
    static inline std::function<bool()> isInStyleFashionPage;
    // FashionFightChangeUI (fashion) or FightChangeUI, then ShowFight(old, new).
    static inline std::function<void(bool fashion, uint32_t oldFight, uint32_t newFight)> showFightChange;
    // CommonShortcutUI with Init(type, itemId, share id, THEME_01).
    static inline std::function<void(ResDef::GoodsTypeDefine type, uint32_t itemId, uint32_t wxShareID)> showCommonShortcut;
    // CommQuickBuyUI with Init(shopType, currencyType).
    static inline std::function<void(net::ShopType shopType, ResDef::CurrencyType currencyType)> showCommQuickBuy;
    // StyleUI (full screen) switched to the page.
    static inline std::function<void(StylePageType pageType)> showStyleUI;
    // The head data's icon list follows the role's sex.
    static inline std::function<void()> refreshHeadIconList;
    static void ResetAll();
};

class CommonUIController : public IUiController, public EventOwner {
public:
    // Heroes above this grading are presented with their quality.
    static constexpr uint32_t kQualityGrading = 3;
    static constexpr uint32_t kFuncTypeBroadcast = 392;

    void RegUIMessage() override;

    void OnHelpBoxData();
    void BuyHelpBoxSucc();
    void ShowGameWorldTip(std::shared_ptr<net::CSBroadcastNotifyRes> notify);
    void ShowChangeNameUI();
    void CloseChangeNameUI();
    void OnShowFigthChange(uint32_t oldFight, uint32_t newFight);
    void OnCloseHideFightValUI();
    void ShowCommonQuickBuyUI(ResDef::GoodsTypeDefine type, uint32_t itemId, uint32_t wxShareID);
    void CloseCommonQuickBuyUI();
    void ShowCommQuickBuyUI(net::ShopType shopType, ResDef::CurrencyType currencyType);
    void ShowStyleUI(StylePageType pageType);
    void OnMainPlayerSexDataChange();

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

    // A pending fight change for the close of the hidden fight display; nothing records one.
    uint32_t m_oldFight = 0;
    uint32_t m_newFight = 0;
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
