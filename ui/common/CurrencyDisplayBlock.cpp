/*
 * Runs the bar at the top of a page that shows the player's stamina, gold, diamonds and other
 * amounts, together with the blocks it is made of. The bar binds one block per kind, keeps them in
 * m_dicItems keyed by kind, and each data-change event calls an Update method that reads the
 * player and writes the text into the matching block. Display masks then decide which blocks are
 * visible. Taps travel the other way: a block calls the callback it was given, and the bar checks
 * its block list before opening a buy window, a detail or a tip. InitUI clears and reinstalls a
 * block's listeners, while the callbacks are read at tap time, so SetCallBack may follow it.
 * Timers and listeners hold a weak liveness token because they can fire after their widget has
 * gone.
 */
#include "ui/common/CurrencyDisplayBlock.h"

#include "config/schema/Item.h"
#include "config/schema/PlayerLevel.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/Layout.h"
#include "platform/minigame/MiniGameLib.h"
#include "session/player/PrivilegeDataMgr.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/ADBoxWindows.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/ItemTipsUI.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/common/ItemWidgetUtil.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

using ItemWidgetUtil::CurPlayer;
using ItemWidgetUtil::Num;
using Kind = TopDisplayItemType;

namespace {

constexpr int32_t kDefaultMaxStma = 20;
constexpr int32_t kPrivilegeAddStmaLimit = 6;
// Passed to CommonUiHooks::floatParam to fetch the daily reset offset that the red dots use.
constexpr int32_t kDayResetParam = 101;
constexpr int32_t kFuncFriend = 304;
constexpr int32_t kFuncMainShop = 1;
// The ad type handed to the can-watch check, so the stamina and gold dots each depend on their own
// ad.
constexpr int32_t kAdTypeStma = 1;
constexpr int32_t kAdTypeGold = 2;
constexpr uint32_t kSoundGold = 313;
constexpr uint32_t kSoundDiamond = 314;

// With no hook installed every function counts as open. With showTip the hook is asked to tell the
// player why a closed function did not open.
bool FuncOpen(int32_t funcType, bool showTip) {
    return !UIJumpHooks::CheckFuncOpen || UIJumpHooks::CheckFuncOpen(static_cast<uint32_t>(funcType), showTip);
}

void OpenByName(std::string_view window, std::initializer_list<uint32_t> params = {}) {
    std::vector<uint32_t> list(params);
    UIJumpTargets::Open(window, list);
}

// Does nothing when the node is null or carries no sorting-layer component, so callers need not
// check either.
void ResetSortingLayer(Engine::Transform* t) {
    if (t == nullptr) return;
    if (auto* layer = UIWindowBase::ComponentOf<WukGame::UIEffectSortingLayer>(t)) layer->ResetLayer();
}

// The stamina cap the bar shows: the level's (or the level below's) MaxStma plus the cap privilege,
// else 20.
uint32_t MaxStma(const PlayerData& player) {
    const ResDef::PlayerExpConfig* cfg = nullptr;
    if (ItemWidgetHooks::playerExpConfig) {
        // A player one level past the last row still gets a cap: at level 61 with rows up to 60,
        // the second lookup returns row 60. Level 0 is excluded because subtracting 1 from it
        // would not give a valid level.
        cfg = ItemWidgetHooks::playerExpConfig(player.Level());
        if (cfg == nullptr && player.Level() > 0) cfg = ItemWidgetHooks::playerExpConfig(player.Level() - 1);
    }
    // The fallback returns before the privilege is read, so without a row the cap is 20 even for a
    // player who holds the cap privilege.
    if (cfg == nullptr) return kDefaultMaxStma;
    return cfg->MaxStma + PrivilegeDataMgr::Instance().GetPrivilegeUIntVal(kPrivilegeAddStmaLimit);
}

}  // namespace

// ---- CurrencyDisplayBlockItem

void CurrencyDisplayBlockItem::ScriptGenerator() {
    // The paths must match the prefab's hierarchy. Blocks share this binding though their prefabs
    // may differ, so later code treats these members as possibly null.
    m_imgBkg = FindChildComponent<Engine::Image>("m_imgBkg");
    m_slider = FindChildComponent<Engine::Slider>("m_slider");
    m_imgSliderBG = FindChildComponent<Engine::Image>("m_slider/m_imgSliderBG");
    m_tfFillArea = FindChild("m_slider/m_tfFillArea");
    m_imgSliderFill = FindChildComponent<Engine::Image>("m_slider/m_tfFillArea/m_imgSliderFill");
    m_textSlider = FindChildComponent<Engine::Text>("m_slider/m_textSlider");
    m_textVal = FindChildComponent<Engine::Text>("m_textVal");
    m_textTime = FindChildComponent<Engine::Text>("timeNode/m_textTime");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_imgCanBuy = FindChildComponent<Engine::Image>("m_imgIcon/m_imgCanBuy");
    m_tfRedNode = FindChild("m_tfRedNode");
    m_tfEffectNode = FindChild("m_tfEffectNode");
}

void CurrencyDisplayBlockItem::SetVal(const std::string& text) { ItemWidgetUtil::SetText(m_textVal, text); }

// Only the current amount goes through Num; the cap is written out as plain digits.
void CurrencyDisplayBlockItem::SetVal(uint32_t val, uint32_t maxVal) {
    SetVal(StringFormat::Format("{0}/{1}", Num(val), std::to_string(maxVal)));
}

