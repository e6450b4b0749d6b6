/*
 * Builds and runs the screen shown after a battle: it copies the finish notification, works out
 * the chapter type and outcome, creates the matching page and lets that page fill its components.
 * Data goes one way, from the window's InitFrame through the page's Init to each component's Init,
 * while clicks and advert results come back through listeners and events. Widgets bind their nodes
 * and create child components in ScriptGenerator, so that step has to precede BindMemberProperty
 * and Init. The battle itself is left during the window's OnDestroy, which then runs any follow-up
 * action stored beforehand.
 */
#include "features/battle/BattleResultUI.h"

#include <algorithm>
#include <string>

#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleNetMgr.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/ClimbTowerCfgMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/DailyChallengeConfigMgr.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Chapter.h"
#include "config/schema/ClimbTower.h"
#include "config/schema/DailyEliteChallenge.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "config/schema/Model.h"
#include "core/events/schema/LogicEvents.h"
#include "core/services/DEngineUtil.h"
#include "core/services/DPlatform.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/DamageInfoUI.h"
#include "features/battle/BattleUiUtil.h"
#include "features/battle/BattleViewHooks.h"
#include "platform/minigame/MiniGameLib.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "session/wechat/WXSubscribe.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

using BattleUi::SetText;
using BattleUi::Txt;

namespace {

using BattleUi::kChapterClimbTower;
using BattleUi::kChapterElite;
using BattleUi::kChapterNormal;
using BattleUi::kChapterReplica;
using BattleUi::kChapterWorldBoss;

// Used twice for the next-level button: to ask how far the player has unlocked and to request the
// chapter start. Both calls need the same difficulty, or the button would be judged by one
// progress and start another.
constexpr int32_t kDifficultNormal = 1;
constexpr int32_t kFirstSubscribeType = 1;

// The message subscription of the mini-game hosts that have one: neither QQ's nor an instant game.
bool UsesTouchSubscribe() {
    return WebGLMiniGame::MiniGameLib::IsMiniGame() && !WebGLMiniGame::MiniGameLib::IsQQGame() && !WukGame::DPlatform::IsInstantGame();
}

// A plain function rather than a capturing lambda, because OnCreate hands its address to the
// mini-game library. It reaches its target through the singleton and so doesn't depend on the
// window still existing.
void OnSubscribeTouch(int64_t timeStamp, int32_t subscribeType) { WXSubscribeDataMgr::Instance().OnWXTouch(timeStamp, subscribeType); }

// The notification names the level the chapter was started with, or the chapter itself.
const ResDef::ChapterConfig* ChapterOf(const net::CSNotifyFinChapter& fin) {
    // The same LevelID number is tried as a level first and as a chapter second. If a number is
    // valid as both, the level's chapter wins, so swapping the two lookups could pick another
    // chapter type and with it another result page.
    LevelCfgMgr& levels = LevelCfgMgr::Instance();
    if (const ResDef::ChapterConfig* chapter = levels.GetChapterCfgByLevelId(static_cast<uint32_t>(fin.LevelInfo.LevelID))) return chapter;
    return levels.GetChapterCfg(fin.LevelInfo.LevelID);
}

// Gives 0 when neither lookup finds a chapter, so callers can compare the type without a null
// check.
int32_t ChapterTypeOf(const net::CSNotifyFinChapter& fin) {
    const ResDef::ChapterConfig* chapter = ChapterOf(fin);
    return chapter ? chapter->ChapterType : 0;
}

}  // namespace

// ---- headline

void CommResultWinInfoCom::ScriptGenerator() {
    // The paths have to match the node names in the prefab exactly, spelling included. Most later
    // uses of these members check for null, so a renamed node tends to show up as a missing text
    // or button rather than as a crash.
    m_textLeft = FindChildComponent<Engine::Text>("m_textLeft");
    m_textLeftDetail = FindChildComponent<Engine::Text>("m_textLeft/m_textLeftDetail");
    m_goKillNum = BattleUi::ObjectOf(FindChild("m_goKillNum"));
    m_textKillNum = FindChildComponent<Engine::Text>("m_goKillNum/m_textKillNum");
    m_imgNewRecord = BattleUi::ObjectOf(FindChild("m_imgNewRecord"));
    m_textHeroName = FindChildComponent<Engine::Text>("m_rectHero/goInfo/Image/m_textHeroName");
    m_btnDamage = FindChildComponent<Engine::Button>("m_tfTitleSlot/m_btnDamage");
    m_tfTitle = FindChild("m_tfTitleSlot/m_tfTitle");
    m_tfEffModel = FindChild("m_rectHero/m_tfEffModel");
    m_goModel = BattleUi::ObjectOf(FindChild("m_rectHero/m_goModel"));
}

namespace {

// The node's own sorting layer, made when its template has none.
WukGame::UIEffectSortingLayer* SortingLayerOf(Engine::Transform* node) {
    return node ? WukGame::DEngineUtil::AddBehaviour<WukGame::UIEffectSortingLayer>(node->sceneObject()) : nullptr;
}

// Accepts null because SortingLayerOf returns null for a node that wasn't found.
void ResetSorting(WukGame::UIEffectSortingLayer* layer) {
    if (layer == nullptr) return;
    layer->ClearCacheCanvas();
    layer->ResetLayer();
}

}  // namespace

void CommResultWinInfoCom::OnSortingOrderChg() {
    // The effects follow the window to its new canvas order.
    ResetSorting(m_effModelSorting);
    ResetSorting(m_titleSorting);
}

// Which effects there are to destroy depends on the result: Init makes the two model effects for a
// win or a world boss, and the title effect otherwise.
void CommResultWinInfoCom::OnDestroy() {
    DestroyUIEffect(m_effGo);
    DestroyUIEffect(m_effGo2);
    DestroyUIEffect(m_effLoseGo);
}

