/*
 * Plays a graded full-screen draw animation, fills result cards, and lays out one or ten of them
 * beside the price of drawing again. The animation is driven by one-shot timers started or chained
 * from Init, and both its natural end and a skip are announced through IDrawCardUI. A card may be
 * filled repeatedly, so InitItem first clears what the previous hero left behind. The list window
 * makes its cards once and works out its price again from the pool row, the ticket count and the
 * free-draw state when shop or bag data change.
 */
#include "features/summon/draw/DrawCardShowAllUI.h"

#include <algorithm>

#include "config/mgr/DrawCardConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/NumericCast.h"
#include "features/heroes/screens/HeroPlanPageItem.h"
#include "features/summon/SummonHooks.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/summon/draw/DrawCardHelper.h"
#include "session/player/ActorHelper.h"
#include "ui/common/UICommonCfg.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame {

namespace {

float FloatParam(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetFloatParam(id); }

}  // namespace

// ---- the graded draw animation

void DrawCardDisplayUI::ScriptGenerator() {
    m_goMainAnim = HeroUi::ObjectAt(*this, "m_goMainAnim");
    m_goFadeAnim1 = HeroUi::ObjectAt(*this, "m_goFadeAnim1");
    m_goFadeAnim2 = HeroUi::ObjectAt(*this, "m_goFadeAnim2");
    m_btnSkip = FindChildComponent<Engine::Button>("m_rectControl/m_btnSkip");
}

void DrawCardDisplayUI::BindMemberProperty() {
    if (m_btnSkip) m_btnSkip->onClick.AddListener([this] { OnClickSkipBtn(); });
}

void DrawCardDisplayUI::OnCreate() {
    // The fade effects are made once with the window; Init and its timers only switch their parent
    // nodes on and off.
    if (m_goFadeAnim1) m_fadeEffect1 = CreateUIEffect(kEffectFadeAnim1, m_goFadeAnim1->transform(), nullptr);
    if (m_goFadeAnim2) m_fadeEffect2 = CreateUIEffect(kEffectFadeAnim2, m_goFadeAnim2->transform(), nullptr);
}

void DrawCardDisplayUI::OnSortingOrderChg() {
    for (const UIEffectPtr& e : {m_fadeEffect1, m_fadeEffect2})
        if (!WukGame::UIEffectGo::IsNull(e)) e->ResetSortLayer();
}

uint32_t DrawCardDisplayUI::MainEffectOf(bool isTenDraw, int quality) {
    const int q = quality < 3 ? 2 : quality;
    if (q > 5) return 0;
    // Effect ids fall by one for each step of quality above 2. A ten draw of quality 4 gives 126 -
    // 2 = 124, and a single draw of quality 5 gives 122 - 3 = 119. Quality 0 or 1 is raised to 2
    // first, which also keeps the unsigned subtraction from a negative operand.
    return (isTenDraw ? kEffectTenGreen : kEffectSingleGreen) - static_cast<uint32_t>(q - 2);
}

