/*
 * Builds and runs the main screen: its gated tabs, red dots, side entries, hero showcase and money
 * tree count-up, plus the controller that opens and closes it. ScriptGenerator looks up the
 * template's nodes, BindMemberProperty wires clicks and badges onto them, and OnCreate draws the
 * first state, so the steps need that order. Later, the bus events from RegisterEvent call the
 * Refresh methods, which read the current data again. Calls into other features go through
 * MainScreenHooks, and each hook is tested before use because it may be unset. OnUpdate plays the
 * money tree animation from the values RefreshMoneyVal stores.
 */
#include "features/main/GameMainUI.h"

#include "ui/common/CurrencyDisplayBlock.h"

#include <array>
#include <span>

#include "config/mgr/FuncOpenCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/HeroProfession.h"
#include "core/app/DLogger.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/services/DEngineUtil.h"
#include "core/util/WukPlatform.h"
#include "engine/ui/Tween.h"
#include "features/main/AssistFightPage.h"
#include "features/main/MainLevelPage.h"
#include "features/main/MainScreenHooks.h"
#include "platform/minigame/MiniGameLib.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/WorldDirMgr.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

using MainUi::FuncOpen;
using MainUi::SetActive;
using ResDef::FuncType;

// Node paths must match the template's hierarchy exactly; a node that is not found leaves its
// reference null, and the code below tests for that where it needs the node.
constexpr const char* kInfo = "TopLayout/m_rectInfo";
// Ends with a slash, unlike kInfo, because BindTab and the click wiring append the button name
// directly: "m_btnHero" gives "TopLayout/m_rectInfo/bottom/m_rectbtns/m_btnHero".
constexpr const char* kTabs = "TopLayout/m_rectInfo/bottom/m_rectbtns/";

// The function that gates each tab, by GameMainButton.
constexpr std::array<FuncType, GameMainUI::kTabCount> kTabFunc = {
    FuncType::FUNC_TYPE_MAIN_SHOP, FuncType::FUNC_TYPE_HERO,  FuncType::FUNC_TYPE_FABAO,
    FuncType::FUNC_TYPE_ZHUJUE,    FuncType::FUNC_TYPE_TASK, FuncType::FUNC_TYPE_BAG_SYSTEM,
};

constexpr uint32_t kUiBgm = 2;
constexpr uint32_t kSoundMoneyTreeFly = 424;
constexpr int32_t kAdTypeFirstShop = 5;
constexpr int32_t kAdTypeBooty = 6;
constexpr int32_t kMissionDaily = 0;
// Coins made by InitMainPageEffect. FlyMoneyToMoneyTreeBtn waits 0.1 s before each, so 8 coins
// take about 0.8 s to launch; a change here shifts the animation against the delays in OnUpdate.
constexpr int kCoinCount = 8;

// Index into m_tabs, m_badges and kTabFunc, which all follow the enum's values. BtnMax is the
// count, not a tab, and would index one past the end.
size_t TabIndex(GameMainButton type) { return static_cast<size_t>(type); }

UIManager* HudMgr() { return UISys::Mgr(); }

// True only when the login world has ispingshen == 1 and the client runs on iOS, either natively
// or as a mini game there. An unknown world counts as not hidden, so the shop shows. With
// ispingshen 1 on a non-iOS client the shop shows too.
bool IsShopHidden() {
    const WorldInfo* world = WorldDirMgr::Instance().GetWorldInfo(WorldDirMgr::Instance().LoginWorldId());
    if (world == nullptr || world->ispingshen != 1) return false;
    return WukPlatform::IsIosPlatform() ||
           (WebGLMiniGame::MiniGameLib::IsMiniGame() && WebGLMiniGame::MiniGameLib::IsIosPlatform());
}

}  // namespace

// ---- ShowHeroItem

void ShowHeroItem::ScriptGenerator() {
    m_tfHero = FindChild("m_tfHero");
    m_btnHeroClick = FindChildComponent<Engine::Button>("m_btnHeroClick");
    if (m_btnHeroClick) m_btnHeroClick->onClick.AddListener([this] { OnClickHero(); });
}

// The model widget needs m_tfHero from ScriptGenerator as its parent. Without that node
// m_actorModel stays null, and the other methods test for it.
void ShowHeroItem::OnCreate() {
    if (m_tfHero) m_actorModel = CreateWidgetByType<UIActorWidget>(m_tfHero.get(), true);
}

void ShowHeroItem::OnDestroy() {
    if (m_actorModel) m_actorModel->SetModelIdleAnim();
}

// A tap may have left the model in a random animation; going back to idle here keeps it from
// showing that pose when the screen returns.
void ShowHeroItem::OnHidden() {
    if (m_actorModel) m_actorModel->SetModelIdleAnim();
}

// Looks up the profession's fighting hero through the hook and puts its model in this slot. Each
// early return leaves the previous model and m_heroId as they were, so a refresh with no hero does
// not blank the slot.
void ShowHeroItem::Init(uint32_t professionID, bool isChangeSortingOrder) {
    if (!MainScreenHooks::GetFightHeroByProfession) return;
    std::optional<MainScreenHooks::ShowHero> hero = MainScreenHooks::GetFightHeroByProfession(professionID);
    if (!hero || hero->baseCfg == nullptr) return;
    if (hero->hasModelConfig) {
        if (m_actorModel) {
            m_actorModel->UpdateModel(hero->baseCfg, true);
            // The flag lifts this model one step over its neighbours: 6 instead of 5.
            // RefreshShowHero sets it for the first and last slot.
            m_sortingOrder = isChangeSortingOrder ? 6 : 5;
            m_actorModel->SetSortingOrder(m_sortingOrder);
        }
        MainUi::SetScale(m_tfHero.get(), 0.85f);
    }
    // Kept for OnClickHero, which ignores taps while the id is still 0, that is, before the first
    // successful Init.
    m_heroId = hero->baseCfg->HeroID;
}

