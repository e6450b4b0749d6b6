/*
 * Turns the answer to a treasure draw into a chain of windows: animation, one-by-one display, then
 * result cards. FaBaoDraw::MakeParam sorts the drawn cards into lists, and each window keeps or
 * passes on its own copy of that parameter, so none depends on the network message still being
 * there. A skipped animation enters the chain at the display window. Which cards count as new
 * depends on a record of the active treasures, taken before the draw and held by FaBaoNewNetMgr.
 * Reveals are driven by timers, whose callbacks check a liveness token before they touch the
 * window.
 */
#include "features/treasure/FaBaoDrawWindows.h"

#include <algorithm>
#include <string>

#include "config/mgr/DrawCardConfigMgr.h"
#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "config/schema/Item.h"
#include "config/schema/Treasure.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/NumericCast.h"
#include "engine/Time.h"
#include "engine/ui/Layout.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoNewNetMgr.h"
#include "features/treasure/FaBaoTipsUI.h"
#include "features/treasure/FaBaoWidgets.h"
#include "features/treasure/TreasureHooks.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

namespace {

constexpr float kBgmFadeIn = 1.5f;

// Ids of 0 or below are turned away before the cast, since -1 would otherwise become 4294967295
// and be looked up as a real id.
const ResDef::FaBaoNewBaseConfig* BaseOf(int32_t id) {
    return id > 0 ? FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(static_cast<uint32_t>(id)) : nullptr;
}

// Opens a window and hands it the draw once it exists. The window is created asynchronously, when
// the caller's parameter may already be gone, so the lambda owns a shared copy. The init argument
// is a member function pointer because the windows name their entry points differently: InitUI,
// Play and Init.
template <class T>
void OpenWithParam(const FaBaoDrawCardDisplayParam& param, void (T::*init)(const FaBaoDrawCardDisplayParam&)) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    auto shared = std::make_shared<FaBaoDrawCardDisplayParam>(param);
    mgr->ShowWindowAsync<T>([shared, init](T* w) {
        if (w) (w->*init)(*shared);
    }, true, false);
}

}  // namespace

// ---- the answer into windows

uint64_t FaBaoDraw::RecordBeforeDraw() {
    // Takes a snapshot of the treasures active right now, so that MakeParam can later tell a first
    // copy from a repeat. The returned token identifies this record and is what EndDraw expects
    // back.
    std::set<uint32_t> active;
    for (const FaBaoEntryPtr& e : FaBaoNewDataMgr::Instance().GetFaBaoNewDataList())
        if (e->IsActive != 0) active.insert(e->FaBaoID);
    return FaBaoNewNetMgr::Instance().SetActiveWhenDrawSent(std::move(active));
}

void FaBaoDraw::EndDraw(uint64_t token) { FaBaoNewNetMgr::Instance().EndDrawRecord(token); }

// The cost rule may stop the draw or wait on a dialog: the record is made only when it goes out.
void FaBaoDraw::Request(uint32_t poolID, bool multi) {
    // Without the hook the request is dropped silently; nothing is recorded and no window opens.
    if (TreasureHooks::DrawCardReq) TreasureHooks::DrawCardReq(poolID, multi);
}

void FaBaoDraw::ClearRecord() { FaBaoNewNetMgr::Instance().ClearDrawRecord(); }

// Tests whether a record exists, not whether it has entries: a player with no active treasure
// still has a record, holding an empty set.
bool FaBaoDraw::HasRecord() { return FaBaoNewNetMgr::Instance().ActiveWhenDrawSent().has_value(); }

