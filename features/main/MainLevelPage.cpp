/*
 * Fills the main screen's level page: a role block with name, level, experience and fight value, a
 * row of system buttons, and two columns of entry buttons built from MainLvEntries.
 * ScriptGenerator resolves children by path, BindMemberProperty creates widgets from them,
 * RegisterEvent ties game events to refresh methods, and OnCreate runs a first round of those
 * refreshes. Later events call the same methods again, which re-read the current player, the
 * config tables or MainScreenHooks. Null checks let a refresh skip whatever is absent. A separate
 * window at the end offers two invite buttons whose visibility Init decides.
 */
#include "features/main/MainLevelPage.h"

#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/mgr/PlayerExpConfigMgr.h"
#include "config/schema/Chapter.h"
#include "config/schema/Head.h"
#include "config/schema/Item.h"
#include "config/schema/PlayerLevel.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/Layout.h"
#include "features/main/ChallengePage.h"
#include "features/main/MainLevelPageBtns.h"
#include "features/main/MainLvPageTaskStrips.h"
#include "features/main/MainScreenHooks.h"
#include "features/main/SelectChapterPage.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/FuncOpenTypeList.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerLevelData.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

namespace {

using MainUi::FuncOpen;
using MainUi::SetActive;
using ResDef::FuncType;

// Child paths are literal, so renaming or moving a node in the UI hierarchy breaks the lookup at
// run time, not at compile time. kSystemBtn is a node below kTop.
constexpr const char* kTop = "m_tfRoot/TopLayer/";
constexpr const char* kSystemBtn = "m_tfRoot/TopLayer/SystemBtn/";
// Text id formatted with the VIP level as its argument in UpdateViP.
constexpr int32_t kTextVip = 21042795;
constexpr int32_t kDifficultNormal = 1;

// The result can be null, so callers test it before reading any field.
const PlayerData* RolePlayer() { return DataCenterSys::Instance().CurPlayerData(); }

// Resolves a path to the scene object that carries the transform; a path that is not found gives
// null instead of a crash.
Engine::SceneObject* ObjectAt(const UIWindowBase& w, const std::string& path) {
    Engine::Transform* t = w.FindChild(path);
    return t ? t->sceneObject() : nullptr;
}

}  // namespace

// ---- role block

void LevelPageRoleInfoUI::ScriptGenerator() {
    m_textFight = FindChildComponent<Engine::Text>("Fight/m_textFight");
    m_tfHeadIcon = FindChild("m_tfHeadIcon");
    m_goTopInfo = FindChild("m_goTopInfo");
    m_textplayerName = FindChildComponent<Engine::Text>("m_goTopInfo/m_textplayerName");
    m_textOfficer = FindChildComponent<Engine::Text>("m_goTopInfo/m_textplayerName/Image/m_textOfficer");
    m_imgSex = FindChildComponent<Engine::Image>("m_goTopInfo/m_imgSex");
    m_slider = FindChildComponent<Engine::Slider>("EXP/m_slider");
    m_textLv = FindChildComponent<Engine::Text>("LvBG/m_textLv");
    m_btnVip = FindChildComponent<Engine::Button>("m_btnVip");
    m_textVip = FindChildComponent<Engine::Text>("m_btnVip/m_textVip");
    // Same node as m_tfHeadIcon above: one reference anchors the head widget, the other takes taps
    // on that anchor.
    m_btnHead = FindChildComponent<Engine::Button>("m_tfHeadIcon");
}

void LevelPageRoleInfoUI::BindMemberProperty() {
    // The head anchor and the head widget in it both open the personal settings.
    if (m_btnHead) m_btnHead->onClick.AddListener([] { MainUi::OpenFeature("PersonSettingUI"); });
    // The head is filled here already, before any UpdateUI, and again on each later refresh.
    RefreshHead();
    if (m_btnVip)
        m_btnVip->onClick.AddListener([] {
            MainUi::RaiseOrOpen(IWelfareUI_Event::ShowSuperWelfareNewUI(), "SuperWelfareNewUI", [] {
                if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowSuperWelfareNewUI(static_cast<SuperWelfareNewPageType>(2));
            });
        });
}