// Returns false when the hero or its model has no configuration, and Init then stops before
// writing the title lines. A model with an empty detail file is not a failure: the 3D figure is
// skipped, the name is still written and the result is true.
bool CommResultWinInfoCom::ShowBestHero(uint32_t heroId) {
    const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(heroId);
    const ResDef::ModelConfig* model = hero ? ModelConfigMgr::Instance().GetModelCfg(hero->ModelID) : nullptr;
    if (model == nullptr) return false;
    if (!std::string(model->ModelDetailFile).empty() && m_goModel) {
        WidgetUtil::SetActive(m_goModel, true);
        // The actor widget is created on the first call and reused afterwards, so showing another
        // hero updates the same figure instead of stacking a second one on the node.
        if (m_ActorModel == nullptr) m_ActorModel = CreateWidgetByType<UIActorWidget>(m_goModel->transform(), true);
        if (m_ActorModel) {
            // The hero's worn skin shows when it has one.
            m_ActorModel->UpdateModel(hero, true);
            m_ActorModel->SetSortingOrder(kModelSortingOrder);
            m_ActorModel->ChangeScale(model->UIScale);
        }
    }
    SetText(m_textHeroName, std::string(hero->Name));
    return true;
}

void CommResultWinInfoCom::BindMemberProperty() {
    m_effModelSorting = SortingLayerOf(m_tfEffModel);
    m_titleSorting = SortingLayerOf(m_tfTitle);
    if (m_btnDamage) m_btnDamage->onClick.AddListener([this] { OnClickDamage(); });
}

// Opens the damage details from the copy made by Init, so the button does nothing until Init has
// run.
void CommResultWinInfoCom::OnClickDamage() {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr || m_finData == nullptr) return;
    // The window opens asynchronously, so the callback holds its own shared reference to the data
    // and a position read at click time. It captures no this, and still works if the result screen
    // has been closed by the time the window arrives.
    std::shared_ptr<net::CSNotifyFinChapter> fin = m_finData;
    const Engine::Vector3 pos = m_btnDamage && m_btnDamage->transform() ? m_btnDamage->transform()->position() : Engine::Vector3{};
    mgr->ShowWindowAsync<DamageInfoUI>([fin, pos](DamageInfoUI* window) {
        if (window) window->Init(*fin, fin->IsFinChapter == 1, pos);
    }, false, true);
}

// Returns the index of the hero with the highest damage, or -1 if the player has none. The
// comparison is strict, so the earlier hero keeps a tie: damages of 50, 80 and 80 give index 1.
int CommResultWinInfoCom::BestHero(const net::CSFinChapterData& player) {
    // The count comes from the message and is held to the array's real size, so a negative or
    // oversized HeroCount can't push the loop out of bounds.
    const int count = std::clamp(player.HeroCount, 0, static_cast<int32_t>(player.HeroShowData.size()));
    int best = -1;
    for (int i = 0; i < count; ++i)
        if (best < 0 || player.HeroShowData[i].Damage > player.HeroShowData[best].Damage) best = i;
    return best;
}

// Fills the headline in order: effects, record mark, best hero, then title lines. Several early
// returns end it partway, so anything that must appear in all cases has to go before them.
void CommResultWinInfoCom::Init(const net::CSNotifyFinChapter& finData) {
    m_finData = std::make_shared<net::CSNotifyFinChapter>();
    finData.CopyTo(*m_finData);
    const ResDef::ChapterConfig* chapter = ChapterOf(finData);
    if (chapter == nullptr) return;
    const bool worldBoss = chapter->ChapterType == kChapterWorldBoss;
    // A world boss fight takes the win presentation whatever IsFinChapter says. InitFrame applies
    // the same rule to choose the page and music, so the two conditions have to change together.
    if (finData.IsFinChapter == 1 || worldBoss) {
        m_effGo = CreateUIEffect(kEffWinModel, m_tfEffModel, nullptr);
        m_effGo2 = CreateUIEffect(kEffWinModel2, m_tfEffModel, nullptr);
        // Records the effects that were really created; one that failed to load isn't listed.
        if (m_effGo) m_shownEffects.push_back(kEffWinModel);
        if (m_effGo2) m_shownEffects.push_back(kEffWinModel2);
    } else {
        m_effLoseGo = CreateUIEffect(kEffLoseTitle, m_tfTitle, nullptr);
        if (m_effLoseGo) m_shownEffects.push_back(kEffLoseTitle);
    }
    WidgetUtil::SetActive(m_imgNewRecord, worldBoss && finData.IsNewRecord != 0);
    const int players = std::clamp(finData.PlayerCount, 0, static_cast<int32_t>(finData.PlayerStatDataList.size()));
    // The title lines come after the best hero: a player entry without heroes, or a best hero
    // without its rows, leaves them empty.
    const PlayerData* me = DataCenterSys::Instance().CurPlayerData();
    // Looks for the local player's own entry by role id, so in a battle with several players the
    // hero shown is theirs. Without a match, or without player data, no hero is shown but the
    // title lines are still written.
    for (int i = 0; i < players && me; ++i) {
        const net::CSFinChapterData& entry = finData.PlayerStatDataList[i];
        if (entry.PlayerShowData.RoleID != me->roleid) continue;
        const int best = BestHero(entry);
        if (best < 0 || !ShowBestHero(static_cast<uint32_t>(entry.HeroShowData[best].HeroID))) return;
        break;
    }
    if (worldBoss) {
        SetText(m_textLeft, Txt(kTextWorldBossDamage));
        // The list may be empty, in which case the total is 0. The later max with 0 is needed
        // before the cast to unsigned, where a negative total such as -1 would turn into a huge
        // number.
        const int64_t total = players > 0 ? finData.PlayerStatDataList[0].StatData.TotalDamage : 0;
        SetText(m_textLeftDetail, TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(std::max<int64_t>(0, total)), "{0:0.00}", false));
        WidgetUtil::SetActive(m_goKillNum, false);
    } else {
        SetText(m_textLeft, Txt(kTextLevelTime));
        SetText(m_textLeftDetail, TimeUtil::GetFormatTimeAuto(static_cast<float>(finData.LevelTime)));
        SetText(m_textKillNum, std::to_string(finData.KillNum));
    }
}

// ---- rewards

void CommResultWinRewardItem::ScriptGenerator() {
    m_goDouble = BattleUi::ObjectOf(FindChild("m_goDouble"));
    if (Engine::Transform* t = FindChild("m_itemRwd")) m_itemRwd = CreateWidget<RewardItemEx>(t->sceneObject());
}