void ShowHeroItem::OnClickHero() {
    if (m_heroId != 0 && m_actorModel) m_actorModel->OnClickHeroRandomPlayAnim(m_heroId);
}

// ---- GameMainUI: binding

void GameMainUI::ScriptGenerator() {
    m_imgbkg = FindChildComponent<Engine::Image>("m_imgbkg");
    m_rectInfo = FindChildComponent<Engine::RectTransform>(kInfo);
    m_rectbtns = FindChildComponent<Engine::RectTransform>("TopLayout/m_rectInfo/bottom/m_rectbtns");
    m_btnGm = FindChildComponent<Engine::Button>("TopLayout/m_rectInfo/m_btnGm");
    m_tfMainLevelPage = FindChild("m_tfMainLevelPage");

    const std::string info = std::string(kInfo) + "/";
    m_tfShowHeroNode = FindChild(info + "m_tfShowHeroNode");
    if (Engine::Transform* t = FindChild(info + "m_itemShowHero")) m_itemShowHero = t->sceneObject();
    m_btnLimitedWelfareAd = FindChildComponent<Engine::Button>(info + "m_btnLimitedWelfareAd");
    m_btnMoneyTree = FindChildComponent<Engine::Button>(info + "m_btnMoneyTree");
    m_textMoneyTree = FindChildComponent<Engine::Text>(info + "m_btnMoneyTree/m_textMoneyTree");
    m_tfMoneyTreeBtnEffect1 = FindChild(info + "m_btnMoneyTree/m_tfMoneyTreeBtnEffect1");
    m_textMoneyVal = FindChildComponent<Engine::Text>(info + "m_btnMoneyTree/Image/m_textMoneyVal");
    m_tfMoneyTreeBtnEffect2 = FindChild(info + "m_btnMoneyTree/m_tfMoneyTreeBtnEffect2");
    m_tfMoneyTreeEffect1 = FindChild(info + "m_tfMoneyTreeEffect1");
    m_tfMoneyTreeEffect2 = FindChild(info + "m_tfMoneyTreeEffect2");
    m_btnFunctionPreview = FindChildComponent<Engine::Button>(info + "m_btnFunctionPreview");
    m_imgFunctionPreviewIcon = FindChildComponent<Engine::Image>(info + "m_btnFunctionPreview/m_imgFunctionPreviewIcon");
    m_textFunctionPreview = FindChildComponent<Engine::Text>(info + "m_btnFunctionPreview/m_textFunctionPreview");
    m_tfFunctionPreviewRedNode = FindChild(info + "m_btnFunctionPreview/m_tfFunctionPreviewRedNode");
}

// Fills the tab's slot in m_tabs and creates its badge. Without a button it returns before
// hasEntry is set, so hasEntry implies that the button was found. The icon, texts, lock and red
// node are optional and may stay null. The red node sits under the button: for the hero tab its
// path ends in "m_btnHero/m_tfHeroRed".
void GameMainUI::BindTab(GameMainButton type, const char* buttonName, const char* redName) {
    Tab& tab = m_tabs[TabIndex(type)];
    const std::string path = std::string(kTabs) + buttonName;
    tab.button = FindChildComponent<Engine::Button>(path);
    if (!tab.button) return;
    tab.hasEntry = true;
    tab.icon = FindChildComponent<Engine::Image>(path + "/m_imgIcon");
    tab.name = FindChildComponent<Engine::Text>(path + "/m_textName");
    tab.name2 = FindChildComponent<Engine::Text>(path + "/m_textActiveName");
    if (Engine::Transform* lock = FindChild(path + "/m_imgLock")) tab.lock = lock->sceneObject();
    tab.red = FindChild(path + "/" + redName);
    // A reference into m_badges, so the new widget is stored there directly. The null test keeps a
    // second bind of the same tab from creating another badge on the same node.
    RedNoteIcon*& badge = m_badges[TabIndex(type)];
    if (tab.red && badge == nullptr) {
        badge = CreateWidgetByType<RedNoteIcon>(tab.red.get());
        if (badge) badge->Normal();
    }
}