void LevelPageRoleInfoUI::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange(), this, &LevelPageRoleInfoUI::UpdateLevel);
    // The lambda drops the event's two numbers, because OnUpdateExp reads the current experience
    // from the player data itself.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerExpChange(), [this](uint32_t, uint32_t) { OnUpdateExp(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerSexDataChange(), this, &LevelPageRoleInfoUI::OnUpdateSex);
    AddUIEvent(IActorLogicEvent_Event::OnShowFigthChange(), this, &LevelPageRoleInfoUI::OnShowFigthChange);
    AddUIEvent(ICommUI_Event::OnOfficerDataChange(), this, &LevelPageRoleInfoUI::OnOfficerDataChange);
    // UpdateViP depends on the VIP level, on the activity being open and on the function being
    // unlocked, so changes from these different sources all lead to it. The handler below filters
    // out unlocks of other functions.
    for (int32_t id : {IVIPUI_Event::UpdateConfig(), IVIPUI_Event::UpdateInfo(), ICommUI_Event::OnActivityOpenChg()})
        AddUIEvent(id, this, &LevelPageRoleInfoUI::UpdateViP);
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpen(), [this](ResDef::FuncType type) {
        if (type == FuncType::FUNC_TYPE_VIP) UpdateViP();
    });
    // A head or frame unlocked by an item or bought with a currency lights its dot as the bag or the
    // purse changes; the head list itself changes with its own event.
    AddUIEvent(IHeadSettingUI_Event::UpdateHeadInfo(), this, &LevelPageRoleInfoUI::UpdateHeadInfo);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange(), [this](ResDef::CurrencyType, uint32_t, uint32_t) { RefreshHeadPoint(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &LevelPageRoleInfoUI::RefreshHeadPoint);
}

// Sets the two parts that need more than the player record: the officer title and the VIP button.
// UpdateUI refreshes VIP again but not the title, so after this call the title changes only
// through OnOfficerDataChange. The remaining fields are filled when the page calls UpdateUI from
// its own OnCreate.
void LevelPageRoleInfoUI::OnCreate() {
    OnOfficerDataChange();
    UpdateViP();
}

// Refreshes the block from the current player. Without a player it returns at once and the widgets
// keep what they showed before, including the head and the VIP button.
void LevelPageRoleInfoUI::UpdateUI() {
    const PlayerData* player = RolePlayer();
    if (player == nullptr) return;
    MainUi::SetText(m_textplayerName.get(), player->roleName);
    MainUi::SetText(m_textLv.get(), std::to_string(player->Level()));
    // The old value is not used by the handler, so 0 is enough here.
    OnShowFigthChange(0, player->FightVal);
    OnUpdateExp();
    OnUpdateSex();
    // The name has just been replaced and may have a new width. Rebuilding now lets its neighbours
    // move in this same pass, so this must stay after the texts and the sex icon are set.
    if (auto* rect = m_goTopInfo ? Engine::RectTransform::Of(m_goTopInfo.get()) : nullptr)
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    RefreshHead();
    UpdateViP();
}

// Hands the hook this widget, the anchor, the current red state and the tap action. With no hook
// registered or no anchor found, nothing is drawn or changed.
void LevelPageRoleInfoUI::RefreshHead() {
    if (!MainScreenHooks::ShowSelfHead || !m_tfHeadIcon) return;
    MainScreenHooks::ShowSelfHead(*this, m_tfHeadIcon.get(), MainUi::Check(MainCheck::HeadRed),
                                  [] { MainUi::OpenFeature("PersonSettingUI"); });
}

// Cheaper path for bag and currency changes, which can be frequent: the red state is evaluated
// again, but the head itself is not filled again.
void LevelPageRoleInfoUI::RefreshHeadPoint() {
    if (!MainScreenHooks::SetSelfHeadRedPoint || !m_tfHeadIcon) return;
    MainScreenHooks::SetSelfHeadRedPoint(*this, m_tfHeadIcon.get(), MainUi::Check(MainCheck::HeadRed));
}

// Doubles as event handler and as direct setter from UpdateUI. Only the new value matters;
// Numdispose turns it into the display string.
void LevelPageRoleInfoUI::OnShowFigthChange(uint32_t, uint32_t newFight) {
    MainUi::SetText(m_textFight.get(), TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(newFight), "{0:0.00}", false));
}

// The bar shows progress inside the current level: with 50 experience and a row asking for 200,
// the slider gets 0.25. Both sides are cast to float first, since integer division would give 0
// for any value below the requirement. With no player, slider or config row the bar keeps its last
// value.
void LevelPageRoleInfoUI::OnUpdateExp() {
    const PlayerData* player = RolePlayer();
    if (player == nullptr || !m_slider) return;
    const ResDef::PlayerExpConfig* cfg = PlayerExpConfigMgr::Instance().GetPlayerExpConfigSafely(player->Level());
    if (cfg == nullptr) return;
    // A row without experience shows a full bar.
    m_slider->SetValue(cfg->Exp == 0 ? 1.0f : static_cast<float>(player->Exp) / static_cast<float>(cfg->Exp));
}

