/*
 * Runs a prize wheel page with its prize cells, turn-count reward boxes, box contents pop-up and
 * rule window. A click on the turn button passes a row of checks and sends a request. The success
 * event then picks the slot to stop at, and the spin, or a straight jump when animation is
 * skipped, ends in OnSpinCompleted, which shows the reward. Two flags, m_isTurning and
 * m_isTurnTableResHandleCompleted, hold back refreshes that would give the result away, and two
 * dirty flags remember them for later. Shared state is read from the wheel data manager, and
 * configuration has to be applied before data.
 */
#include "features/welfare/wheel/SuperWelfareWheelPage.h"

#include <algorithm>
#include <cmath>

#include "config/mgr/ItemConfigMgr.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "engine/media/Camera.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/wheel/SuperWelfareWheelDataMgr.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/RoleProfile.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/ItemTipsUI.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Serves both as the key for the player's ticket balance and as the key for the currency row that
// gives the ticket's item id.
constexpr int32_t kCurrencyLotteryTicket = 14;
constexpr int32_t kBootyItemTypeHero = 5;
constexpr int kCaptionSize = 66;
// Smaller than kCaptionSize because the same text field then carries the caption for a wheel with
// no cells left to hit.
constexpr int kAllHitCaptionSize = 40;
constexpr uint32_t kEffectRedPoint = 4;

SuperWelfareWheelDataMgr& Wheel() { return SuperWelfareWheelDataMgr::Instance(); }

Engine::SceneObject* Obj(UIWindowBase& w, std::string_view path) { return ShopUi::ObjectOf(w.FindChild(path)); }

std::string Text(int32_t id) { return TextConfigMgr::Instance().GetText(id); }

// Tested before each GetSaveData call here, so a missing actor save means the skip setting is
// neither read nor written.
bool HasActorSave() { return ClientSaveData::Instance().GetDataKey<ActorSaveData>().has_value(); }

// Degrees below 360 of a slot, as the pointer shows it.
int SlotDegrees(int slot) { return 360 - ((slot * SuperWelfareWheelPage::ANGLE) % 360); }

}  // namespace

// ---- prize cell

void SuperWelfareWheelTabelRewardItem::ScriptGenerator() {
    m_tfHeroRoot = FindChild("m_tfHeroRoot");
    m_goComm = Obj(*this, "m_goComm");
    m_imgQuality = FindChildComponent<Engine::Image>("m_goComm/m_imgQuality");
    m_imgIcon = FindChildComponent<Engine::Image>("m_goComm/m_imgIcon");
    m_textNum = FindChildComponent<Engine::Text>("m_goComm/m_textNum");
    m_goGot = Obj(*this, "m_goGot");
    m_imgMask = FindChildComponent<Engine::Image>("m_goGot/m_imgMask");
    m_imgGotIcon = FindChildComponent<Engine::Image>("m_goGot/m_imgGotIcon");
    m_tfEffectRoot = FindChild("m_tfEffectRoot");
    m_imgRareReward = Obj(*this, "m_imgRareReward");
    m_btnInfo = OwnComponent<Engine::Button>();
}

// The taken mark stays hidden until RefreshData has a table type and cell id to ask about.
void SuperWelfareWheelTabelRewardItem::BindMemberProperty() { WidgetUtil::SetActive(m_goGot.get(), false); }

void SuperWelfareWheelTabelRewardItem::RefreshConfig(const net::CSTurnTableCellEntry& entry, int index, uint32_t type) {
    // Keeps the address and not a copy, so it is good only as long as the entry itself lives; the
    // id and index beside it are plain values.
    m_curEntry = &entry;
    m_cellID = entry.CellID;
    m_index = index;
    m_curTurnTableType = type;
    std::shared_ptr<BootyBaseShowData> show;
    // A cell shows just the first award of its list. With an empty list show stays null, the
    // pictures are left as they were and a click does nothing.
    if (entry.BootyList.AwardItemCnt > 0) show = BootyHelper::GetBaseShowData(entry.BootyList.AwardItem[0]);
    if (show) {
        ShopUi::SetSprite(m_imgIcon.get(), show->Icon);
        // A single item carries no number: 1 hides the text, 5 shows "x5".
        WidgetUtil::SetActive(m_textNum.get(), show->Num > 1);
        if (show->Num > 1) ShopUi::SetText(m_textNum.get(), StringFormat::Format("x{0}", show->Num));
        ShopUi::SetSprite(m_imgQuality.get(), UICommonCfg::GetItemQualityImgName(show->Quality));
    }
    if (m_btnInfo) {
        // This method runs again at each configuration refresh, so the old listener has to go
        // first; otherwise one click would open the details several times, some for an earlier
        // prize. The new listener holds its own share of the display data.
        m_btnInfo->onClick.RemoveAllListeners();
        m_btnInfo->onClick.AddListener([show] {
            if (show) BootyHelper::CommonClickFunc(show.get(), 0);
        });
    }
    const auto cellType = static_cast<SuperWelfareWheelRewardItemCellType>(entry.CellType);
    WidgetUtil::SetActive(m_imgRareReward.get(),
                          cellType == SuperWelfareWheelRewardItemCellType::Big || cellType == SuperWelfareWheelRewardItemCellType::Rare);
}