// Stores its own copy of the reward plus the original count, which ShowDouble later multiplies.
// The item effect starts switched off and stays so until Reveal, so nothing glows before the
// item's turn comes.
void CommResultWinRewardItem::Init(const BootyBaseShowData& bootyData, bool firstPass) {
    m_bootyData = bootyData;
    m_bootyNum = bootyData.Num;
    m_firstPass = firstPass;
    if (m_itemRwd) {
        m_itemRwd->InitItem(&m_bootyData, true);
        m_itemRwd->SetEffectRootScale(0.8f);
        m_itemRwd->SetActiveQualityBoxEffect(true);
        m_itemRwd->SetIsShowFirstFlag(firstPass);
        m_itemRwd->SetActiveEffectRoot(false);
    }
}

void CommResultWinRewardItem::Reveal() {
    Show(true);
    if (m_itemRwd) m_itemRwd->SetActiveEffectRoot(true);
}

bool CommResultWinRewardItem::EffectRootShown() const { return m_itemRwd != nullptr && m_itemRwd->GetEffectRootState(); }

// An item showing 15 goes to 30, and a second call gives 30 again, because m_bootyNum keeps the 15
// while m_bootyData is overwritten. The item is initialised again so that the new count reaches
// the display.
void CommResultWinRewardItem::ShowDouble() {
    WidgetUtil::SetActive(m_goDouble, true);
    // From the count shown first, so doubling twice stays at twice.
    m_bootyData.Num = m_bootyNum * 2;
    if (m_itemRwd) m_itemRwd->InitItem(&m_bootyData, true);
}

void CommResultWinRewardCom::ScriptGenerator() {
    m_textTip = FindChildComponent<Engine::Text>("m_textTip");
    m_tfRewardNode = FindChild("TotalReward/Viewport/m_tfRewardNode");
    m_itemReward = BattleUi::ObjectOf(FindChild("TotalReward/Viewport/m_tfRewardNode/m_itemReward"));
    // The template node stays hidden because it serves as the pattern for the real reward items
    // made in Init.
    WidgetUtil::SetActive(m_itemReward, false);
}

// Three captions are possible. The climb tower has its own whether won or lost, a won chapter or a
// world boss gets the common one, and any other lost chapter gets the fixed string.
std::string CommResultWinRewardCom::RewardTip(int32_t chapterType, uint8_t isFinChapter) {
    if (chapterType != kChapterClimbTower && chapterType != kChapterWorldBoss && isFinChapter != 1) return "奖励";
    return Txt(chapterType == kChapterClimbTower ? kTextTowerReward : kTextReward);
}

// Merges first-pass and ordinary rewards into one list, highest quality first and then by
// ascending item id. The entries hold copies of the data, since the lists they come from are freed
// when the lambda returns.
std::vector<CommResultWinRewardCom::Entry> CommResultWinRewardCom::SortedRewards(const net::CSNotifyFinChapter& finData) {
    std::vector<Entry> entries;
    auto add = [&](const net::CSBootyAwardList& list, bool first) {
        std::unique_ptr<BootyBaseShowDataList> shown = BootyHelper::GetBootyBaseShowDataList(&list, true);
        if (!shown) return;
        for (const auto& data : shown->List)
            if (data) entries.push_back(Entry{*data, first});
    };
    add(finData.FirstBootyAwardList, true);
    add(finData.BootyAwardList, false);
    // The first-pass list is added first and the sort is stable, so for the same item and quality
    // the first-pass entry stays in front. With item 12 of quality 3 in both lists and item 5 of
    // quality 4 in the ordinary one, the order is 5, first-pass 12, ordinary 12.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.data.Quality != b.data.Quality) return a.data.Quality > b.data.Quality;
        return a.data.ItemId < b.data.ItemId;
    });
    return entries;
}

void CommResultWinRewardCom::Init(const net::CSNotifyFinChapter& finData) {
    SetText(m_textTip, RewardTip(ChapterTypeOf(finData), finData.IsFinChapter));
    const std::vector<Entry> entries = SortedRewards(finData);
    AdjustIconNum(&m_rwdItemList, static_cast<int>(entries.size()), m_tfRewardNode, m_itemReward);
    // Bounded by both sizes, in case fewer widgets than rewards could be made. Each item is filled
    // and then hidden, leaving it to OnUpdate to bring them out one at a time.
    for (size_t i = 0; i < entries.size() && i < m_rwdItemList.size(); ++i) {
        if (m_rwdItemList[i] == nullptr) continue;
        m_rwdItemList[i]->Init(entries[i].data, entries[i].firstPass);
        m_rwdItemList[i]->Show(false);
    }
    // Opens the gate for OnUpdate. Without this flag an update that ran before Init would see an
    // empty item list, take the animation as finished and set m_isAnimDone, and the rewards filled
    // in later would stay hidden.
    m_isRewardDataPrepare = true;
}

// Reveals the items one by one after a starting delay. The timers stand still while the object is
// inactive, so the sequence begins when it can be seen. With no rewards the first active update
// ends it.
void CommResultWinRewardCom::OnUpdate() {
    if (!m_isRewardDataPrepare || m_isAnimDone || !gameObject() || !gameObject()->activeInHierarchy()) return;
    if (m_curActiveIndex >= static_cast<int>(m_rwdItemList.size())) {
        m_isAnimDone = true;
        return;
    }
    // Real time: the battle's time scale may still be 0.
    float dt = Engine::Time::unscaledDeltaTime();
    // Time left over from the delay counts towards the first interval. With 0.1 s of delay
    // remaining and a frame of 0.25 s, the start timer takes 0.1 and the interval timer gets 0.15.
    // During the delay dt drops to 0, so the interval doesn't build up early.
    if (m_startTimer < kStartTime) {
        const float need = kStartTime - m_startTimer;
        m_startTimer += std::min(dt, need);
        dt = std::max(0.0f, dt - need);
    }
    m_intervalTimer += dt;
    if (m_startTimer >= kStartTime && m_intervalTimer >= kIntervalTime) {
        // Subtracts the interval instead of clearing the timer, so the excess carries over and the
        // pace doesn't drift. At most one item appears per update, so after a long frame the
        // backlog comes out over the following frames.
        m_intervalTimer -= kIntervalTime;
        if (CommResultWinRewardItem* item = m_rwdItemList[m_curActiveIndex]) item->Reveal();
        ++m_curActiveIndex;
    }
}

// Includes items that are still waiting to be revealed. Reveal doesn't reload the data, so those
// appear later with the doubled count already in place.
void CommResultWinRewardCom::ShowDouble() {
    for (CommResultWinRewardItem* item : m_rwdItemList)
        if (item) item->ShowDouble();
}

