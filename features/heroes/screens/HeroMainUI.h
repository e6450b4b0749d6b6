/*
 * Declares the hero feature's main window, the page behind its hero tab and the controller for
 * hero popups. HeroMainUI owns the page switcher and is the entry for jumps from elsewhere; it
 * forwards them to HeroPage, which steers the hero list and the detail area. The window lends its
 * tab strip to the page, so that opening the detail can hide the tabs. Most widget pointers are
 * null until OnCreate has run, and both classes test them before use.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "features/heroes/screens/HeroDetailUIParam.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace net {
// Used only inside a shared_ptr parameter, for which a forward declaration is enough.
class CSHeroOneKeyStarUpRes;
}

namespace KyvGame {

class CurrencyDisplayBlock;
class HeroDetailAreaItemCurrency;
class HeroDetailAreaPage;
class HeroPlanPage;
class RedNoteIcon;

// The main window's tabs.
enum class HeroSubType : int32_t { None = 0, Hero = 1, Illustratedbook = 2, Emoji = 3 };

// The hero tab's page: the hero list and, sliding in beside it, the detail area.
class HeroPage : public ChildPageBase {
public:
    // Used twice with opposite signs: the hidden detail sits at +667 and the opened root at -667.
    // Both must use this constant, or the detail stops short of its place.
    static constexpr float kDetailOffsetX = 667;
    // Has to name the background the page's image starts with, because ChangeHero skips a hero
    // whose background has this name.
    static constexpr const char* kInitialBg = "yx_bg_1";

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    // The hero tab shown: its list page is shown with it.
    void OnPageShowed(int oldShowType, int newShowType) override;

    void ShowOrHideDetail(bool isShow);
    void JumpToPage(int32_t pageType);
    void JumpToHero(uint32_t heroId);
    void ShowHeroDetailPage(const HeroDetailUIParamPtr& param, const HeroDataEntryPtr& heroData);
    // Takes the id of a detail tab; only the equip page's id selects the three-currency set.
    void ChangeShowCurrency(int32_t tabId);
    void ChangeHero(HeroDataEntry* heroData);
    void RefreshRed();
    void ForceUpdataActorModelLayer();

    bool IsShowDetail() const { return m_isShowDetail; }
    // Called by HeroMainUI after it binds the page. Until then the strip is null and
    // ShowOrHideDetail leaves it out.
    void SetRectTab(Engine::RectTransform* rectTab) { m_rectTab = rectTab; }
    Engine::RectTransform* RectTab() const { return m_rectTab.get(); }
    RedNoteIcon* DetailRedIcon() const { return m_redDetailNoteIcon; }
    HeroPlanPage* PlanPage() const { return m_planPage; }
    HeroDetailAreaPage* DetailPage() const { return m_detailPage; }
    // The name last taken over from a hero's config, or kInitialBg before that.
    const std::string& HeroBgName() const { return m_imgHeroBgStr; }
    // The currency items in use (hidden ones included).
    std::vector<HeroDetailAreaItemCurrency*> CurrencyItems() const;
    CurrencyDisplayBlock* CurrencyBar() const { return m_topCurrencyBar; }

    Engine::Ref<Engine::RectTransform> m_rectRoot;
    Engine::Ref<Engine::Image> m_imgHeroBg;
    Engine::Ref<Engine::Transform> m_tfPageNode;
    Engine::Ref<Engine::Transform> m_tfDetailNode;
    Engine::Ref<Engine::RectTransform> m_rectDetail;
    Engine::Ref<Engine::RectTransform> m_rectCurrency;
    Engine::Ref<Engine::SceneObject> m_itemCurrency;
    Engine::Ref<Engine::Button> m_btnShowDetail;
    Engine::Ref<Engine::Transform> m_tfDetailRedNode;

private:
    // Takes the member pointer by reference so that it can fill the slot on first use.
    HeroDetailAreaItemCurrency* CurrencyItem(HeroDetailAreaItemCurrency*& slot);

    // Read by the window's close button to choose between closing the detail and closing the
    // window.
    bool m_isShowDetail = false;
    std::string m_imgHeroBgStr = kInitialBg;
    HeroPlanPage* m_planPage = nullptr;
    HeroDetailAreaPage* m_detailPage = nullptr;
    RedNoteIcon* m_redDetailNoteIcon = nullptr;
    Engine::Ref<Engine::RectTransform> m_rectTab;
    CurrencyDisplayBlock* m_topCurrencyBar = nullptr;
    // The three slots are filled at the first ChangeShowCurrency and then reused for every tab,
    // with only their content and visibility changing.
    HeroDetailAreaItemCurrency* m_firstCurrency = nullptr;
    HeroDetailAreaItemCurrency* m_secondCurrency = nullptr;
    HeroDetailAreaItemCurrency* m_thridCurrency = nullptr;
};

// The entry of the hero feature: the hero and picture-book tabs, the decompose and one-key buttons.
class HeroMainUI : public UIWindow {
public:
    static constexpr int32_t kHeroTabText = 20180001;
    static constexpr int32_t kBookTabText = 20180035;

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void ShowHeroDetailPage(const HeroDetailUIParamPtr& param, const HeroDataEntryPtr& heroData);
    // Here pageType is a tab of the detail area; in OnJumpMainShop it is a HeroSubType value. The
    // two number ranges must not be mixed.
    void JumpToPage(int32_t pageType);
    void JumpToHero(uint32_t heroId);
    void OnJumpMainShop(int32_t pageType, uint32_t heroID);
    // Same as pressing the decompose button, for callers outside the window.
    void ShowDecomposePage();
    void OnClickDecomposeBtn();
    void OnClickOneKeyStarUpBtn();
    void OnClickCloseBtn();
    // The picture-book page is bound when its function opens (at creation and on the gate's change).
    void RefreshOtherTabs();
    // The gate opened the picture book while the window stands: its page and its tab.
    void OnBookOpened();

    HeroSubType CurPageType() const { return m_curPageType; }
    const std::vector<HeroSubType>& OpenPageTypes() const { return m_openPageType; }
    SwitchPageMgr* SwitchMgr() const { return m_switchPageMgr.get(); }
    HeroPage* Page() const;
    RedNoteIcon* OneKeyStarRedIcon() const { return m_redOneKeyStarNoteIcon; }
    RedNoteIcon* DecomposeRedIcon() const { return m_redDecomposeNoteIcon; }

    Engine::Ref<Engine::Transform> m_tfPageNode;
    Engine::Ref<Engine::RectTransform> m_rectTabBG;
    Engine::Ref<Engine::Transform> m_rectTab;
    Engine::Ref<Engine::SceneObject> m_itemSwitchTab;
    Engine::Ref<Engine::SceneObject> m_goHeroBtn;
    Engine::Ref<Engine::Button> m_btnDecompose;
    Engine::Ref<Engine::Transform> m_tfDecomposeRed;
    Engine::Ref<Engine::Button> m_btnOneKeyStarUp;
    Engine::Ref<Engine::Transform> m_tfStarUpRed;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    void OnSwitchAction(int oldId, int newId);
    void OnSwitchCurPageType();
    bool IsOpen(HeroSubType type) const;

    // None until OnCreate sets Hero, so a jump to a page or hero that comes earlier is ignored.
    HeroSubType m_curPageType = HeroSubType::None;
    // Owned by the window and destroyed with it, which matters because its switch action captures
    // the window's bare this pointer.
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    // Types are added when their page is bound and are not removed, so a tab stays open for the
    // life of the window.
    std::vector<HeroSubType> m_openPageType;
    // Both icons are created only if their node was found, so the getters can return null.
    RedNoteIcon* m_redOneKeyStarNoteIcon = nullptr;
    RedNoteIcon* m_redDecomposeNoteIcon = nullptr;
};

// The hero feature's controller: the popups of the hero events.
class HeroUIControll : public IUiController, public EventOwner {
public:
    // Must run before the hero events are sent: until the listeners are added, no popup opens for
    // them.
    void RegUIMessage() override;

    void ShowHeroUpLvUI(uint32_t heroNO);
    void ShowHeroCallUI(uint32_t heroID);
    void ShowHeroOneKeyStarUpCongratUI(const std::shared_ptr<net::CSHeroOneKeyStarUpRes>& resData);
    // Opens HeroLinkResultUI asynchronously, so the window is not there yet when this returns.
    void OnShowHeroLinkResult(uint32_t spHeroNo, uint32_t targerHeroNo, bool isCancelLink);
};

}  // namespace KyvGame