// Tells which kinds get the buy mark and a tappable body. The two goods kinds are tested by name
// and the rest are looked up in a bit mask.
bool CurrencyDisplayBlockItem::IsCanBuyType(TopDisplayItemType type) {
    const int32_t t = static_cast<int32_t>(type);
    if (t == static_cast<int32_t>(Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST) ||
        t == static_cast<int32_t>(Kind::TOP_DIS_ITEM_TYPE_GOODS_SECOND))
        return true;
    // Bit t of the mask stands for kind t. 0x981E has bits 1, 2, 3, 4, 11, 12 and 15 set, so kind
    // 4 gives true (0x981E >> 4 is 0x981, which is odd) and kind 5 gives false (0x4C0, even). The
    // range test comes first because shifting by a negative or too large count is undefined.
    return t >= 0 && t < 16 && ((0x981E >> t) & 1) != 0;
}

// Can be run again on a live block, as AddGoodsType does when it gives an existing goods block
// another item. It puts the block back into its starting state, which includes hiding the red
// node, so a caller that wants the dot must show it afterwards.
void CurrencyDisplayBlockItem::InitUI(TopDisplayItemType type, int32_t itemID) {
    m_type = type;
    m_itemID = itemID;
    Engine::Button* itemButton = OwnComponent<Engine::Button>();
    Engine::Button* markButton = ComponentOf<Engine::Button>(m_imgCanBuy);
    // Old listeners go first; otherwise a second InitUI would leave two on the button and one tap
    // would run the callback twice.
    if (itemButton) itemButton->onClick.RemoveAllListeners();
    if (markButton) markButton->onClick.RemoveAllListeners();
    // A weak token, so the listener does not keep the block alive. The lambdas test it before they
    // read any member through this.
    std::weak_ptr<const void> alive = LivenessToken();
    // The shop hook can veto buying for every kind. A block that may not buy gets no listener on
    // its body, so a tap there does nothing.
    const bool canBuy = IsCanBuyType(type) && !(ItemWidgetHooks::notCanShowShop && ItemWidgetHooks::notCanShowShop());
    SetCanBuy(canBuy);
    if (canBuy && itemButton) {
        itemButton->onClick.AddListener([this, alive] {
            if (!alive.expired() && m_clickCB) m_clickCB(m_type);
        });
    }
    // Unlike the body, the mark gets its listener whether or not buying is allowed; SetCanBuy has
    // already hidden the mark in the second case.
    if (markButton) {
        markButton->onClick.AddListener([this, alive] {
            if (!alive.expired() && m_clickIcon) m_clickIcon(m_type);
        });
    }
    WidgetUtil::SetActive(m_tfFillArea, false);
    WidgetUtil::SetActive(m_textVal, true);
    ItemWidgetUtil::SetText(m_textTime, "");
    ShowRedNode(false);
    // Item id 0 means the block shows a currency, whose amount the bar fills in. Any other id is a
    // goods item, and the block reads its own icon and count.
    if (itemID != 0) RefreshGoods();
}

// Without an icon callback, a tap on the mark does the same as a tap on the body.
void CurrencyDisplayBlockItem::SetCallBack(ClickCallback cb, ClickCallback iconCb) {
    // This line has to come before the move below: it may copy cb, and a moved-from callback would
    // leave the mark with nothing to call.
    m_clickIcon = iconCb ? std::move(iconCb) : cb;
    m_clickCB = std::move(cb);
}

// Changes only the mark's visibility. The body's listener was decided in InitUI and stays as it
// was.
void CurrencyDisplayBlockItem::SetCanBuy(bool isCanBuy) { WidgetUtil::SetActive(m_imgCanBuy, isCanBuy); }

void CurrencyDisplayBlockItem::ShowRedNode(bool isShow) { WidgetUtil::SetActive(m_tfRedNode, isShow); }

// An item without a config row keeps the icon it had, but its count is still refreshed. With no
// player the count shows as 0.
void CurrencyDisplayBlockItem::RefreshGoods() {
    const uint32_t id = static_cast<uint32_t>(m_itemID);
    if (const ResDef::GoodsConfig* goods = CommonUiHooks::goodsConfig ? CommonUiHooks::goodsConfig(id) : nullptr) {
        SetIcon(goods->IconName_Man);
    }
    const PlayerData* player = CurPlayer();
    SetVal(Num(player ? player->GetItemCountByItemId(id) : 0));
}

void CurrencyDisplayBlockItem::SetIcon(const std::string& iconName) {
    m_iconName = iconName;
    CommonWidgetHooks::SetSprite(m_imgIcon, iconName, false);
}

void CurrencyDisplayBlockItem::SetTimeVal(const std::string& value) { ItemWidgetUtil::SetText(m_textTime, value); }

void CurrencyDisplayBlockItem::SetPro(float val, float maxVal) {
    if (m_slider == nullptr) return;
    // The maximum goes in first so that the value is set against the new range and not the
    // previous one.
    m_slider->SetMaxValue(maxVal);
    m_slider->SetValue(val);
}

// ---- Red dots