// ---- pages

void StrengthenWayItem::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
}

// Shows the entry if its destination exists and is open, and hides it otherwise. A null cfg leaves
// way null too, so the code past the return can use cfg freely. The row is kept as a pointer, not
// a copy, so it has to outlive this item.
void StrengthenWayItem::InitItem(const ResDef::StrengthenWaysConfig* cfg) {
    m_cfg = cfg;
    const ResDef::GetGoodsWayConfig* way = cfg ? ItemConfigMgr::Instance().GetGetGoodsWayConfig(static_cast<uint32_t>(cfg->JumpID)) : nullptr;
    // A destination counts as closed just when it names a function and the installed check refuses
    // it. With FuncID 0, or with no check installed, it counts as open.
    const bool closed = way && way->FuncID != 0 && ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(static_cast<int32_t>(way->FuncID), false);
    if (way == nullptr || closed) {
        Show(false);
        return;
    }
    Show(true);
    UICommonCfg::SetSprite(m_imgIcon, std::string(cfg->IconName));
    SetText(m_textName, std::string(cfg->Name));
    BindClickEvent([](StrengthenWayItem* item) {
        if (item) item->OnClick();
    });
}

// Leaves the battle at once and passes on the JumpID of the row, the same id by which InitItem
// looked up the destination.
void StrengthenWayItem::OnClick() {
    if (m_cfg) BattleSys::Instance().LeaveBattle(true, false, nullptr, m_cfg->JumpID);
}

// Shared by the win and lose versions, whose layouts differ in the node paths. The template is
// hidden here and copied in Init.
void CommResultLoseStrengthWayCom::BindWays(const char* contentPath, const char* templatePath) {
    m_tfWaysContent = FindChild(contentPath);
    m_itemWayTemp = BattleUi::ObjectOf(FindChild(templatePath));
    WidgetUtil::SetActive(m_itemWayTemp, false);
}

void CommResultLoseStrengthWayCom::ScriptGenerator() {
    BindWays("ListBg/scrollView/Viewport/m_tfWaysContent", "ListBg/scrollView/Viewport/m_tfWaysContent/m_itemWayTemp");
}

void CommResultWinStrengthWayCom::ScriptGenerator() {
    BindWays("scrollView/Viewport/m_tfWaysContent", "scrollView/Viewport/m_tfWaysContent/m_itemWayTemp");
    m_textWayTip = FindChildComponent<Engine::Text>("ImgWayTitle/WayTitle/m_textWayTip");
}

void CommResultLoseStrengthWayCom::Init() {
    const std::vector<const ResDef::StrengthenWaysConfig*> ways = LevelCfgMgr::Instance().GetAllStrengthenWaysCfgs();
    if (m_tfWaysContent) AdjustIconNum(&m_waysItemList, static_cast<int>(ways.size()), m_tfWaysContent, m_itemWayTemp);
    for (size_t i = 0; i < ways.size() && i < m_waysItemList.size(); ++i)
        if (m_waysItemList[i]) m_waysItemList[i]->InitItem(ways[i]);
}

// ---- elite chapter components

void CommResultWinChapterNameCom::ScriptGenerator() {
    m_textChapterName = FindChildComponent<Engine::Text>("imgBg/m_textChapterName");
    m_tfEffect = FindChild("imgBg/m_tfEffect");
}

void CommResultWinChapterNameCom::Init(const net::CSNotifyFinChapter& finData) {
    const ResDef::ChapterConfig* chapter = LevelCfgMgr::Instance().GetChapterCfg(finData.LevelInfo.LevelID);
    if (chapter == nullptr) return;
    // Elite chapters are numbered through their own table, the others by the ChapterNum in their
    // row. A number of 3 is then shown as "3." followed directly by the name.
    const int32_t num = chapter->ChapterType == kChapterElite
                            ? EliteChallengeConfigMgr::Instance().GetChapterNumByChapterID(chapter->ChapterID)
                            : chapter->ChapterNum;
    SetText(m_textChapterName, std::to_string(num) + "." + std::string(chapter->Name));
}

void EliteChallengeResultGoalItem::ScriptGenerator() {
    m_imgStar = FindChildComponent<Engine::Image>("m_imgStar");
    m_textGoalDesc = FindChildComponent<Engine::Text>("m_imgStar/m_textGoalDesc");
    // The star keeps its own sorting layer at the canvas's order.
    if (m_imgStar) {
        if (auto* layer = WukGame::DEngineUtil::AddBehaviour<WukGame::UIEffectSortingLayer>(m_imgStar->sceneObject())) layer->m_sortOrder = 0;
    }
    WidgetUtil::SetActive(m_uiEffect, false);
}

// A null entry means the goal is unused: it counts as not achieved whatever the flag says, its
// text is cleared, and the star image keeps the look it had.
void EliteChallengeResultGoalItem::Init(const ResDef::EliteChallengeStarEntry* entry, bool isEligibility) {
    m_achieved = entry != nullptr && isEligibility;
    if (entry == nullptr) {
        SetText(m_textGoalDesc, "");
        return;
    }
    UICommonCfg::SetSprite(m_imgStar, isEligibility ? kStarAchieved : kStarMissed);
    WidgetUtil::SetActive(m_uiEffect, isEligibility);
    SetText(m_textGoalDesc, entry->Desc);
}

void CommResultWinEliteGoalCom::ScriptGenerator() {
    m_imgTitleLeft = FindChildComponent<Engine::Image>("Title/m_imgTitleLeft");
    m_imgTitleRight = FindChildComponent<Engine::Image>("Title/m_imgTitleRight");
    m_textTitle = FindChildComponent<Engine::Text>("Title/m_textTitle");
    m_rectGoals = FindChild("m_rectGoals");
    m_tfGoalLayout = FindChild("m_rectGoals/Viewport/m_tfGoalLayout");
    m_itemGoal = BattleUi::ObjectOf(FindChild("m_rectGoals/Viewport/m_tfGoalLayout/m_itemGoal"));
    WidgetUtil::SetActive(m_itemGoal, false);
}