// Depends on the table type and cell id stored by RefreshConfig, so that must have run first.
void SuperWelfareWheelTabelRewardItem::RefreshData() { WidgetUtil::SetActive(m_goGot.get(), Wheel().IsGotTurnTableReward(m_curTurnTableType, m_cellID)); }

// Reads the state of the mark itself, so the answer follows what is on screen and not what the
// data manager currently holds.
bool SuperWelfareWheelTabelRewardItem::ShowsTaken() const { return m_goGot && m_goGot->activeSelf(); }

// ---- reward box

void SuperWelfareWheelRewardBoxItem::ScriptGenerator() {
    m_textLotteryNum = FindChildComponent<Engine::Text>("m_textLotteryNum");
    m_imgCanGet = Obj(*this, "m_imgCanGet");
    m_imgCanNotGet = Obj(*this, "m_imgCanNotGet");
    m_btnInfo = FindChildComponent<Engine::Button>("m_btnInfo");
    m_imgIconBG = FindChildComponent<Engine::Image>("m_btnInfo/m_imgIconBG");
    m_imgIcon = FindChildComponent<Engine::Image>("m_btnInfo/m_imgIcon");
    m_imgIconBGMask = Obj(*this, "m_btnInfo/m_imgIconBGMask");
    m_textRewardNum = FindChildComponent<Engine::Text>("m_btnInfo/m_textRewardNum");
    m_imgHasGot = Obj(*this, "m_imgHasGot");
    m_goRedPoint = Obj(*this, "m_goRedPoint");
    if (m_btnInfo) m_btnInfo->onClick.AddListener([this] { OnClickInfoBtn(); });
}

// Copies the entry, so later clicks and refreshes work from the widget's own data even if the
// manager replaces its list. A null entry leaves the widget as it was.
void SuperWelfareWheelRewardBoxItem::RefreshConfig(const net::CSTurnTableBoxBootyCfgEntry* entry, int, uint32_t type) {
    if (entry == nullptr) return;
    m_config = std::make_unique<net::CSTurnTableBoxBootyCfgEntry>();
    entry->CopyTo(*m_config);
    m_curTurnTableType = type;
    ShopUi::SetText(m_textLotteryNum.get(), TextConfigMgr::Instance().GetText(WheelText::kBoxTurns, entry->NeedTurnCnt));
    ShopUi::SetSprite(m_imgIcon.get(), entry->BoxIcon);
}

// Sets all pictures from the two flags. A box already claimed has canGet false, so it shows the
// cannot-get picture and background together with the claimed mark and the mask.
void SuperWelfareWheelRewardBoxItem::Apply(RewardBoxState state, bool canGet, bool hasGot) {
    m_state = state;
    // The red point effect is made the first time the box can be claimed and then kept; later
    // calls just switch its parent on and off.
    if (canGet && m_effRedPoint == nullptr && m_goRedPoint) m_effRedPoint = CreateUIEffect(kEffectRedPoint, m_goRedPoint->transform(), nullptr);
    WidgetUtil::SetActive(m_imgCanGet.get(), canGet);
    WidgetUtil::SetActive(m_goRedPoint.get(), canGet);
    WidgetUtil::SetActive(m_imgCanNotGet.get(), !canGet);
    WidgetUtil::SetActive(m_imgHasGot.get(), hasGot);
    WidgetUtil::SetActive(m_imgIconBGMask.get(), hasGot);
    ShopUi::SetSprite(m_imgIconBG.get(), canGet ? CAN_GET_IMG_BG : CAN_NOT_GET_IMG_BG);
}

// Derives the state from the total turns. With a need of 10, a total of 9 gives CanNotGet, while
// 10 gives CanGet, or HasGot once the data manager reports the box as claimed. Without data or
// configuration the box falls back to None with everything unclaimed.
void SuperWelfareWheelRewardBoxItem::RefreshData() {
    const net::CSTurnTableEntry* data = Wheel().GetTurnTableData(m_curTurnTableType);
    if (data == nullptr || m_config == nullptr) return Apply(RewardBoxState::None, false, false);
    RewardBoxState target = RewardBoxState::CanNotGet;
    if (data->TotalTurnCnt >= m_config->NeedTurnCnt)
        target = Wheel().IsGotBoxReward(m_curTurnTableType, m_config->NeedTurnCnt) ? RewardBoxState::HasGot : RewardBoxState::CanGet;
    // Skips the picture changes when nothing moved. The target is never None here, so a box that
    // was reset to None gets drawn again as soon as data arrives.
    if (target == m_state) return;
    Apply(target, target == RewardBoxState::CanGet, target == RewardBoxState::HasGot);
}

// One button does two jobs: in the CanGet state it asks for the reward, in any other state it
// previews the contents. The state is not changed here; that waits for the next RefreshData.
void SuperWelfareWheelRewardBoxItem::OnClickInfoBtn() {
    if (m_config == nullptr) return;
    if (m_state == RewardBoxState::CanGet) return SuperWelfareWheelNetMgr::Instance().SendTableBoxAwardReq(m_config->TurnTableType, m_config->NeedTurnCnt);
    // A separate shared copy goes out with the event, so a receiver that keeps it is not affected
    // when m_config is replaced.
    auto list = std::make_shared<net::CSBootyAwardList>();
    m_config->BootyList.CopyTo(*list);
    // The widget's place through the UI camera and back at screen depth 0, keeping its own z.
    const Engine::Vector3 world = transform() ? transform()->position() : Engine::Vector3{};
    // Without a UI manager or camera the plain world position is used, so the preview still opens.
    Engine::Vector3 pos = world;
    UIManager* mgr = UISys::Mgr();
    if (const Engine::Camera* camera = mgr ? mgr->Camera() : nullptr) {
        Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        screen.z = 0;
        pos = camera->ScreenToWorldPoint(screen);
        // The trip through the screen at depth 0 changes z, so the widget's own depth is put back.
        pos.z = world.z;
    }
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowBoxInnerReward(list, pos);
}

