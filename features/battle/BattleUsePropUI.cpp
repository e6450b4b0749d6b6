/*
 * Fills a recycling list with one item per consumable goods row and turns a tap on an item into a
 * purchase or a confirmed use. The panel gathers the rows in BindMemberProperty, which must run
 * before OnCreate builds the list; from then on the list asks GetItem for an item by index, and
 * GetItem binds it to its row, bag count and free copies. The route of a tap follows from the bag
 * count bound at the last refresh, the free count stored in the item and the use limit of the
 * battle. A confirmed use first goes to the server as a request, and the request's callback hands
 * the command to the battle.
 */
#include "features/battle/BattleUsePropUI.h"

#include <memory>
#include <string>

#include "battle/player/BattlePlayer.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleNetMgr.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelLogicVisual.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Item.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/media/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LoopListView.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleUiUtil.h"
#include "protocol/schema/WeChat.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/wechat/WXShare.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/CommonShortcutUI.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

using BattleUi::Txt;

namespace {

// Looks the player up anew on each call by the current role id, so no pointer is kept beyond a
// battle. Callers must handle null, which is the result while there is no current player data.
BattleCore::BattlePlayer* MyBattlePlayer() {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    return player ? BattleSys::Instance().LogicVisual().GetBattlePlayer(player->roleid) : nullptr;
}

}  // namespace

// ---- one consumable

void BattlePropItem::ScriptGenerator() {
    m_rectIconNode = FindChild("m_rectIconNode");
    m_imgBg = FindChildComponent<Engine::Image>("m_rectIconNode/m_imgBg");
    m_itemReward = BattleUi::ObjectOf(FindChild("m_rectIconNode/m_itemReward"));
    m_imgAdd = FindChildComponent<Engine::Image>("m_rectIconNode/m_imgAdd");
}

void BattlePropItem::RegisterEvent() {
    // Brings free copies gained in the battle to items that already exist. The event is not
    // addressed to one item, so the handler compares the item id itself.
    AddUIEvent(IBattleLogicEvent_Event::OnShowAddPropUI(), this, &BattlePropItem::OnShowAddPropUI);
    AddUIEvent(IBattleLogicEvent_Event::OnStepCntChange(), [] {});
    AddUIEvent(IBattleLogicEvent_Event::OnLevelStageChg(), [](bool) {});
}

// The second function parameter of the goods row. The use limit, the used count and the share
// entry are all looked up by this id, not by the goods' ItemID. It is 0 until InitItem has bound a
// row.
int32_t BattlePropItem::PropId() const { return m_goodCfg ? m_goodCfg->Func.ArrFuncParam[1] : 0; }

// The first function parameter of the goods row, sent along with the use command; 0 while no row
// is bound.
uint32_t BattlePropItem::GpSkillId() const { return m_goodCfg ? static_cast<uint32_t>(m_goodCfg->Func.ArrFuncParam[0]) : 0; }

// Binds the item to a row, and may do so again when the list reuses it. The free count and free
// record are cleared so that nothing of the previous consumable remains. Without a config or a
// battle player it returns before any change, and the earlier binding stays.
void BattlePropItem::InitItem(BattleUsePropUI* parent, const ResDef::GoodsConfig* cfg, int32_t cnt) {
    BattleCore::BattlePlayer* player = MyBattlePlayer();
    if (cfg == nullptr || player == nullptr) return;
    m_goodCfg = cfg;
    m_parentUI = parent;
    m_haveBtlFreePropCnt = 0;
    m_haveBtlFreePropData.reset();
    // The record is copied, so the item does not depend on the player's storage. The count stays 0
    // here; SetBattleHaveFreeProp or OnShowAddPropUI sets it.
    if (const BattleCore::BattleDropItemData* record = player->GetGPSkillCurHavePropItemData(cfg->ItemID)) m_haveBtlFreePropData = *record;
    // Must come after m_goodCfg is set, because PropId reads the id from it.
    m_batlFrqLimtCfg = BattleSys::Instance().DataMgr().GetFreqLimitCfg(PropId());
    // The icon is created on the first binding and kept; later bindings refill it in Refresh.
    if (m_rewardItem == nullptr && m_itemReward && m_rectIconNode)
        m_rewardItem = CreateWidgetByTemplate<RewardItem>(m_itemReward, m_rectIconNode, true);
    Refresh(cnt);
}