void CommResultWinEliteGoalCom::Init(const net::CSNotifyFinChapter& finData) {
    const ResDef::EliteChallengeConfig* cfg = EliteChallengeConfigMgr::Instance().GetEliteChallengeConfig(finData.LevelInfo.LevelID);
    if (cfg == nullptr || m_tfGoalLayout == nullptr) return;
    AdjustIconNum(&m_goalItemList, kGoalCount, m_tfGoalLayout, m_itemGoal);
    for (int i = 0; i < kGoalCount && i < static_cast<int>(m_goalItemList.size()); ++i) {
        if (m_goalItemList[i] == nullptr) continue;
        // The table's rows are fixed at three goals; an unused one has neither type nor description.
        const ResDef::EliteChallengeStarEntry& entry = cfg->StarEntryList[static_cast<size_t>(i)];
        const bool used = entry.Type != 0 || !entry.Desc.empty();
        // Bit i of BattleStar tells whether goal i was met; the shift is applied before the mask.
        // A value of 5, binary 101, marks the goals at index 0 and 2 as met and the one at index 1
        // as missed.
        m_goalItemList[i]->Init(used ? &entry : nullptr, (finData.BattleStar >> i & 1) != 0);
    }
}

void CommResultWinBGCom::ScriptGenerator() {
    m_tfBGEffect1 = FindChild("BGEffect/m_tfBGEffect1");
    m_tfBGEffect2 = FindChild("BGEffect/m_tfBGEffect2");
}

void CommResultLoseInfoCom::ScriptGenerator() {
    m_tfTitleEffGd = FindChild("m_tfTitleEffGd");
    m_tfBGEffect = FindChild("icon (1)/m_tfBGEffect");
}

void CommResultLoseDayCom::ScriptGenerator() { m_textTotalDays = FindChildComponent<Engine::Text>("BG/m_textTotalDays"); }

// ---- pages

void NormalResultPage::ScriptGenerator() {
    for (ResultPageCom com : Components()) {
        switch (com) {
            case ResultPageCom::WinInfo: m_info = CreateWidget<CommResultWinInfoCom>("m_itemWinInfoCom"); break;
            case ResultPageCom::WinReward: m_reward = CreateWidget<CommResultWinRewardCom>("m_itemWinRewardCom"); break;
            case ResultPageCom::StrengthWays: m_strengthWay = CreateWidget<CommResultLoseStrengthWayCom>("m_itemCommStrengthWayCom"); break;
            case ResultPageCom::WinChapterName: m_chapterName = CreateWidget<CommResultWinChapterNameCom>("m_itemWinChapterCom"); break;
            case ResultPageCom::LoseChapterName: m_chapterName = CreateWidget<CommResultLoseChapterNameCom>("m_itemLoseChapterCom"); break;
            case ResultPageCom::WinBG: m_bg = CreateWidget<CommResultWinBGCom>("m_itemWinBGCom"); break;
            case ResultPageCom::WinEliteGoals: m_eliteGoal = CreateWidget<CommResultWinEliteGoalCom>("m_itemWinEliteGoalCom"); break;
            case ResultPageCom::LoseEliteGoals: m_eliteGoal = CreateWidget<CommResultLoseEliteGoalCom>("m_itemLoseEliteGoalCom"); break;
            case ResultPageCom::LoseInfo: m_loseInfo = CreateWidget<CommResultLoseInfoCom>("m_itemLoseInfoCom"); break;
            case ResultPageCom::LoseDays: m_loseDay = CreateWidget<CommResultLoseDayCom>("m_itemLoseDayCom"); break;
        }
    }
    if (HidesGoTips()) WidgetUtil::SetActive(FindChild("m_goCommGoTipsCom"), false);
}

// Hands the same notification to each component that exists. OnInit comes last, so a derived page
// can add its own content on top of components that are already filled.
void NormalResultPage::Init(const net::CSNotifyFinChapter& finData) {
    if (m_chapterName) m_chapterName->Init(finData);
    if (m_info) m_info->Init(finData);
    if (m_strengthWay) m_strengthWay->Init();
    if (m_reward) m_reward->Init(finData);
    if (m_eliteGoal) m_eliteGoal->Init(finData);
    OnInit(finData);
}

void ClimbTowerWinResultPage::ScriptGenerator() {
    NormalResultPage::ScriptGenerator();
    m_textTips = FindChildComponent<Engine::Text>("m_textTips");
    m_btnEnsure = FindChildComponent<Engine::Button>("btns/m_btnEnsure");
    m_goNext = BattleUi::ObjectOf(FindChild("btns/m_goNext"));
    m_btnNext = FindChildComponent<Engine::Button>("btns/m_goNext/m_btnNext");
    m_goNextAd = BattleUi::ObjectOf(FindChild("btns/m_goNext/m_btnNext/m_goAd"));
    m_textNext = FindChildComponent<Engine::Text>("btns/m_goNext/m_btnNext/m_textNext");
    m_textLeftTime = FindChildComponent<Engine::Text>("btns/m_goNext/m_textLeftTime");
}

void ClimbTowerWinResultPage::BindMemberProperty() {
    if (m_btnEnsure) m_btnEnsure->onClick.AddListener([this] {
        if (UIWindow* window = OwnerWindow()) window->Close();
    });
    if (m_btnNext) m_btnNext->onClick.AddListener([this] { OnClickNext(); });
}

// On a refresh event the page moves on to the highest level passed so far, which may differ from
// the level of the battle just finished. If the hook isn't installed, level 0 is looked up, and a
// missing row clears the tips and hides the next button.
void ClimbTowerWinResultPage::RegisterEvent() {
    AddUIEvent(IClimbTowerUI_Event::RefreshClimbTowerUI(), [this] {
        const int32_t passed = BattleScreensHooks::ClimbTowerPassMaxLevelID ? BattleScreensHooks::ClimbTowerPassMaxLevelID() : 0;
        m_ctCfg = ClimbTowerCfgMgr::Instance().GetClimbTowerConfig(passed);
        Refresh();
    });
}

void ClimbTowerWinResultPage::OnInit(const net::CSNotifyFinChapter& finData) {
    m_ctCfg = ClimbTowerCfgMgr::Instance().GetClimbTowerConfig(finData.LevelInfo.LevelID);
    Refresh();
}