// FaBaoList gets every card, NewList the ones not active before, and HighQualityList the repeats
// with a quality above 4. Say the record holds only 7 and the answer is 7 (quality 5), 9, 9:
// FaBaoList is 7, 9, 9, NewList is 9, 9 and HighQualityList is 7. Both copies of 9 count as new,
// because the record does not change during the loop.
FaBaoDrawCardDisplayParam FaBaoDraw::MakeParam(const net::CSChouKaFabaoData& data, uint32_t poolID, int32_t drawCnt) {
    FaBaoDrawCardDisplayParam param;
    param.PoolID = poolID;
    param.DrawCnt = drawCnt;
    // The award list is copied into an object the parameter owns, since the windows read it long
    // after this call has returned.
    auto chips = std::make_shared<net::CSBootyAwardList>();
    data.BootyList.CopyTo(*chips);
    param.SuiPianList = std::move(chips);
    // The count in the answer is not taken at its word: -1 becomes 0, and 12 with a list of 10
    // becomes 10, so the loop stays inside the list.
    const size_t n = std::min<size_t>(static_cast<size_t>(std::max(data.ChouKaFabaoCnt, 0)), data.ChouKaFabaoList.size());
    const std::optional<std::set<uint32_t>>& before = FaBaoNewNetMgr::Instance().ActiveWhenDrawSent();
    for (size_t i = 0; i < n; ++i) {
        // A treasure the tables lack is still one of the draw's cards; it only never counts as high quality.
        if (BaseOf(data.ChouKaFabaoList[i].FabaoID) == nullptr)
            DLogger::Warning("treasure draw names treasure {0}, which has no base row", data.ChouKaFabaoList[i].FabaoID);
        auto copy = std::make_shared<net::CSChouKaFabaoEntry>();
        data.ChouKaFabaoList[i].CopyTo(*copy);
        // One copied entry is shared by the lists that name it, so a card in both FaBaoList and
        // NewList is the same object.
        const FaBaoDrawEntry e = copy;
        const net::CSChouKaFabaoEntry& entry = *e;
        param.FaBaoList.push_back(e);
        const auto id = static_cast<uint32_t>(entry.FabaoID);
        // The record is preferred because the live active state may by now include what this draw
        // has just given. The live state is used only when there is no record.
        const bool isNew = before ? before->count(id) == 0 : !FaBaoNewDataMgr::Instance().IsFaBaoActive(id);
        if (isNew) {
            param.NewList.push_back(e);
        } else if (const ResDef::FaBaoNewBaseConfig* base = BaseOf(entry.FabaoID); base && base->Quality > 4) {
            param.HighQualityList.push_back(e);
        }
    }
    return param;
}

// Choosing skip leaves out only the animation window; the display window comes next on both paths.
void FaBaoDraw::Show(const net::CSChouKaFabaoData& data, uint32_t poolID, int32_t drawCnt, bool skip) {
    const FaBaoDrawCardDisplayParam param = MakeParam(data, poolID, drawCnt);
    if (skip) {
        OpenWithParam<FaBaoDrawCardDisplayUI>(param, &FaBaoDrawCardDisplayUI::InitUI);
        return;
    }
    OpenWithParam<FaBaoDrawCardAnimatorUI>(param, &FaBaoDrawCardAnimatorUI::Play);
}

// ---- animation

void FaBaoDrawCardAnimatorUI::ScriptGenerator() {
    m_goSkeleton = HeroUi::ObjectAt(*this, "m_goSkeleton");
    m_tfEffect = FindChild("m_goSkeleton/m_tfEffect");
    m_imgWhiteMask = FindChildComponent<Engine::Image>("m_imgWhiteMask");
}

// Cards without a base row are passed over, so the result is 0 when no card has one.
uint32_t FaBaoDrawCardAnimatorUI::GetHighestQuality(const FaBaoDrawCardDisplayParam& param) {
    uint32_t best = 0;
    for (const FaBaoDrawEntry& e : param.FaBaoList)
        if (const ResDef::FaBaoNewBaseConfig* base = BaseOf(e->FabaoID)) best = std::max(best, base->Quality);
    return best;
}

// Higher quality gives a lower id: 3 maps to 310, 4 to 309, 5 to 308 and 6 to 307. Anything
// outside 3 to 6, including the 0 of a draw without known cards, also gets 307.
uint32_t FaBaoDrawCardAnimatorUI::GetShowEffectID(uint32_t quality) { return quality >= 3 && quality <= 6 ? 313 - quality : 307; }

// Starts the effect, sound and music change at once, then waits kWait before handing over to the
// display window. The parameter is copied first because the handover happens after the caller's
// object may be gone.
void FaBaoDrawCardAnimatorUI::Play(const FaBaoDrawCardDisplayParam& param) {
    m_param = std::make_unique<FaBaoDrawCardDisplayParam>(param);
    m_highestQuality = GetHighestQuality(param);
    if (m_tfEffect) {
        CreateUIEffect(GetShowEffectID(m_highestQuality), m_tfEffect.get(), nullptr);
        // Looked up only after the effect has been created under this node, and then reset so that
        // the layer covers it.
        m_effectSortingLayer = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfEffect);
        if (m_effectSortingLayer) m_effectSortingLayer->ResetLayer();
    }
    // The power-up sound of the page under the window stops with the draw.
    if (TreasureHooks::StopUISound) TreasureHooks::StopUISound(kSoundStop);
    if (TreasureHooks::FadeOutBgm) TreasureHooks::FadeOutBgm(0);
    // Remembers that the music was turned down, so that OnDestroy knows it has to bring it back.
    m_musicDown = true;
    HeroUi::PlaySound(kSoundDraw);
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // The timer belongs to the global manager and not to the window, so the callback tests this
    // token before it uses the captured pointer.
    std::weak_ptr<const void> alive = LivenessToken();
    m_process = ScopedGameTimer(timers, timers.CreateOnceTimer("ProcessCo", kWait, [this, alive] {
        if (!alive.expired()) HandOver();
    }));
}

