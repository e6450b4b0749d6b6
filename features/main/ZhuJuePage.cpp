/*
 * Drives a tabbed character window, its attribute page with the rows, and the widget lookup of a
 * gold challenge window. A lookup step fills the references, and the bind step builds child
 * widgets from them, so the lookup has to run first. Events then lead to small refresh methods
 * that read the current player, config and hooks again and redraw from those, so the order in
 * which events arrive matters little. References and hooks are mostly tested before use, and a
 * missing one skips its part of the display.
 */
#include "features/main/ZhuJuePage.h"
#include "ui/common/CurrencyDisplayBlock.h"

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/PlayerExpConfigMgr.h"
#include "config/schema/PlayerLevel.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/main/MainScreenHooks.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/UIActorWidget.h"

namespace KyvGame {

namespace {

using ResDef::FuncType;

constexpr int32_t kCurrencyLingPai = 13;
constexpr int32_t kAbsoluteVal = 1;
constexpr int32_t kAttrAtk = 1;
constexpr int32_t kAttrMaxHP = 2;
constexpr int32_t kTextFight = 21041361;
constexpr int32_t kTextGlobalAtk = 21041021;
constexpr int32_t kTextGlobalMaxHP = 21042537;
constexpr uint32_t kFashionRedEffect = 4;

// Fetched anew for each refresh and not kept, so a changed current player is picked up. The result
// can be null, which the callers check before reading it.
const PlayerData* ZhuJuePlayer() { return DataCenterSys::Instance().CurPlayerData(); }

}  // namespace

// ---- window

void ZhuJuePage::ScriptGenerator() {
    m_tfChildPage = FindChild("m_tfChildPage");
    m_rectCurrency = FindChildComponent<Engine::RectTransform>("m_rectCurrency");
    m_tfFuncTab = FindChild("m_tfFuncTab");
    // The scene object is reached through the transform, so the lookup is tested first; calling
    // sceneObject() on a null result would crash.
    if (Engine::Transform* t = FindChild("m_tfFuncTab/m_itemTab")) m_itemTab = t->sceneObject();
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
}

void ZhuJuePage::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    // The manager needs both the tab root and the page root. Without either it stays null, and
    // SwitchPage and the tab dots then do nothing.
    if (m_tfFuncTab && m_tfChildPage) m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_tfFuncTab.get(), m_tfChildPage.get(), this);
    if (m_rectCurrency) m_topCurrencyBar = CreateWidgetByType<CurrencyDisplayBlock>(m_rectCurrency.get(), true);
}

void ZhuJuePage::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnDanYaoDataChange(), this, &ZhuJuePage::RefreshJingJieTabRed);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &ZhuJuePage::RefreshJingJieTabRed);
    AddUIEvent(IActorLogicEvent_Event::OnPlayerOtherCurrencyChange(), [this](ResDef::CurrencyType type, uint32_t) {
        // This event covers several currencies, and the dot on the first tab depends on one of
        // them, so changes of the others are dropped here.
        if (static_cast<int32_t>(type) == kCurrencyLingPai) RefreshJingJieTabRed();
    });
    // The opened-function list of this window is never filled.
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), [](const std::shared_ptr<FuncOpenTypeList>&) {});
    // The talent dot is worked out again on a change of level, talent data or gold. The gold event
    // carries two numbers that the refresh doesn't take, hence its lambda.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange(), this, &ZhuJuePage::RefreshTalentRedPoint);
    AddUIEvent(ITalentPage_Event::OnTalentDataUpdate(), this, &ZhuJuePage::RefreshTalentRedPoint);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange(), [this](uint32_t, uint32_t) { RefreshTalentRedPoint(); });
}

void ZhuJuePage::SwitchPage(int page) {
    if (m_switchPageMgr) m_switchPageMgr->SwichPage(page);
}

void ZhuJuePage::RefreshAllRed() {
    RefreshJingJieTabRed();
    RefreshTalentRedPoint();
}