// Runs once the references of ScriptGenerator are in place. Badges come from BindTab, so each
// BindBadge call must follow the BindTab of its tab; before that the slot is null and the bind
// does nothing.
void GameMainUI::BindMemberProperty() {
    // Finds the button by path rather than through m_tabs, because the tabs are bound only further
    // down. A button missing from the template is skipped.
    auto listen = [this](const char* buttonName, void (GameMainUI::*onClick)()) {
        if (auto* b = FindChildComponent<Engine::Button>(std::string(kTabs) + buttonName))
            b->onClick.AddListener([this, onClick] { (this->*onClick)(); });
    };
    listen("m_btnShop", &GameMainUI::OnClickShopBtn);
    listen("m_btnHero", &GameMainUI::OnClickHeroBtn);
    listen("m_btnMiJi", &GameMainUI::OnClickMiJiBtn);
    listen("m_btnZhuJue", &GameMainUI::OnClickZhuJueBtn);
    listen("m_btnTask", &GameMainUI::OnClickTaskBtn);
    listen("m_btnBag", &GameMainUI::OnClickBagBtn);
    if (m_btnMoneyTree) m_btnMoneyTree->onClick.AddListener([this] { OnClickMoneyTreeBtn(); });
    // The GM button shows on a developer phone build, which has no F1 key: a tap opens the console.
    if (m_btnGm) m_btnGm->onClick.AddListener([] {
        if (ICommUI* ui = GameEvent::Get<ICommUI>()) ui->ShowGmPannel();
    });
    if (m_btnLimitedWelfareAd) m_btnLimitedWelfareAd->onClick.AddListener([this] { OnClickLimitedWelfareAdBtn(); });
    if (m_btnFunctionPreview) m_btnFunctionPreview->onClick.AddListener([this] { OnClickFunctionPreviewBtn(); });

    // The hero and MiJi badges are only created here; OnCreate binds them to their nodes through
    // RefreshHeroRedPoint and RefreshMiJiPoint.
    BindTab(GameMainButton::BtnHero, "m_btnHero", "m_tfHeroRed");
    BindTab(GameMainButton::BtnMiJi, "m_btnMiJi", "m_tfMiJiRed");
    BindTab(GameMainButton::BtnZhuJue, "m_btnZhuJue", "m_tfZhuJueRed");
    BindBadge(GameMainButton::BtnZhuJue, RedNoteNotify::RedMainPageZhuZhan, RedNoteType::All);
    BindTab(GameMainButton::Task, "m_btnTask", "m_tfTaskRed");
    BindBadge(GameMainButton::Task, RedNoteNotify::RedTask, RedNoteType::Note);
    BindTab(GameMainButton::Bag, "m_btnBag", "m_tfBagRed");
    // The bag badge is bound to no red note node. Its dot is switched on for good, and
    // RefreshBagRedPoint shows or hides the parent node instead.
    if (RedNoteIcon* bag = m_badges[TabIndex(GameMainButton::Bag)]) bag->ShowRedNode(true);

    // Decided once per window. A hidden shop gets no BindTab, so its entry in m_tabs stays empty,
    // hasEntry stays false and its badge stays null, which the loops below and BindBadge rely on
    // to skip it.
    m_shopShown = !IsShopHidden();
    const std::string shopPath = std::string(kTabs) + "m_btnShop";
    if (!m_shopShown) {
        SetActive(FindChild(shopPath), false);
    } else {
        BindTab(GameMainButton::BtnShop, "m_btnShop", "m_tfShopRed");
        BindBadge(GameMainButton::BtnShop, RedNoteNotify::RedShop, RedNoteType::All);
    }
    if (m_rectInfo) m_currencyDisplayBlock = CreateWidgetByType<CurrencyDisplayBlock>(m_rectInfo.get(), true);
    if (MainScreenHooks::AddFuncTransform) {
        // The assist tab receives the fly-in of the play modes (5), not of its own gate.
        const std::pair<FuncType, GameMainButton> flyIns[] = {
            {FuncType::FUNC_TYPE_MAIN_SHOP, GameMainButton::BtnShop}, {FuncType::FUNC_TYPE_HERO, GameMainButton::BtnHero},
            {FuncType::FUNC_TYPE_MAIN_ACTIVITY, GameMainButton::BtnZhuJue}, {FuncType::FUNC_TYPE_TASK, GameMainButton::Task},
            {FuncType::FUNC_TYPE_BAG_SYSTEM, GameMainButton::Bag}};
        // Registers each tab button's transform as a target under its function type. Tabs without
        // an entry, such as a hidden shop, are left out, so no target points at a button that is
        // not shown.
        for (const auto& [func, tab] : flyIns) {
            const Tab& entry = m_tabs[TabIndex(tab)];
            if (entry.hasEntry && entry.button) MainScreenHooks::AddFuncTransform(static_cast<int32_t>(func), entry.button->transform());
        }
    }
    // Needs the tabs bound above, since it writes into their icons and texts.
    ChangeBtnStyle();

    m_showHeroItemList.clear();
    if (m_tfShowHeroNode && m_itemShowHero) {
        std::vector<Engine::Ref<Engine::Transform>> slots;
        // The slots are collected first, so the loop that creates widgets does not walk the live
        // child list. List order is child order, and RefreshShowHero matches professions to slots
        // by that index.
        for (int i = 0; i < m_tfShowHeroNode->childCount(); ++i) slots.emplace_back(m_tfShowHeroNode->GetChild(i));
        for (auto& slot : slots) {
            if (!slot) continue;
            if (ShowHeroItem* item = CreateWidgetByTemplate<ShowHeroItem>(m_itemShowHero.get(), slot.get(), true))
                m_showHeroItemList.push_back(item);
        }
        SetActive(m_itemShowHero.get(), false);
    }
    RefreshShowHero();
}

// Puts the configured icon and name of each function on its tab. Tabs without an entry and
// functions without a config row keep the template's look. Each row names its tab explicitly, so
// the order of the table does not matter.
void GameMainUI::ChangeBtnStyle() {
    static constexpr std::array<std::pair<FuncType, GameMainButton>, 6> kStyles = {{
        {FuncType::FUNC_TYPE_HERO, GameMainButton::BtnHero},
        {FuncType::FUNC_TYPE_FABAO, GameMainButton::BtnMiJi},
        {FuncType::FUNC_TYPE_ZHUJUE, GameMainButton::BtnZhuJue},
        {FuncType::FUNC_TYPE_TASK, GameMainButton::Task},
        {FuncType::FUNC_TYPE_BAG_SYSTEM, GameMainButton::Bag},
        {FuncType::FUNC_TYPE_MAIN_SHOP, GameMainButton::BtnShop},
    }};
    for (const auto& [func, type] : kStyles) {
        const Tab& tab = m_tabs[TabIndex(type)];
        if (!tab.hasEntry) continue;
        const ResDef::FuncOpenConfig* cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(func));
        if (cfg == nullptr) continue;
        MainUi::SetSprite(tab.icon.get(), cfg->FuncIcon);
        MainUi::SetText(tab.name.get(), cfg->FuncName);
        // The same name goes into the second text as well, so both labels agree whichever of them
        // is visible.
        MainUi::SetText(tab.name2.get(), cfg->FuncName);
    }
}