// ---- box contents pop-up

void SuperWelfareWheelUIBoxTips::ScriptGenerator() {
    m_btnClosePanel = FindChildComponent<Engine::Button>("m_btnClosePanel");
    m_imgArrow = FindChild("m_imgArrow");
    m_tfContent = FindChild("m_tfContent");
    m_itemReward = Obj(*this, "m_tfContent/m_itemReward");
}

// m_itemReward is the pattern handed to AdjustIconNum for the reward icons, so it stays hidden
// itself.
void SuperWelfareWheelUIBoxTips::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemReward.get(), false);
    // Closing hides the pop-up and keeps the widget, so the next event can fill and show it again.
    if (m_btnClosePanel) m_btnClosePanel->onClick.AddListener([this] { Show(false); });
}

void SuperWelfareWheelUIBoxTips::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::ShowBoxInnerReward(), this, &SuperWelfareWheelUIBoxTips::OnShowBoxInnerReward);
}

void SuperWelfareWheelUIBoxTips::OnShowBoxInnerReward(const std::shared_ptr<net::CSBootyAwardList>& list, const Engine::Vector3& pos) {
    if (!list) return;
    // The declared count is limited to the entries really present: a count of 5 with 3 entries
    // gives 3, and a negative count gives 0. This keeps the indexing below within the list.
    const int n = std::clamp<int>(list->AwardItemCnt, 0, static_cast<int>(list->AwardItem.size()));
    AdjustIconNum<RewardItem>(&m_rewardItemList, n, m_tfContent.get(), m_itemReward.get());
    for (int i = 0; i < n && i < static_cast<int>(m_rewardItemList.size()); ++i)
        if (m_rewardItemList[static_cast<size_t>(i)]) m_rewardItemList[static_cast<size_t>(i)]->InitItem(&list->AwardItem[static_cast<size_t>(i)], true, true);
    // The arrow goes to the position sent by the clicked box, and this comes before Show so that
    // the pop-up does not appear with the arrow at the previous box.
    if (m_imgArrow) m_imgArrow->SetPosition(pos);
    Show(true);
}

// ---- rule window

void SuperWelfareWheelRuleUI::ScriptGenerator() {
    m_btnBGClose = FindChildComponent<Engine::Button>("m_btnBGClose");
    m_rectContainer = FindChild("m_rectContainer");
    m_textTitle = FindChildComponent<Engine::Text>("m_rectContainer/m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContainer/m_btnClose");
    // A click on the background closes the window just like the close button; a button that was
    // not found is skipped.
    for (Engine::Button* b : {m_btnBGClose.get(), m_btnClose.get()})
        if (b) b->onClick.AddListener([this] { Close(); });
}

// ---- page

SuperWelfareWheelPage::~SuperWelfareWheelPage() = default;

// The paths spell out the nesting of the page's layout, so renaming or moving a node there needs
// the same change here. Nothing is hooked up yet; that happens in BindMemberProperty.
void SuperWelfareWheelPage::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_imgStaticBG = FindChildComponent<Engine::Image>("m_rectContainer/m_imgStaticBG");
    m_textHaveLotteryNum = FindChildComponent<Engine::Text>("m_rectContainer/m_textHaveLotteryNum");
    m_toggleSkipAnim = FindChildComponent<Engine::Toggle>("m_rectContainer/m_toggleSkipAnim");
    m_goFreeReward = Obj(*this, "m_rectContainer/m_goFreeReward");
    m_btnFreeReward = FindChildComponent<Engine::Button>("m_rectContainer/m_goFreeReward/m_btnFreeReward");
    m_imgFreeRewardMask = FindChildComponent<Engine::Image>("m_rectContainer/m_goFreeReward/m_imgFreeRewardMask");
    m_imgFreeBoxHasGot = FindChildComponent<Engine::Image>("m_rectContainer/m_goFreeReward/m_imgFreeBoxHasGot");
    m_tfFreeRewardRedPoint = FindChild("m_rectContainer/m_goFreeReward/m_tfFreeRewardRedPoint");
    m_tfBoxContent = FindChild("m_rectContainer/m_tfBoxContent");
    m_itemBoxReward = Obj(*this, "m_rectContainer/m_tfBoxContent/m_itemBoxReward");
    m_sliderBoxProgress = FindChildComponent<Engine::Slider>("m_rectContainer/m_sliderBoxProgress");
    m_btnLottery = FindChildComponent<Engine::Button>("m_rectContainer/m_btnLottery");
    m_textLottery = FindChildComponent<Engine::Text>("m_rectContainer/m_btnLottery/m_textLottery");
    m_textLotteryCostNum = FindChildComponent<Engine::Text>("m_rectContainer/m_btnLottery/m_textLotteryCostNum");
    m_tfPoint = FindChild("m_rectContainer/m_tfPoint");
    m_tfAreaParent = FindChild("m_rectContainer/m_tfPoint/m_tfAreaParent");
    m_imgCurSelectRewardArea = FindChildComponent<Engine::Image>("m_rectContainer/m_tfPoint/m_tfAreaParent/m_imgCurSelectRewardArea");
    m_tfArrowParent = FindChild("m_rectContainer/m_tfPoint/m_tfArrowParent");
    m_imgArrow = FindChildComponent<Engine::Image>("m_rectContainer/m_tfPoint/m_tfArrowParent/m_imgArrow");
    m_textActivityTime = FindChildComponent<Engine::Text>("m_rectContainer/m_textActivityTime");
    m_tfNodeContent = FindChild("m_rectContainer/m_tfNodeContent");
    m_btnRule = FindChildComponent<Engine::Button>("m_rectContainer/m_btnRule");
    m_textCurLotteryNum = FindChildComponent<Engine::Text>("m_rectContainer/m_textCurLotteryNum");
    m_btnAddLottery = FindChildComponent<Engine::Button>("m_rectContainer/m_btnAddLottery");
    m_itemBoxInfo = Obj(*this, "m_rectContainer/m_itemBoxInfo");
}