// Shows the state of the bag alone. GetItem puts the free copies on top afterwards, so the order
// of the two matters.
void BattlePropItem::Refresh(int32_t cnt) {
    if (m_goodCfg == nullptr) return;
    if (m_rewardItem) {
        m_rewardItem->InitItem(m_goodCfg->ItemID, cnt, static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS), false, true, false, 0);
        // The count is bound to the click and read back as its event parameter, so a tap judges by
        // the count of this refresh. The pointer form of any_cast gives null on another type
        // instead of throwing, and the bag then counts as empty.
        m_rewardItem->BindClickEvent([this](UILoopItemWidget* w) {
            const auto* bag = w ? std::any_cast<int32_t>(&w->EventParam1()) : nullptr;
            OnClick(bag ? *bag : 0);
        }, cnt);
    }
    // An empty bag greys the item and shows the add mark; one copy or more does the opposite.
    SetGray(cnt < 1);
    WidgetUtil::SetActive(m_imgAdd, cnt < 1);
    int32_t remain = 0;
    int32_t max = 0;
    // Called for its side effect of greying the add mark when the uses are spent; the two numbers
    // are not needed here.
    IsCurPropOverUseLimit(m_batlFrqLimtCfg, PropId(), remain, max);
}

// Call it after InitItem, which resets the count and writes the bag number that this text
// replaces. A count of 0 is stored but leaves the number and the add mark as Refresh set them.
void BattlePropItem::SetBattleHaveFreeProp(uint32_t itemCnt) {
    m_haveBtlFreePropCnt = static_cast<int32_t>(itemCnt);
    if (m_haveBtlFreePropCnt <= 0 || m_rewardItem == nullptr) return;
    m_rewardItem->SetNumStr(Txt(kTextFreeCount, m_haveBtlFreePropCnt));
    WidgetUtil::SetActive(m_imgAdd, false);
}

// Leaves the add mark alone, since the grey of that mark tells about the use limit and not about
// the bag.
void BattlePropItem::SetGray(bool isGray) {
    if (m_rewardItem) m_rewardItem->SetIconGray(isGray);
    WukGame::UISpriteHelper::SetGray(m_imgBg, isGray);
}

// Works out the remainder as maximum minus used, never below 0: with a maximum of 3, one use gives
// 2 and true, three uses give 0 and false. Without a limit config or a battle player both numbers
// are 0 and the result is false. It also greys the add mark once the uses are spent.
bool BattlePropItem::IsCurPropOverUseLimit(const std::optional<BattleCore::BattleFreqLimitCfg>& cfg, int32_t propId, int32_t& remainCnt,
                                           int32_t& maxCnt) {
    remainCnt = 0;
    maxCnt = 0;
    if (!cfg) return false;
    BattleCore::BattlePlayer* player = MyBattlePlayer();
    if (player == nullptr) return false;
    const int32_t used = player->GetCurFreqLimitVal(propId);
    maxCnt = cfg->maxValue;
    remainCnt = used < maxCnt ? maxCnt - used : 0;
    WukGame::UISpriteHelper::SetGray(m_imgAdd, used >= maxCnt);
    return used < maxCnt;
}

// The share entry belongs to the prop id; 0 stands for no entry and is passed on to the buy and
// use windows as it is.
uint32_t BattlePropItem::ShareId() const {
    const net::CSWeChatShareConfigEntry* share = WXShareDataMgr::Instance().GetCSWeChatShareConfigEntryByFuncId(PropId());
    return share ? share->ID : 0;
}

void BattlePropItem::OpenQuickBuy(uint32_t shareId) const {
    if (m_goodCfg == nullptr) return;
    if (auto* ui = GameEvent::Get<ICommUI>())
        ui->ShowCommonQuickBuyUI(ResDef::GoodsTypeDefine::GOODS_TYPE_BATTLE_CONSUMABLE, m_goodCfg->ItemID, shareId);
}