// The display window is requested before this one closes. OpenWithParam makes its own copy of the
// parameter, so nothing it needs goes away with Close.
void FaBaoDrawCardAnimatorUI::HandOver() {
    if (m_param) OpenWithParam<FaBaoDrawCardDisplayUI>(*m_param, &FaBaoDrawCardDisplayUI::InitUI);
    Close();
}

void FaBaoDrawCardAnimatorUI::OnDestroy() {
    // The music comes back also when the window goes before its routine ends.
    if (m_musicDown && TreasureHooks::FadeInBgm) TreasureHooks::FadeInBgm(kBgmFadeIn);
    // Cleared so that a second call would not start the fade again.
    m_musicDown = false;
}

// ---- display

void FaBaoDrawCardDisplayUI::ScriptGenerator() {
    m_imgTempBg = FindChildComponent<Engine::Image>("m_imgTempBg");
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_tfBgEffect1 = FindChild("m_tfBgEffect1");
    m_imgDownLeft = FindChildComponent<Engine::Image>("m_imgDownLeft");
    m_imgTopLeft = FindChildComponent<Engine::Image>("m_imgTopLeft");
    m_tfBgEffect = FindChild("m_imgTopLeft/m_tfBgEffect");
    m_tfFaBao = FindChild("m_tfFaBao");
    m_rectFaBao = FindChild("m_tfFaBao/m_rectFaBao");
    m_goFaBaoTopCanvas = HeroUi::ObjectAt(*this, "m_tfFaBao/m_goFaBaoTopCanvas");
    m_imgNewFlag = FindChildComponent<Engine::Image>("m_tfFaBao/m_goFaBaoTopCanvas/m_imgNewFlag");
    m_btnNext = FindChildComponent<Engine::Button>("m_btnNext");
    m_goTip = HeroUi::ObjectAt(*this, "m_goTip");
    m_btnJump = FindChildComponent<Engine::Button>("m_btnJump");
}

// The treasure widget is created once and reused for each card shown. Its root starts hidden; the
// timer set in Refresh is what reveals it.
void FaBaoDrawCardDisplayUI::BindMemberProperty() {
    if (m_rectFaBao) m_faBaoItem = CreateWidgetByType<FaBaoItem>(m_rectFaBao.get());
    HeroUi::SetActive(m_rectFaBao.get(), false);
    if (m_btnNext) m_btnNext->onClick.AddListener([this] { OnClickNextBtn(); });
    if (m_btnJump) m_btnJump->onClick.AddListener([this] { OnClickJumpBtn(); });
}

void FaBaoDrawCardDisplayUI::OnCreate() {
    if (m_tfBgEffect1) {
        CreateUIEffect(kEffectItem1, m_tfBgEffect1.get(), nullptr);
        m_faBaoBgEffectLayer1 = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfBgEffect1);
    }
    // The effect is built up front but kept hidden, so each card only has to switch it on after
    // its delay.
    HeroUi::SetActive(m_tfBgEffect1.get(), false);
}

// The effect sorts on its own layer, so a change of the window's order has to be passed on to it.
void FaBaoDrawCardDisplayUI::OnSortingOrderChg() {
    if (m_faBaoBgEffectLayer1) m_faBaoBgEffectLayer1->ResetLayer();
}

// The close event is raised here so that listeners hear of it whichever way the window was closed,
// by the next button, the jump button or from outside.
void FaBaoDrawCardDisplayUI::OnDestroy() {
    if (m_gbEffect) DestroyUIEffect(m_gbEffect);
    m_gbEffect.reset();
    if (auto* e = GameEvent::Get<IDrawCardUI>()) e->OnDrawCardHeroUIClose();
    m_effectTimer.Reset();
    m_jumpShowTimer.Reset();
}

// The grade is the row's FaBaoLevel, not its Quality. Grades 3 and 4 share one picture, and an
// unknown grade gives an empty name. GetTopLeft and GetRightDown group the grades in the same way,
// so the three pictures always belong together.
std::string FaBaoDrawCardDisplayUI::GetBg(uint32_t grade) {
    switch (grade) {
        case 1: return "cjg_bg_xkzs";
        case 2: return "cjg_bg_xkzs1";
        case 3:
        case 4: return "cjg_bg_xkzs2";
        default: return std::string();
    }
}