void CurrencyRedDotItem::CreateRedNote(int32_t notify, int32_t adType, int32_t lastOpenTime) {
    if (m_tfRedNode == nullptr) return;
    m_redNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedNode, true);
    if (m_redNoteIcon == nullptr) return;
    const RedNoteNotify node = static_cast<RedNoteNotify>(notify);
    m_redNoteIcon->Bind(node, RedNoteType::All);
    // A last-open time of 0 means the window was never opened, which counts as due without any
    // date arithmetic.
    bool showRed = lastOpenTime == 0;
    if (!showRed) {
        const float dayReset = CommonUiHooks::floatParam ? CommonUiHooks::floatParam(kDayResetParam) : 0.0f;
        // Negative settings become 0 before the cast, since converting a negative float to an
        // unsigned type is undefined.
        const uint32_t offset = dayReset > 0 ? static_cast<uint32_t>(dayReset) : 0u;
        // Both times are brought to server-local seconds before they are compared, so the day
        // boundary falls by the server's clock and not the device's.
        const auto saved = static_cast<uint32_t>(TimeUtil::UTCToSvrLocalSec(lastOpenTime));
        showRed = TimeUtil::CalcPassTimes(saved, static_cast<uint32_t>(TimeUtil::GetSvrLocalSec()), offset) != 0;
    }
    // An unset hook counts as no ad available, which keeps the dot dark.
    const bool canWatch = AdvertHooks::isCanWatchAD && AdvertHooks::isCanWatchAD(adType, false);
    if (auto item = RedNoteMgr::Instance().GetRedNoteItem(node)) item->SelfNote(showRed && canWatch);
}

// ---- Stamina

void CurrencyDisplayBlockItemSTMA::OnCreate() {
    // UpdateTime refuses to run without this flag, so a tick outside the time between OnCreate and
    // OnDestroy only stops the timer.
    m_inited = true;
    const ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    CreateRedNote(static_cast<int32_t>(RedNoteNotify::RedFirstOpenBuyPower), kAdTypeStma, save.LastOpenBuyPowerTime);
}

void CurrencyDisplayBlockItemSTMA::OnDestroy() {
    m_inited = false;
    StopTimer();
}

// The countdown asks the level table's own cap, which without rows is 30 (the bar shows 20).
bool CurrencyDisplayBlockItemSTMA::StmaIsMax() const { return ItemWidgetHooks::heroStmaMax && ItemWidgetHooks::heroStmaMax(); }

// Takes the server second at which the next stamina point is due. The bar calls it on every power
// update, so it must cope with repeated calls: a running timer is kept and simply counts towards
// the new time.
void CurrencyDisplayBlockItemSTMA::SetRecoverTime(uint32_t recoverTime) {
    m_recoverTime = recoverTime;
    const int64_t now = TimeUtil::GetServerSeconds();
    // Compared as 64-bit signed values, so a time already past is seen as past and does not wrap
    // to a huge wait.
    if (now >= static_cast<int64_t>(recoverTime) || StmaIsMax()) {
        // Nothing is left to count once the time has come or stamina is full. A later call starts
        // a new timer when it is needed again.
        StopTimer();
    } else if (m_gameTimer.IsNull()) {
        std::weak_ptr<const void> alive = LivenessToken();
        m_gameTimer = ScopedGameTimer(GameTimerMgr::Instance(),
                                      GameTimerMgr::Instance().CreateLoopTimer("CurrencyDisplayBlockItemSTMA", 1.0f, [this, alive] {
                                          if (!alive.expired()) UpdateTime();
                                      }));
    }
    // Writes the text at once; the loop timer would otherwise leave the old value standing for up
    // to a second.
    UpdateTime();
}

void CurrencyDisplayBlockItemSTMA::UpdateTime() {
    if (!m_inited) {
        StopTimer();
        return;
    }
    // Worked out afresh from server time on each tick instead of being decremented, so late or
    // skipped ticks cause no drift. With a recover time of 1000 and the clock at 940, 60 seconds
    // remain.
    const int64_t remaining = static_cast<int64_t>(m_recoverTime) - TimeUtil::GetServerSeconds();
    // Fullness is checked on each tick as well, because stamina can fill up by other means before
    // the countdown ends.
    if (StmaIsMax() || remaining < 0) {
        SetTimeVal("");
        StopTimer();
        return;
    }
    SetTimeVal(TimeUtil::GetFormatTime(static_cast<double>(remaining), FormatTimeType::MinSecType, " : "));
}

void CurrencyDisplayBlockItemSTMA::StopTimer() { m_gameTimer.Reset(); }

// ---- Gold and diamonds

void CurrencyEffectItem::DestroyEffect() {
    // The handle is cleared after the destroy, so a second call, from the timer or from OnDestroy,
    // does nothing.
    if (m_effect) DestroyUIEffect(m_effect);
    m_effect.reset();
}

void CurrencyEffectItem::OnDestroy() {
    DestroyEffect();
    m_destroyTimer.Reset();
}

// Plays one effect at a time under the given node: the previous one is removed, the new one is
// created with the subclass's EffectId, and a one-shot timer removes it after 1.5 seconds.
void CurrencyEffectItem::OnPlayEffect(Engine::Transform* tfEffectNode) {
    DestroyEffect();
    if (tfEffectNode == nullptr) return;
    m_effect = CreateUIEffect(EffectId(), tfEffectNode, nullptr);
    std::weak_ptr<const void> alive = LivenessToken();
    // The replaced timer goes first, so it cannot end the new effect early.
    m_destroyTimer.Reset();
    m_destroyTimer = ScopedGameTimer(GameTimerMgr::Instance(),
                                     GameTimerMgr::Instance().CreateOnceTimer(TimerName(), 1.5f, [this, alive] {
                                         if (!alive.expired()) DestroyEffect();
                                     }));
    // Comes after the effect has been created under the node, so that the reset takes the new
    // effect into account.
    ResetSortingLayer(tfEffectNode);
}