// Maps bus events to refreshes. An event that touches several areas gets a lambda calling each
// refresh; where several events affect one area, a loop binds them to the same handler. New state
// shown on this screen needs its change event here, or it stays as OnCreate drew it.
void GameMainUI::RegisterEvent() {
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), this, &GameMainUI::OnFuncOpenDataChange);
    // A second handler on the same event as above: that one redraws tabs and badges, this one the
    // side entries that are gated by functions as well.
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), [this](const std::shared_ptr<FuncOpenTypeList>&) {
        RefreshMoneyTree();
        RefreshFunctionPreview();
    });
    AddUIEvent(ICommUI_Event::OnActivityOpenChg(), [this] {
        CheckTipsActive();
        RefreshMoneyTree();
    });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange(), [this] {
        ShowBtnState();
        RefreshZhuJueRedPoint();
        RefreshTaskRedPoint();
    });
    // Lets other code open a tab's feature by its enum value, through the same path as a tap.
    AddUIEvent(ICommUI_Event::ShowMainUI(), this, &GameMainUI::JumpPage);
    for (int32_t id : {ITalentPage_Event::OnTalentDataUpdate(), IStyleUI_Event::UpdateFashionData(),
                       IHeroUI_Event::OnTuJianDataChange(), IActorLogicEvent_Event::OnDanYaoDataChange()})
        AddUIEvent(id, this, &GameMainUI::RefreshZhuJueRedPoint);
    // The event carries two numbers that the refresh does not need, so a lambda drops them to fit
    // the signature.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange(), [this](uint32_t, uint32_t) { RefreshZhuJueRedPoint(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), [this] {
        RefreshZhuJueRedPoint();
        RefreshShopRedPoint();
        RefreshBagRedPoint();
    });
    for (int32_t id : {IShopLogicEvent_Event::OnBuyBoxSrvDataChange(), IWelfareUI_Event::TargetGiftDataChange(),
                       IShopLogicEvent_Event::OnClickTargetGiftPage(), IShopLogicEvent_Event::OnMainSalePageClickTimeChange()})
        AddUIEvent(id, this, &GameMainUI::RefreshShopRedPoint);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), [this] {
        RefreshHeroRedPoint();
        RefreshShowHero();
    });
    AddUIEvent(IBagSystemUI_Event::OnNewItemStateChange(), this, &GameMainUI::RefreshBagRedPoint);
    AddUIEvent(IHeroUI_Event::OnHeroSkinDataChange(), this, &GameMainUI::RefreshShowHero);
    for (int32_t id : {IADLogic_Event::OnADDataChange(), IADLogic_Event::OnLimitTimeDataChange()})
        AddUIEvent(id, this, &GameMainUI::RefreshLimitedWelfareAD);
    // RefreshMoneyTree ends in RefreshMoneyVal, so these events can start the count-up as well as
    // show or hide the button.
    for (int32_t id : {IWelfareUI_Event::UpdateMoneyTreeUI(), IWelfareUI_Event::UpdateMoneyTreeDiamondNum()})
        AddUIEvent(id, this, &GameMainUI::RefreshMoneyTree);
}

// ---- GameMainUI: life

void GameMainUI::OnCreate() {
    ShowBtnState();
    // Shown only on a build that is neither PC or editor nor an SDK version.
    SetActive(m_btnGm.get(), !WukPlatform::IsPcOrEditorPlatform() && !WukPlatform::IsSDKVersion());
    RefreshHeroRedPoint();
    RefreshMiJiPoint();
    RefreshShopRedPoint();
    RefreshZhuJueRedPoint();
    RefreshBagRedPoint();
    CheckTipsActive();
    RefreshLimitedWelfareAD();
    RefreshMoneyTree();
    InitMainPageEffect();
    InitFunctionPreview();
    // OnUpdate holds the count-up back until this is set, so an animation requested by
    // RefreshMoneyTree above waits until the effects have been created.
    m_isShowMainPage = true;
}

// Writes the tips records back only if CheckTipsActive read them, and clears the flag so a second
// pass would not save again.
void GameMainUI::OnDestroy() {
    if (m_activityPageTipsRead) {
        ClientSaveData::Instance().GetSaveData<ActivityPageTipsSaveData>().Save();
        m_activityPageTipsRead = false;
    }
    DestroyMoneyTreeEffect();
}

// Runs again whenever the screen comes back, so it applies the sound, vibration and frame rate
// settings anew each time.
void GameMainUI::OnVisible() {
    if (m_currencyDisplayBlock) m_currencyDisplayBlock->SetIsShowBlock(true);
    const SystemSaveData& settings = ClientSaveData::Instance().GetSaveData<SystemSaveData>();
    if (MainScreenHooks::PlayUiBgm) MainScreenHooks::PlayUiBgm(kUiBgm);
    // Any stored musicOn value other than 1 mutes. The mute follows the start of the music, so the
    // track just started is covered by the setting.
    if (MainScreenHooks::MuteAllBgm) MainScreenHooks::MuteAllBgm(settings.Get(SystemSaveData::sType::musicOn) != 1);
    if (MainScreenHooks::SetCloseHurtVibrate)
        MainScreenHooks::SetCloseHurtVibrate(settings.Get(SystemSaveData::sType::battleVibrateData) == 1);
    if (MainScreenHooks::InitVolume) MainScreenHooks::InitVolume();
    const auto rateParam = WebGLMiniGame::MiniGameLib::IsMiniGame() ? ResDef::FuncIdDef::OutH5OrMiniFrameRate
                                                                    : ResDef::FuncIdDef::OutBattleFrameRate;
    // Mini games read their own parameter. A value of 0 or less, such as an unfilled one, leaves
    // the current frame rate alone.
    const int32_t rate = ParamConfigMgr::Instance().GetIntParam(rateParam);
    if (rate > 0) WukGame::DEngineUtil::SetFrameRate(rate);
    // Creates the level page the first time, so it must come before the page is told that it is
    // visible.
    ShowFightMainUI();
    if (m_mainLevelPage) m_mainLevelPage->OnVisible();
}