void LevelPageRoleInfoUI::OnUpdateSex() {
    const PlayerData* player = RolePlayer();
    if (player == nullptr) return;
    MainUi::SetSprite(m_imgSex.get(), UICommonCfg::GetSexIcon(player->BodyType), true);
}

void LevelPageRoleInfoUI::UpdateLevel() {
    if (const PlayerData* player = RolePlayer()) MainUi::SetText(m_textLv.get(), std::to_string(player->Level()));
}

// Looks up the title row by the current id and shows its name in brackets. An unset lookup hook or
// an id without a row leaves the previous title in place. The colour comes from the same row
// through a second, optional hook, so the text may be set without a colour change.
void LevelPageRoleInfoUI::OnOfficerDataChange() {
    if (!MainScreenHooks::GetGuanZhiConfig) return;
    const auto id = static_cast<uint32_t>(MainUi::Count(MainCount::CurGuanZhiID));
    const ResDef::GuanZhiConfig* cfg = MainScreenHooks::GetGuanZhiConfig(id);
    if (cfg == nullptr) return;
    MainUi::SetText(m_textOfficer.get(), "【" + std::string(cfg->GuanZhiName) + "】");
    if (MainScreenHooks::SetOfficerTextColor && m_textOfficer) MainScreenHooks::SetOfficerTextColor(*cfg, m_textOfficer.get());
}

// The button needs both the unlocked function and the open activity. The text is written even
// while the button is hidden, so it is already right when the button appears.
void LevelPageRoleInfoUI::UpdateViP() {
    SetActive(m_btnVip.get(), FuncOpen(FuncType::FUNC_TYPE_VIP, false) && MainUi::ActOpen(MainAct::VIP));
    MainUi::SetText(m_textVip.get(), MainUi::Text(kTextVip, MainUi::Count(MainCount::VipLevel)));
}

// ---- page: binding

void MainLevelPage::ScriptGenerator() {
    // Held as std::string so that the + below joins strings; two C string pointers cannot be
    // added.
    const std::string top = kTop;
    const std::string sys = kSystemBtn;
    m_itemRoleNode = ObjectAt(*this, top + "m_tfTop/m_itemRoleNode");
    m_tfMiddleLeft = FindChild(top + "m_tfMiddleLeftScrollView/Viewport/m_tfMiddleLeft");
    m_tfMiddleRight = FindChild(top + "m_tfMiddleRightScrollView/Viewport/m_tfMiddleRight");
    m_btnPveMatch = FindChildComponent<Engine::Button>(top + "Btns/m_btnPveMatch");
    m_tfTopRightH3Node = FindChild(top + "m_tfTopRightH3Node");
    m_btnCloseMore = FindChildComponent<Engine::Button>(top + "m_btnCloseMore");
    m_imgLowerLBG = FindChildComponent<Engine::Image>(top + "m_tfLowerLeft/m_imgLowerLBG");
    m_imgMoreBg = FindChildComponent<Engine::Image>(top + "m_imgMoreBg");
    m_btnOfficer = FindChildComponent<Engine::Button>(top + "m_btnOfficer");
    m_btnStartLevel = FindChildComponent<Engine::Button>(sys + "m_btnStartLevel");
    m_textStartLevel = FindChildComponent<Engine::Text>(sys + "m_btnStartLevel/m_textStartLevel");
    m_textLevelTime = FindChildComponent<Engine::Text>(sys + "m_btnStartLevel/m_textLevelTime");
    m_imgStartLevelIcon = FindChildComponent<Engine::Image>(sys + "m_btnStartLevel/m_imgStartLevelIcon");
    m_textFuHuoBi = FindChildComponent<Engine::Text>(sys + "m_btnStartLevel/Image/m_textFuHuoBi");
    m_imgFuHuoBi = FindChildComponent<Engine::Image>(sys + "m_btnStartLevel/Image/m_textFuHuoBi/m_imgFuHuoBi");
    m_tfStartLevelRedNode = FindChild(sys + "m_btnStartLevel/m_tfStartLevelRedNode");
    m_btnWanFa = FindChildComponent<Engine::Button>(sys + "m_btnWanFa");
    m_tfWanFaRed = FindChild(sys + "m_btnWanFa/m_tfWanFaRed");
    m_goWanFaImg = ObjectAt(*this, sys + "m_btnWanFa/m_goWanFaImg");
    m_btnYouLi = FindChildComponent<Engine::Button>(sys + "m_btnYouLi");
    m_tfYouLiRed = FindChild(sys + "m_btnYouLi/m_tfYouLiRed");
    m_goYouLiImg = ObjectAt(*this, sys + "m_btnYouLi/m_goYouLiImg");
    m_btnZhaoMu = FindChildComponent<Engine::Button>(sys + "m_btnZhaoMu");
    m_tfZhaoMuRed = FindChild(sys + "m_btnZhaoMu/m_tfZhaoMuRed");
    m_goZhaoMuImg = ObjectAt(*this, sys + "m_btnZhaoMu/m_goZhaoMuImg");
    m_itemOfficerTask = ObjectAt(*this, top + "m_itemOfficerTask");
    m_itemChatHomeMsg = ObjectAt(*this, top + "m_itemChatHomeMsg");
    // The three button templates sit directly under m_tfRoot, outside TopLayer and outside the two
    // columns, so they are not among the children counted by ChangeMiddleRightTrans.
    m_itemComBtn = ObjectAt(*this, "m_tfRoot/m_itemComBtn");
    m_itemComTopBtn = ObjectAt(*this, "m_tfRoot/m_itemComTopBtn");
    m_itemMoreComBtn = ObjectAt(*this, "m_tfRoot/m_itemMoreComBtn");

    // Adapts a member function to a click listener and skips buttons that were not found. The
    // listener keeps the raw page pointer, so it must not fire after the page is gone.
    auto listen = [this](Engine::Button* button, void (MainLevelPage::*onClick)()) {
        if (button) button->onClick.AddListener([this, onClick] { (this->*onClick)(); });
    };
    listen(m_btnStartLevel.get(), &MainLevelPage::OnClickStartLevelBtn);
    listen(m_btnWanFa.get(), &MainLevelPage::OnClickWanFaBtn);
    listen(m_btnYouLi.get(), &MainLevelPage::OnClickYouLiBtn);
    listen(m_btnZhaoMu.get(), &MainLevelPage::OnClickZhaoMuBtn);
    listen(m_btnOfficer.get(), &MainLevelPage::OnClickOfficerBtn);
    if (m_btnCloseMore)
        m_btnCloseMore->onClick.AddListener([] {
            // Closing goes through the event interface, not a direct call to the page.
            // RegisterEvent subscribes ShowMoreUI to the event of the same name.
            if (auto* e = GameEvent::Get<ICommUI>()) e->ShowMoreUI(false);
        });
    if (m_btnPveMatch) m_btnPveMatch->onClick.AddListener([] {});
}