std::string FaBaoDrawCardDisplayUI::GetTopLeft(uint32_t grade) {
    switch (grade) {
        case 1: return "cjg_img_zsqg_01";
        case 2: return "cjg_img_zsqg_03";
        case 3:
        case 4: return "cjg_img_zsqg_05";
        default: return std::string();
    }
}

// Despite the name, the result goes to m_imgDownLeft.
std::string FaBaoDrawCardDisplayUI::GetRightDown(uint32_t grade) {
    switch (grade) {
        case 1: return "cjg_img_zsqg_02";
        case 2: return "cjg_img_zsqg_04";
        case 3:
        case 4: return "cjg_img_zsqg_06";
        default: return std::string();
    }
}

// Quality 3 gives 314, 4 gives 313, 5 gives 312 and 6 gives 311. Here 0 means no effect, which
// ShowNextOne tests before creating one; GetShowEffectID has a default effect instead.
uint32_t FaBaoDrawCardDisplayUI::GetBGEffect(uint32_t quality) { return quality >= 3 && quality <= 6 ? 317 - quality : 0; }

// Builds the queue of cards that get a full-screen showing: high-quality repeats first, then the
// new ones. Ordinary repeats appear only among the result cards. A draw of ten with one
// high-quality repeat and two new cards is shown in three steps.
void FaBaoDrawCardDisplayUI::InitUI(const FaBaoDrawCardDisplayParam& param) {
    m_param = std::make_unique<FaBaoDrawCardDisplayParam>(param);
    m_curIndex = 0;
    m_poolID = param.PoolID;
    m_drawCnt = param.DrawCnt;
    HeroUi::SetActive(m_btnJump.get(), false);
    m_showList = param.HighQualityList;
    m_showList.insert(m_showList.end(), param.NewList.begin(), param.NewList.end());
    // Acts as the first click, which shows card 0. With an empty queue the same call goes straight
    // on to the result and closes this window.
    OnClickNextBtn();
}

void FaBaoDrawCardDisplayUI::OpenResult() {
    // Both buttons can lead here, so the flag makes sure that only one result window is opened.
    if (m_resultOpened || !m_param) return;
    m_resultOpened = true;
    OpenWithParam<FaBaoDrawCardResultUI>(*m_param, &FaBaoDrawCardResultUI::Init);
}

// Each click shows one more queued card. Once m_curIndex reaches the end of the queue, the next
// click opens the result and closes the window.
void FaBaoDrawCardDisplayUI::OnClickNextBtn() {
    if (!m_param) return;
    if (static_cast<size_t>(m_curIndex) < m_showList.size()) {
        ShowNextOne();
        return;
    }
    if (!m_param->FaBaoList.empty()) OpenResult();
    Close();
    if (auto* e = GameEvent::Get<ITargetGiftUI>()) e->CheckAutoTargetGiftUIPop();
}

// Skips the cards still queued; they are all in FaBaoList, so the result window shows them anyway.
void FaBaoDrawCardDisplayUI::OnClickJumpBtn() {
    OpenResult();
    Close();
}

// Needs m_param set and m_curIndex inside m_showList; it checks neither itself and relies on
// OnClickNextBtn, which has just tested both.
void FaBaoDrawCardDisplayUI::ShowNextOne() {
    const net::CSChouKaFabaoEntry& entry = *m_showList[static_cast<size_t>(m_curIndex)];
    m_curFaBaoID = static_cast<uint32_t>(entry.FabaoID);
    // The effect depends on the quality of the card, so the previous one has to go first or the
    // effects would pile up under the same node.
    if (m_gbEffect) DestroyUIEffect(m_gbEffect);
    m_gbEffect.reset();
    m_bgEffectId = 0;
    m_curFaBaoBaseCfg = BaseOf(entry.FabaoID);
    if (const ResDef::FaBaoNewBaseConfig* base = m_curFaBaoBaseCfg) {
        HeroUi::SetSprite(m_imgTempBg.get(), GetBg(base->FaBaoLevel));
        HeroUi::SetSprite(m_imgBg.get(), GetBg(base->FaBaoLevel));
        HeroUi::SetSprite(m_imgTopLeft.get(), GetTopLeft(base->FaBaoLevel));
        HeroUi::SetSprite(m_imgDownLeft.get(), GetRightDown(base->FaBaoLevel));
        m_bgEffectId = GetBGEffect(base->Quality);
        if (m_bgEffectId != 0 && m_tfBgEffect) m_gbEffect = CreateUIEffect(m_bgEffectId, m_tfBgEffect.get(), nullptr);
    }
    HeroUi::PlaySound(kSoundJi);
    // Hiding and showing the root restarts the template's animations.
    if (Engine::SceneObject* root = gameObject()) {
        root->SetActive(false);
        root->SetActive(true);
    }
    // Compares by treasure id and not by list position, because m_showList joins two lists and an
    // index alone does not tell which one a card came from.
    m_curIsNew = std::any_of(m_param->NewList.begin(), m_param->NewList.end(), [&](const FaBaoDrawEntry& e) { return e->FabaoID == entry.FabaoID; });
    HeroUi::SetActive(m_goTip.get(), false);
    Refresh();
    // Raised only after the card has been set up, so between clicks the index already points to
    // the next card, or one past the last.
    ++m_curIndex;
}