void ZhuJuePage::RefreshJingJieTabRed() {
    // In an empty list the search ends at end(), so opened is false.
    const bool opened = std::find(m_openedFunc.begin(), m_openedFunc.end(), static_cast<int32_t>(FuncType::FUNC_TYPE_DANYAO)) !=
                        m_openedFunc.end();
    // The && skips the second check while the function isn't opened, so the dot stays off whatever
    // that check would say.
    m_jingJieRed = opened && MainUi::Check(MainCheck::DanYaoCanEat);
    // The flag is stored before the manager is tested, so it is up to date even when there is no
    // tab to show it. Tab numbers start at 0.
    if (m_switchPageMgr) m_switchPageMgr->SetTabRedNode(0, m_jingJieRed);
}

void ZhuJuePage::RefreshTalentRedPoint() {
    // Unlike the first tab, this asks for the open state directly at each refresh and doesn't
    // consult the window's list.
    m_talentRed = MainUi::FuncOpen(FuncType::FUNC_TYPE_TALENT, false) && MainUi::Check(MainCheck::TalentRed);
    if (m_switchPageMgr) m_switchPageMgr->SetTabRedNode(1, m_talentRed);
}

// ---- rows

void ZhuJuePageAttrItem::ScriptGenerator() {
    m_textAttrVal = FindChildComponent<Engine::Text>("m_textAttrVal");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    if (Engine::Transform* t = FindChild("m_goLine")) m_goLine = t->sceneObject();
}

void ZhuJuePageAttrItem::UpdateAttrItem(int32_t attrType, float value, bool showLine) {
    // Without display info the icon and value keep what they showed before. The info object is
    // owned by this if statement and freed at its end.
    if (std::unique_ptr<AttrDisplayInfo> info = AttrHelper::GetAttrDisplayInfo(attrType, value, kAbsoluteVal, false)) {
        MainUi::SetSprite(m_imgIcon.get(), info->iconName);
        MainUi::SetText(m_textAttrVal.get(), info->strVal);
    }
    // Outside the if on purpose of layout: the separator depends on the row's position, not on
    // whether the attribute could be formatted.
    MainUi::SetActive(m_goLine.get(), showLine);
}

void ZhuJueGlobalAttrItem::ScriptGenerator() {
    m_textAttrName = FindChildComponent<Engine::Text>("m_textAttrName");
    m_textAttrVal = FindChildComponent<Engine::Text>("m_textAttrVal");
}

// The variant for a value without an attribute id: the label is a default text, and bNeedAdd turns
// a value of 12 into +12.
void ZhuJueGlobalAttrItem::UpdateAttrItem(const std::string& attrValString, bool bNeedAdd) {
    MainUi::SetText(m_textAttrName.get(), MainUi::Text(kTextDefaultName));
    MainUi::SetText(m_textAttrVal.get(), bNeedAdd ? G::R("+{0}", attrValString) : attrValString);
}

void ZhuJueGlobalAttrItem::UpdateAttrItem(int32_t attrID, const std::string& attrValString, const std::string& AttrName) {
    // Stored before the id is checked, so m_attrId also holds an id for which the row shows
    // dashes.
    m_attrId = attrID;
    // An id of 0 is turned away before the config lookup. For 0 or an id without config, name and
    // value both become "-", so the row never pairs a real label with an unknown attribute.
    const bool known = attrID != 0 && AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attrID) != nullptr;
    MainUi::SetText(m_textAttrName.get(), known ? AttrName : std::string("-"));
    MainUi::SetText(m_textAttrVal.get(), known ? attrValString : std::string("-"));
}

// ---- attribute page