// Files a button under its function type. Null is accepted because BindMemberProperty passes
// whatever it ended up with. A second button with the same key replaces the first in the map, and
// the first is then no longer reached by CheckAllFuncOpen or BtnOf.
void MainLevelPage::AddBtn(MainLevelPageBtnBase* btn) {
    if (btn == nullptr) return;
    m_btnDict[btn->FTypeKey()] = btn;
}

// Creates the role widget, the column entries and the officer task strip. It depends on the
// references from ScriptGenerator: the templates and column transforms are handed to Make as they
// are.
void MainLevelPage::BindMemberProperty() {
    if (m_itemRoleNode) m_levelPageRoleInfoUI = CreateWidget<LevelPageRoleInfoUI>(m_itemRoleNode.get(), true);

    for (const MainLvEntry& entry : MainLvEntries::All()) {
        // Stays null for an entry whose column is neither Left nor Right; AddBtn ignores it, and
        // dynamic_cast on a null pointer yields null.
        MainLevelPageBtnBase* btn = nullptr;
        if (entry.column == MainLvColumn::Left) btn = MainLvEntries::Make(*this, entry, m_itemComTopBtn.get(), m_tfMiddleLeft.get());
        if (entry.column == MainLvColumn::Right) btn = MainLvEntries::Make(*this, entry, m_itemComBtn.get(), m_tfMiddleRight.get());
        AddBtn(btn);
        // The gift entry is also remembered by its concrete type, because its data event refreshes
        // it directly without a map lookup.
        if (auto* sevenOptional = dynamic_cast<MainLvPageSevenOptionalGiftBtn*>(btn)) m_sevenOptionalGiftBtn = sevenOptional;
    }

    if (m_itemOfficerTask) {
        m_officerTask = CreateWidget<MainLvPageOfficerTaskBtn>(m_itemOfficerTask.get(), false);
        // The strip is not in m_btnDict, so CheckAllFuncOpen does not cover it and it needs this
        // first check of its own.
        if (m_officerTask) m_officerTask->CheckFunOpen();
    }
}