// Both button effects are switched off with the screen. Only the delay phase in OnUpdate turns
// them on, so they do not come back merely because the screen does.
void GameMainUI::OnHidden() {
    SetActive(m_tfMoneyTreeBtnEffect1.get(), false);
    SetActive(m_tfMoneyTreeBtnEffect2.get(), false);
    if (m_currencyDisplayBlock) m_currencyDisplayBlock->SetIsShowBlock(false);
}

// Creates the level page at most once; later calls find the pointer set and do nothing. Without
// its anchor node the page stays null, which LevelPage() callers must expect.
void GameMainUI::ShowFightMainUI() {
    if (m_mainLevelPage == nullptr && m_tfMainLevelPage)
        m_mainLevelPage = CreateWidgetByType<MainLevelPage>(m_tfMainLevelPage.get(), true);
}

// ---- GameMainUI: tabs

void GameMainUI::ShowBtnState() {
    for (int i = 0; i < kTabCount; ++i) {
        const Tab& tab = m_tabs[static_cast<size_t>(i)];
        if (!tab.icon) continue;
        // Redraws pass false as the second argument, click handlers true; keep that split when
        // adding a tab, so a refresh does not act like a tap.
        const bool open = FuncOpen(kTabFunc[static_cast<size_t>(i)], false);
        WukGame::UISpriteHelper::SetGray(tab.icon.get(), !open);
        SetActive(tab.lock.get(), !open);
    }
}

// Goes through the click handlers, so a jump passes the same function gate as a tap. Values
// without a case are ignored.
void GameMainUI::JumpPage(GameMainButton type) {
    switch (type) {
        case GameMainButton::BtnShop: OnClickShopBtn(); break;
        case GameMainButton::BtnHero: OnClickHeroBtn(); break;
        case GameMainButton::BtnZhuJue: OnClickZhuJueBtn(); break;
        case GameMainButton::Task: OnClickTaskBtn(); break;
        case GameMainButton::Bag: OnClickBagBtn(); break;
        default: break;
    }
}

void GameMainUI::OnClickShopBtn() {
    if (FuncOpen(FuncType::FUNC_TYPE_MAIN_SHOP, true)) MainUi::OpenFeature("ShopPage");
}

// The refresh event goes out after the open request, and not at all when the gate refuses.
void GameMainUI::OnClickHeroBtn() {
    if (!FuncOpen(FuncType::FUNC_TYPE_HERO, true)) return;
    MainUi::OpenFeature("HeroMainUI");
    if (auto* e = GameEvent::Get<IHeroUI>()) e->OnFightHeroEffectRefresh();
}

void GameMainUI::OnClickMiJiBtn() {
    if (FuncOpen(FuncType::FUNC_TYPE_FABAO, true)) MainUi::OpenFeature("FaBaoMainUI");
}

void GameMainUI::OnClickZhuJueBtn() {
    if (!FuncOpen(FuncType::FUNC_TYPE_ZHUJUE, true)) return;
    if (UIManager* mgr = HudMgr()) mgr->ShowWindowAsync<AssistFightPage>(nullptr, false, true);
}

// Passes the event id, the window name and a callback that raises the event with the daily mission
// page as its argument.
void GameMainUI::OnClickTaskBtn() {
    if (!FuncOpen(FuncType::FUNC_TYPE_TASK, true)) return;
    MainUi::RaiseOrOpen(IMissionUI_Event::ShowMissionAchieveUI(), "MissionUI", [] {
        if (auto* e = GameEvent::Get<IMissionUI>()) e->ShowMissionAchieveUI(static_cast<MissionType>(kMissionDaily));
    });
}

void GameMainUI::OnClickBagBtn() {
    if (!FuncOpen(FuncType::FUNC_TYPE_BAG_SYSTEM, true)) return;
    MainUi::RaiseOrOpen(IBagSystemUI_Event::ShowBagSystemUI(), "BagSystemUI", [] {
        if (auto* e = GameEvent::Get<IBagSystemUI>()) e->ShowBagSystemUI();
    });
}

// ---- GameMainUI: red dots

void GameMainUI::BindBadge(GameMainButton type, RedNoteNotify node, RedNoteType noteType) {
    if (RedNoteIcon* badge = m_badges[TabIndex(type)]) badge->Bind(node, noteType);
}

void GameMainUI::RefreshHeroRedPoint() {
    BindBadge(GameMainButton::BtnHero, RedNoteNotify::RedHeroMain, RedNoteType::All);
}

void GameMainUI::RefreshMiJiPoint() {
    BindBadge(GameMainButton::BtnMiJi, RedNoteNotify::RedFaBao, RedNoteType::All);
}

// Sets the shop node's own note from whether the first shop ad can be watched. An unset hook
// counts as no and clears the note. While the shop function is closed the note is left untouched.
// It writes to the note item, not to the badge, so it also works when the tab is hidden.
void GameMainUI::RefreshShopRedPoint() {
    if (!FuncOpen(FuncType::FUNC_TYPE_MAIN_SHOP, false)) return;
    const bool canWatch = MainScreenHooks::IsCanWatchAD && MainScreenHooks::IsCanWatchAD(kAdTypeFirstShop, false);
    RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedShop)->SelfNote(canWatch);
}

// Each check runs only while its function is open; a closed one is skipped, not cleared. The tab's
// badge is not touched here, as it was bound to its node in BindMemberProperty.
void GameMainUI::RefreshZhuJueRedPoint() {
    if (FuncOpen(FuncType::FUNC_TYPE_TALENT, false)) MainUi::Check(MainCheck::TalentRed);
    if (FuncOpen(FuncType::FUNC_TYPE_DANYAO, false)) MainUi::Check(MainCheck::DanYaoCanEat);
    if (FuncOpen(FuncType::FUNC_TYPE_HERO_DRAWATLAS, false)) MainUi::Check(MainCheck::DrawAtlasRed);
}

