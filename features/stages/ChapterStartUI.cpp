/*
 * Provides the windows shown before a stage starts: a common base with the hero line-up and the
 * way to the embattle window, a normal variant, and an elite variant with star goals and extra
 * attempts. The base creates the hero slots once and refills them on each hero change event. The
 * elite variant draws its goals from the player's chapter record. Its attempt check either runs
 * the caller's callback at once or passes it on through the purchase dialog, so the callback
 * decides what follows.
 */
#include "features/stages/ChapterStartUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/mgr/ChallengeConfigMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Booty.h"
#include "config/schema/Misc.h"
#include "core/events/schema/LogicEvents.h"
#include "core/text/TextConfigMgr.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/shop/VIPDataMgr.h"
#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/EliteChallengeDataMgr.h"
#include "config/mgr/DailyChallengeConfigMgr.h"
#include "config/schema/DailyEliteChallenge.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerLevelData.h"
#include "ui/framework/kit/UISpriteHelper.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {
constexpr int32_t kResEliteChallenge = 15;
constexpr int32_t kChapterTypeElite = 5;
constexpr int32_t kDifficultNormal = 1;
// Sets three things together: the number of goal rows, the BattleStar bits tested and the
// StarEntryList elements read.
constexpr int kGoals = 3;
}  // namespace

void ChapterItemDay::ScriptGenerator() {
    m_imgDayIcon = FindChildComponent<Engine::Image>("m_imgDayIcon");
    m_textDay = FindChildComponent<Engine::Text>("m_textDay");
}

void ChapterItemDay::SetData(float time, bool isComplete) {
    if (Engine::Text* text = m_textDay.get()) text->SetText(TextConfigMgr::Instance().GetText(kTextSeconds, time));
    // The flag is inverted because SetGray takes true for the grey look: a completed time keeps
    // its colour.
    WukGame::UISpriteHelper::SetGray(m_imgDayIcon.get(), !isComplete);
}

void ChapterItemGoal::ScriptGenerator() {
    m_imgGoalIcon = FindChildComponent<Engine::Image>("m_imgGoalIcon");
    m_textGoal = FindChildComponent<Engine::Text>("m_textGoal");
}

// Stores the state that the later sorting and RefreshStar read, so it must run before them. The
// icon isn't touched here, since its star depends on the other goals as well.
void ChapterItemGoal::RefreshData(const ResDef::EliteChallengeStarEntry& entry, bool isEligible, int32_t starIndex) {
    m_starIndex = starIndex;
    m_isEligible = isEligible;
    if (Engine::Text* text = m_textGoal.get()) text->SetText(std::string(entry.ShortDesc));
}

// Any value other than 2 or 3 falls back to the first sprite, so an unexpected star number still
// gives a valid name.
const char* ChapterItemGoal::StarSprite(int32_t star) {
    if (star == 3) return "jytz_icon_bzxx003";
    if (star == 2) return "jytz_icon_bzxx002";
    return "jytz_icon_bzxx001";
}

// The star is the goal's place in the sorted order, counted from 1, not its own star index.
// Greying uses the eligibility left by the last RefreshData.
void ChapterItemGoal::RefreshStar(int32_t star) {
    if (Engine::Image* icon = m_imgGoalIcon.get()) {
        UICommonCfg::SetSprite(icon, StarSprite(star));
        WukGame::UISpriteHelper::SetGray(icon, !m_isEligible);
    }
}

void ChapterStartBase::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_tfHeroContent = FindChild("m_tfHeroContent");
    m_tfAttrsContent = FindChild("m_tfAttrsContent");
    m_itemStrategyAttrs = WidgetUtil::ObjectAt(*this, "m_tfAttrsContent/m_itemStrategyAttrs");
    m_textTipsNoAttrs = FindChildComponent<Engine::Text>("m_textTipsNoAttrs");
    m_goProNode = WidgetUtil::ObjectAt(*this, "m_goProNode");
    m_tfProcessBar = FindChild("m_goProNode/m_tfProcessBar");
    m_sliderProcess = FindChildComponent<Engine::Slider>("m_goProNode/m_sliderProcess");
    m_rectContent = FindChild("m_rectContent");
    m_itemReward = WidgetUtil::ObjectAt(*this, "m_rectContent/m_itemReward");
    m_btnStart = FindChildComponent<Engine::Button>("m_btnStart");
    m_btnEmbattle = FindChildComponent<Engine::Button>("m_btnEmbattle");
}

void ChapterStartBase::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnEmbattle) m_btnEmbattle->onClick.AddListener([this] { OpenEmbattle(); });
    // The start button has no action of its own: the chapter select page starts the battle.
}

void ChapterStartBase::RegisterEvent() { AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), this, &ChapterStartBase::OnRefreshHeroList); }

// The slots are created once and reused; the first fill is done by hand because the hero event
// reports only later changes.
void ChapterStartBase::OnCreate() {
    for (int i = 0; i < EmbattleUI::kSlots; ++i) m_planItemList.push_back(CreateWidgetByType<EmbattleHeroItem>(m_tfHeroContent.get()));
    OnRefreshHeroList();
}