// Picks the route of a tap. Free copies lead to the use confirmation. Otherwise an empty bag opens
// the quick buy while uses remain, or a question first when they are spent. With a copy in the bag
// the confirmation opens in both cases, told whether a use is still possible.
void BattlePropItem::OnClick(int32_t bagCnt) {
    LevelLogicVisual& logic = BattleSys::Instance().LogicVisual();
    // The limit config is required on each route, so a prop without one ignores taps even if free
    // copies exist. Taps during the wait-match stage are dropped too.
    if (logic.Owner() == nullptr || !m_batlFrqLimtCfg || logic.IsWaitMatchStage() || m_goodCfg == nullptr) return;
    const uint32_t shareId = ShareId();
    std::string extra;
    bool usable = true;
    // Free copies count against neither the bag nor the use limit, so usable stays true and the
    // text tells the free copies left.
    if (m_haveBtlFreePropCnt > 0) {
        extra = "\n" + Txt(kTextFreeLeft, m_haveBtlFreePropCnt);
    } else {
        int32_t remain = 0;
        int32_t max = 0;
        const bool left = IsCurPropOverUseLimit(m_batlFrqLimtCfg, PropId(), remain, max);
        // The maximum goes in before the remainder: a limit of 3 with one use passes 3 and then 2.
        extra = "\n" + Txt(kTextUseLeft, max, remain);
        if (left && bagCnt < 1) {
            OpenQuickBuy(shareId);
            return;
        }
        // A copy bought now could not be used under the spent limit, so the player is asked before
        // the quick buy opens.
        if (!left && bagCnt < 1) {
            auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
            param->m_content = Txt(kTextNoUseLeft);
            param->m_pivotType = WukGame::TextPivotType::Left;
            param->SetButtonInfo(1, Txt(kTextBuy), "", [this, shareId] { OpenQuickBuy(shareId); });
            param->SetButtonInfo(0, Txt(kTextCancel), "", nullptr);
            param->m_oneLineWidth = 380;
            param->m_contentVLayTop = 80;
            param->m_contentVLayBtm = 80;
            if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowTipTitleConfirmUI(param);
            return;
        }
        // At least one copy is in the bag here. A spent limit still opens the window, but with
        // usable false.
        usable = left;
    }
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The window calls may answer later, when the list has already destroyed this item. The
    // callbacks check the token before they touch the item.
    std::weak_ptr<const void> alive = LivenessToken();
    // Row, usability and text are fixed at the tap, so the window describes what was tapped even
    // if the item is refreshed before it opens.
    const ResDef::GoodsConfig* cfg = m_goodCfg;
    mgr->GetWindowAsync<CommonShortcutUI>([this, alive, cfg, usable, extra, shareId](CommonShortcutUI* open) {
        // A second tap leaves the open confirmation as it is.
        if (open != nullptr) return;
        if (UIManager* m = UISys::Mgr()) {
            m->ShowWindowAsync<CommonShortcutUI>([this, alive, cfg, usable, extra, shareId](CommonShortcutUI* window) {
                if (window == nullptr || alive.expired()) return;
                // The token is checked again when the use button is pressed, because the item may
                // go while the window is open.
                window->InitCommonUseUI([this, alive] {
                    if (!alive.expired()) UseProp();
                }, cfg, usable, extra, shareId, CommonShortcutUITheme::THEME_01);
            }, false, true);
        }
    });
}

// Spends a free copy if there is one, through the request that carries its drop record; otherwise
// it asks by prop id under the use limit. The ids are copied into the callback, so the server's
// answer does not need this item to exist any more.
void BattlePropItem::UseProp() {
    const uint32_t gpSkill = GpSkillId();
    const auto propId = static_cast<uint32_t>(PropId());
    const uint32_t itemId = m_haveBtlFreePropData ? m_haveBtlFreePropData->itemId : 0;
    // The battle gets the command only on the server's yes; a finished battle drops it.
    auto onUse = [gpSkill, propId, itemId] { BattleCoreSys::Instance().UseBattleProp(gpSkill, propId, itemId); };
    // Both checks are needed: after InitItem the record can be set while the count is still 0.
    if (m_haveBtlFreePropData && m_haveBtlFreePropCnt > 0) {
        BattleNetMgr::Instance().BattleGpSkillUsePropReq(&*m_haveBtlFreePropData, 1, onUse);
    } else {
        BattleNetMgr::Instance().BattleFreqLimitReq(PropId(), onUse);
    }
    // Closes at once, without waiting for the server's answer.
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->CloseCommonQuickBuyUI();
}

// Takes the record from the event but the count from the battle player, so the stored number is
// what the player holds and not the event's own count. An item that was never bound, or is bound
// to another ItemID, ignores the event.
void BattlePropItem::OnShowAddPropUI(const BattleCore::BattleDropItemData* data) {
    BattleCore::BattlePlayer* player = MyBattlePlayer();
    if (m_parentUI == nullptr || data == nullptr || player == nullptr || m_goodCfg == nullptr || data->itemId != m_goodCfg->ItemID) return;
    m_haveBtlFreePropCnt = static_cast<int32_t>(player->GetGPSkillCurHavePropCnt(m_goodCfg->ItemID));
    m_haveBtlFreePropData = *data;
}

// ---- the panel

void BattleUsePropUI::ScriptGenerator() {
    m_rectContent = FindChild("m_rectContent");
    m_imgBg = FindChildComponent<Engine::Image>("m_rectContent/m_imgBg");
    m_rectPorpScroll = BattleUi::ObjectOf(FindChild("m_rectContent/m_imgBg/m_rectPorpScroll"));
    m_itemReward = BattleUi::ObjectOf(FindChild("m_rectContent/m_imgBg/m_rectPorpScroll/Viewport/Content/m_itemReward"));
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContent/m_btnClose");
    m_imgBtnBg = FindChildComponent<Engine::Image>("m_rectContent/m_btnClose/m_imgBtnBg");
}