void MainLevelPage::RegisterEvent() {
    UIWindowWidget::RegisterEvent();
    AddUIEvent(ILevelUI_Event::OnSelectLevel(), this, &MainLevelPage::OnSelectChapter);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelDataChange(), this, &MainLevelPage::RefreshSystemBtnInfo);
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), [this](const std::shared_ptr<FuncOpenTypeList>& list) {
        // Order matters: the entries are checked first, then RefreshSystemOpen counts the active
        // ones to choose the right column's alignment. The other way round the count would be
        // taken before the entries had reacted.
        OnFuncOpenDataChange(list);
        RefreshSystemOpen();
    });
    // These events touch different parts of the role block, but all are answered with one full
    // UpdateUI.
    for (int32_t id : {IActorLogicEvent_Event::OnMainPlayerNameChange(), IActorLogicEvent_Event::OnMainPlayerSignDataChange(),
                       IHeadSettingUI_Event::HeadInfoChange(), IYueKaLogic_Event::OnTXZDataChange()}) {
        AddUIEvent(id, [this] {
            if (m_levelPageRoleInfoUI) m_levelPageRoleInfoUI->UpdateUI();
        });
    }
    AddUIEvent(ICommUI_Event::ShowMoreUI(), this, &MainLevelPage::ShowMoreUI);
    AddUIEvent(ICommUI_Event::OnActivityOpenChg(), this, &MainLevelPage::CheckAllFuncOpen);
    for (int32_t id : {IMissionUI_Event::RefreshMissionPage(), IMissionUI_Event::RefreshChallengeMissionPage(),
                       IMissionUI_Event::RefreshAchievePage(), IMissionUI_Event::UpdateOfferRewardData()}) {
        // Any mission change only requires the task entry to be checked again. BtnOf gives null
        // when no such entry was built.
        AddUIEvent(id, [this] {
            if (IMainLevelPageBtn* btn = BtnOf(FuncType::FUNC_TYPE_TASK)) btn->CheckFuncOpen();
        });
    }
    AddUIEvent(ICommUI_Event::ShowWorldChatUI(), [] { MainUi::OpenFeature("ChatUI"); });
    // What these events share is that they may change the summon button's red note or its picture.
    // Level and bag changes are subscribed again further down for other refreshes, so one event
    // can run several methods here.
    for (int32_t id : {IShopLogicEvent_Event::OnBuyBoxSrvDataChange(), IActorLogicEvent_Event::OnMainPlayerBagDataChange(),
                       IDrawCardUI_Event::OnDrawCardRes(), IDrawCardUI_Event::OnDrawCardNoRedChange(),
                       IADLogic_Event::OnADDataChange(), IActorLogicEvent_Event::OnMainPlayerLevelChange()})
        AddUIEvent(id, this, &MainLevelPage::RefreshZhaoMu);
    // Separate from the loop above because this event carries arguments that RefreshZhaoMu does
    // not take.
    AddUIEvent(IActorLogicEvent_Event::OnPlayerOtherCurrencyChange(), [this](ResDef::CurrencyType, uint32_t) { RefreshZhaoMu(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange(), this, &MainLevelPage::RefreshSystemOpen);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &MainLevelPage::UpdateDeductText);
    AddUIEvent(IWelfareUI_Event::UpdateSevenOptionalGiftData(), this, &MainLevelPage::RefreshSevenOptionalGiftBtn);
}

// Runs after the widgets exist and brings the page to its first state. Three orders count: the
// chapter's difficulty is read before RefreshSystemBtnInfo uses it, the entries are checked before
// RefreshSystemOpen counts them, and the summon sprite is saved before RefreshZhaoMu may replace
// it.
void MainLevelPage::OnCreate() {
    m_gameRedNote.Attach(*this, m_tfWanFaRed.get());
    m_gameRedNote.Bind(RedNoteNotify::RedGame);
    m_youliRedNote.Attach(*this, m_tfYouLiRed.get());
    m_youliRedNote.Bind(RedNoteNotify::RedYouLi);
    m_levelPassAwardRedIcon.Attach(*this, m_tfStartLevelRedNode.get());
    m_levelPassAwardRedIcon.Bind(RedNoteNotify::RedLevelPassAward, RedNoteType::All);
    // The shared note item is kept because RefreshDrawCardRed writes its state, while the dot
    // bound to it below displays it.
    m_redDrawCardItem = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedDrawCardMain);
    m_drawCardRedNote.Attach(*this, m_tfZhaoMuRed.get());
    m_drawCardRedNote.Bind(m_redDrawCardItem);
    // The chat ticker is the social feature's widget; its anchor follows the chat function.
    if (MainScreenHooks::CreateChatInfoBlock && m_itemChatHomeMsg) MainScreenHooks::CreateChatInfoBlock(*this, m_itemChatHomeMsg.get());
    CheckAllFuncOpen();
    if (m_levelPageRoleInfoUI) m_levelPageRoleInfoUI->UpdateUI();
    ShowMoreUI(false);
    RefreshChapterNum();
    // Hidden only now, after BindMemberProperty has built the right column's entries from this
    // template.
    SetActive(m_itemComBtn.get(), false);
    SetActive(m_itemMoreComBtn.get(), false);
    // Has to come before RefreshZhaoMu. Saved afterwards, it could hold the special pool's
    // picture, and the button would have nothing to return to when that pool closes.
    m_originalDrawCardSprite = MainUi::SpriteName(ComponentOf<Engine::Image>(m_btnZhaoMu));
    RefreshZhaoMu();
    RefreshSystemBtnInfo();
    RefreshSystemOpen();
    UpdateDeductText();
}