void CurrencyDisplayBlockItemGold::OnCreate() {
    const ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    CreateRedNote(static_cast<int32_t>(RedNoteNotify::RedFirstOpenBuyMoney), kAdTypeGold, save.LastOpenBuyMoneyTime);
}

// ---- Goods

void GoodsDisplayBlockItem::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), [this] {
        // The bag event does not say which item changed, so the block reads its own count again
        // each time. A block without an item yet has nothing to read.
        if (m_itemID != 0) RefreshGoods();
    });
}

// ---- The bar

void CurrencyDisplayBlock::ScriptGenerator() {
    m_rectTrfLayout = FindChildComponent<Engine::RectTransform>("top/layout");
    // Kept as a template only: BindMemberProperty hides it and AddGoodsType clones it for each
    // goods kind.
    m_goodsBlockItemTemp = WidgetUtil::ObjectAt(*this, "top/layout/GoodsDisplayBlockItem");
}

template <class T>
T* CurrencyDisplayBlock::AddFixedItem(TopDisplayItemType type, const char* path) {
    T* item = CreateWidget<T>(std::string_view(path), true);
    if (item == nullptr) return nullptr;
    item->InitUI(type, 0);
    m_dicItems[static_cast<int32_t>(type)] = item;
    return item;
}

void CurrencyDisplayBlock::BindMemberProperty() {
    using namespace std::placeholders;
    auto* power = AddFixedItem<CurrencyDisplayBlockItemSTMA>(Kind::TOP_DIS_ITEM_TYPE_POWER, "top/layout/PowerDisplayBlockItem");
    auto* talent = AddFixedItem<CurrencyDisplayBlockItemTalent>(Kind::TOP_DIS_ITEM_TYPE_TALENT, "top/layout/TalentDisplayBlockItem");
    auto* soul = AddFixedItem<CurrencyDisplayBlockItemHeroSoul>(Kind::TOP_DIS_ITEM_TYPE_HERO_SOUL, "top/layout/HeroSoulDisplayBlockItem");
    auto* treasure = AddFixedItem<CurrencyDisplayBlockItemSecretTreasure>(Kind::TOP_DIS_ITEM_TYPE_SECRET_TREASURE,
                                                                         "top/layout/YaoQiDisplayBlockItem");
    auto* friendPoint = AddFixedItem<CurrencyDisplayBlockItemFriendPoint>(Kind::TOP_DIS_ITEM_TYPE_FRIEND_POINT,
                                                                         "top/layout/FriendPointDisplayBlockItem");
    auto* gold = AddFixedItem<CurrencyDisplayBlockItemGold>(Kind::TOP_DIS_ITEM_TYPE_GOLD, "top/layout/GoldDisplayBlockItem");
    auto* diamond = AddFixedItem<CurrencyDisplayBlockItemDiamond>(Kind::TOP_DIS_ITEM_TYPE_DIAMOND, "top/layout/DiamondDisplayBlockItem");
    auto* score = AddFixedItem<HeroScoreDisplayBlockItem>(Kind::TOP_DIS_ITEM_TYPE_HERO_SCORE, "top/layout/HeroScoreDisplayBlockItem");
    m_goldItem = gold;
    m_diamondItem = diamond;
    // InitUI has just hidden the red nodes, so these two are switched on here. Whether the dot
    // inside is lit is decided by CreateRedNote.
    if (power) power->ShowRedNode(true);
    if (gold) gold->ShowRedNode(true);

    std::weak_ptr<const void> alive = LivenessToken();
    auto click = [this, alive](TopDisplayItemType t) {
        if (!alive.expired()) ClickCB(t);
    };
    auto clickIcon = [this, alive](TopDisplayItemType t) {
        if (!alive.expired()) ClickIconCB(t);
    };
    // These kinds tell the two taps apart: the body opens the detail or does the kind's action,
    // and the mark opens the item tip. The casts give the list one common pointer type.
    for (CurrencyDisplayBlockItem* item : {static_cast<CurrencyDisplayBlockItem*>(power), static_cast<CurrencyDisplayBlockItem*>(talent),
                                           static_cast<CurrencyDisplayBlockItem*>(soul), static_cast<CurrencyDisplayBlockItem*>(treasure),
                                           static_cast<CurrencyDisplayBlockItem*>(score)}) {
        if (item) item->SetCallBack(click, clickIcon);
    }
    // Here the mark does the same as the body, so tapping either one on the friend-point block
    // leads to the friend window.
    for (CurrencyDisplayBlockItem* item : {static_cast<CurrencyDisplayBlockItem*>(friendPoint),
                                           static_cast<CurrencyDisplayBlockItem*>(gold), static_cast<CurrencyDisplayBlockItem*>(diamond)}) {
        if (item) item->SetCallBack(click, click);
    }

    const auto area = WukGame::BaseConfigInfo::LocalAreaType;
    if (area == WukGame::LocalAreaType::TW || area == WukGame::LocalAreaType::US) {
        // Runs after all fixed blocks are registered, since it resizes whatever is in the map.
        for (auto& [kind, item] : m_dicItems) {
            if (item && item->rectTransform()) item->rectTransform()->SetSizeDelta({kWideAreaWidth, kWideAreaHeight});
        }
        // The template is resized too, so goods blocks cloned from it later have the same size as
        // the fixed ones.
        if (m_goodsBlockItemTemp) {
            if (auto* rect = ComponentOf<Engine::RectTransform>(m_goodsBlockItemTemp))
                rect->SetSizeDelta({kWideAreaWidth, kWideAreaHeight});
        }
    }
    // Hidden before the layout is rebuilt, so the template takes up no room in the row.
    WidgetUtil::SetActive(m_goodsBlockItemTemp, false);
    RebuildLayout();
    m_tfEffectScoreParent = FindChild("m_tfEffectParent");
}