void BattleUsePropUI::BindMemberProperty() {
    if (Engine::Canvas* canvas = OwnComponent<Engine::Canvas>()) canvas->SetSortingLayerName("MapBackground");
    // The rows are gathered once; a second pass would append each of them again. The pointers are
    // not owned, so the config manager's list must outlive the panel.
    if (!m_loaded) {
        m_loaded = true;
        if (const ResRowList<ResDef::GoodsConfig>* rows =
                ItemConfigMgr::Instance().GetGoodsCfgsByItemType(static_cast<int32_t>(ResDef::GoodsTypeDefine::GOODS_TYPE_BATTLE_CONSUMABLE)))
            for (const auto& row : *rows) m_totalPropCfgs.push_back(row.get());
    }
    m_animator = gameObject() ? gameObject()->GetComponentInChildren<Engine::Animator>(true) : nullptr;
    if (m_animator) {
        // Hidden until OnCreate has set up the list. If there are no consumables or no scroll
        // object, OnCreate returns early and the animator's object stays hidden.
        WidgetUtil::SetActive(m_animator, false);
        m_animator->SetFloat("SetSpeed", 1);
    }
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
}

void BattleUsePropUI::OnCreate() {
    if (m_totalPropCfgs.empty() || m_rectPorpScroll == nullptr) return;
    m_loopScrollWidget = CreateWidget<UIRecycleListViewWidget<BattlePropItem>>(m_rectPorpScroll);
    Engine::LoopListViewInitParam params;
    params.createDistanceEnd = kCreateDistance;
    params.recycleDistanceEnd = kRecycleDistance;
    // The list gets the number of rows up front and fetches each item through GetItem when it
    // needs it.
    if (m_loopScrollWidget && m_loopScrollWidget->LoopRectView())
        m_loopScrollWidget->LoopRectView()->InitListView(static_cast<int>(m_totalPropCfgs.size()),
                                                         [this](Engine::LoopListView*, int index) { return GetItem(index); }, params);
    WidgetUtil::SetActive(m_animator, true);
}

// Gives null for an index outside the rows, and while the player data, the list widget or a new
// item is lacking.
Engine::LoopListViewItem* BattleUsePropUI::GetItem(int index) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (index < 0 || index >= static_cast<int>(m_totalPropCfgs.size()) || player == nullptr || m_loopScrollWidget == nullptr) return nullptr;
    const ResDef::GoodsConfig* cfg = m_totalPropCfgs[static_cast<size_t>(index)];
    const int32_t cnt = player->GetItemCountByItemId(cfg->ItemID);
    // The item may be one used for another row before, so index, binding, name and free copies are
    // all set again below.
    BattlePropItem* item = m_loopScrollWidget->CreateItem(m_itemReward);
    if (item == nullptr) return nullptr;
    item->UpdateItem(index);
    item->InitItem(this, cfg, cnt);
    if (item->gameObject() && m_itemReward) item->gameObject()->SetName(m_itemReward->name() + "_" + std::to_string(index));
    BattleCore::BattlePlayer* battlePlayer = MyBattlePlayer();
    // Free copies are held by the battle player, not by the bag; with no battle player they count
    // as 0.
    const uint32_t free = battlePlayer ? battlePlayer->GetGPSkillCurHavePropCnt(cfg->ItemID) : 0;
    // Comes after InitItem to undo the look of an empty bag: with 0 in the bag and 2 free copies
    // the item shows the free count, in colour and without the add mark.
    if (free > 0) {
        item->SetBattleHaveFreeProp(free);
        item->SetGray(false);
    }
    return item->LoopItem();
}

// Checks that the object is active as well as the index, because an item set aside by the list can
// still carry its old index.
BattlePropItem* BattleUsePropUI::ItemAt(int index) const {
    if (m_loopScrollWidget == nullptr) return nullptr;
    for (BattlePropItem* item : m_loopScrollWidget->GetItemList())
        if (item && item->Index() == index && item->gameObject() && item->gameObject()->activeSelf()) return item;
    return nullptr;
}

// Moves the content and not the panel's root, so the panel opens at the given position wherever it
// is parented.
void BattleUsePropUI::InitUI(const Engine::Vector3& btnPos) {
    if (m_rectContent) m_rectContent->SetPosition(btnPos);
}

// Flips the state first, then lets animation, arrow and sound follow the new value. The panel
// starts unfolded, so the first call folds it.
void BattleUsePropUI::OnClickCloseBtn() {
    m_isClose = !m_isClose;
    if (m_animator) {
        m_animator->SetEnabled(true);
        m_animator->SetBool("IsClose", m_isClose);
    }
    if (m_imgBtnBg && m_imgBtnBg->transform())
        m_imgBtnBg->transform()->SetLocalEulerAngles(m_isClose ? Engine::Vector3{0, 180, 0} : Engine::Vector3{1, 1, 1});
    BattleScreensHooks::UiSound(m_isClose ? kSoundFold : kSoundUnfold);
}

}  // namespace KyvGame