void SuperWelfareWheelPage::BindMemberProperty() {
    if (m_toggleSkipAnim) m_toggleSkipAnim->onValueChanged.AddListener([this](bool on) { OnToggleSkipAnimChange(on); });
    if (m_btnFreeReward) m_btnFreeReward->onClick.AddListener([this] { OnClickFreeRewardBtn(); });
    if (m_btnLottery) m_btnLottery->onClick.AddListener([this] { OnClickLotteryBtn(); });
    if (m_btnRule) m_btnRule->onClick.AddListener([this] { OnClickRuleBtn(); });
    if (m_btnAddLottery) m_btnAddLottery->onClick.AddListener([this] { OnClickAddLotteryBtn(); });
    // The page does not open this pop-up directly: it listens for ShowBoxInnerReward, which the
    // reward boxes send.
    if (m_itemBoxInfo) m_boxTips = CreateWidget<SuperWelfareWheelUIBoxTips>(m_itemBoxInfo.get(), false);
    // Created once and then shown or hidden through its parent. It starts hidden, and
    // RefreshBoxData turns it on while the free reward is unclaimed.
    if (m_tfFreeRewardRedPoint) m_freeRewardRedPoint = CreateUIEffect(kEffectRedPoint, m_tfFreeRewardRedPoint.get(), nullptr);
    WidgetUtil::SetActive(m_tfFreeRewardRedPoint.get(), false);
}

void SuperWelfareWheelPage::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::SuperWelfareWheelTurntableTurnSucc(), this, &SuperWelfareWheelPage::OnTurnTableSucc);
    // Marks the answer as handled, which lifts the hold that OnClickLotteryBtn put on refreshes.
    // The spin itself has its own flag.
    AddUIEvent(IWelfareUI_Event::OnTurnTableTurnRes(), [this] { m_isTurnTableResHandleCompleted = true; });
    // The ticket balance is written straight from the event, even in the middle of a spin, since
    // it does not tell which prize was hit.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLotteryTicketChange(),
               [this](uint32_t, uint32_t newVal) { ShopUi::SetText(m_textCurLotteryNum.get(), std::to_string(newVal)); });
    AddUIEvent(IWelfareUI_Event::OnSuperWelfareWheelConfigUpdate(), this, &SuperWelfareWheelPage::RefreshConfig);
    AddUIEvent(IWelfareUI_Event::OnSuperWelfareWheelDataUpdate(), this, &SuperWelfareWheelPage::RefreshData);
}

void SuperWelfareWheelPage::OnCreate() {
    if (const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(SuperWelfareWheelDataMgr::kActivityType)) {
        // Seconds left by server time: an end of 1000 at server time 940 gives 60. Without an
        // activity entry no countdown starts.
        m_recoverTime = static_cast<float>(static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds());
        StartTimer();
        m_inited = true;
    }
    if (m_sliderBoxProgress) m_sliderBoxProgress->SetValueWithoutNotify(0);
    WidgetUtil::SetActive(m_itemBoxReward.get(), false);
    WidgetUtil::SetActive(m_itemBoxInfo.get(), false);
    ShopUi::SetText(m_textLottery.get(), Text(WheelText::kTurn));
    if (m_textLottery) m_textLottery->SetFontSize(kCaptionSize);
    ShopUi::SetText(m_textHaveLotteryNum.get(), TextConfigMgr::Instance().GetText(WheelText::kTurnsMade, 0));
    // Without an actor save the animation is played.
    m_isSkipAnim = HasActorSave() && ClientSaveData::Instance().GetSaveData<ActorSaveData>().IsSkipSuperWelfareWheelAnim == 1;
    // Set without notifying, so that loading the setting does not run OnToggleSkipAnimChange and
    // write the save again.
    if (m_toggleSkipAnim) m_toggleSkipAnim->SetIsOnWithoutNotify(m_isSkipAnim);
    // The order matters: the configuration creates the boxes and cells and sets the cell count,
    // which the data refresh needs for progress and caption and the last call needs to mark taken
    // cells.
    RefreshConfig();
    RefreshData();
    RefreshTableRewardData();
}

