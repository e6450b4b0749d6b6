/*
 * Declares the main screen window, the hero model widget it repeats in its showcase, and the
 * controller that opens and closes it from bus events. The window keeps one Tab record and one
 * badge per GameMainButton value, both indexed by that value, and fills them while binding.
 * Widgets it creates are held as plain pointers and may be null, as may any node reference the
 * template does not supply. The money tree fields form a small state machine: a refresh sets its
 * values and OnUpdate advances it frame by frame.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/events/EventOwner.h"
#include "engine/ui/Selectable.h"
#include "features/main/MainUiUtil.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace WukGame {
class UIEffectGo;
}

namespace ResDef {
// An opaque declaration with a fixed underlying type, enough to pass the enum by value without its
// header. The type must stay the same as in the full definition, or the two will not compile
// together.
enum class ChapterType : int32_t;
}

namespace KyvGame {

// Used here only through pointers and references, so declarations suffice; GameMainUI.cpp includes
// the headers of the widgets it creates.
class CurrencyDisplayBlock;
class FuncOpenTypeList;
class MainLevelPage;
class UIActorWidget;

// The main screen's bottom tabs.
enum class GameMainButton : int32_t { BtnShop = 0, BtnHero = 1, BtnMiJi = 2, BtnZhuJue = 3, Task = 4, Bag = 5, BtnMax = 6 };

// One model of the hero showcase: the first fighting hero of a profession.
class ShowHeroItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnHidden() override;

    // Can be called again at any time to swap the model; the slot keeps its old hero when the
    // profession has none.
    void Init(uint32_t professionID, bool isChangeSortingOrder);
    // 0 until Init has found a hero.
    uint32_t HeroId() const { return m_heroId; }
    int SortingOrder() const { return m_sortingOrder; }
    void OnClickHero();

    Engine::Ref<Engine::Transform> m_tfHero;
    Engine::Ref<Engine::Button> m_btnHeroClick;
    // Created in OnCreate under m_tfHero; null before that or when the node is missing.
    UIActorWidget* m_actorModel = nullptr;

private:
    uint32_t m_heroId = 0;
    int m_sortingOrder = 0;
};

// The main screen: bottom tabs that open their features' windows, the main level page, the side
// entries and the hero showcase.
class GameMainUI : public UIWindow {
public:
    // Sizes the tab arrays here and the gate table in GameMainUI.cpp. A new tab must go before
    // BtnMax, and the gate table needs its function at the same position.
    static constexpr int kTabCount = static_cast<int>(GameMainButton::BtnMax);

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnUpdate() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnVisible() override;
    void OnHidden() override;
    ModalType GetModalType() const override { return ModalType::NoneType; }
    bool IsFixedUI() const override { return true; }

    void ShowFightMainUI();
    void JumpPage(GameMainButton type);
    // Null until the screen has first become visible, since the page is created then and not with
    // the window.
    MainLevelPage* LevelPage() const { return m_mainLevelPage; }
    CurrencyDisplayBlock* CurrencyBar() const { return m_currencyDisplayBlock; }

    void OnClickShopBtn();
    void OnClickHeroBtn();
    void OnClickMiJiBtn();
    void OnClickZhuJueBtn();
    void OnClickTaskBtn();
    void OnClickBagBtn();
    void OnClickMoneyTreeBtn();
    void OnClickLimitedWelfareAdBtn();
    void OnClickFunctionPreviewBtn();

    void ShowBtnState();
    void RefreshHeroRedPoint();
    void RefreshMiJiPoint();
    void RefreshShopRedPoint();
    void RefreshZhuJueRedPoint();
    void RefreshTaskRedPoint();
    void RefreshBagRedPoint();
    void CheckTipsActive();
    void OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>& list);

    // Side entries and showcase.
    void RefreshShowHero();
    void RefreshLimitedWelfareAD();
    void RefreshMoneyTree();
    void RefreshMoneyVal();
    void InitMainPageEffect();
    void InitFunctionPreview();
    void RefreshFunctionPreview();
    void DestroyMoneyTreeEffect();

    // The tab's parts, by GameMainButton; null where the template lacks one or the shop is hidden.
    struct Tab {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<Engine::SceneObject> lock;
        Engine::Ref<Engine::Text> name;
        Engine::Ref<Engine::Text> name2;
        Engine::Ref<Engine::Transform> red;
        // Set only once the button was found, so a hidden shop keeps false. Test it before using
        // the parts; even then, all but the button may be null.
        bool hasEntry = false;
    };
    // Valid for real tabs only: BtnMax is past the end, and the index is not checked.
    const Tab& TabOf(GameMainButton type) const { return m_tabs[static_cast<size_t>(type)]; }
    // The tab's red-dot badge; null for a tab without an entry.
    const RedNoteIcon* TabBadge(GameMainButton type) const { return m_badges[static_cast<size_t>(type)]; }
    bool IsShopShown() const { return m_shopShown; }

    Engine::Ref<Engine::Image> m_imgbkg;
    Engine::Ref<Engine::RectTransform> m_rectInfo;
    Engine::Ref<Engine::RectTransform> m_rectbtns;
    Engine::Ref<Engine::Button> m_btnGm;
    Engine::Ref<Engine::Transform> m_tfMainLevelPage;

    Engine::Ref<Engine::Transform> m_tfShowHeroNode;
    Engine::Ref<Engine::SceneObject> m_itemShowHero;
    Engine::Ref<Engine::Button> m_btnLimitedWelfareAd;
    Engine::Ref<Engine::Button> m_btnMoneyTree;
    Engine::Ref<Engine::Text> m_textMoneyTree;
    Engine::Ref<Engine::Transform> m_tfMoneyTreeBtnEffect1;
    Engine::Ref<Engine::Text> m_textMoneyVal;
    Engine::Ref<Engine::Transform> m_tfMoneyTreeBtnEffect2;
    Engine::Ref<Engine::Transform> m_tfMoneyTreeEffect1;
    Engine::Ref<Engine::Transform> m_tfMoneyTreeEffect2;
    Engine::Ref<Engine::Button> m_btnFunctionPreview;
    Engine::Ref<Engine::Image> m_imgFunctionPreviewIcon;
    Engine::Ref<Engine::Text> m_textFunctionPreview;
    Engine::Ref<Engine::Transform> m_tfFunctionPreviewRedNode;

    // In slot order, which is what decides the profession each item shows.
    std::vector<ShowHeroItem*> m_showHeroItemList;
    // Set by RefreshMoneyVal when the old progress is below the new one, cleared by OnUpdate when
    // the count reaches the target.
    bool m_playProgressAnim = false;
    // Seconds spent counting; it advances only after m_delayTime has run out.
    float m_curTime = 0;
    float m_totalAnim = 0.3f;
    // Seconds left before the number starts to move; the sound, the coins and the button effects
    // start at fixed points of this time.
    float m_delayTime = 2.0f;
    uint32_t m_oldVal = 0;
    uint32_t m_targetVal = 0;
    bool m_isShowMainPage = false;
    MainRedDot m_FunctionPreviewRedIcon;
    UIEffectPtr m_moneyTreeBtnEffectGo1;
    UIEffectPtr m_moneyTreeBtnEffectGo2;
    UIEffectPtr m_moneyTreeEffectGo1;
    // Holds null for a coin that could not be created, so test each entry before use.
    std::vector<UIEffectPtr> m_moneyTreeEffectMoneyGoList;
    // With m_isPlayAudio, marks the steps of the delay that have already started, since their
    // conditions stay true on later frames.
    bool m_isStarFly = false;
    bool m_isPlayAudio = false;

private:
    void BindTab(GameMainButton type, const char* buttonName, const char* redName);
    void BindBadge(GameMainButton type, RedNoteNotify node, RedNoteType noteType);
    void ChangeBtnStyle();
    bool IsAdWelfareLive() const;
    Engine::Routine FlyMoneyToMoneyTreeBtn();

    std::array<Tab, kTabCount> m_tabs{};
    // Parallel to m_tabs. An entry is null until BindTab has created it, and stays null for a tab
    // without a red node.
    std::array<RedNoteIcon*, kTabCount> m_badges{};
    bool m_shopShown = true;
    MainLevelPage* m_mainLevelPage = nullptr;
    CurrencyDisplayBlock* m_currencyDisplayBlock = nullptr;
    // True while tips records have been read and are still to be saved by OnDestroy.
    bool m_activityPageTipsRead = false;
};

// Opens and closes the main screen and a few popups on the bus's events.
class GameMainUIController : public IUiController, public EventOwner {
public:
    // Told each time the main screen has shown (the run's stage watcher).
    static inline std::function<void(GameMainUI*)> OnShown;

    void RegUIMessage() override;

    static void OnShowChallenge(ResDef::ChapterType chapterType);

private:
    // Runs onLoaded only after the window has loaded, which may be after this call has returned;
    // an empty function is allowed.
    void ShowGameMainUI(std::function<void()> onLoaded);
    void CloseGameMainUI();
    void ShowLevelUpUI(uint32_t oldLvl, uint32_t newLvl);
    void ShowKeepSkillUI();
};

}  // namespace KyvGame