void DrawCardDisplayUI::Init(bool isTenDraw, int quality) {
    m_mainEffectId = MainEffectOf(isTenDraw, quality);
    // Leaving here skips the sound, the music fade and the timers, so a quality above 5 changes
    // nothing but the recorded effect id.
    if (m_mainEffectId == 0) return;
    if (m_goMainAnim) CreateUIEffect(m_mainEffectId, m_goMainAnim->transform(), nullptr);
    m_soundId = kSoundChouKa;
    SummonHooks::Sound(m_soundId);
    if (SummonHooks::FadeOutBgm) SummonHooks::FadeOutBgm(kBgmFadeOut);
    m_mainAnimDuration = FloatParam(ResDef::FuncIdDef::DrawCardAnimDuration1);
    m_fadeAnimDelayTime2 = FloatParam(ResDef::FuncIdDef::DrawCardAnimFadeDelay);
    m_fadeAnimDuration2 = FloatParam(ResDef::FuncIdDef::DrawCardAnimFadeDuration);
    HeroUi::SetActive(m_goFadeAnim1.get(), true);
    HeroUi::SetActive(m_goFadeAnim2.get(), false);
    // The main effect already hangs under this node, which stays hidden until the first timer
    // switches it on.
    HeroUi::SetActive(m_goMainAnim.get(), false);
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // The callbacks capture a raw this, so each one tests this token before touching a member. The
    // nested callbacks take their own copy, because they run later than the one that starts them.
    std::weak_ptr<const void> alive = LivenessToken();
    m_fadeDelayTimer1 = ScopedGameTimer(timers, timers.CreateOnceTimer("DrawCardFadeDelay1", m_fadeAnimDelayTime1, [this, alive] {
        if (alive.expired()) return;
        HeroUi::SetActive(m_goMainAnim.get(), true);
        GameTimerMgr& t = GameTimerMgr::Instance();
        // The duration counts from the moment the main animation appears, not from Init: with 0.1
        // s of delay and a duration of 0.6 s it ends about 0.7 s after Init. The timer is stored
        // in a member so that OnDestroy can drop it too.
        m_mainAnimTimer = ScopedGameTimer(t, t.CreateOnceTimer("DrawCardAnim", m_mainAnimDuration, [this, alive] {
            if (alive.expired()) return;
            HeroUi::SetActive(m_goMainAnim.get(), false);
            RaiseAnimClose();
        }));
    }));
    // This delay counts from Init, hence the sum of both delays. Closing hangs on this chain and
    // the end announcement on the other, so the window can outlive the announcement while the
    // second fade plays.
    m_fadeDelayTimer2 = ScopedGameTimer(timers, timers.CreateOnceTimer("DrawCardFadeDelay2", m_fadeAnimDelayTime1 + m_fadeAnimDelayTime2, [this, alive] {
        if (alive.expired()) return;
        HeroUi::SetActive(m_goFadeAnim2.get(), true);
        GameTimerMgr& t = GameTimerMgr::Instance();
        m_fadeAnimTimer = ScopedGameTimer(t, t.CreateOnceTimer("DrawCardFadeAnim", m_fadeAnimDuration2, [this, alive] {
            if (!alive.expired()) Close();
        }));
    }));
}

void DrawCardDisplayUI::RaiseAnimClose() {
    if (auto* ui = GameEvent::Get<IDrawCardUI>()) ui->OnDrawCardAnimUIClose(0.0f);
}

void DrawCardDisplayUI::OnClickSkipBtn() {
    Close();
    // RaiseAnimClose reads no member of the window, so it can follow Close.
    RaiseAnimClose();
}

void DrawCardDisplayUI::OnDestroy() {
    // The id stays 0 until Init has started the sound, so a window that never played one stops
    // nothing. The hook is optional and is tested before the call.
    if (m_soundId != 0 && SummonHooks::StopUISound) SummonHooks::StopUISound(m_soundId);
    m_fadeDelayTimer1.Reset();
    m_fadeDelayTimer2.Reset();
    m_mainAnimTimer.Reset();
    m_fadeAnimTimer.Reset();
}

// ---- a result card

void DrawCardItem::ScriptGenerator() {
    m_tfEffectBottom = FindChild("m_tfEffectBottom");
    m_tfHeroItem = FindChild("m_tfHeroItem");
    m_tfEffectTop = FindChild("m_tfEffectTop");
    m_goDecomposedEff = HeroUi::ObjectAt(*this, "m_goDecomposedEff");
    m_goDecomposedText = HeroUi::ObjectAt(*this, "m_goDecomposedText");
    m_goNew = HeroUi::ObjectAt(*this, "m_goNew");
}

void DrawCardItem::BindMemberProperty() {
    if (m_goDecomposedEff) CreateUIEffect(kEffectDecomposed, m_goDecomposedEff->transform(), nullptr);
    // Read once when the widget is bound; InitItem uses the stored value for each fill.
    m_delayTime = FloatParam(ResDef::FuncIdDef::DrawCardDecomposeEffDelay);
}

void DrawCardItem::OnDestroy() { m_decomposeTimer.Reset(); }

std::array<uint32_t, 2> DrawCardItem::EffectsOf(uint32_t grading) {
    switch (grading) {
        case 4: return {79, 80};
        case 5: return {81, 82};
        default: return {0, 0};
    }
}