// Puts the window into the state before the reveal, with card, glow and jump button hidden, and
// then starts two timers. The first shows the card and its glow after kShowCardDelay, the second
// the jump button after kShowJumpDelay. The button is hidden again for each card, so every card
// gets its moment before it can be skipped.
void FaBaoDrawCardDisplayUI::Refresh() {
    HeroUi::SetActive(m_goTip.get(), true);
    HeroUi::SetActive(m_rectFaBao.get(), false);
    HeroUi::SetActive(m_btnJump.get(), false);
    HeroUi::SetActive(m_tfBgEffect1.get(), false);
    const ResDef::FaBaoNewBaseConfig* base = m_curFaBaoBaseCfg;
    if (m_faBaoItem && base) {
        m_faBaoItem->Init(base, false, false, true, false);
        // Uses the same limit as HighQualityList, quality above 4, but applies it to new cards as
        // well.
        m_faBaoItem->ShowEffect(FaBaoItemEffectType::InDisplayUI, base->Quality > 4);
        m_faBaoItem->PlayShowAnime(true);
        m_faBaoItem->SetGary(false);
    }
    HeroUi::SetActive(m_imgNewFlag.get(), m_curIsNew);
    GameTimerMgr& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    // Assigning to the member replaces the timer of the previous card.
    m_effectTimer = ScopedGameTimer(timers, timers.CreateOnceTimer("ShowStarAndHero", kShowCardDelay, [this, alive] {
        if (alive.expired()) return;
        HeroUi::SetActive(m_rectFaBao.get(), true);
        HeroUi::SetActive(m_tfBgEffect1.get(), true);
    }));
    m_jumpShowTimer = ScopedGameTimer(timers, timers.CreateOnceTimer("ShowStarAndHeroJumpTimer", kShowJumpDelay, [this, alive] {
        if (!alive.expired()) HeroUi::SetActive(m_btnJump.get(), true);
    }));
}

// ---- result cards

void FaBaoShowBootyItem::ScriptGenerator() {
    m_goItem = HeroUi::ObjectAt(*this, "m_goItem");
    m_imgFrame = FindChildComponent<Engine::Image>("m_goItem/m_imgFrame");
    m_imgItem = FindChildComponent<Engine::Image>("m_goItem/m_imgItem");
    m_tfFaBao = FindChild("m_tfFaBao");
    m_goConvert = HeroUi::ObjectAt(*this, "m_goConvert");
    m_textConvertCnt = FindChildComponent<Engine::Text>("m_goConvert/m_textConvertCnt");
}

void FaBaoShowBootyItem::OnDestroy() {
    m_gameTimer.Reset();
    m_gameDecomposeTimer.Reset();
}

// Frame for plain items, chosen by goods quality: 3 and 4 have their own, 5 and 6 share one, and
// the rest get an empty name.
std::string FaBaoShowBootyItem::GetQualityBg(int quality) {
    switch (quality) {
        case 3: return "cjg_dj_kakuang1";
        case 4: return "cjg_dj_kakuang2";
        case 5:
        case 6: return "cjg_dj_kakuang3";
        default: return std::string();
    }
}