void CurrencyDisplayBlock::RegisterEvent() {
    AddUIEvent(ICommUI_Event::ShowCurrencyGetEffectUI(), [this](bool isGold, bool isDiamond) { ShowCurrencyEffect(isGold, isDiamond); });
}

// Fills every block once before subscribing, because the events report only later changes. The
// fixed blocks must be bound by then, or the updates find nothing to write to.
void CurrencyDisplayBlock::OnCreate() {
    UpdatePower();
    UpdateGold();
    UpdateDiamond();
    UpdateTalent();
    UpdateHeroSoul();
    UpdateTreasure();
    UpdateFriendPoint();
    UpdateHeroScore();

    using A = IActorLogicEvent_Event;
    // Three events end in UpdatePower because the stamina text depends on the amount, on the
    // privilege that raises the cap, and on the last recovery time that drives the countdown.
    AddUIEvent(A::OnMainPlayerPowerChange(), [this](int32_t, int32_t) { UpdatePower(); });
    AddUIEvent(IPrivilegeLogic_Event::OnPrivilegeDataChange(), [this] { UpdatePower(); });
    AddUIEvent(A::OnMainPlayerLastAddStmaTimeChange(), [this] { UpdatePower(); });
    AddUIEvent(A::OnMainPlayerDiamondChange(), [this](uint32_t, uint32_t) { UpdateDiamond(); });
    AddUIEvent(A::OnMainPlayerGoldChange(), [this](uint32_t, uint32_t) { UpdateGold(); });
    AddUIEvent(A::OnMainPlayerHeroSoulChange(), [this] { UpdateHeroSoul(); });
    AddUIEvent(A::OnMainPlayerYaoQiChange(), [this] { UpdateTreasure(); });
    AddUIEvent(A::OnMainPlayerFriendPointChange(), [this] { UpdateFriendPoint(); });
    AddUIEvent(A::OnMainPlayerHeroScoreChange(), [this] { UpdateHeroScore(); });
    AddUIEvent(ITalentPage_Event::OnTalentDataUpdate(), [this] { UpdateTalent(); });
    AddUIEvent(ICommUI_Event::SetMainPageDisplayBlock(),
               [this](TopDisplayItemType a, TopDisplayItemType b, TopDisplayItemType c) { SetShowType(a, b, c); });
    AddUIEvent(ICommUI_Event::PlayCurrencyItemEffect(), [this](TopDisplayItemType t) { OnPlayEffect(t); });

    // Clears all click blocks, so NoClickCB or BlockClickCB takes effect only if called after this
    // point.
    m_blockClick.fill(false);
    SetShowType(Kind::TOP_DIS_ITEM_TYPE_POWER, Kind::TOP_DIS_ITEM_TYPE_GOLD, Kind::TOP_DIS_ITEM_TYPE_DIAMOND);
    ++CurrencyDiplayBlockMgr::Instance().m_blockCount;
    // Records that this bar was counted, so that OnDestroy takes back exactly what was added here.
    m_counted = true;
    if (WebGLMiniGame::MiniGameLib::IsMiniGame() && m_rectTrfLayout) {
        // The shift is relative to the current position and is therefore applied just once, here.
        // It moves the row left by kMiniGameShift.
        Engine::Vector3 p = m_rectTrfLayout->localPosition();
        m_rectTrfLayout->SetLocalPosition({p.x - kMiniGameShift, p.y, 0});
    }
}

void CurrencyDisplayBlock::OnDestroy() {
    // A bar destroyed before OnCreate ran was never counted and must not lower the total. The test
    // above 0 keeps the shared count from going below zero.
    if (m_counted && CurrencyDiplayBlockMgr::Instance().m_blockCount > 0) --CurrencyDiplayBlockMgr::Instance().m_blockCount;
    m_counted = false;
    // Nothing of a gain effect fires after the bar is gone.
    m_goldTimer.Reset();
    m_diamondTimer.Reset();
}

CurrencyDisplayBlockItem* CurrencyDisplayBlock::Item(TopDisplayItemType type) const {
    auto it = m_dicItems.find(static_cast<int32_t>(type));
    return it == m_dicItems.end() ? nullptr : it->second;
}

// Looks at the block's own active flag, so a block can count as shown while the bar around it is
// hidden.
bool CurrencyDisplayBlock::ItemShown(TopDisplayItemType type) const {
    CurrencyDisplayBlockItem* item = Item(type);
    return item && item->gameObject() && item->gameObject()->activeSelf();
}

// Sets every registered block, goods blocks included: a kind whose bit is absent from the mask is
// hidden, even if AddGoodsType has just shown it.
void CurrencyDisplayBlock::ApplyMask(int32_t mask) {
    for (auto& [kind, item] : m_dicItems) {
        if (item) WidgetUtil::SetActive(item->gameObject(), (mask & TopDisplayMask(kind)) != 0);
    }
}

void CurrencyDisplayBlock::RebuildLayout() {
    if (m_rectTrfLayout) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_rectTrfLayout);
}