void DrawCardItem::InitItem(uint32_t heroID, bool isNew, bool isDecomposed) {
    HeroUi::SetActive(m_goNew.get(), isNew);
    HeroUi::SetActive(m_goDecomposedEff.get(), false);
    HeroUi::SetActive(m_goDecomposedText.get(), false);
    // A timer still pending from the previous fill would otherwise show the decomposed marks on a
    // hero that was not decomposed.
    m_decomposeTimer.Reset();
    if (isDecomposed) {
        GameTimerMgr& timers = GameTimerMgr::Instance();
        std::weak_ptr<const void> alive = LivenessToken();
        m_decomposeTimer = ScopedGameTimer(timers, timers.CreateOnceTimer("DrawCardDecomposeTimer", m_delayTime, [this, alive] {
            if (alive.expired()) return;
            HeroUi::SetActive(m_goDecomposedEff.get(), true);
            HeroUi::SetActive(m_goDecomposedText.get(), true);
        }));
    }
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(heroID);
    // An unknown hero leaves both rows null: the card then gets star 0, keeps its former label and
    // has no graded effects.
    const ResDef::HeroGradingConfig* grading = base ? HeroConfigMgr::Instance().GetHeroGradingConfig(base->Grading) : nullptr;
    // The inner hero card is made on the first fill and reused by later ones.
    if (m_heroItem == nullptr && m_tfHeroItem) m_heroItem = CreateWidgetByType<HeroPlanPageItem>(m_tfHeroItem.get());
    if (m_heroItem) {
        m_heroItem->UpdateItemInfo(heroID, grading ? grading->InitStar : 0, 0, true, false);
        m_heroItem->SetButtonLogicType(HeroPlanPageItemButtonLogicType::DrawCardDisplayShowAllUI);
        if (base) m_heroItem->SetLvLabel(base->Name);
    }
    // The old effects belong to the previous hero's grading. Without this, refilling a grading 4
    // card with a grading 2 hero would leave effects 79 and 80 on it.
    for (UIEffectPtr* e : {&m_topEffect, &m_bottomEffect}) {
        if (*e) DestroyUIEffect(*e);
        e->reset();
    }
    const std::array<uint32_t, 2> effects = EffectsOf(base ? base->Grading : 0);
    m_topEffectId = effects[0];
    m_bottomEffectId = effects[1];
    if (m_topEffectId != 0 && m_tfEffectTop) m_topEffect = CreateUIEffect(m_topEffectId, m_tfEffectTop.get(), nullptr);
    if (m_bottomEffectId != 0 && m_tfEffectBottom) m_bottomEffect = CreateUIEffect(m_bottomEffectId, m_tfEffectBottom.get(), nullptr);
}

// ---- the card list

void DrawCardDisplayShowAllUI::ScriptGenerator() {
    m_goOneCardRoot = HeroUi::ObjectAt(*this, "m_goOneCardRoot");
    m_tfCard0 = FindChild("m_goOneCardRoot/m_tfCard0");
    m_goTenCardRoot = HeroUi::ObjectAt(*this, "m_goTenCardRoot");
    m_goBtnRoot = HeroUi::ObjectAt(*this, "m_goBtnRoot");
    m_btnReturn = FindChildComponent<Engine::Button>("m_goBtnRoot/m_btnReturn");
    m_btnDrawAgain = FindChildComponent<Engine::Button>("m_goBtnRoot/m_btnDrawAgain");
    m_rectCost = FindChild("m_goBtnRoot/m_rectCost");
    m_imgIcon = FindChildComponent<Engine::Image>("m_goBtnRoot/m_rectCost/m_imgIcon");
    m_textCost = FindChildComponent<Engine::Text>("m_goBtnRoot/m_rectCost/m_textCost");
}

void DrawCardDisplayShowAllUI::BindMemberProperty() {
    if (m_btnReturn) m_btnReturn->onClick.AddListener([this] { OnClickReturnBtn(); });
    if (m_btnDrawAgain) m_btnDrawAgain->onClick.AddListener([this] { OnClickDrawAgainBtn(); });
}