// The spin helper, the tween and the timer all work on this page through callbacks or its pointer
// transform, so they are ended here before the page goes away.
void SuperWelfareWheelPage::OnDestroy() {
    if (m_rouletteUIHelper) m_rouletteUIHelper->Destroy();
    m_rouletteUIHelper.reset();
    if (m_anim.IsActive()) Engine::Tweens::Kill(m_anim.id());
    StopTimer();
}

// ---- countdown

void SuperWelfareWheelPage::ShowTimeText() {
    ShopUi::SetText(m_textActivityTime.get(), TextConfigMgr::Instance().GetText(
                                                  WheelText::kTimeLeft, TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::DayHourMinType, " : ")));
}

void SuperWelfareWheelPage::StartTimer() {
    if (m_recoverTime <= 0) return ShopUi::SetText(m_textActivityTime.get(), Text(WheelText::kEnded));
    // Written at once, so the field is not blank until the first tick. The null test below keeps a
    // second call from starting another timer.
    ShowTimeText();
    if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("SuperWelfareWheelPage", 1.0f, [this] { UpdateTime(); });
}

// Counts down locally by one per tick and does not ask for server time again. From 2 seconds, the
// first tick shows 1 and the second shows the ended text and stops the timer.
void SuperWelfareWheelPage::UpdateTime() {
    m_recoverTime -= 1;
    if (m_recoverTime > 0) return ShowTimeText();
    ShopUi::SetText(m_textActivityTime.get(), Text(WheelText::kEnded));
    StopTimer();
}

void SuperWelfareWheelPage::StopTimer() {
    if (!GameTimer::IsNull(m_gameTimer)) GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    // Clearing the handle lets a second stop do nothing and lets StartTimer create a new timer.
    m_gameTimer = {};
}

// ---- refreshes: box states at once, turn count, caption and price after the spin

void SuperWelfareWheelPage::RefreshConfig() {
    // Rebuilding the cells during a spin, or while an answer is awaited, would change the wheel
    // under the pointer. The request is noted and OnSpinCompleted carries it out.
    if (m_isTurning || !m_isTurnTableResHandleCompleted) {
        m_isCfgDirty = true;
        return;
    }
    RefreshBoxRewardConfig();
    RefreshTurnTableConfig();
}

void SuperWelfareWheelPage::RefreshData() {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    ShopUi::SetText(m_textCurLotteryNum.get(), std::to_string(player ? player->GetMoney(kCurrencyLotteryTicket) : 0));
    RefreshBoxData();
    // While held back, m_curTurnLotteryNum also keeps its old value, so the caption, the price and
    // the all-hit check stay in step with each other.
    if (m_isTurning || !m_isTurnTableResHandleCompleted) {
        m_isDataDirty = true;
        return;
    }
    RefreshTurnTableNumData();
    RefreshCostData();
}

// Called from OnCreate and OnSpinCompleted but not from RefreshData, so a newly won cell is not
// marked as taken before the pointer has stopped.
void SuperWelfareWheelPage::RefreshTableRewardData() {
    for (SuperWelfareWheelTabelRewardItem* cell : m_tabelRewardItems)
        if (cell) cell->RefreshData();
}

void SuperWelfareWheelPage::RefreshBoxRewardConfig() {
    const SuperWelfareWheelDataMgr::BoxList* boxes = Wheel().GetCurBoxBootyCfgList(m_curTurnTableType);
    std::vector<const net::CSTurnTableBoxBootyCfgEntry*> counted;
    if (boxes != nullptr)
        for (const auto& b : *boxes) {
            m_maxBoxLotteryNum = std::max(m_maxBoxLotteryNum, b->NeedTurnCnt);
            // A box that needs 0 turns is the free reward, which has its own button on the page,
            // so it gets no widget in the row.
            if (b->NeedTurnCnt != 0) counted.push_back(b.get());
        }
    AdjustIconNum<SuperWelfareWheelRewardBoxItem>(&m_boxRewardItems, static_cast<int>(counted.size()), m_tfBoxContent.get(), m_itemBoxReward.get());
    for (size_t i = 0; i < counted.size() && i < m_boxRewardItems.size(); ++i)
        if (m_boxRewardItems[i]) m_boxRewardItems[i]->RefreshConfig(counted[i], static_cast<int>(i), m_curTurnTableType);
    auto* slider = m_sliderBoxProgress ? dynamic_cast<Engine::RectTransform*>(m_sliderBoxProgress->transform()) : nullptr;
    auto* item = m_itemBoxReward ? dynamic_cast<Engine::RectTransform*>(m_itemBoxReward->transform()) : nullptr;
    const auto* row = ComponentOf<Engine::HorizontalLayoutGroup>(m_tfBoxContent);
    if (slider && item) {
        const float spacing = row ? row->spacing : 0.0f;
        // Gives each box an equal share of the bar: 3 boxes of width 100 with spacing 20 make 360.
        // BoxProgress relies on this by counting each box as the same fraction.
        slider->SetSizeDelta({static_cast<float>(m_boxRewardItems.size()) * (item->sizeDelta().x + spacing), slider->sizeDelta().y});
    }
}