// Prepares a treasure card while it is hidden and lets a timer reveal it at its turn. The delay
// comes from the timer manager, so it runs although the card's own object is inactive.
void FaBaoShowBootyItem::Init(const net::CSChouKaFabaoEntry& fabaoEntry, int index, int decomposeNum) {
    HeroUi::SetActive(gameObject(), false);
    HeroUi::SetActive(m_goItem.get(), false);
    HeroUi::SetActive(m_tfFaBao.get(), true);
    HeroUi::SetActive(m_goConvert.get(), false);
    m_decomposeNum = decomposeNum;
    // A negative id becomes 0 here, so that the cast cannot turn it into a huge number.
    m_faBaoId = static_cast<uint32_t>(std::max(fabaoEntry.FabaoID, 0));
    // Created on first use only; a card that is filled again keeps its widget.
    if (m_faBaoItem == nullptr && m_tfFaBao) m_faBaoItem = CreateWidgetByType<FaBaoItem>(m_tfFaBao.get());
    const ResDef::FaBaoNewBaseConfig* base = BaseOf(fabaoEntry.FabaoID);
    if (m_faBaoItem) {
        m_faBaoItem->Init(m_faBaoId, false, true, true, false);
        m_faBaoItem->BindClickEvent([](const ResDef::FaBaoNewBaseConfig* cfg) {
            if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<FaBaoTipsUI>([cfg](FaBaoTipsUI* w) {
                    if (!w) return;
                    w->Init(cfg);
                    // The tips window is opened for viewing a drawn card, so its buttons are set
                    // off after Init.
                    w->SetBtnState(false);
                });
        });
        m_faBaoItem->PlayShowAnime(false);
        m_faBaoItem->ShowEffect(FaBaoItemEffectType::InResultUI, base && base->Quality > 4);
        m_faBaoItem->SetGary(false);
    }
    // A card may be filled a second time while an earlier reveal is still waiting; without these
    // resets the old timer could show it too early.
    m_gameTimer.Reset();
    m_gameDecomposeTimer.Reset();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    const bool high = base && base->Quality > 4;
    // The cards appear one after another: card 0 has no delay, card 3 waits three times kStep.
    m_gameTimer = ScopedGameTimer(timers, timers.CreateOnceTimer("FaBaoShowBootyItem", static_cast<float>(index) * kStep, [this, alive, high] {
        if (alive.expired()) return;
        HeroUi::SetActive(gameObject(), true);
        // Showing a card does not mark its grid for layout: lay the grid out again so each card takes its own place.
        if (Engine::RectTransform* grid = Engine::RectTransform::Of(transform() ? transform()->parent() : nullptr))
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
        if (high) HeroUi::PlaySound(kSoundJiShow);
        GameTimerMgr& t = GameTimerMgr::Instance();
        // Started from inside the reveal, so the convert count follows kConvertDelay after the
        // card itself has appeared, whatever its index.
        m_gameDecomposeTimer = ScopedGameTimer(t, t.CreateOnceTimer("FaBaoShowBootyDecomposeNum", kConvertDelay, [this, alive] {
            if (!alive.expired()) SetConvertInfo(m_decomposeNum);
        }));
    }));
}

// Fills the card with a plain item instead of a treasure. It swaps which of the two halves is
// visible and sets no timer, so these cards are not staggered. If the goods row is missing, the
// half is still switched but its sprites are left alone.
void FaBaoShowBootyItem::Init(const net::CSBootyAwardItem& item) {
    HeroUi::SetActive(m_goItem.get(), true);
    HeroUi::SetActive(m_tfFaBao.get(), false);
    const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<uint32_t>(std::max(item.AwardItemID, 0)));
    if (goods == nullptr) return;
    HeroUi::SetSprite(m_imgFrame.get(), GetQualityBg(static_cast<int>(goods->Quality)), true);
    HeroUi::SetSprite(m_imgItem.get(), goods->IconName_Man, true);
}

// A count below 1 means that nothing was converted and hides the badge, which matters because
// cards are reused.
void FaBaoShowBootyItem::SetConvertInfo(int convertCnt) {
    if (convertCnt < 1) {
        HeroUi::SetActive(m_goConvert.get(), false);
        return;
    }
    HeroUi::SetActive(m_goConvert.get(), true);
    HeroUi::SetText(m_textConvertCnt.get(), "x" + std::to_string(convertCnt));
    // The badge is laid out again because the number of digits changes its width.
    if (Engine::RectTransform* r = Engine::RectTransform::Of(m_goConvert ? m_goConvert->transform() : nullptr))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
}