void ZhuJueAttrPage::ScriptGenerator() {
    // Shared path prefixes for the lookups below. They end in a slash, so a child name can be
    // appended as it is.
    const std::string info = "PlayerNode/Info/";
    const std::string name = "PlayerNode/Name/";
    m_goModel = FindChild("ModelNode/m_goModel");
    m_imgTree = FindChildComponent<Engine::Image>("PlayerNode/m_imgTree");
    m_sliderExp = FindChildComponent<Engine::Slider>(info + "m_sliderExp");
    m_textLv = FindChildComponent<Engine::Text>(info + "m_textLv");
    m_rectAttr = FindChild(info + "m_rectAttr");
    if (Engine::Transform* t = FindChild(info + "m_rectAttr/m_itemAttr")) m_itemAttr = t->sceneObject();
    m_btnDetail = FindChildComponent<Engine::Button>(info + "m_btnDetail");
    m_btnFashion = FindChildComponent<Engine::Button>(info + "m_btnFashion");
    m_tfFashionRedPoint = FindChild(info + "m_btnFashion/Image/m_tfFashionRedPoint");
    m_btnVip = FindChildComponent<Engine::Button>(name + "m_btnVip");
    m_textVIP = FindChildComponent<Engine::Text>(name + "m_textVIP");
    m_textName = FindChildComponent<Engine::Text>(name + "m_textName");
    m_btnChangeName = FindChildComponent<Engine::Button>(name + "m_btnChangeName");
    m_textFight = FindChildComponent<Engine::Text>("PlayerNode/Fight/m_textFight");
    m_imgbg = FindChildComponent<Engine::Image>("PlayerNode/AttrInfo/m_imgbg");
    if (Engine::Transform* t = FindChild("PlayerNode/AttrInfo/m_goLine")) m_goLine = t->sceneObject();
    if (m_btnChangeName)
        m_btnChangeName->onClick.AddListener([] {
            // The event interface can be null, in which case the press has no effect. The listener
            // captures nothing and so doesn't depend on this page.
            if (auto* e = GameEvent::Get<ICommUI>()) e->ShowChangeNameUI();
        });
    if (m_btnVip)
        m_btnVip->onClick.AddListener([] {
            MainUi::RaiseOrOpen(IWelfareUI_Event::ShowSuperWelfareNewUI(), "SuperWelfareNewUI", [] {
                if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowSuperWelfareNewUI(static_cast<SuperWelfareNewPageType>(2));
            });
        });
    // The detail and fashion buttons have no action.
}

void ZhuJueAttrPage::BindMemberProperty() {
    // The model widget stays null when the node is missing, and UpdateModel returns early in that
    // case.
    if (m_goModel) m_actorModel = CreateWidgetByType<UIActorWidget>(m_goModel.get(), true);
    m_zhuJueGlobalAttrItem1 = CreateWidget<ZhuJueGlobalAttrItem>("PlayerNode/AttrInfo/m_itemGlobalAttr1");
    m_zhuJueGlobalAttrItem2 = CreateWidget<ZhuJueGlobalAttrItem>("PlayerNode/AttrInfo/m_itemGlobalAttr2");
    // This object is the template that UpdateAttr hands over for its rows, so it is hidden itself
    // and doesn't appear as an extra row.
    MainUi::SetActive(m_itemAttr.get(), false);
}

void ZhuJueAttrPage::RegisterEvent() {
    // Appearance depends on two sources, the sex and the worn fashion, and both events lead to the
    // same model update.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerSexDataChange(), this, &ZhuJueAttrPage::UpdateModel);
    AddUIEvent(IActorLogicEvent_Event::OnPlayerAttrChange(), this, &ZhuJueAttrPage::UpdateAttr);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerNameChange(), this, &ZhuJueAttrPage::UpdateInfo);
    AddUIEvent(IVIPUI_Event::UpdateInfo(), this, &ZhuJueAttrPage::UpdateInfo);
    AddUIEvent(IStyleUI_Event::OnStyleFashionDirty(), this, &ZhuJueAttrPage::UpdateModel);
    // The lambda ignores the list in the event, because CheckFuncOpen asks for the current state
    // itself.
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), [this](const std::shared_ptr<FuncOpenTypeList>&) { CheckFuncOpen(); });
    AddUIEvent(IStyleUI_Event::UpdateFashionData(), this, &ZhuJueAttrPage::CheckFashionRedPoint);
}

// The two arguments aren't needed: showing the page redraws everything, whichever page was shown
// before. This also catches up on what the events don't cover.
void ZhuJueAttrPage::OnPageShowed(int, int) {
    UpdatePage();
    CheckFashionRedPoint();
    CheckFuncOpen();
}

void ZhuJueAttrPage::UpdatePage() {
    UpdateModel();
    UpdateInfo();
    UpdateAttr();
}