void GameMainUI::RefreshTaskRedPoint() {
    MainUi::Check(MainCheck::MissionDailyRed);
    MainUi::Check(MainCheck::MissionAchieveRed);
    MainUi::Check(MainCheck::MissionRewardRed);
    MainUi::Check(MainCheck::MissionChallengeRed);
}

// One page with a red mark is enough, so the loop stops at the first hit. Without player data the
// dot is hidden. This toggles the badge's parent node, since the badge's own dot is permanently
// on.
void GameMainUI::RefreshBagRedPoint() {
    const Tab& bag = m_tabs[TabIndex(GameMainButton::Bag)];
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    bool red = false;
    if (player != nullptr) {
        for (BagSystemTapType tap : {BagSystemTapType::Prop, BagSystemTapType::Debris, BagSystemTapType::Material}) {
            if (player->CheckRedByTapType(tap)) {
                red = true;
                break;
            }
        }
    }
    SetActive(bag.red.get(), red);
}

// The first call reads the records and sets the flag that makes OnDestroy save them; later calls,
// for example on an activity change, do nothing.
void GameMainUI::CheckTipsActive() {
    // The store owns its records and may read them again: the window keeps no pointer into it.
    if (!m_activityPageTipsRead) {
        ClientSaveData::Instance().GetSaveData<ActivityPageTipsSaveData>();
        m_activityPageTipsRead = true;
    }
}

// The changed list is ignored: any change redraws all tabs, which stays correct even when one
// function affects several of them.
void GameMainUI::OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>&) {
    ShowBtnState();
    RefreshMiJiPoint();
    RefreshHeroRedPoint();
    RefreshTaskRedPoint();
}

// ---- side entries and showcase

void GameMainUI::RefreshShowHero() {
    const auto& professions = HeroConfigMgr::Instance().GetHeroProfessionConfigs();
    const size_t count = m_showHeroItemList.size();
    for (size_t i = 0; i < professions.size() && i < count; ++i) {
        if (m_showHeroItemList[i] == nullptr || !professions[i]) continue;
        m_showHeroItemList[i]->Init(professions[i]->ProfessionID, i == 0 || i == count - 1);
    }
}

// Both the function and the activity must be open. It is shared by the button refresh and the
// per-frame check, so the two agree on when the offer exists.
bool GameMainUI::IsAdWelfareLive() const {
    return FuncOpen(FuncType::FUNC_TYPE_AD_BOOTY_ACT, false) && MainUi::ActOpen(MainAct::AD_BOOTY_ACT);
}

void GameMainUI::RefreshLimitedWelfareAD() {
    const bool show = IsAdWelfareLive() && MainScreenHooks::IsCanWatchAD && MainScreenHooks::IsCanWatchAD(kAdTypeBooty, true);
    SetActive(m_btnLimitedWelfareAd.get(), show);
}

// Sets the entry's name and visibility, then always refreshes the number, even when the button is
// hidden. Without data only the function and the activity decide.
void GameMainUI::RefreshMoneyTree() {
    const auto func = static_cast<uint32_t>(FuncType::FUNC_TYPE_MONEY_TREE);
    if (const ResDef::FuncOpenConfig* cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(func))
        MainUi::SetText(m_textMoneyTree.get(), cfg->FuncName);
    const std::optional<MainScreenHooks::MoneyTreeData> data =
        MainScreenHooks::GetMoneyTreeData ? MainScreenHooks::GetMoneyTreeData() : std::nullopt;
    bool show = FuncOpen(FuncType::FUNC_TYPE_MONEY_TREE, false) && MainUi::ActOpen(MainAct::MONEY_TREE);
    // The entry goes away only when both flags are set; a tree that is bought but not full, or
    // full but not bought, stays visible.
    if (data && data->isBuy && data->isMax) show = false;
    SetActive(m_btnMoneyTree.get(), show);
    RefreshMoneyVal();
}

// Loads the count-up: the label starts at the old progress and OnUpdate raises it to the current
// one. With old 100 and current 160 the label shows 100 and the animation is armed; with equal
// values, or a lower target, the old value is simply written. Without data, label and animation
// stay as they are.
void GameMainUI::RefreshMoneyVal() {
    const std::optional<MainScreenHooks::MoneyTreeData> data =
        MainScreenHooks::GetMoneyTreeData ? MainScreenHooks::GetMoneyTreeData() : std::nullopt;
    if (!data) return;
    m_targetVal = data->curProgress;
    m_oldVal = data->GetOldProgress();
    MainUi::SetText(m_textMoneyVal.get(), std::to_string(m_oldVal));
    m_playProgressAnim = m_oldVal < m_targetVal;
}

// Creates the effects in advance and keeps them switched off, so that OnUpdate only has to
// activate their anchors. Effects that exist already are not created again.
void GameMainUI::InitMainPageEffect() {
    auto fixed = [this](UIEffectPtr& slot, uint32_t id, Engine::Transform* anchor) {
        // The effect is a child of its anchor, so switching the anchor shows and hides it; that is
        // why only the anchor is deactivated.
        if (WukGame::UIEffectGo::IsNull(slot) && anchor) slot = CreateUIEffect(id, anchor, nullptr);
        SetActive(anchor, false);
    };
    fixed(m_moneyTreeBtnEffectGo1, 273, m_tfMoneyTreeBtnEffect1.get());
    fixed(m_moneyTreeBtnEffectGo2, 274, m_tfMoneyTreeBtnEffect2.get());
    fixed(m_moneyTreeEffectGo1, 270, m_tfMoneyTreeEffect1.get());
    if (!m_moneyTreeEffectMoneyGoList.empty() || !m_tfMoneyTreeEffect2) return;
    for (int i = 0; i < kCoinCount; ++i) {
        // Alternates the two coin effects: even indexes take 272, odd ones 271.
        UIEffectPtr coin = CreateUIEffect(i % 2 == 0 ? 272u : 271u, m_tfMoneyTreeEffect2.get(), nullptr);
        const auto r = static_cast<float>(WukGame::DEngineUtil::RandomRangeInt(0, 100));
        if (coin) {
            // Scatters the coins along one diagonal, left and up from the anchor: r = 40 gives
            // (-40, 40).
            coin->SetAnchoredPosition(Engine::Vector2{-r, r});
            coin->SetActive(false);
        }
        // A failed coin is stored as null too, so the list keeps its full length and the guard
        // above holds; the flight skips such entries.
        m_moneyTreeEffectMoneyGoList.push_back(coin);
    }
}