void FaBaoDrawCardResultUI::ScriptGenerator() {
    m_rectRoot = FindChild("m_rectRoot");
    m_tfBgEffect = FindChild("m_rectRoot/m_tfBgEffect");
    m_tfTenTimeContent = FindChild("m_rectRoot/m_tfTenTimeContent");
    m_tfOneTimeContent = FindChild("m_rectRoot/m_tfOneTimeContent");
    m_goBtn = HeroUi::ObjectAt(*this, "m_rectRoot/m_goBtn");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectRoot/m_goBtn/m_btnClose");
    m_tfAgain = FindChild("m_rectRoot/m_goBtn/m_tfAgain");
    m_rectCost = FindChild("m_rectRoot/m_goBtn/m_tfAgain/m_rectCost");
    m_imgCost = FindChildComponent<Engine::Image>("m_rectRoot/m_goBtn/m_tfAgain/m_rectCost/m_imgCost");
    m_textCost = FindChildComponent<Engine::Text>("m_rectRoot/m_goBtn/m_tfAgain/m_rectCost/m_textCost");
    m_btnAgain = FindChildComponent<Engine::Button>("m_rectRoot/m_goBtn/m_tfAgain/m_btnAgain");
    m_itemFaBaoShowBooty = HeroUi::ObjectAt(*this, "m_rectRoot/m_itemFaBaoShowBooty");
    m_rectCurrency = FindChild("m_rectCurrency");
}

void FaBaoDrawCardResultUI::BindMemberProperty() {
    if (m_tfBgEffect) {
        CreateUIEffect(kEffectBg, m_tfBgEffect.get(), nullptr);
        m_faBaoBgEffectLayer = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfBgEffect);
    }
    // The card template stays hidden; AdjustIconNum gets it as the source for the real cards.
    HeroUi::SetActive(m_itemFaBaoShowBooty.get(), false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    // Pool and count are read at the moment of the click, so the repeat matches the draw shown
    // last. A count above 1 asks for the multiple draw.
    if (m_btnAgain) m_btnAgain->onClick.AddListener([this] { FaBaoDraw::Request(m_poolID, m_drawCnt > 1); });
}

void FaBaoDrawCardResultUI::OnSortingOrderChg() {
    if (m_faBaoBgEffectLayer) m_faBaoBgEffectLayer->ResetLayer();
}

// The name AwardItemCnt has two meanings here: on BootyList it is the number of entries, on an
// entry it is the amount. Only the first entry is read, and a treasure that was not decomposed
// gives 0, which hides the badge.
int FaBaoDrawCardResultUI::ConvertCount(const net::CSChouKaFabaoEntry& entry) {
    if (entry.IsDecompose == 0 || entry.BootyList.AwardItemCnt < 1) return 0;
    return entry.BootyList.AwardItem[0].AwardItemCnt;
}

// Keeps the answer's count from exceeding both the pool's own draw size and the number of results.
// An answer of 5000 for a pool that draws 10, with 3 results, is logged and cut to 10; an answer
// of 10 there passes unchanged. If the pool is unknown, the number of results is the only limit.
int32_t FaBaoDrawCardResultUI::BoundDrawCnt(uint32_t poolID, int32_t answerCnt, size_t results) {
    // Capped at 1000 so that the cast to a signed 32-bit number cannot overflow.
    const auto got = static_cast<int32_t>(std::min<size_t>(results, 1000));
    const ResDef::BootyPoolConfig* pool = DrawCardConfigMgr::Instance().GetBootyPoolConfig(poolID);
    const int32_t own = pool ? pool->ChouKaInfoList[answerCnt > 1 ? 1 : 0].Cnt : got;
    if (answerCnt <= std::max(own, got)) return answerCnt;
    DLogger::Warning("treasure draw answer counts {0} draws where pool {1} draws {2}: {3} cards", answerCnt, poolID, own,
                     std::max(own, got));
    return std::max(own, got);
}