// Recomputes the tips and the next button from m_ctCfg and the current counters, so it can be run
// again at any time. The button is shown if the next level is open and there is either a challenge
// left or an advert to watch.
void ClimbTowerWinResultPage::Refresh() {
    if (m_ctCfg == nullptr) {
        SetText(m_textTips, "");
        WidgetUtil::SetActive(m_goNext, false);
        return;
    }
    // A result below 1 means no later level brings a pass reward, and the text for the last
    // stretch is used. Otherwise the number found is put into the text.
    const int32_t next = ClimbTowerCfgMgr::Instance().GetNextLvlNumberPassAward(m_ctCfg->LevelNumber);
    const std::string tower(m_ctCfg->TowerName);
    const std::string story(m_ctCfg->StoryNum);
    SetText(m_textTips, next < 1 ? Txt(kTextTipsLast, tower, story) : Txt(kTextTipsNext, tower, story, next));
    // Levels follow each other by LevelNumber, not by id: on number 12 it is number 13 that has to
    // be open. A hook that isn't installed counts as closed.
    const bool open = BattleScreensHooks::ClimbTowerLevelIsOpen && BattleScreensHooks::ClimbTowerLevelIsOpen(m_ctCfg->LevelNumber + 1);
    if (!open) {
        WidgetUtil::SetActive(m_goNext, false);
        return;
    }
    const int32_t left = BattleScreensHooks::ClimbTowerLeftChallenges ? BattleScreensHooks::ClimbTowerLeftChallenges() : 0;
    if (left > 0) {
        SetText(m_textNext, Txt(kTextNextFree));
        WidgetUtil::SetActive(m_goNextAd, false);
    } else if (BattleScreensHooks::HasAdWatches && BattleScreensHooks::HasAdWatches(kAdTypeTower)) {
        SetText(m_textNext, Txt(kTextNextAd));
        WidgetUtil::SetActive(m_goNextAd, true);
    } else {
        WidgetUtil::SetActive(m_goNext, false);
        return;
    }
    WidgetUtil::SetActive(m_goNext, true);
    // Zero or below after the advert's offer, shown as computed.
    SetText(m_textLeftTime, Txt(kTextLeftTimes, left));
}

// Reads the remaining challenges again instead of relying on what Refresh displayed, since the
// count may have changed in between. With none left the click leads to an advert or a tip and
// returns; it doesn't start the level itself.
void ClimbTowerWinResultPage::OnClickNext() {
    if (m_ctCfg == nullptr) return;
    const int32_t left = BattleScreensHooks::ClimbTowerLeftChallenges ? BattleScreensHooks::ClimbTowerLeftChallenges() : 0;
    if (left <= 0) {
        if (!BattleScreensHooks::HasAdWatches || !BattleScreensHooks::HasAdWatches(kAdTypeTower)) {
            if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(kTextNoWatches);
            return;
        }
        if (BattleScreensHooks::ShowAd) BattleScreensHooks::ShowAd(kAdTypeTower, BattleScreensHooks::AdExtra(kAdTypeTower));
        return;
    }
    const ResDef::ClimbTowerConfig* next = ClimbTowerCfgMgr::Instance().GetClimbTowerConfigByLevelNumber(m_ctCfg->LevelNumber + 1);
    if (next && BattleScreensHooks::ClimbTowerStartChallenge) BattleScreensHooks::ClimbTowerStartChallenge(*next);
}

// The win and lose pages differ in where the score text sits, so the path comes from ScorePath().
void DailyChallengeResultPage::ScriptGenerator() {
    NormalResultPage::ScriptGenerator();
    m_textScore = FindChildComponent<Engine::Text>(ScorePath());
}

void DailyChallengeResultPage::OnInit(const net::CSNotifyFinChapter& finData) { SetText(m_textScore, std::to_string(finData.BattlePoint)); }

// Called by the window once the doubling advert has been watched. A page without a reward
// component ignores it.
void NormalResultPage::ShowDoublePrize() {
    if (m_reward) m_reward->ShowDouble();
}

// ---- components for other result pages

void CommResultClimbBtnCom::ScriptGenerator() {
    m_btnChallenge = FindChildComponent<Engine::Button>("m_btnChallenge");
    m_goNeedUnlcok = BattleUi::ObjectOf(FindChild("m_goNeedUnlcok"));
    m_textNeedUnlock = FindChildComponent<Engine::Text>("m_goNeedUnlcok/m_textNeedUnlock");
}

void CommResultClimbBtnCom::BindMemberProperty() {
    if (m_btnChallenge) m_btnChallenge->onClick.AddListener([this] { OnClickChallenge(); });
}

// Shows either the challenge button or the locked notice, never both. A null next level is stored
// as id 0, which also makes OnClickChallenge return early.
void CommResultClimbBtnCom::Init(const ResDef::LevelBaseConfig* nextLevelConfig, BattleResultUI* parentUI) {
    m_parentUI = parentUI;
    m_nextLevelId = nextLevelConfig ? static_cast<int32_t>(nextLevelConfig->LevelID) : 0;
    // The size check has to come first because the second condition value is read. The comparison
    // is strict: with a condition of 30 the level stays locked while the current unlock id is 30
    // and opens at 31.
    const bool unlocked = nextLevelConfig && nextLevelConfig->UnlockCondition.size() > 1 &&
                          nextLevelConfig->UnlockCondition[1] < ActorHelper::GetCurUnlockLevelID(kDifficultNormal, kChapterNormal);
    WidgetUtil::SetActive(m_btnChallenge, unlocked);
    WidgetUtil::SetActive(m_goNeedUnlcok, !unlocked);
}

void CommResultClimbBtnCom::OnClickChallenge() {
    if (m_parentUI == nullptr || m_nextLevelId == 0) return;
    m_parentUI->ManuallySetCloseBtnActive(false);
    // Copied into a local because the action runs while the window is being destroyed, when this
    // button may already be gone. It has to be stored before OnCloseAction, since closing is what
    // leads to it being run.
    const int32_t level = m_nextLevelId;
    // Started once the battle is left, from the main screen the window goes back to.
    m_parentUI->SetActionAfterLeaveBattle([level] {
        BattleNetMgr::Instance().StartChapterReq(level, kDifficultNormal);
        if (auto* ui = GameEvent::Get<IBattleUI>()) ui->CloseAllBattleUI(true);
    });
    m_parentUI->OnCloseAction(IsCloseJumpToMain);
}

void CommResultWinDayCom::ScriptGenerator() {
    m_goNewRecord = BattleUi::ObjectOf(FindChild("m_goNewRecord"));
    m_textTotalDays = FindChildComponent<Engine::Text>("m_textTotalDays");
}