void GameMainUI::InitFunctionPreview() {
    const auto func = static_cast<uint32_t>(FuncType::FUNC_TYPE_FUNC_YUGAO);
    if (const ResDef::FuncOpenConfig* cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(func)) {
        MainUi::SetText(m_textFunctionPreview.get(), cfg->FuncName);
        MainUi::SetSprite(m_imgFunctionPreviewIcon.get(), cfg->FuncIcon);
    }
    // The red dot is attached and bound only while it has no icon, so a repeated call does not
    // attach another one.
    if (m_tfFunctionPreviewRedNode && !m_FunctionPreviewRedIcon.Icon()) {
        m_FunctionPreviewRedIcon.Attach(*this, m_tfFunctionPreviewRedNode.get());
        m_FunctionPreviewRedIcon.Bind(RedNoteNotify::FunctionPreview, RedNoteType::All);
    }
    RefreshFunctionPreview();
}

void GameMainUI::RefreshFunctionPreview() {
    SetActive(m_btnFunctionPreview.get(),
              FuncOpen(FuncType::FUNC_TYPE_FUNC_YUGAO, false) && !FuncOpenCfgMgr::Instance().CloseFuncPrevivwBtn());
}

void GameMainUI::OnClickMoneyTreeBtn() { MainUi::OpenFeature("MoneyTreeUI"); }
void GameMainUI::OnClickLimitedWelfareAdBtn() { MainUi::OpenFeature("ADLimitedWelfareUI"); }
void GameMainUI::OnClickFunctionPreviewBtn() { MainUi::OpenFeature("FunctionPreviewUI"); }

void GameMainUI::OnUpdate() {
    // Checked every frame, so the button can appear as soon as an ad is available. When the check
    // fails nothing is touched; hiding is left to the ad events bound in RegisterEvent.
    if (IsAdWelfareLive() && MainScreenHooks::IsCanWatchAD && MainScreenHooks::IsCanWatchAD(kAdTypeBooty, false))
        RefreshLimitedWelfareAD();
    if (!m_playProgressAnim || !m_isShowMainPage) return;
    const float dt = GameTime::deltaTime;
    if (m_delayTime > 0) {
        m_delayTime -= dt;
        // The condition holds for all remaining frames of the delay, so the flag is what keeps the
        // sound from playing again each frame.
        if (m_delayTime < 1.2f && !m_isPlayAudio) {
            m_isPlayAudio = true;
            MainUi::PlayUISound(kSoundMoneyTreeFly);
            SetActive(m_tfMoneyTreeEffect1.get(), true);
        }
        if (m_delayTime < 0.8f && !m_isStarFly) {
            m_isStarFly = true;
            // The coins' anchor must be active before the routine runs, because a coin under an
            // inactive parent would not be seen.
            SetActive(m_tfMoneyTreeEffect2.get(), true);
            StartRoutine("FlyMoneyToMoneyTreeBtn", FlyMoneyToMoneyTreeBtn());
        }
        if (m_delayTime < 0.7f) {
            SetActive(m_tfMoneyTreeBtnEffect1.get(), true);
            SetActive(m_tfMoneyTreeBtnEffect2.get(), true);
        }
        // The number waits for the whole delay; counting begins on the frame after m_delayTime
        // reaches 0 or less.
        return;
    }
    m_curTime += dt;
    // Both values are converted before subtracting, so the difference cannot wrap as unsigned
    // numbers would.
    const float span = static_cast<float>(m_targetVal) - static_cast<float>(m_oldVal);
    // Linear from old to target. With old 100, target 160 and m_totalAnim 0.3, at 0.15 s this is
    // 0.15 * 60 / 0.3 + 100 = 130.
    const float raw = m_curTime * span / m_totalAnim + static_cast<float>(m_oldVal);
    // Clamped before the cast, since converting a float outside the range of uint32_t is
    // undefined.
    uint32_t value = raw <= 0 ? 0u : raw >= 4294967295.0f ? 4294967295u : static_cast<uint32_t>(raw);
    if (value >= m_targetVal) {
        // The last step writes the exact target, so neither a long frame nor float rounding can
        // leave a wrong number on the label.
        value = m_targetVal;
        m_playProgressAnim = false;
        SetActive(m_tfMoneyTreeEffect1.get(), false);
        SetActive(m_tfMoneyTreeEffect2.get(), false);
    }
    MainUi::SetText(m_textMoneyVal.get(), std::to_string(value));
}