void ZhuJueAttrPage::UpdateModel() {
    if (m_actorModel == nullptr) return;
    m_showModelID = static_cast<uint32_t>(MainUi::Count(MainCount::PlayerModelID));
    // An id of 0 counts as no model and leaves the one on display. The sorting order below is set
    // in either case.
    if (m_showModelID != 0) m_actorModel->UpdateModel(UIActorModelType::Hero, m_showModelID, true);
    m_actorModel->SetSortingOrder(1);
}

void ZhuJueAttrPage::UpdateInfo() {
    const PlayerData* player = ZhuJuePlayer();
    // With no player the old texts stay, since there is nothing to replace them with.
    if (player == nullptr) return;
    MainUi::SetText(m_textName.get(), player->roleName);
    MainUi::SetText(m_textFight.get(),
                    MainUi::Text(kTextFight, TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(player->FightVal), "{0:0.00}", false)));
    MainUi::SetText(m_textLv.get(), std::to_string(player->Level()));
    // The VIP level comes from the shared counter, not from the player data that supplies the
    // other texts.
    MainUi::SetText(m_textVIP.get(), std::to_string(MainUi::Count(MainCount::VipLevel)));
    const ResDef::PlayerExpConfig* cfg = PlayerExpConfigMgr::Instance().GetPlayerExpConfig(player->Level());
    // The bar shows the share of the level's required experience: 50 of 200 gives 0.25. A
    // requirement of 0 would divide by zero, so it shows a full bar instead. The casts matter,
    // because a division of whole numbers would drop the fraction.
    if (cfg != nullptr && m_sliderExp)
        m_sliderExp->SetValue(cfg->Exp == 0 ? 1.0f : static_cast<float>(player->Exp) / static_cast<float>(cfg->Exp));
    // Runs as part of this method, so the name and VIP events redraw the global rows too.
    UpdateGlobalAttr();
}

void ZhuJueAttrPage::UpdateGlobalAttr() {
    // The hook itself is tested before it is called, as it may be unset. Either failure leaves
    // both rows as they are.
    if (!MainScreenHooks::HasGlobalAttrMgr || !MainScreenHooks::HasGlobalAttrMgr()) return;
    struct Row {
        ZhuJueGlobalAttrItem* item;
        int32_t attr;
        int32_t label;
    };
    // Ties each widget to its attribute and label, so the two rows share one body and a further
    // row needs just another entry.
    for (const Row& row : {Row{m_zhuJueGlobalAttrItem1, kAttrAtk, kTextGlobalAtk}, Row{m_zhuJueGlobalAttrItem2, kAttrMaxHP, kTextGlobalMaxHP}}) {
        if (row.item == nullptr) continue;
        std::optional<MainScreenHooks::GlobalAttr> data =
            MainScreenHooks::GetGlobalAttr ? MainScreenHooks::GetGlobalAttr(row.attr) : std::nullopt;
        // Having no data differs from a value of 0: here the row is hidden and its texts aren't
        // touched.
        if (!data) {
            row.item->Show(false);
            continue;
        }
        // A value of 0 or less hides the row, but the texts are still written below, so they are
        // current when it is shown again.
        row.item->Show(data->value > 0);
        const std::string value = AttrHelper::GetAttrValString(row.attr, data->value, data->addType, false).value_or("");
        // The plus sign is added here because this overload shows its string unchanged: 12 arrives
        // as +12.
        row.item->UpdateAttrItem(row.attr, G::R("+{0}", value), MainUi::Text(row.label));
    }
}