void CommResultWinDayCom::Init(const net::CSNotifyFinChapter& finData) { WidgetUtil::SetActive(m_goNewRecord, finData.IsNewRecord == 1); }

void CommResultWinClimbDayCom::ScriptGenerator() {
    m_textCurTotalDay = FindChildComponent<Engine::Text>("BG/m_textCurTotalDay");
    m_textMaxTotalDay = FindChildComponent<Engine::Text>("BG/m_textMaxTotalDay");
}

void CommResultWinWinTitleCom::ScriptGenerator() { m_tfTitleEffect = FindChild("m_tfTitleEffect"); }

void ClimbTowerResultSkillItem::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_imgmask = FindChildComponent<Engine::Image>("m_rectContainer/SkillItem/m_imgmask");
    m_imgIccn = FindChildComponent<Engine::Image>("m_rectContainer/SkillItem/m_imgmask/m_imgIccn");
    m_imgKuang = FindChildComponent<Engine::Image>("m_rectContainer/SkillItem/m_imgKuang");
    m_textDesc = FindChildComponent<Engine::Text>("m_rectContainer/m_textDesc");
}

void ClimbTowerResultSkillItem::Init(uint32_t skillId) {
    const ResDef::GamePlayGongFaCfg* cfg = GamePlaySkillCfgMgr::Instance().GetGongFaCfg(skillId);
    if (cfg == nullptr) return;
    // Quality is held between 1 and the number of frame names, so a row with quality 0 uses the
    // images of quality 1 and one above the range uses the highest.
    const int quality = std::clamp(static_cast<int>(cfg->GongFaQuality), 1, static_cast<int>(kFrameNames.size()));
    UICommonCfg::SetSprite(m_imgmask, UICommonCfg::GetPlaySkillQualityMaskImgName(quality, true));
    UICommonCfg::SetSprite(m_imgKuang, UICommonCfg::GetPlaySkillQualityImgName(quality, true));
    UICommonCfg::SetSprite(m_imgIccn, std::string(cfg->GongFaIcon));
    SetText(m_textDesc, std::string(cfg->GongFaDesc));
}

// ---- the window

void BattleResultUI::ScriptGenerator() {
    m_tfPageNode = FindChild("m_tfPageNode");
    m_goAd = BattleUi::ObjectOf(FindChild("BtnNode/m_goAd"));
    m_btnGetADAward = FindChildComponent<Engine::Button>("BtnNode/m_goAd/m_btnGetADAward");
    m_rectAd = FindChild("BtnNode/m_goAd/m_rectAd");
    m_textAd = FindChildComponent<Engine::Text>("BtnNode/m_goAd/m_rectAd/m_textAd");
    m_btnClose = FindChildComponent<Engine::Button>("BtnNode/m_goAd/m_btnClose");
}

void BattleResultUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnGetADAward) {
        // The click just starts the advert. The reward is doubled later, when the AdWatchNotify
        // event reaches OnAdWatched.
        m_btnGetADAward->onClick.AddListener([] {
            if (BattleScreensHooks::ShowAd) BattleScreensHooks::ShowAd(kAdTypeDouble, BattleScreensHooks::AdExtra(kAdTypeDouble));
        });
    }
}

void BattleResultUI::RegisterEvent() {
    AddUIEvent(IADLogic_Event::AdWatchNotify(), [this](ResDef::AdType type) { OnAdWatched(static_cast<int32_t>(type)); });
    AddUIEvent(ICommUI_Event::AudioPlayEnd(), this, &BattleResultUI::OnAudioPlayEnd);
}

// Brings the background music back when the result music has ended; InitFrame faded it out. Other
// sounds report here too, so the id is compared, and 0 is ruled out because it is what m_soundGID
// holds when no play hook was installed.
void BattleResultUI::OnAudioPlayEnd(uint32_t audioGid) {
    if (audioGid != 0 && audioGid == m_soundGID && BattleViewHooks::FadeInBgm) BattleViewHooks::FadeInBgm(kBgmFadeInTime);
}

void BattleResultUI::OnCreate() {
    // The result is looked at outside the battle: the lighter frame rate from now on.
    const bool iosMiniGame = WukGame::DPlatform::IsWebGLPlatform() && WebGLMiniGame::MiniGameLib::IsIosPlatform();
    WukGame::DEngineUtil::SetFrameRate(iosMiniGame ? BattleSys::GetOutH5OrMiniFrameRate() : BattleSys::GetOutBattleFrameRate());
    BattleSys::Instance().DefaultGameTimeScale();
    if (UsesTouchSubscribe()) {
        ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
        if (save.HaveFirstSubscribe == 0) {
            // Saved before the subscription is set up, so the request is made once per save, even
            // if the player closes the window without touching the screen again.
            save.HaveFirstSubscribe = 1;
            save.Save();
            // The player's next touch asks whether the game may send its messages.
            m_touchSubscribe = WebGLMiniGame::MiniGameLib::OnTouchSubscribe(&OnSubscribeTouch, kFirstSubscribeType);
        }
    }
}