void ChapterStartBase::OnRefreshHeroList() {
    const std::vector<HeroDataEntryPtr>& plan = StagesHeroData().GetCurFightPlanList();
    // Stops at the shorter of slots and plan, so a plan of another length can't run past either
    // list.
    for (size_t i = 0; i < m_planItemList.size() && i < plan.size(); ++i) {
        if (m_planItemList[i] == nullptr || plan[i] == nullptr) continue;
        m_planItemList[i]->UpdateItem(plan[i], static_cast<int>(i));
        // Clicking a hero slot does the same as the embattle button.
        m_planItemList[i]->SetOnClick([this](EmbattleHeroItem*) { OpenEmbattle(); });
    }
}

void ChapterStartBase::OpenEmbattle() {
    const EmbattleType mode = Mode();
    // The mode is read before the call and captured by value. The window opens asynchronously, so
    // the callback must not depend on this window still existing; it also copes with a null
    // window.
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<EmbattleUI>([mode](EmbattleUI* w) { if (w) w->InitUIType(mode); }, false, true);
}

// Builds a booty row in memory for a reward that has an item type and a count, so it can be
// displayed like a configured one. The caller owns the result.
std::unique_ptr<ResDef::BootyConfig> ChapterStartBase::GetBootyConfig(int32_t bootyItemType, int32_t count) {
    auto cfg = std::make_unique<ResDef::BootyConfig>();
    cfg->BootyID = static_cast<uint32_t>(bootyItemType);
    cfg->ItemType = bootyItemType;
    // Both counts get the same value and the level range is set to 1 to 99.
    cfg->AwardCnt = count;
    cfg->ItemCnt = count;
    cfg->MinLevel = 1;
    cfg->MaxLevel = 99;
    // Without show data the row is still returned, only with no item id or quality assigned here.
    if (const auto show = BootyHelper::GetShowDataByBootyItemType(bootyItemType, 0)) {
        cfg->ItemID = show->ItemId;
        cfg->BootyQuality = static_cast<uint32_t>(show->Quality);
    }
    return cfg;
}

void ChapterStartUI::ScriptGenerator() {
    // The base finds the shared nodes; this variant only adds its own.
    ChapterStartBase::ScriptGenerator();
    m_rectPlanTab = FindChild("m_rectPlanTab");
    m_itemPlanTab = WidgetUtil::ObjectAt(*this, "m_rectPlanTab/m_itemPlanTab");
    m_rectDayNode = FindChild("m_rectDayNode");
    m_itemDay = WidgetUtil::ObjectAt(*this, "m_rectDayNode/m_itemDay");
}

void EliteChapterStartUI::ScriptGenerator() {
    ChapterStartBase::ScriptGenerator();
    m_rectGoalNode = FindChild("m_rectGoalNode");
    m_itemGoal = WidgetUtil::ObjectAt(*this, "m_rectGoalNode/m_itemGoal");
    // Kept hidden because it is the template from which RefreshGoalData makes the goal rows.
    WidgetUtil::SetActive(m_itemGoal.get(), false);
}

void EliteChapterStartUI::BindMemberProperty() {
    ChapterStartBase::BindMemberProperty();
    // Fetched once while binding, so RefreshGoalData shows nothing if it runs earlier or if no
    // player was present at that moment.
    m_playerData = DataCenterSys::Instance().CurPlayerData();
}

// Fills the goal rows in two passes: the first sets text and eligibility, the second hands out
// star icons once the state of every goal is known. A missing player, configuration or chapter
// record returns before the rows are changed.
void EliteChapterStartUI::RefreshGoalData(int32_t chapterID, int32_t) {
    const ResDef::EliteChallengeConfig* cfg = EliteChallengeConfigMgr::Instance().GetEliteChallengeConfig(chapterID);
    if (m_playerData == nullptr || cfg == nullptr) return;
    const int32_t stars = m_playerData->GetChapterBattleStarCount(chapterID, kDifficultNormal);
    const ChapterInfo* info = m_playerData->GetChapterInfoByIdType(chapterID, kDifficultNormal);
    if (info == nullptr) return;
    AdjustIconNum(&m_chapterGoalItems, kGoals, m_rectGoalNode.get(), m_itemGoal.get());
    for (int i = 0; i < kGoals && i < static_cast<int>(m_chapterGoalItems.size()); ++i) {
        ChapterItemGoal* goal = m_chapterGoalItems[i];
        if (goal == nullptr) continue;
        // BattleStar holds one bit per goal. A value of 5 (binary 101) means goals 0 and 2 are
        // reached and goal 1 is not.
        const bool reached = (info->BattleStar & (1 << i)) != 0;
        goal->RefreshData(cfg->StarEntryList[i], reached, i);
        // Moves an unreached goal behind its siblings on screen only; m_chapterGoalItems keeps its
        // order, so index i still matches entry i.
        if (!reached && goal->transform()) goal->transform()->SetAsLastSibling();
    }
    // The slider starts at the first star: 3 stars give 2, 1 star gives 0, and 0 stars are held at
    // 0 instead of -1. Setting it without notification keeps value listeners from firing.
    if (Engine::Slider* slider = m_sliderProcess.get()) slider->SetValueWithoutNotify(static_cast<float>(stars < 1 ? 0 : stars - 1));
    std::vector<ChapterItemGoal*> sorted;
    for (ChapterItemGoal* goal : m_chapterGoalItems)
        if (goal) sorted.push_back(goal);
    // Reached goals come first, then the lower star index. With BattleStar 5 the order is goals 0,
    // 2, 1. A separate list is sorted so that the member list stays in index order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const ChapterItemGoal* a, const ChapterItemGoal* b) {
        if (a->IsEligible() != b->IsEligible()) return a->IsEligible();
        return a->GetStarIndex() < b->GetStarIndex();
    });
    // Numbers the places from 1, so in that example goal 2 gets star 2 and goal 1 gets star 3 in
    // grey.
    for (size_t p = 0; p < sorted.size(); ++p) sorted[p]->RefreshStar(static_cast<int32_t>(p + 1));
}