// The note is evaluated again whenever the page becomes visible, covering changes that raised none
// of the subscribed events.
void MainLevelPage::OnVisible() { RefreshDrawCardRed(); }

// Writes the combined state, not just the true case, so a closed function or a failed check also
// passes false. The gate is FUNC_TYPE_HERO_RECRUIT_ACT, while the button's tap and picture depend
// on FUNC_TYPE_DRAW_CARD.
void MainLevelPage::RefreshDrawCardRed() {
    if (m_redDrawCardItem)
        m_redDrawCardItem->SelfNote(FuncOpen(FuncType::FUNC_TYPE_HERO_RECRUIT_ACT, false) && MainUi::Check(MainCheck::DrawCardRed));
}

// Uses find, not operator[], so asking for a missing type does not insert a null entry that
// CheckAllFuncOpen would later dereference.
IMainLevelPageBtn* MainLevelPage::BtnOf(ResDef::FuncType type) const {
    auto it = m_btnDict.find(static_cast<uint32_t>(type));
    return it == m_btnDict.end() ? nullptr : it->second;
}

// ---- page: entries

void MainLevelPage::ApplyFuncOpenVisibility() {
    SetActive(m_imgLowerLBG.get(), FuncOpen(FuncType::FUNC_TYPE_YOULI, false));
    SetActive(m_itemChatHomeMsg.get(), FuncOpen(FuncType::FUNC_TYPE_CHAT, false));
}

void MainLevelPage::CheckAllFuncOpen() {
    for (auto& [type, btn] : m_btnDict) btn->CheckFuncOpen();
    ApplyFuncOpenVisibility();
}

// Rechecks only the functions named in the list; ids without an entry on this page are passed
// over. A null list skips the entries but still updates the lower-left background and the chat
// anchor.
void MainLevelPage::OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>& list) {
    if (list) {
        for (const auto& entry : list->Data) {
            auto it = m_btnDict.find(static_cast<uint32_t>(entry->FuncOpenID));
            if (it != m_btnDict.end()) it->second->CheckFuncOpen();
        }
    }
    ApplyFuncOpenVisibility();
}

// The three Img objects are shown while their function is closed, hence the negations. The buttons
// themselves stay as they are, and their tap handlers check the function again. The red anchor of
// m_btnWanFa follows the opposite rule and shows only once the function is open.
void MainLevelPage::RefreshSystemOpen() {
    const bool mainActivity = FuncOpen(FuncType::FUNC_TYPE_MAIN_ACTIVITY, false);
    SetActive(m_goYouLiImg.get(), !FuncOpen(FuncType::FUNC_TYPE_YOULI, false));
    SetActive(m_goWanFaImg.get(), !mainActivity);
    SetActive(m_goZhaoMuImg.get(), !FuncOpen(FuncType::FUNC_TYPE_DRAW_CARD, false));
    SetActive(m_tfWanFaRed.get(), mainActivity);
    ChangeMiddleRightTrans();
}

// Picks the right column's layout from the number of active direct children. With the threshold of
// 7, six active entries give UpperRight and pivot (1, 0); a seventh switches to UpperLeft and
// pivot (0, 1). It must run after entries have been shown or hidden, since the number is counted
// afresh and not tracked.
void MainLevelPage::ChangeMiddleRightTrans() {
    if (!m_tfMiddleRight) return;
    int active = 0;
    for (int i = 0; i < m_tfMiddleRight->childCount(); ++i)
        if (Engine::Transform* c = m_tfMiddleRight->GetChild(i); c && c->sceneObject()->activeSelf()) ++active;
    const bool few = active < m_openSystemChangeTransNum;
    if (auto* layout = ComponentOf<Engine::HorizontalLayoutGroup>(m_tfMiddleRight))
        layout->SetChildAlignment(few ? Engine::TextAnchor::UpperRight : Engine::TextAnchor::UpperLeft);
    if (auto* rect = Engine::RectTransform::Of(m_tfMiddleRight.get()))
        rect->SetPivot(few ? Engine::Vector2{1, 0} : Engine::Vector2{0, 1});
}