// Launches the coins one by one, 0.1 s apart; each flies for 0.4 s, so several are in the air at
// once. It is a coroutine that outlives the OnUpdate call which started it, so the window may be
// gone after any wait.
Engine::Routine GameMainUI::FlyMoneyToMoneyTreeBtn() {
    std::weak_ptr<const void> alive = LivenessToken();
    for (size_t i = 0; i < m_moneyTreeEffectMoneyGoList.size(); ++i) {
        co_await Engine::WaitForSeconds{0.1f};
        // The token is tested first: once it has expired, this object must not be touched, and the
        // short circuit keeps IsDestroyed from being called on it. No member may be read between
        // the wait and this test.
        if (alive.expired() || IsDestroyed()) co_return;
        UIEffectPtr coin = m_moneyTreeEffectMoneyGoList[i];
        // An empty entry still uses up its 0.1 s, so the rhythm of the others does not change.
        if (WukGame::UIEffectGo::IsNull(coin)) continue;
        coin->SetActive(true);
        Engine::SceneObject* go = coin->m_GoObj();
        if (go == nullptr || !m_btnMoneyTree) continue;
        // The completion callback captures only this reference and not the window, and tests it
        // before use, because the tween may end after the coin is gone.
        Engine::Ref<Engine::SceneObject> weak(go);
        Engine::Tweens::LocalMove(go->transform(), m_btnMoneyTree->sceneObject()->transform()->localPosition(), 0.4f)
            .OnComplete([weak] {
                if (weak) weak->SetActive(false);
            });
    }
}

void GameMainUI::DestroyMoneyTreeEffect() {
    DestroyUIEffect(m_moneyTreeBtnEffectGo1);
    DestroyUIEffect(m_moneyTreeBtnEffectGo2);
    DestroyUIEffect(m_moneyTreeEffectGo1);
    for (const UIEffectPtr& coin : m_moneyTreeEffectMoneyGoList) DestroyUIEffect(coin);
    // Emptying the list drops the handles to destroyed effects and lets InitMainPageEffect create
    // new coins.
    m_moneyTreeEffectMoneyGoList.clear();
}

// ---- controller

void GameMainUIController::RegUIMessage() {
    GameEvent::AddListener(ICommUI_Event::ShowGameMainUI(), this, &GameMainUIController::ShowGameMainUI);
    GameEvent::AddListener(ICommUI_Event::CloseGameMainUI(), this, &GameMainUIController::CloseGameMainUI);
    GameEvent::AddListener(ICommUI_Event::ShowLevelUpUI(), this, &GameMainUIController::ShowLevelUpUI);
    GameEvent::AddListener(ICommUI_Event::ShowKeepSkillUI(), this, &GameMainUIController::ShowKeepSkillUI);
    GameEvent::AddListener(ICommUI_Event::OnShowChallenge(), &GameMainUIController::OnShowChallenge);
}

void GameMainUIController::ShowGameMainUI(std::function<void()> onLoaded) {
    UIManager* mgr = HudMgr();
    if (mgr == nullptr) return;
    // Loading is asynchronous, so onLoaded is copied into the callback; the parameter itself is
    // gone by then. If the window fails to load, nobody is told. Otherwise the order is the bus
    // event, then OnShown, then the caller's onLoaded, so the caller runs last.
    mgr->ShowWindowAsync<GameMainUI>(
        [onLoaded](GameMainUI* ui) {
            if (ui == nullptr) return;
            if (auto* e = GameEvent::Get<ICommUI>()) e->MainUIShowed();
            if (OnShown) OnShown(ui);
            if (onLoaded) onLoaded();
        },
        false, false);
}

void GameMainUIController::CloseGameMainUI() {
    if (UIManager* mgr = HudMgr()) mgr->CloseWindow<GameMainUI>();
}

void GameMainUIController::ShowLevelUpUI(uint32_t oldLvl, uint32_t newLvl) {
    // The popup takes the two levels as its opener's parameters.
    const std::array<uint32_t, 3> levels = {0, oldLvl, newLvl};
    MainUi::OpenFeature("LevelUpUI", levels);
}

void GameMainUIController::ShowKeepSkillUI() { MainUi::OpenFeature("KeepSkillUI"); }

// Looks the chapter type up in the table and opens its window if the function is open. A type
// without a row does nothing. A new challenge needs only a row here, unless its window takes
// parameters.
void GameMainUIController::OnShowChallenge(ResDef::ChapterType chapterType) {
    using ResDef::ChapterType;
    struct Route {
        ChapterType type;
        FuncType func;
        const char* window;
    };
    static constexpr std::array<Route, 5> kRoutes = {{
        {ChapterType::CHAPTER_TYPE_WORLDBOSS, FuncType::FUNC_TYPE_WORLDBOSS, "WorldBossUI"},
        {ChapterType::CHAPTER_TYPE_REPLICA, FuncType::FUNC_TYPE_RELICA_CHALLENGE, "ResLevelUI"},
        {ChapterType::CHAPTER_TYPE_CLIMB_TOWER, FuncType::FUNC_TYPE_CLIMB_TOWER, "ClimbTowerUI"},
        {ChapterType::CHAPTER_TYPE_ELITE, FuncType::FUNC_TYPE_ELITE_CHALLENGE, "EliteChallengeUI"},
        {ChapterType::CHAPTER_TYPE_DAILY, FuncType::FUNC_TYPE_DAILY_CHALLENGE, "DailyChallengeUI"},
    }};
    for (const Route& route : kRoutes) {
        if (route.type != chapterType) continue;
        // The gate is asked with true, as for a tab tap, and a closed function ends the call
        // without opening anything.
        if (!FuncOpen(route.func, true)) return;
        // Full windows, without the pop tween; the resource levels open on their first page.
        const std::array<uint32_t, 2> firstPage = {0, 0};
        // Only the replica row passes parameters; the others get an empty span. Both arms are
        // spelled as spans because the conditional needs one common type. The span refers to the
        // local array, which lives until the call returns.
        UIJumpTargets::Open(route.window,
                            route.type == ChapterType::CHAPTER_TYPE_REPLICA ? std::span<const uint32_t>(firstPage) : std::span<const uint32_t>(),
                            nullptr, UIJumpOpenStyle::Full);
        return;
    }
}

}  // namespace KyvGame