// Runs the callback at once while attempts remain, otherwise leads to the purchase dialog, which
// takes over the callback.
void EliteChapterStartUI::CheckChallengeNum(std::function<void()> callback) {
    const EliteChallengeDataMgr& elite = EliteChallengeDataMgr::Instance();
    const int32_t battles = elite.GetEliteChallengeBattleCount();
    const int32_t bought = elite.GetEliteChallengeBuyCount();
    const net::CSChallengeActivityEntry* entry = ChallengeDataMgr::Instance().GetChallengeActCfgsBySysOpenID(kFuncElite);
    // Without an activity entry no free attempts are counted.
    const int32_t free = entry ? entry->FreeChallengeNum : 0;
    // Attempts are used up when the battles reach free plus bought. With 2 free and 1 bought, the
    // second battle still leaves one (2 < 3), and after the third the dialog opens.
    if (battles >= free && battles >= bought + free) {
        BuyCount(std::move(callback));
        return;
    }
    if (callback) callback();
}

void EliteChapterStartUI::BuyCount(std::function<void()> callback) {
    BuyCount(EliteChallengeDataMgr::Instance().GetEliteChallengeBuyCount(), std::move(callback));
}

void EliteChapterStartUI::BuyCount(int32_t boughtToday, std::function<void()> callback) {
    const net::CSChallengeActivityEntry* entry = ChallengeDataMgr::Instance().GetChallengeActCfgsBySysOpenID(kFuncElite);
    if (entry == nullptr) return;
    // The VIP bonus raises the daily limit: a bonus of 2 and a maximum of 3 with 4 bought leave 1
    // purchase.
    const int32_t left = VIPDataMgr::GetVIPIntAddition(kResEliteChallenge) + entry->BuyMaxNum - boughtToday;
    ShowBuyDialog(*entry, boughtToday, left, std::move(callback));
}

void EliteChapterStartUI::ShowBuyDialog(const net::CSChallengeActivityEntry& entry, int32_t bought, int32_t left,
                                        std::function<void()> then) {
    // Checked before the price, so a player at the limit is told about the limit and not about a
    // missing price.
    if (left <= 0) {
        ShopUi::ShowTipText(kTextNoBuys);
        return;
    }
    // Prices are stepped by purchase number counted from 1, so the next one is bought + 1: after 4
    // purchases the row for the fifth is read.
    const ResDef::LadderPriceConfig* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(entry.CostID, bought + 1);
    if (price == nullptr) {
        ShopUi::ShowTipText(kTextNoPrice);
        return;
    }
    TextConfigMgr& texts = TextConfigMgr::Instance();
    // The cancel button gets a null action, so the callback is dropped on cancel and runs only
    // from the confirm button.
    ShopUi::ShowTwoButtonTip(texts.GetText(kTextTitle), texts.GetText(kTextBuy, price->CurrencyNum, UICommonCfg::GetCurrencyName(price->CurrencyType), left),
                             texts.GetText(kTextCancel), static_cast<int32_t>(CommonButtonColor::BLUE), nullptr, texts.GetText(kTextConfirm),
                             static_cast<int32_t>(CommonButtonColor::ORANGE), [then = std::move(then)] {
                                 // The id is looked up when the player confirms, and no request is
                                 // sent if the lookup finds none.
                                 int32_t id = 0;
                                 if (ChallengeConfigMgr::Instance().TryGetChallengeID(kChapterTypeElite, kFuncElite, id))
                                     ChallengeNetMgr::Instance().ChallengeActBuyCountReq(id, false);
                                 if (then) then();
                             });
}

// While no hook is installed the activity counts as open; once it is, the hook alone decides.
bool EliteChapterStartUI::CheckActivityOpen() const { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(kFuncElite, true); }

}  // namespace KyvGame