// Fills the start button by going from the last reached level to its config row, then to the
// chapter of that row. If a hook is unset or either row is missing, the labels and the icon keep
// their previous content.
void MainLevelPage::RefreshSystemBtnInfo() {
    if (!MainScreenHooks::GetLevelCfg || !MainScreenHooks::GetChapterCfg) return;
    const int32_t level = MainUi::LastMaxLevelID();
    const ResDef::LevelBaseConfig* levelCfg = MainScreenHooks::GetLevelCfg(static_cast<uint32_t>(level));
    const ResDef::ChapterConfig* chapter = levelCfg ? MainScreenHooks::GetChapterCfg(levelCfg->ChapterID) : nullptr;
    if (chapter == nullptr) return;
    const PlayerData* player = RolePlayer();
    // The record is looked up by the level id together with the stored difficulty, so
    // RefreshChapterNum or OnSelectChapter decides which best time is shown. Without a player or a
    // record the time is 0.
    const ChapterInfo* info = player ? player->GetChapterInfoByIdType(level, m_selectDifficultType) : nullptr;
    const int32_t best = info ? info->MaxPassTime : 0;
    MainUi::SetText(m_textLevelTime.get(),
                    G::R("最高生存时间：{0}", TimeUtil::GetFormatTime(best, FormatTimeType::ChineseMinSecType, " : ")));
    MainUi::SetText(m_textStartLevel.get(), G::R("{0}.{1}", chapter->ChapterNum, std::string(chapter->Name)));
    MainUi::SetSprite(m_imgStartLevelIcon.get(), chapter->IconName);
}

// Shows how many revive items the player owns; the item id comes from the parameter table. An id
// of 0 or less shows "0" and leaves the icon alone.
void MainLevelPage::UpdateDeductText() {
    const int32_t item = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::ReliveGoodsId);
    const PlayerData* player = RolePlayer();
    // The test for a positive id comes before the cast: as uint32_t, -1 would become 4294967295
    // and be looked up as a real id.
    const int32_t count = player && item > 0 ? player->GetItemCountByItemId(static_cast<uint32_t>(item)) : 0;
    MainUi::SetText(m_textFuHuoBi.get(), std::to_string(count));
    if (item <= 0) return;
    if (const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<uint32_t>(item)))
        MainUi::SetSprite(m_imgFuHuoBi.get(), goods->IconName_Man);
}

// Updates the red note first, then the button's picture, so the early return below cannot skip the
// note.
void MainLevelPage::RefreshZhaoMu() {
    RefreshDrawCardRed();
    Engine::Image* image = ComponentOf<Engine::Image>(m_btnZhaoMu);
    if (FuncOpen(FuncType::FUNC_TYPE_DRAW_CARD, false) && MainUi::Check(MainCheck::UpPoolOpen)) {
        std::optional<std::string> enter =
            MainScreenHooks::GetFace ? MainScreenHooks::GetFace(MainFace::UpPoolEnterImage) : std::nullopt;
        // The special pool is open but no picture is supplied, so the current sprite stays,
        // whichever it is.
        if (!enter) return;
        MainUi::SetSprite(image, *enter);
        return;
    }
    // Puts back the sprite saved in OnCreate once the function or the pool is closed.
    MainUi::SetSprite(image, m_originalDrawCardSprite);
}

void MainLevelPage::RefreshSevenOptionalGiftBtn() {
    if (m_sevenOptionalGiftBtn) m_sevenOptionalGiftBtn->CheckFuncOpen();
}

// The background, the close button and the extra node are switched together, so the close button
// is there exactly while the panel is.
void MainLevelPage::ShowMoreUI(bool show) {
    SetActive(m_imgMoreBg.get(), show);
    SetActive(m_btnCloseMore.get(), show);
    SetActive(m_tfTopRightH3Node.get(), show);
}

void MainLevelPage::RefreshChapterNum() {
    // Stored before the lookup, so the id changes even when no chapter row is found and the number
    // and difficulty keep their earlier values.
    m_selectChapterID = MainUi::CurSelectLevelId();
    // The selection holds a level id, looked up as a chapter id: only a colliding id changes the fields.
    const ResDef::ChapterConfig* chapter =
        MainScreenHooks::GetChapterCfg ? MainScreenHooks::GetChapterCfg(m_selectChapterID) : nullptr;
    if (chapter == nullptr) return;
    m_selectChaterNum = chapter->ChapterNum;
    m_selectDifficultType = chapter->Difficult;
}