void DrawCardDisplayShowAllUI::RegisterEvent() {
    // The price depends on the tickets held and on whether the pool's draw is free, so a change of
    // either kind of data rebuilds it while the window is open.
    AddUIEvent(IShopLogicEvent_Event::OnBuyBoxSrvDataChange(), [this] { RefreshCost(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), [this] { RefreshCost(); });
    AddUIEvent(IDrawCardUI_Event::OnJumpToOtherUI(), [this] { Close(); });
}

void DrawCardDisplayShowAllUI::OnDestroy() {
    // Raised from OnDestroy so that it follows a close by the return button as well as one by a
    // jump to another window.
    if (auto* ui = GameEvent::Get<IDrawCardUI>()) ui->OnDrawCardShowAllClose();
}

void DrawCardDisplayShowAllUI::ShowAllCard() {
    // Cards are created only while the list is empty, so repeated calls reuse them. The places
    // come from the children of the ten-card node, up to ten; with fewer children there are fewer
    // cards.
    if (m_cardList.empty() && m_goTenCardRoot) {
        Engine::Transform* places = m_goTenCardRoot->transform();
        for (int i = 0; i < places->childCount() && m_cardList.size() < kTenCards; ++i)
            if (DrawCardItem* card = CreateWidgetByType<DrawCardItem>(places->GetChild(i))) m_cardList.push_back(card);
    }
    if (m_oneCard == nullptr && m_tfCard0) m_oneCard = CreateWidgetByType<DrawCardItem>(m_tfCard0.get());
    HeroUi::SetActive(m_goTenCardRoot.get(), m_isMultDraw);
    HeroUi::SetActive(m_goOneCardRoot.get(), !m_isMultDraw);
    RefreshCost();
}

DrawCardDisplayShowAllUI::CostShow DrawCardDisplayShowAllUI::GetCostShow(uint32_t poolID, bool isMultDraw) {
    CostShow show;
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(poolID);
    if (row == nullptr) return show;
    // Entry 0 describes the single draw and entry 1 the multiple draw.
    const ResDef::ChouKaInfoEntry& entry = row->ChouKaInfoList[isMultDraw ? 1 : 0];
    const float units = entry.Discount * static_cast<float>(entry.Cnt);
    const auto a = TruncToInt<int32_t>(units);
    // The multiplication uses the untruncated units, so a fractional discount still counts in the
    // currency price. With 4.5 units at 28 each, a is 4 but b is 126, not 4 x 28 = 112.
    const auto b = TruncToInt<int32_t>(units * static_cast<float>(row->CostCurrentyCnt));
    // A free pool hides the price of its single draw only; the multiple draw still shows what it
    // costs.
    show.shown = (a > 0 || b > 0) && (!DrawCardDataMgr::Instance().IsBootyPoolFree(poolID) || isMultDraw);
    const int32_t held = ActorHelper::GetItemCountByItemId(row->CostItemID);
    // At 0.9 x 10 = 9 tickets or 9 x 28 = 252 currency, an empty bag shows "x252" and a bag of 10
    // tickets shows "10/9". When b is 0 there is no currency price to offer, so the ticket form is
    // used even if too few are held.
    if (b > 0 && held < a) {
        show.icon = UICommonCfg::GetCurrencyIconName(row->CostCurrentyType, false);
        show.text = "x" + std::to_string(b);
    } else {
        const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(row->CostItemID);
        show.icon = goods ? goods->IconName_Man : std::string();
        show.text = std::to_string(held) + "/" + std::to_string(a);
    }
    return show;
}

void DrawCardDisplayShowAllUI::RefreshCost() {
    const CostShow show = GetCostShow(m_cacheBoxID, m_isMultDraw);
    HeroUi::SetActive(m_rectCost.get(), show.shown);
    // A hidden line keeps its former icon and text; they are set again before it is next seen.
    if (!show.shown) return;
    HeroUi::SetSprite(m_imgIcon.get(), show.icon);
    HeroUi::SetText(m_textCost.get(), show.text);
}

void DrawCardDisplayShowAllUI::OnClickReturnBtn() {
    // Listeners hear of the return before the window starts to close. A jump to another window
    // closes it without this event.
    if (auto* ui = GameEvent::Get<IDrawCardUI>()) ui->OnShowAllReturn();
    Close();
}

void DrawCardDisplayShowAllUI::OnClickDrawAgainBtn() { DrawCardHelper::DrawCardReq(m_cacheBoxID, m_isMultDraw); }

}  // namespace KyvGame