void CurrencyDisplayBlock::SetShowType(int32_t mask) {
    ApplyMask(mask);
    RebuildLayout();
}

void CurrencyDisplayBlock::SetShowType(TopDisplayItemType type1, TopDisplayItemType type2, TopDisplayItemType type3) {
    // The kinds are merged into one mask, so their order and any repeats make no difference:
    // (POWER, GOLD, GOLD) gives the same mask as (GOLD, POWER, POWER). The order on screen comes
    // from the layout's children.
    const int32_t mask = TopDisplayMask(type1) | TopDisplayMask(type2) | TopDisplayMask(type3);
    if (mask == m_curMask) return;
    ApplyMask(mask);
    m_curMask = mask;
}

// Shows a goods item in one of the two goods slots; other kinds are ignored. The first call for a
// slot clones the template, and later calls reuse that block with the new item. The pool type is
// stored on the block and decides in ClickCB what a tap opens.
void CurrencyDisplayBlock::AddGoodsType(TopDisplayItemType type, int32_t itemID, bool isSetToTop, int32_t drawCardPoolType) {
    if (type != Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST && type != Kind::TOP_DIS_ITEM_TYPE_GOODS_SECOND) return;
    CurrencyDisplayBlockItem* item = Item(type);
    if (item == nullptr) {
        if (m_goodsBlockItemTemp == nullptr || m_rectTrfLayout == nullptr) return;
        item = CreateWidgetByTemplate<GoodsDisplayBlockItem>(m_goodsBlockItemTemp, m_rectTrfLayout, true);
        if (item == nullptr) return;
        m_dicItems[static_cast<int32_t>(type)] = item;
    }
    // Resets the listeners and reads the new item's icon and count, which is what makes reusing
    // the block work.
    item->InitUI(type, itemID);
    item->SetDrawCardPoolType(drawCardPoolType);
    WidgetUtil::SetActive(item->gameObject(), true);
    std::weak_ptr<const void> alive = LivenessToken();
    auto click = [this, alive](TopDisplayItemType t) {
        if (!alive.expired()) ClickCB(t);
    };
    item->SetCallBack(click, click);
    // Being the first child puts the block at the front of the layout row.
    if (isSetToTop && item->transform()) item->transform()->SetAsFirstSibling();
}

void CurrencyDisplayBlock::SetCanBuy(bool isCanBuy) {
    for (auto& [kind, item] : m_dicItems) {
        if (item) item->SetCanBuy(isCanBuy);
    }
}

void CurrencyDisplayBlock::SetIsShowBlock(bool isShow) { WidgetUtil::SetActive(gameObject(), isShow); }

// Blocks taps on every kind. BlockClickCB with false can then release single kinds again.
void CurrencyDisplayBlock::NoClickCB() { m_blockClick.fill(true); }

void CurrencyDisplayBlock::BlockClickCB(TopDisplayItemType type, bool block) {
    const int32_t t = static_cast<int32_t>(type);
    // Kinds outside the array are ignored here and count as not blocked in ClickBlocked.
    if (t >= 0 && t < kKindCount) m_blockClick[static_cast<size_t>(t)] = block;
}

void CurrencyDisplayBlock::SetCurrencyVal(TopDisplayItemType type, CurrencyDisplayBlockItem* item, uint32_t value) {
    // A caller may pass its own block to be filled; null means the one registered for this kind.
    if (item == nullptr) item = Item(type);
    if (item) item->SetVal(Num(value));
}

uint32_t CurrencyDisplayBlock::Amount(TopDisplayItemType type) const {
    const PlayerData* player = CurPlayer();
    if (player == nullptr) return 0;
    switch (type) {
        case Kind::TOP_DIS_ITEM_TYPE_GOLD: return player->Gold;
        case Kind::TOP_DIS_ITEM_TYPE_DIAMOND: return player->Diamond;
        case Kind::TOP_DIS_ITEM_TYPE_TALENT: return player->TalentPoint();
        // The remaining kinds pass their own number as the currency type, so those enum values
        // have to stay equal to the matching ResDef::CurrencyType values. Talent differs, which is
        // why it has its own case here and in the click handlers.
        default: return player->GetMoney(static_cast<int32_t>(type));
    }
}

void CurrencyDisplayBlock::UpdatePower(CurrencyDisplayBlockItem* item) {
    if (item == nullptr) item = Item(Kind::TOP_DIS_ITEM_TYPE_POWER);
    const PlayerData* player = CurPlayer();
    // Without a player the old text stays, whereas the other Update methods show 0.
    if (item == nullptr || player == nullptr) return;
    const uint32_t maxStma = MaxStma(*player);
    item->SetVal(player->Stma, maxStma);
    if (auto* stma = dynamic_cast<CurrencyDisplayBlockItemSTMA*>(item)) {
        const int32_t interval = ItemWidgetHooks::intParam
                                     ? ItemWidgetHooks::intParam(CurrencyDisplayBlockItemSTMA::kRecoveryIntervalParam)
                                     : 0;
        // The next point is due one interval after the last one: 1000 plus an interval of 300
        // gives 1300. A negative setting is raised to 0 first, since the cast would turn it into a
        // huge unsigned number.
        stma->SetRecoverTime(player->LastAddStmaTime + static_cast<uint32_t>(std::max(interval, 0)));
    }
}