// Sets up the window for one result. The notification is copied because the window outlives this
// call. A chapter type without a branch below gets no page, but the music, the timer and the
// closing still work.
void BattleResultUI::InitFrame(const net::CSNotifyFinChapter* finData) {
    if (finData == nullptr) return;
    m_finData = std::make_unique<net::CSNotifyFinChapter>();
    finData->CopyTo(*m_finData);
    m_chapterCfg = ChapterOf(*m_finData);
    const int32_t type = m_chapterCfg ? m_chapterCfg->ChapterType : 0;
    m_isWin = m_finData->IsFinChapter == 1 || type == kChapterWorldBoss;
    // Remembers which battle this result belongs to. OnDestroy compares the pointer with the
    // current battle, so that a different battle started in the meantime isn't left by mistake.
    m_currInBattle = BattleCoreSys::Instance().CurrentBattle();
    if (m_tfPageNode && (type == kChapterNormal || type == kChapterReplica)) {
        if (m_isWin) {
            m_curChildPage = CreateWidgetByType<NormalWinResultPage>(m_tfPageNode, true);
        } else {
            m_curChildPage = CreateWidgetByType<NormalLoseResultPage>(m_tfPageNode, true);
        }
    } else if (m_tfPageNode && type == kChapterClimbTower) {
        if (m_isWin) {
            m_curChildPage = CreateWidgetByType<ClimbTowerWinResultPage>(m_tfPageNode, true);
        } else {
            m_curChildPage = CreateWidgetByType<ClimbTowerLoseResultPage>(m_tfPageNode, true);
        }
    } else if (m_tfPageNode && type == kChapterElite) {
        if (m_isWin) {
            m_curChildPage = CreateWidgetByType<EliteChallengeWinResultPage>(m_tfPageNode, true);
        } else {
            m_curChildPage = CreateWidgetByType<EliteChallengeLoseResultPage>(m_tfPageNode, true);
        }
    } else if (m_tfPageNode && type == kChapterWorldBoss) {
        m_curChildPage = CreateWidgetByType<WorldBossResultPage>(m_tfPageNode, true);
    } else if (m_tfPageNode && type == BattleUi::kChapterDaily) {
        if (m_isWin) {
            m_curChildPage = CreateWidgetByType<DailyChallengeWinResultPage>(m_tfPageNode, true);
        } else {
            m_curChildPage = CreateWidgetByType<DailyChallengeLoseResultPage>(m_tfPageNode, true);
        }
    }
    if (m_curChildPage) m_curChildPage->Init(*m_finData);
    // The result music takes over from the background music at once.
    if (BattleViewHooks::FadeOutBgm) BattleViewHooks::FadeOutBgm(0);
    const int32_t music = m_isWin ? kSoundVictoryBgm : kSoundLoseBgm;
    m_soundGID = BattleViewHooks::PlayUISoundId ? BattleViewHooks::PlayUISoundId(music) : 0;
    BattleScreensHooks::UiSound(m_isWin ? kSoundWin : kSoundLose);
    // The advert row is set up half a second later on an unscaled timer, which a paused or slowed
    // game can't hold back. The callback captures this, so it first checks the liveness token and
    // does nothing if the window is already gone.
    GameTimerMgr& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    m_delayShowAdtimer = ScopedGameTimer(timers, timers.CreateUnscaleOnceTimer("BattleResultUI_DelayShowAdtimer", 0.5f, [this, alive] {
        if (!alive.expired()) RefreshAd();
    }));
}

// Runs from the delayed timer and again after an advert. The advert row is for normal chapters;
// other types hide it and leave its text alone.
void BattleResultUI::RefreshAd() {
    const bool normal = m_chapterCfg && m_chapterCfg->ChapterType == kChapterNormal;
    WidgetUtil::SetActive(m_goAd, normal);
    if (normal) {
        // Once the advert has been used the button stays hidden for this window, even if the daily
        // count would allow another, so one result can't be doubled again from here.
        WidgetUtil::SetActive(m_btnGetADAward, BattleScreensHooks::CanWatchAd(kAdTypeDouble, false) && !m_isUseAd);
        const int32_t left = BattleScreensHooks::GetAdCanWatchNum ? BattleScreensHooks::GetAdCanWatchNum(kAdTypeDouble) : 0;
        const int32_t most = BattleScreensHooks::GetAdMaxWatchNum ? BattleScreensHooks::GetAdMaxWatchNum(kAdTypeDouble) : 0;
        SetText(m_textAd, Txt(kTextAdCount, left, most));
        // The count text may have changed its width, so the text's layout is rebuilt first and the
        // button's after it. The casts give null for a missing or unsuitable node, and that
        // rebuild is skipped.
        if (auto* text = dynamic_cast<Engine::RectTransform*>(m_rectAd)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(text);
        if (auto* button = m_btnGetADAward ? dynamic_cast<Engine::RectTransform*>(m_btnGetADAward->transform()) : nullptr)
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(button);
    }
    if (m_goAd) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(m_goAd->transform())) {
            Engine::Vector2 pos = rect->anchoredPosition();
            // Win and lose pages leave room at different heights, so just y is replaced and the x
            // set in the prefab is kept.
            pos.y = m_isWin ? kWinAdPosY : kLoseAdPosY;
            rect->SetAnchoredPosition(pos);
        }
    }
}

// Reacts to the doubling advert alone; the climb tower's adverts raise the same event. The flag is
// set before RefreshAd so that the refresh hides the button. With no page the casts give null and
// nothing is doubled.
void BattleResultUI::OnAdWatched(int32_t adType) {
    if (adType != kAdTypeDouble || m_finData == nullptr) return;
    m_isUseAd = true;
    if (m_isWin && dynamic_cast<NormalWinResultPage*>(m_curChildPage)) m_curChildPage->ShowDoublePrize();
    if (!m_isWin && dynamic_cast<NormalLoseResultPage*>(m_curChildPage)) m_curChildPage->ShowDoublePrize();
    RefreshAd();
}

void BattleResultUI::OnCloseAction(bool needJumpToMain) {
    // Has to be set before Close, because OnDestroy reads it when leaving the battle.
    m_needCloseJumpToMain = needJumpToMain;
    Close();
}

// Holds a single action: a later one replaces an earlier one, and an empty one is ignored instead
// of clearing what is stored.
void BattleResultUI::SetActionAfterLeaveBattle(std::function<void()> action) {
    if (action) m_afterBattleAction = std::move(action);
}

// The order matters: leave the battle, drop the touch subscription and the timer, and run the
// stored action last. That action may request a new chapter, which would clash with a battle that
// hadn't been left yet.
void BattleResultUI::OnDestroy() {
    BattleSys& session = BattleSys::Instance();
    BattleCoreSys& driver = BattleCoreSys::Instance();
    // Visits and client-only sessions are left here without comparing battles, so this also covers
    // the case where no battle was current when the window opened.
    if (driver.IsVisitMode() || session.IsClientOnly()) session.LeaveBattle(m_needCloseJumpToMain, false, nullptr, 0);
    // After the first leave no battle is current, so the battle is left once.
    if (m_currInBattle != nullptr && m_currInBattle == driver.CurrentBattle()) session.LeaveBattle(m_needCloseJumpToMain, false, nullptr, 0);
    WebGLMiniGame::MiniGameLib::OffTouchSubscribe(m_touchSubscribe);
    m_touchSubscribe = 0;
    m_delayShowAdtimer.Reset();
    if (m_afterBattleAction) m_afterBattleAction();
}

}  // namespace KyvGame