void ZhuJueAttrPage::UpdateAttr() {
    if (ZhuJuePlayer() == nullptr) return;
    // The list is passed by address so that it can be changed to match the number of attribute
    // types, using the hidden template and the row root.
    AdjustIconNum<ZhuJuePageAttrItem>(&m_attrItemList, static_cast<int>(m_showAttrTypeArray.size()), m_rectAttr.get(), m_itemAttr.get());
    // Both lengths bound the loop, because the index is used in both lists and their sizes aren't
    // assumed to agree.
    for (size_t i = 0; i < m_attrItemList.size() && i < m_showAttrTypeArray.size(); ++i) {
        ZhuJuePageAttrItem* item = m_attrItemList[i];
        if (item == nullptr) continue;
        const int32_t type = m_showAttrTypeArray[i];
        // An unset hook counts as a value of 0, which hides the row on the next line.
        const float value = MainScreenHooks::GetPlayerAttrValue ? MainScreenHooks::GetPlayerAttrValue(type) : 0.0f;
        item->Show(value > 0);
        // The first row gets no separator and the later ones do: three attributes give false,
        // true, true.
        item->UpdateAttrItem(type, value, i != 0);
    }
}

void ZhuJueAttrPage::CheckFashionRedPoint() {
    if (MainUi::Check(MainCheck::StyleRed)) {
        MainUi::SetActive(m_tfFashionRedPoint.get(), true);
        // The effect is created the first time the dot is needed and then kept. Later refreshes
        // just switch its parent node on or off, so repeated events don't pile up effects.
        if (!m_effFashionRedPoint && m_tfFashionRedPoint) m_effFashionRedPoint = CreateUIEffect(kFashionRedEffect, m_tfFashionRedPoint.get(), nullptr);
    } else {
        MainUi::SetActive(m_tfFashionRedPoint.get(), false);
    }
}

// Runs when the page is shown and again on each change of the open functions, so the button can
// appear while the page is open.
void ZhuJueAttrPage::CheckFuncOpen() { MainUi::SetActive(m_btnFashion.get(), MainUi::FuncOpen(FuncType::FUNC_TYPE_CLOTH, false)); }

// ---- gold challenge

void GoldChallengeUI::ScriptGenerator() {
    // Paths start at the window's root and spell out every node on the way, so renaming or moving
    // a node in the template means changing the path here.
    m_btnClose = FindChildComponent<Engine::Button>("m_bg/m_btnClose");
    m_btnStart = FindChildComponent<Engine::Button>("m_bg/m_ButtonGroup/m_btnStart");
    m_btnSweep = FindChildComponent<Engine::Button>("m_bg/m_ButtonGroup/m_btnSweep");
    m_btnLeftselect = FindChildComponent<Engine::Button>("m_bg/DifficultyNode/m_btnLeftselect");
    m_btnRightselect = FindChildComponent<Engine::Button>("m_bg/DifficultyNode/m_btnRightselect");
    m_textTitle = FindChildComponent<Engine::Text>("m_bg/imgTitle/m_textTitle");
    m_textTaskTitle = FindChildComponent<Engine::Text>("m_bg/Image/Image/m_textTaskTitle");
    m_tfContent = FindChild("m_bg/Image/Scroll View/Viewport/m_tfContent");
    if (Engine::Transform* t = FindChild("m_bg/Image/Scroll View/Viewport/m_tfContent/m_itemReward")) m_itemReward = t->sceneObject();
    // The cost icon and text sit below their own button, so moving the start button in the
    // template changes these two paths as well; the same goes for the sweep pair.
    m_imgStartCost = FindChildComponent<Engine::Image>("m_bg/m_ButtonGroup/m_btnStart/m_imgStartCost");
    m_textStartCost = FindChildComponent<Engine::Text>("m_bg/m_ButtonGroup/m_btnStart/m_textStartCost");
    m_imgSweepCost = FindChildComponent<Engine::Image>("m_bg/m_ButtonGroup/m_btnSweep/m_imgSweepCost");
    m_textSweepCost = FindChildComponent<Engine::Text>("m_bg/m_ButtonGroup/m_btnSweep/m_textSweepCost");
    m_textTaskDes = FindChildComponent<Engine::Text>("m_bg/m_textTaskDes");
    m_textdftitle = FindChildComponent<Engine::Text>("m_bg/DifficultyNode/m_textdftitle");
    m_textDifficultyNum = FindChildComponent<Engine::Text>("m_bg/DifficultyNode/m_textDifficultyNum");
    // Connected right after the lookup, as the reference has to be filled first. The listener
    // captures this window, so it must not be called once the window is gone.
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

}  // namespace KyvGame