// Takes over the chapter number and difficulty of the selected row; an unknown id changes nothing.
// m_selectChapterID is left as RefreshChapterNum set it.
void MainLevelPage::OnSelectChapter(uint32_t id) {
    const ResDef::ChapterConfig* chapter =
        MainScreenHooks::GetChapterCfg ? MainScreenHooks::GetChapterCfg(static_cast<int32_t>(id)) : nullptr;
    if (chapter == nullptr) return;
    m_selectChaterNum = chapter->ChapterNum;
    m_selectDifficultType = chapter->Difficult;
}

// ---- page: taps

void MainLevelPage::OnClickStartLevelBtn() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<SelectChapterPage>(nullptr, false, true);
}

void MainLevelPage::OnClickWanFaBtn() {
    // The tap handlers pass true as the second argument, where the refresh methods above pass
    // false. A closed function ends the tap here.
    if (!FuncOpen(FuncType::FUNC_TYPE_MAIN_ACTIVITY, true)) return;
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<ChallengePage>(nullptr, false, true);
}

void MainLevelPage::OnClickYouLiBtn() {
    if (FuncOpen(FuncType::FUNC_TYPE_YOULI, true)) MainUi::OpenFeature("MainTourUI");
}

void MainLevelPage::OnClickZhaoMuBtn() {
    if (FuncOpen(FuncType::FUNC_TYPE_DRAW_CARD, true)) MainUi::OpenFeature("DrawCardMainUI");
}

void MainLevelPage::OnClickOfficerBtn() { MainUi::OpenFeature("OfficerUI"); }

// ---- invite tip

void MainInviteTipUI::ScriptGenerator() {
    m_tfInvite = FindChild("m_tfInvite");
    m_btnShouInvite = FindChildComponent<Engine::Button>("m_tfInvite/m_btnShouInvite");
    m_tfShouInviteEff = FindChild("m_tfInvite/m_btnShouInvite/m_tfShouInviteEff");
    m_btnInvite = FindChildComponent<Engine::Button>("m_tfInvite/m_btnInvite");
    m_tfInviteEff = FindChild("m_tfInvite/m_btnInvite/m_tfInviteEff");
    // The sorting layer sits on the effect anchor, so it is only looked up when the anchor exists;
    // otherwise the reference stays empty and Init skips it.
    if (m_tfShouInviteEff) m_shouInvitelLayer = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfShouInviteEff);
    if (m_tfInviteEff) m_invitelLayer = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfInviteEff);
}

void MainInviteTipUI::BindMemberProperty() {
    // Captures nothing and is copied into both listeners, so they remain valid after this method
    // returns. The flag tells the receiver which button was tapped: true for m_btnInvite, false
    // for m_btnShouInvite.
    auto raise = [](bool isInvite) {
        if (auto* e = GameEvent::Get<ITeamUI>()) e->ShowTeamInviteInfoUI(isInvite);
    };
    if (m_btnShouInvite) m_btnShouInvite->onClick.AddListener([raise] { raise(false); });
    if (m_btnInvite) m_btnInvite->onClick.AddListener([raise] { raise(true); });
}

// Sets the window to the current team state and may be called repeatedly. Each button needs its
// hook to be set and to return true, so an unset hook hides it. Effects from an earlier run are
// removed before the layers are reset.
void MainInviteTipUI::Init() {
    SetActive(m_btnInvite.get(), MainScreenHooks::IsInTeam && MainScreenHooks::IsInTeam());
    SetActive(m_btnShouInvite.get(), MainScreenHooks::IsShouDaoYaoQing && MainScreenHooks::IsShouDaoYaoQing());
    DestroyInviteEffects();
    for (WukGame::UIEffectSortingLayer* layer : {m_shouInvitelLayer.get(), m_invitelLayer.get()})
        if (layer) layer->ResetLayer();
}

void MainInviteTipUI::OnDestroy() { DestroyInviteEffects(); }

// Clears each slot after destroying its effect. Init and OnDestroy both come through here, and the
// emptied slot keeps the second call from destroying the same effect twice.
void MainInviteTipUI::DestroyInviteEffects() {
    for (UIEffectPtr* slot : {&m_shouInviteGo, &m_inviteGo}) {
        if (*slot) DestroyUIEffect(*slot);
        slot->reset();
    }
}

}  // namespace KyvGame