void CurrencyDisplayBlock::UpdateGold(CurrencyDisplayBlockItem* item) {
    SetCurrencyVal(Kind::TOP_DIS_ITEM_TYPE_GOLD, item, Amount(Kind::TOP_DIS_ITEM_TYPE_GOLD));
}
void CurrencyDisplayBlock::UpdateDiamond(CurrencyDisplayBlockItem* item) {
    SetCurrencyVal(Kind::TOP_DIS_ITEM_TYPE_DIAMOND, item, Amount(Kind::TOP_DIS_ITEM_TYPE_DIAMOND));
}
void CurrencyDisplayBlock::UpdateTalent(CurrencyDisplayBlockItem* item) {
    SetCurrencyVal(Kind::TOP_DIS_ITEM_TYPE_TALENT, item, Amount(Kind::TOP_DIS_ITEM_TYPE_TALENT));
}
void CurrencyDisplayBlock::UpdateHeroSoul(CurrencyDisplayBlockItem* item) {
    SetCurrencyVal(Kind::TOP_DIS_ITEM_TYPE_HERO_SOUL, item, Amount(Kind::TOP_DIS_ITEM_TYPE_HERO_SOUL));
}
void CurrencyDisplayBlock::UpdateTreasure(CurrencyDisplayBlockItem* item) {
    SetCurrencyVal(Kind::TOP_DIS_ITEM_TYPE_SECRET_TREASURE, item, Amount(Kind::TOP_DIS_ITEM_TYPE_SECRET_TREASURE));
}
void CurrencyDisplayBlock::UpdateFriendPoint(CurrencyDisplayBlockItem* item) {
    SetCurrencyVal(Kind::TOP_DIS_ITEM_TYPE_FRIEND_POINT, item, Amount(Kind::TOP_DIS_ITEM_TYPE_FRIEND_POINT));
}
void CurrencyDisplayBlock::UpdateHeroScore(CurrencyDisplayBlockItem* item) {
    SetCurrencyVal(Kind::TOP_DIS_ITEM_TYPE_HERO_SCORE, item, Amount(Kind::TOP_DIS_ITEM_TYPE_HERO_SCORE));
}

void CurrencyDisplayBlock::OnPlayEffect(TopDisplayItemType type) {
    if (CurrencyDisplayBlockItem* item = Item(type)) item->PlayEffect();
}

// Starts a pair of effects under the shared effect parent. The handles are passed by reference,
// and through pointers in the loop, so that a newly created effect is stored in the caller's
// member and can be reused or destroyed later.
void CurrencyDisplayBlock::PlayBurst(UIEffectPtr& e1, UIEffectPtr& e2, uint32_t id1, uint32_t id2) {
    for (auto [handle, id] : {std::pair<UIEffectPtr*, uint32_t>{&e1, id1}, {&e2, id2}}) {
        if (WukGame::UIEffectGo::IsNull(*handle)) {
            *handle = CreateUIEffect(id, m_tfEffectScoreParent, nullptr);
        } else {
            // Hidden and shown again, so it plays from its start.
            (*handle)->SetActive(false);
            (*handle)->SetActive(true);
        }
    }
}

// Plays the gain effect in two stages: a burst at once, then after kGainDelay the block's own
// effect, when the burst is removed. A hidden bar plays nothing. If both flags are set, only gold
// plays.
void CurrencyDisplayBlock::ShowCurrencyEffect(bool isGold, bool isDiamond) {
    if (!WidgetUtil::Shown(gameObject())) return;
    std::weak_ptr<const void> alive = LivenessToken();
    if (isGold) {
        PlayBurst(m_goldEffect1, m_goldEffect2, 39, 40);
        // A second gain within the delay restarts the wait, so the burst just replayed is not cut
        // short by the earlier timer.
        m_goldTimer.Reset();
        m_goldTimer = ScopedGameTimer(GameTimerMgr::Instance(),
                                      GameTimerMgr::Instance().CreateOnceTimer("CurrencyGetEffectUI_ShowJYZ", kGainDelay, [this, alive] {
                                          if (alive.expired()) return;
                                          if (m_goldItem) m_goldItem->PlayEffect();
                                          DestroyUIEffect(m_goldEffect1);
                                          DestroyUIEffect(m_goldEffect2);
                                          // Cleared handles make the next PlayBurst create new
                                          // effects instead of toggling destroyed ones.
                                          m_goldEffect1.reset();
                                          m_goldEffect2.reset();
                                      }));
        CommonWidgetHooks::PlayUISound(kSoundGold);
        ResetSortingLayer(m_tfEffectScoreParent);
    } else if (isDiamond) {
        PlayBurst(m_diamondEffect1, m_diamondEffect2, 42, 43);
        m_diamondTimer.Reset();
        m_diamondTimer = ScopedGameTimer(GameTimerMgr::Instance(),
                                         GameTimerMgr::Instance().CreateOnceTimer("CurrencyGetEffectUI_ShowLYZ", kGainDelay, [this, alive] {
                                             if (alive.expired()) return;
                                             if (m_diamondItem) m_diamondItem->PlayEffect();
                                             DestroyUIEffect(m_diamondEffect1);
                                             DestroyUIEffect(m_diamondEffect2);
                                             m_diamondEffect1.reset();
                                             m_diamondEffect2.reset();
                                         }));
        // The diamond sound is not started again while it is still playing; without the hook it is
        // played each time.
        if (!(ItemWidgetHooks::isUISoundPlaying && ItemWidgetHooks::isUISoundPlaying(kSoundDiamond)))
            CommonWidgetHooks::PlayUISound(kSoundDiamond);
        ResetSortingLayer(m_tfEffectScoreParent);
    }
}