void FaBaoDrawCardResultUI::Init(const FaBaoDrawCardDisplayParam& param) {
    // The buttons stay hidden until the timer at the end shows them, by which time the cards have
    // had their turn.
    HeroUi::SetActive(m_goBtn.get(), false);
    m_poolID = param.PoolID;
    // Lets the code below read a list without testing for null each time; its count of 0 simply
    // gives no chips.
    static const net::CSBootyAwardList kNoChips;
    const net::CSBootyAwardList& chipList = param.SuiPianList ? *param.SuiPianList : kNoChips;
    // Bounded on both sides like the treasure count in MakeParam: a negative count gives 0, and
    // one that is too large gives the list's size.
    const size_t chips = std::min<size_t>(static_cast<size_t>(std::max(chipList.AwardItemCnt, 0)), chipList.AwardItem.size());
    // The answer's count sizes the cards and the wait for the buttons: bounded by the draw's own count.
    m_drawCnt = BoundDrawCnt(m_poolID, param.DrawCnt, param.FaBaoList.size() + chips);
    if (m_drawCnt > 1) {
        HeroUi::SetActive(m_tfTenTimeContent.get(), true);
        HeroUi::SetActive(m_tfOneTimeContent.get(), false);
        // More results than draws (outside input) still get a card each; unused cards hide.
        const size_t results = param.FaBaoList.size() + chips;
        // Treasures fill the first cards, chips the next, and the rest hide. With 10 draws, 8
        // treasures and 1 chip there are 10 cards: 0 to 7 are treasures, 8 is chip 0 and 9 is
        // hidden. With 12 results there are 12 cards.
        const size_t cards = std::max(static_cast<size_t>(m_drawCnt), results);
        AdjustIconNum(&m_showBootyList, static_cast<int>(cards), m_tfTenTimeContent.get(), m_itemFaBaoShowBooty.get());
        HeroUi::PlaySound(kSoundTen);
        for (size_t i = 0; i < m_showBootyList.size(); ++i) {
            FaBaoShowBootyItem* card = m_showBootyList[i];
            if (card == nullptr) continue;
            if (i < param.FaBaoList.size()) {
                card->Init(*param.FaBaoList[i], static_cast<int>(i), ConvertCount(*param.FaBaoList[i]));
            } else if (i < results) {
                // Subtracting the treasure count turns the card index into an index into the chip
                // list; the test against results keeps it below chips.
                card->Init(chipList.AwardItem[i - param.FaBaoList.size()]);
            } else {
                HeroUi::SetActive(card->gameObject(), false);
                continue;
            }
            HeroUi::SetScale(card->transform(), FaBaoScale);
        }
    } else {
        HeroUi::SetActive(m_tfTenTimeContent.get(), false);
        HeroUi::SetActive(m_tfOneTimeContent.get(), true);
        HeroUi::PlaySound(kSoundOne);
        // Uses the same card list as the multiple draw but under the other parent, with a single
        // card: the first treasure if there is one, otherwise the first chip.
        AdjustIconNum(&m_showBootyList, 1, m_tfOneTimeContent.get(), m_itemFaBaoShowBooty.get());
        if (FaBaoShowBootyItem* card = m_showBootyList.empty() ? nullptr : m_showBootyList[0]) {
            if (!param.FaBaoList.empty())
                card->Init(*param.FaBaoList[0], 0, ConvertCount(*param.FaBaoList[0]));
            else if (chips > 0)
                card->Init(chipList.AwardItem[0]);
        }
    }
    if (const ResDef::BootyPoolConfig* pool = DrawCardConfigMgr::Instance().GetBootyPoolConfig(m_poolID)) {
        // Pools with a cost item show that item and the number of draws; the others show a
        // currency and a computed price.
        if (pool->CostItemID != 0) {
            const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(pool->CostItemID);
            HeroUi::SetSprite(m_imgCost.get(), goods ? goods->IconName_Man : std::string(), true);
            HeroUi::SetText(m_textCost.get(), std::to_string(m_drawCnt));
        } else {
            HeroUi::SetSprite(m_imgCost.get(), UICommonCfg::GetCurrencyIconName(pool->CostCurrentyType, false), true);
            // As in BoundDrawCnt, entry 1 stands for the multiple draw. With a Discount of 0.5, a
            // Cnt of 10 and a CostCurrentyCnt of 150 the label reads 0.5 x 10 x 150 = 750.
            const ResDef::ChouKaInfoEntry& entry = pool->ChouKaInfoList[m_drawCnt > 1 ? 1 : 0];
            // What a draw without tickets charges: trunc((Discount x Cnt) x CostCurrentyCnt), in float.
            const float units = entry.Discount * static_cast<float>(entry.Cnt);
            HeroUi::SetText(m_textCost.get(), std::to_string(TruncToInt<uint32_t>(units * static_cast<float>(pool->CostCurrentyCnt))));
        }
    }
    GameTimerMgr& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    // The wait grows with the number of cards to reveal: 10 draws give a delay of 1.0, a single
    // draw 0.1.
    m_timer = ScopedGameTimer(timers, timers.CreateOnceTimer("ShowBtn", static_cast<float>(m_drawCnt) * 0.1f, [this, alive] {
        if (!alive.expired()) HeroUi::SetActive(m_goBtn.get(), true);
    }));
}

// Returns what the label currently shows, or an empty string if the label was not found in the
// template.
std::string FaBaoDrawCardResultUI::CostText() const { return m_textCost ? m_textCost->text() : std::string(); }

}  // namespace KyvGame