void SuperWelfareWheelPage::RefreshTurnTableConfig() {
    m_hasHero = false;
    const SuperWelfareWheelDataMgr::CellList* cells = Wheel().GetCurTableCellList(m_curTurnTableType);
    const int n = cells ? static_cast<int>(cells->size()) : 0;
    // The number of cells is also the highest number of turns, because the page stops offering
    // turns once as many cells are hit.
    m_curTurnMaxLotteryNum = n;
    if (static_cast<int>(m_tabelRewardItems.size()) != n) AdjustIconNum<SuperWelfareWheelTabelRewardItem>(&m_tabelRewardItems, n, m_tfNodeContent.get());
    for (int i = 0; i < n && i < static_cast<int>(m_tabelRewardItems.size()); ++i) {
        SuperWelfareWheelTabelRewardItem* cell = m_tabelRewardItems[static_cast<size_t>(i)];
        if (cell == nullptr) continue;
        if (m_tfNodeContent && i < m_tfNodeContent->childCount() && m_tfNodeContent->GetChild(i)->childCount() > 0) {
            Engine::Transform* slot = m_tfNodeContent->GetChild(i)->GetChild(0);
            // Each slot is turned by its index times ANGLE, so for an ANGLE of 45 slot 2 would
            // stand at 90 degrees. The pointer calculation uses the same step, so both must change
            // together.
            slot->SetLocalEulerAngles({0, 0, static_cast<float>(i * ANGLE)});
            cell->transform()->SetParent(slot, false);
            // Place and scale are reset after the change of parent, because local values count
            // relative to the new slot.
            cell->transform()->SetLocalPosition({0, 0, 0});
            cell->transform()->SetLocalScale({1, 1, 1});
        }
        cell->RefreshConfig(*(*cells)[static_cast<size_t>(i)], i, m_curTurnTableType);
    }
    // Looks through all awards of all cells, not just the one shown, and stops at the first hero
    // so that a later award cannot overwrite the result. OnClickLotteryBtn uses it to decide
    // whether bag space matters.
    for (int i = 0; i < n && !m_hasHero; ++i) {
        const net::CSBootyAwardList& list = (*cells)[static_cast<size_t>(i)]->BootyList;
        for (int j = 0; j < list.AwardItemCnt && j < static_cast<int>(list.AwardItem.size()) && !m_hasHero; ++j)
            if (auto show = BootyHelper::GetBaseShowData(list.AwardItem[static_cast<size_t>(j)])) m_hasHero = show->type == kBootyItemTypeHero;
    }
}

// Turns a turn total into a bar value in which each counted box fills an equal part, however far
// apart the needs lie. With needs 0, 5, 10 and 20 there are three widgets, so a step is 1/3. A
// total of 7 gives 1/3 for the box at 5 plus 1/3 * 2/5 towards the box at 10, about 0.47. The list
// has to be in ascending order of need.
float SuperWelfareWheelPage::BoxProgress(uint32_t total) const {
    if (total >= m_maxBoxLotteryNum) return 1.0f;
    const SuperWelfareWheelDataMgr::BoxList* boxes = Wheel().GetCurBoxBootyCfgList(m_curTurnTableType);
    if (boxes == nullptr || boxes->empty() || m_boxRewardItems.empty()) return 0.0f;
    const float step = 1.0f / static_cast<float>(m_boxRewardItems.size());
    float value = 0;
    for (size_t i = 0; i < boxes->size(); ++i) {
        const uint32_t need = (*boxes)[i]->NeedTurnCnt;
        if (need == 0) continue;
        if (total >= need) {
            value += step;
            continue;
        }
        const uint32_t prev = i == 0 ? 0 : (*boxes)[i - 1]->NeedTurnCnt;
        // Equal neighbouring needs are left out to avoid dividing by zero, and the min keeps the
        // unsigned subtraction from wrapping below zero.
        if (need > prev) value += step * static_cast<float>(total - std::min(total, prev)) / static_cast<float>(need - prev);
        break;
    }
    return value;
}

void SuperWelfareWheelPage::RefreshBoxData() {
    for (SuperWelfareWheelRewardBoxItem* box : m_boxRewardItems)
        if (box) box->RefreshData();
    // The free reward is looked up as the box with a need of 0, the same key OnClickFreeRewardBtn
    // sends.
    const bool taken = Wheel().IsGotBoxReward(m_curTurnTableType, 0);
    WidgetUtil::SetActive(m_imgFreeBoxHasGot.get(), taken);
    WidgetUtil::SetActive(m_imgFreeRewardMask.get(), taken);
    WidgetUtil::SetActive(m_tfFreeRewardRedPoint.get(), !taken);
    const net::CSTurnTableEntry* data = Wheel().GetTurnTableData(m_curTurnTableType);
    // With no table data yet, the turn text and the bar keep what they last showed.
    if (data == nullptr) return;
    ShopUi::SetText(m_textHaveLotteryNum.get(), TextConfigMgr::Instance().GetText(WheelText::kTurnsMade, data->TotalTurnCnt));
    if (m_sliderBoxProgress) m_sliderBoxProgress->SetValueWithoutNotify(BoxProgress(data->TotalTurnCnt));
}