void CurrencyDisplayBlock::OpenCurrencyDetail(int32_t currencyType, uint32_t amount) {
    std::unique_ptr<BootyBaseShowData> data = BootyHelper::GetCurrencyBaseShowDataByCurrencyType(currencyType);
    if (data == nullptr) return;
    // The amount is unsigned but the field is a signed int, so it is capped first: 3,000,000,000
    // is shown as 2,147,483,647 and does not turn negative.
    data->Num = static_cast<int32_t>(std::min<uint32_t>(amount, INT32_MAX));
    // The data belongs to this method and is freed when it returns, so the pointer is good only
    // for the duration of the call.
    BootyHelper::CommonClickFunc(data.get(), 0);
}

// Tips work by item id, so the currency is first translated to its item through the config. A
// currency without a row opens nothing.
void CurrencyDisplayBlock::OpenItemTips(int32_t currencyType, uint32_t amount) {
    const ResDef::CurrencyTypeConfig* cfg = CommonUiHooks::currencyByType ? CommonUiHooks::currencyByType(currencyType) : nullptr;
    if (cfg == nullptr) return;
    GetItemTipsUI::Open(cfg->ItemId, static_cast<int32_t>(std::min<uint32_t>(amount, INT32_MAX)), nullptr);
}

bool CurrencyDisplayBlock::ClickBlocked(TopDisplayItemType type) const {
    const int32_t t = static_cast<int32_t>(type);
    return t >= 0 && t < kKindCount && m_blockClick[static_cast<size_t>(t)];
}

// Opens the buy window for the three kinds that have one. True means the kind was dealt with and
// the caller must stop, even when no shop interface was there to open.
bool CurrencyDisplayBlock::OpenBuy(TopDisplayItemType type) {
    switch (type) {
        case Kind::TOP_DIS_ITEM_TYPE_POWER: OpenByName("BuyPowerUI"); return true;
        case Kind::TOP_DIS_ITEM_TYPE_GOLD: OpenByName("GoldQuickBuyUI"); return true;
        case Kind::TOP_DIS_ITEM_TYPE_DIAMOND:
            if (auto* shop = GameEvent::Get<IShopUI>()) shop->ShowQuickBuyUI();
            return true;
        default: return false;
    }
}

void CurrencyDisplayBlock::ClickCB(TopDisplayItemType type) {
    // The order matters: a blocked kind ends the test before OpenBuy runs, so no window opens for
    // it.
    if (ClickBlocked(type) || OpenBuy(type)) return;
    const int32_t t = static_cast<int32_t>(type);
    switch (type) {
        case Kind::TOP_DIS_ITEM_TYPE_TALENT:
            OpenCurrencyDetail(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_TALENT_POINT), Amount(type));
            break;
        case Kind::TOP_DIS_ITEM_TYPE_HERO_SOUL:
        case Kind::TOP_DIS_ITEM_TYPE_SECRET_TREASURE:
        case Kind::TOP_DIS_ITEM_TYPE_HERO_SCORE: OpenCurrencyDetail(t, Amount(type)); break;
        case Kind::TOP_DIS_ITEM_TYPE_FRIEND_POINT:
            if (FuncOpen(kFuncFriend, true)) OpenByName("FriendUI");
            break;
        case Kind::TOP_DIS_ITEM_TYPE_GOODS_FIRST:
        case Kind::TOP_DIS_ITEM_TYPE_GOODS_SECOND: {
            CurrencyDisplayBlockItem* item = Item(type);
            if (item == nullptr) return;
            // The pool type set by AddGoodsType picks the target: 1 and 2 open the buy window for
            // this item, 3 the shop if that function is open, 5 the welfare page. With any other
            // value the tap does nothing.
            switch (item->GetDrawCardPoolType()) {
                case 1:
                case 2: OpenByName("BuyItemUI", {0, static_cast<uint32_t>(item->GetItemId())}); break;
                case 3:
                    if (FuncOpen(kFuncMainShop, true)) OpenByName("ShopPage", {0, 1});
                    break;
                case 5:
                    if (auto* welfare = GameEvent::Get<IWelfareUI>()) welfare->ShowUpPoolUI(static_cast<UpPoolPageType>(1));
                    break;
                default: break;
            }
            break;
        }
        default: break;
    }
}

// Handles a tap on the mark for blocks wired with a separate icon callback. It passes the same
// block and buy checks as ClickCB, but shows the currency's item tip where ClickCB shows the
// detail.
void CurrencyDisplayBlock::ClickIconCB(TopDisplayItemType type) {
    if (ClickBlocked(type) || OpenBuy(type)) return;
    const int32_t t = static_cast<int32_t>(type);
    switch (type) {
        case Kind::TOP_DIS_ITEM_TYPE_TALENT:
            OpenItemTips(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_TALENT_POINT), Amount(type));
            break;
        case Kind::TOP_DIS_ITEM_TYPE_HERO_SOUL:
        case Kind::TOP_DIS_ITEM_TYPE_SECRET_TREASURE:
        case Kind::TOP_DIS_ITEM_TYPE_FRIEND_POINT:
        case Kind::TOP_DIS_ITEM_TYPE_HERO_SCORE: OpenItemTips(t, Amount(type)); break;
        default: break;
    }
}

}  // namespace KyvGame