void SuperWelfareWheelPage::RefreshTurnTableNumData() {
    if (Wheel().GetTurnTableData(m_curTurnTableType) == nullptr) return;
    m_curTurnLotteryNum = static_cast<int>(Wheel().GetCurTableHisHitCellCnt(m_curTurnTableType));
    // With 8 cells, 7 hits still leave the turn caption; the 8th switches to the all-hit text in
    // the smaller size.
    const bool left = m_curTurnLotteryNum < m_curTurnMaxLotteryNum;
    ShopUi::SetText(m_textLottery.get(), Text(left ? WheelText::kTurn : WheelText::kAllHitCaption));
    if (m_textLottery) m_textLottery->SetFontSize(left ? kCaptionSize : kAllHitCaptionSize);
}

// Gives the price of the next turn, hence the plus one: after 2 hits it looks up the price for
// turn 3. Missing configuration, data or price row and a price not above zero all give 0, which
// RefreshCostData shows with the free text.
uint32_t SuperWelfareWheelPage::GetPrice() const {
    const net::CSTurnTableParamCfgEntry* cfg = Wheel().GetCurTurnTableParamCfg(m_curTurnTableType);
    if (cfg == nullptr || cfg->IsUseLadderPrice != 1 || Wheel().GetTurnTableData(m_curTurnTableType) == nullptr) return 0;
    const net::CSLadderPriceCfgEntry* price = ShopDataMgr::Instance().GetLadderPriceCfg(cfg->LadderID, m_curTurnLotteryNum + 1);
    return price && price->CurrencyNum > 0 ? static_cast<uint32_t>(price->CurrencyNum) : 0;
}

void SuperWelfareWheelPage::RefreshCostData() {
    const uint32_t price = GetPrice();
    ShopUi::SetText(m_textLotteryCostNum.get(), price < 1 ? Text(WheelText::kFree) : StringFormat::Format("x{0}", price));
}

// ---- controls

void SuperWelfareWheelPage::OnClickLotteryBtn() {
    if (m_isTurning) return ShopUi::ShowTipText(WheelText::kSpinning);
    if (!ActivityDataMgr::Instance().IsActivtyOpen(SuperWelfareWheelDataMgr::kActivityType)) return ShopUi::ShowTipText(WheelText::kNotOpen);
    // Bag space counts only if the wheel can give a hero. The hooks are tested before use because
    // they may be unset. A size of 50 with 50 heroes leaves 0 and opens the dialog in place of the
    // turn.
    if (m_hasHero && DataCenterSys::Instance().CurPlayerData() && PlayerDataHooks::HeroBagSize && PlayerDataHooks::HeroCount &&
        PlayerDataHooks::HeroBagSize() - PlayerDataHooks::HeroCount() <= 0) {
        auto param = std::make_shared<CommonButtonTipUIParam>(Text(WheelText::kBagFullContent), Text(WheelText::kBagFullTitle), [] {
            if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow("SuperWelfareUI");
            if (auto* e = GameEvent::Get<IDrawCardUI>()) e->OnJumpToOtherUI();
        });
        if (auto* e = GameEvent::Get<ICommUI>()) e->ShowCommonButtonTipUI(param);
        return;
    }
    // The comparison needs table data, since m_curTurnLotteryNum is not updated without it.
    if (Wheel().GetTurnTableData(m_curTurnTableType) != nullptr && m_curTurnLotteryNum >= m_curTurnMaxLotteryNum)
        return ShopUi::ShowTipText(WheelText::kAllHit);
    const net::CSTurnTableParamCfgEntry* cfg = Wheel().GetCurTurnTableParamCfg(m_curTurnTableType);
    if (cfg == nullptr) return;
    if (!ActorHelper::CheckCurrencyEnough(static_cast<int32_t>(cfg->CostMoneyType), GetPrice(), true)) return;
    SuperWelfareWheelNetMgr::Instance().SendTurntableTurnReq(WheelKind(net::TurnTableType::TURN_TABLE_TYPE_LUCKY), 1);
    // Covers the time between the request and its answer, when m_isTurning is not set yet. Until
    // OnTurnTableTurnRes arrives, configuration and data refreshes are put off.
    m_isTurnTableResHandleCompleted = false;
}

void SuperWelfareWheelPage::OnClickFreeRewardBtn() {
    if (!Wheel().IsGotBoxReward(m_curTurnTableType, 0)) SuperWelfareWheelNetMgr::Instance().SendTableBoxAwardReq(m_curTurnTableType, 0);
}

void SuperWelfareWheelPage::OnClickRuleBtn() {
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowSuperWelfareWheelRuleUI();
}

void SuperWelfareWheelPage::OnClickAddLotteryBtn() {
    const ResDef::CurrencyTypeConfig* cfg = ItemConfigMgr::Instance().GetCurrencyTypeCfg(kCurrencyLotteryTicket);
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    UIManager* mgr = UISys::Mgr();
    if (cfg == nullptr || player == nullptr || mgr == nullptr) return;
    const uint32_t itemId = static_cast<uint32_t>(cfg->ItemId);
    const int32_t owned = static_cast<int32_t>(player->GetMoney(kCurrencyLotteryTicket));
    // The window opens later, so the callback takes the item id and balance by value and does not
    // hold on to the player data. The inner callback looks up the UI manager afresh for the same
    // reason.
    mgr->ShowWindowAsync<GetItemTipsUI>([itemId, owned](GetItemTipsUI* w) {
        if (w) w->Initdata(itemId, owned, [] {
                if (UIManager* m = UISys::Mgr()) m->CloseWindow("SuperWelfareUI");
            });
    });
}

void SuperWelfareWheelPage::OnToggleSkipAnimChange(bool isOn) {
    // Set before the save test, so the choice works on this page even without a save. It is read
    // when an answer arrives, so a change during a spin counts from the next turn.
    m_isSkipAnim = isOn;
    if (!HasActorSave()) return;
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    save.IsSkipSuperWelfareWheelAnim = isOn ? 1 : 0;
    save.Save();
}

// ---- spin

void SuperWelfareWheelPage::SetPointer(int degrees) {
    if (m_tfPoint) m_tfPoint->SetLocalEulerAngles({0, 0, static_cast<float>(degrees)});
}

void SuperWelfareWheelPage::OnTurnTableSucc(const std::shared_ptr<net::CSTurntableTurnRes>& answer) {
    // Answers for another table type are ignored, so they neither move this pointer nor replace
    // its stored result.
    if (!answer || answer->TurnTableType != m_curTurnTableType) return;
    // Kept until OnSpinCompleted, which shows the reward from it once the pointer has stopped.
    m_curTurnResult = answer;
    // Stays at -1 if no cell matches. Only the first hit cell id decides where the pointer stops.
    int slot = -1;
    if (answer->HitCellList.HitCellCnt > 0)
        for (size_t i = 0; i < m_tabelRewardItems.size(); ++i)
            if (m_tabelRewardItems[i] && m_tabelRewardItems[i]->GetCellID() == answer->HitCellList.HitCellID[0]) {
                slot = static_cast<int>(i);
                break;
            }
    m_currentAwardIndex = slot;
    // The whole turns drop out again in each fmod by 360, so what remains is the angle of the
    // slot.
    m_targetAngle = static_cast<float>(slot * ANGLE + 360 * CIRCLE_CNT);
    // A cell the page lacks cannot be a target: the reward still shows, without the spin.
    if (slot < 0) DLogger::Error("SuperWelfareWheelPage: hit cell {0} is not on the wheel", answer->HitCellList.HitCellCnt > 0 ? answer->HitCellList.HitCellID[0] : 0);
    if (m_isSkipAnim || slot < 0) {
        // With an unknown cell, the pointer and m_lastAngle stay as they are, so the next spin
        // starts from the place still shown.
        if (slot >= 0) {
            SetPointer(360 - static_cast<int>(std::fmod(m_targetAngle, 360.0f)));
            m_lastAngle = std::fmod(m_targetAngle, 360.0f);
        }
        // m_isTurning was not set on this path, so the spin flag does not stand in the way of the
        // postponed refreshes.
        OnSpinCompleted();
        return;
    }
    m_isTurning = true;
    // Turns the resting angle back into a slot index: with an ANGLE of 45, a last angle of 90
    // gives slot 2.
    const int start = static_cast<int>(m_lastAngle / ANGLE);
    if (!m_rouletteUIHelper) {
        // Built at the first spin and reused. The callbacks read members such as m_targetAngle
        // when they run and do not capture this spin's slot, so later spins need just a new start
        // and target.
        m_rouletteUIHelper = RouletteUIHelperFactory::Create(
            TOTAL_REWARD_NUM, start, slot, false,
            [this](int s) {
                // A tween still running would go on turning the pointer away from the slot it is
                // placed on here.
                if (m_anim.IsActive()) Engine::Tweens::Kill(m_anim.id());
                SetPointer(SlotDegrees(s));
            },
            [this](int s, float d) {
                // The tween is stored so that the next jump, or OnDestroy, can stop it.
                if (m_tfPoint) m_anim = Engine::Tweens::RotateZ(m_tfPoint.get(), static_cast<float>(SlotDegrees(s)), d);
                CommonWidgetHooks::PlayUISound(kSoundWheel);
            },
            [this](int) {
                // Must be cleared before OnSpinCompleted, or its refreshes would see a running
                // spin and merely mark themselves as pending again.
                m_isTurning = false;
                // Sets the exact end angle, whatever the last tween left behind, and stores the
                // unmirrored angle as the next start.
                SetPointer(360 - static_cast<int>(std::fmod(m_targetAngle, 360.0f)));
                m_lastAngle = std::fmod(m_targetAngle, 360.0f);
                OnSpinCompleted();
            });
    } else {
        m_rouletteUIHelper->SetStartPos(start);
        m_rouletteUIHelper->SetTargetPos(slot);
    }
    m_rouletteUIHelper->Start();
}

// Common end of the animated and the skipped turn. Configuration comes before data because the
// caption compares against the new cell count, and the taken marks come last so that they reach
// cells the configuration has just created or reassigned.
void SuperWelfareWheelPage::OnSpinCompleted() {
    if (m_curTurnResult) ShopUi::ShowReward(m_curTurnResult->BootyAwardList);
    if (m_isCfgDirty) {
        // Cleared before the call, because RefreshConfig sets the flag again if it has to wait
        // once more; clearing it afterwards would lose that request. The data flag below follows
        // the same order.
        m_isCfgDirty = false;
        RefreshConfig();
    }
    if (m_isDataDirty) {
        m_isDataDirty = false;
        RefreshData();
    }
    RefreshTableRewardData();
}

}  // namespace KyvGame
