/*
 * Draws the climb-tower screens: the tower with its column of floors, the pass-reward list, the
 * daily-reward window and the technique-change window. Progress, attempt counts and taken awards
 * are read from the ClimbTowerDataMgr singleton at every refresh, and the widgets keep just what a
 * later click or tick needs. ScriptGenerator has to find the nodes before any refresh code runs,
 * and list rows are made from hidden template nodes through AdjustIconNum. Clicks send requests or
 * open windows without changing the progress themselves; UI events then refresh the tower and
 * reward windows. Floors are addressed both by level ID and by level number, with
 * LevelIdToLevelNumber as the bridge.
 */
#include "features/stages/ClimbTowerUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/ClimbTowerCfgMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/DailyChallengeConfigMgr.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/schema/Booty.h"
#include "config/schema/Chapter.h"
#include "config/schema/ClimbTower.h"
#include "config/schema/GamePlaySkill.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/main/MainScreenHooks.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/ClimbTowerDataMgr.h"
#include "features/stages/ClimbTowerFriendLstUI.h"
#include "features/stages/StagesHooks.h"
#include "features/stages/StagesUiUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

constexpr int32_t kTowerFuncRank = 309;
constexpr int32_t kTowerFuncZhanLing = 633;
// Serves both as the activity whose opening shows the battle pass button and as the key of that
// button's red-note child, so the two uses must stay on one value.
constexpr int32_t kTowerActivityZhanLing = 88;
// The battle pass's climb-tower page.
constexpr int32_t kPassPageClimbTower = 6;
// Key under which the rule button finds the tower's entry among the challenge activities.
constexpr int32_t kTowerFuncType = 103;
// The tower's own list of the rankings.
constexpr uint32_t kRankClimbTower = 206;

// An unset hook counts as open, so a button gated only by this check stays visible when nobody has
// installed CheckFuncOpen.
bool TowerFuncOpenNoTip(int32_t type) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(type, false); }

// The items of a booty id as reward icons made from the template (click details and quality effect
// on); a booty without rows leaves the list as it was.
void FillTowerRewards(UIWindowBase& owner, std::vector<RewardItemEx*>& items, int32_t bootyId, Engine::Transform* parent,
                      Engine::SceneObject* tmpl) {
    const auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(bootyId);
    if (!rows) return;
    owner.AdjustIconNum<RewardItemEx>(&items, static_cast<int>(rows->size()), parent, tmpl);
    // The index is held within both lists and empty slots are skipped, so a row count that differs
    // from the icon count cannot read past either end.
    for (size_t i = 0; i < rows->size() && i < items.size(); ++i) {
        if (items[i] != nullptr) items[i]->InitItem((*rows)[i], true, true);
    }
}

// Gives an empty string when the booty has no rows, its first row is null or no show data can be
// built. RefreshPassRewardBtn takes the empty result as a sign to keep the sprite it already has.
std::string FirstItemIcon(int32_t bootyId) {
    const auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(bootyId);
    if (!rows || rows->empty() || rows->front() == nullptr) return {};
    const std::unique_ptr<BootyBaseShowData> data = BootyHelper::GetBaseShowData(*rows->front());
    return data ? data->Icon : std::string();
}

}  // namespace

// Joins the tower's name and its floor text. The number shown is StoryNum, not LevelNumber, so it
// can differ from the number used to look floors up. The pass-reward and daily-reward windows
// share this title.
std::string ClimbTowerFloorTitle(const ResDef::ClimbTowerConfig& cfg) {
    return cfg.TowerName + TextConfigMgr::Instance().GetText(ClimbTowerUI::kTextFloorNum, cfg.StoryNum);
}

// ---- a floor row

void ClimbTowerItem::ScriptGenerator() {
    m_towerBg = OwnComponent<WukGame::WukImage>();
    m_goTitle = WidgetUtil::ObjectAt(*this, "m_goTitle");
    m_textTitle = FindChildComponent<Engine::Text>("m_goTitle/m_textTitle");
    m_textCurTitle = FindChildComponent<Engine::Text>("m_goTitle/m_textCurTitle");
    m_goMonster = WidgetUtil::ObjectAt(*this, "m_goMonster");
    m_monsterBg = FindChildComponent<WukGame::WukImage>("m_goMonster");
    m_dimgMonster = FindChildComponent<WukGame::WukImage>("m_goMonster/m_dimgMonster");
    m_goFinish = WidgetUtil::ObjectAt(*this, "m_goFinish");
    m_goReachFriend = WidgetUtil::ObjectAt(*this, "m_goReachFriend");
    m_tfFriendHead = FindChild("m_goReachFriend/m_tfFriendHead");
    m_goCantChallenge = WidgetUtil::ObjectAt(*this, "m_goCantChallenge");
    m_textTips = FindChildComponent<Engine::Text>("m_goCantChallenge/m_textTips");
}

// Puts the row into one state by comparing its level number n with the current challenge number c.
// With c = 12, row 11 is finished, row 12 shows the boss as the current floor, and row 13 shows
// friends or the boss if it is open, or else a closed notice. Rows are reused for other floors, so
// every node is set again on each call.
void ClimbTowerItem::UpdateItem(int32_t n) {
    // Zero switches off the countdown in OnUpdate; without this reset, a reused row would go on
    // writing the opening time of the floor it showed before.
    m_openTime = 0;
    m_curLvlNumber = n;
    m_current = false;
    const ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    const ResDef::ClimbTowerConfig* cfg = ClimbTowerCfgMgr::Instance().GetClimbTowerConfigByLevelNumber(n);
    if (cfg) {
        WidgetUtil::SetActive(m_goTitle.get(), true);
        const std::string title = TextConfigMgr::Instance().GetText(kTextTitle, cfg->StoryNum);
        ShopUi::SetText(m_textTitle.get(), title);
        ShopUi::SetText(m_textCurTitle.get(), title);
    }
    const int32_t c = tower.CurChallengeLvlNumber;
    bool monster = false, finish = false, friends = false, closed = false;
    if (n > c) {
        if (cfg == nullptr) {
            // A number above the current one without a config lies beyond the configured floors.
            // The row shows a fixed notice and hides its title, since there is no StoryNum to
            // print.
            closed = true;
            ShopUi::SetText(m_textTips.get(), TextConfigMgr::Instance().GetText(kTextNoFloor));
            WidgetUtil::SetActive(m_goTitle.get(), false);
        } else if (tower.LevelIsOpen(n)) {
            // UpdateReachFriend decides between heads and boss by switching the two nodes itself.
            // Their state is read back into the flags so that the common SetActive calls below
            // confirm that choice instead of undoing it.
            UpdateReachFriend(*cfg);
            monster = WidgetUtil::Shown(m_goMonster.get());
            friends = WidgetUtil::Shown(m_goReachFriend.get());
        } else {
            closed = true;
            m_openTime = tower.GetLevelOpenTime(cfg->OpenDay);
            // Starting above the one-second threshold makes the next OnUpdate write the countdown
            // at once, rather than leaving the old text standing for up to a second.
            m_intervalTime = 10;
        }
    } else if (n < c || tower.UnlockMaxLevelID == tower.PassMaxLevelID) {
        // Besides the floors below the current one, this also takes the current floor when the
        // highest unlocked level equals the highest passed one. The tower is then cleared as far
        // as it goes, and no row is marked as current.
        finish = true;
    } else {
        monster = true;
        m_current = true;
        if (cfg) SetMonsterInfo(*cfg);
    }
    WidgetUtil::SetActive(m_goMonster.get(), monster);
    WidgetUtil::SetActive(m_goFinish.get(), finish);
    WidgetUtil::SetActive(m_goReachFriend.get(), friends);
    WidgetUtil::SetActive(m_goCantChallenge.get(), closed);
    UICommonCfg::SetSprite(m_towerBg.get(), m_current ? "jxyt_ta_2" : "jxyt_ta_1");
    // Both title texts hold the same string and differ as nodes, one for the current floor and one
    // for the rest, so exactly one of them is switched on. A row whose title is hidden needs
    // neither.
    if (WidgetUtil::Shown(m_goTitle.get())) {
        WidgetUtil::SetActive(m_textCurTitle.get(), m_current);
        WidgetUtil::SetActive(m_textTitle.get(), !m_current);
    }
}

void ClimbTowerItem::SetMonsterInfo(const ResDef::ClimbTowerConfig& cfg) {
    UICommonCfg::SetSprite(m_dimgMonster.get(), cfg.BossHead);
    bool pressing = false;
    bool face = false;
    // The call is made for the two flags it fills by reference; its returned fight value is not
    // used here. Pressing takes precedence over face when both are set, and the third background
    // covers the case where neither is.
    ClimbTowerDataMgr::Instance().GetLevelRecommondFight(&cfg, pressing, face);
    UICommonCfg::SetSprite(m_monsterBg.get(), pressing ? "jxyt_boss_bg_lv" : face ? "jxyt_boss_bg" : "jxyt_boss_bg_huang");
}

// The friends whose best unlocked floor is this one stand on it, four at most, one head each; without
// any the boss shows. A tap on a head lists them all.
void ClimbTowerItem::UpdateReachFriend(const ResDef::ClimbTowerConfig& cfg) {
    std::vector<ClimbTowerFriend> reach;
    // The match is on level ID, not level number. When more friends qualify than the limit allows,
    // the first ones in the hook's order are kept.
    if (StagesHooks::ClimbTowerFriends)
        for (ClimbTowerFriend& f : StagesHooks::ClimbTowerFriends())
            if (f.bestLevelId == static_cast<int32_t>(cfg.LevelID) && reach.size() < kMaxReachFriends) reach.push_back(std::move(f));
    // Heads from the last refresh go before new ones are added. This runs on every row update, so
    // they would otherwise pile up in the row.
    RemoveUnuseItem<UIWindowWidget>(&m_headItemLst, 0);
    WidgetUtil::SetActive(m_goMonster.get(), reach.empty());
    WidgetUtil::SetActive(m_goReachFriend.get(), !reach.empty());
    // Kept for OnClickFriendHead, since the heads' click callback carries no floor of its own.
    m_reachLevelId = static_cast<int32_t>(cfg.LevelID);
    if (reach.empty()) return SetMonsterInfo(cfg);
    if (!StagesHooks::AddFriendHead || !m_tfFriendHead) return;
    for (const ClimbTowerFriend& f : reach) {
        UIWindowWidget* head = StagesHooks::AddFriendHead(*this, m_tfFriendHead.get(), f, [this] { OnClickFriendHead(); });
        if (head == nullptr) continue;
        if (head->transform()) head->transform()->SetLocalScale({kFriendHeadScale, kFriendHeadScale, kFriendHeadScale});
        m_headItemLst.push_back(head);
    }
}

void ClimbTowerItem::OnClickFriendHead() {
    // The window opens asynchronously, so the ID is copied into the callback. By the time it runs,
    // this row may show another floor or be gone, and the callback must not reach back through
    // this.
    const int32_t levelId = m_reachLevelId;
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<ClimbTowerFriendLstUI>([levelId](ClimbTowerFriendLstUI* w) {
            if (w) w->InitUI(levelId);
        });
}

// Rewrites the countdown of a closed row about once a second by adding up frame time. Rows without
// an opening time leave on the first test. The method touches the text alone: a floor whose time
// has come changes its state when UpdateItem next runs.
void ClimbTowerItem::OnUpdate() {
    if (m_openTime < 1) return;
    m_intervalTime += GameTime::deltaTime;
    if (m_intervalTime < 1.0f) return;
    m_intervalTime = 0;
    const int32_t now = TimeUtil::GetServerSeconds();
    // Keeps a negative remainder out of the text. With 90 seconds to go the formatter gets 90, at
    // the exact opening second it gets 0, and after that nothing more is written.
    if (now > m_openTime) return;
    ShopUi::SetText(m_textTips.get(), TextConfigMgr::Instance().GetText(kTextOpensIn, TimeUtil::GetFormatTimeAuto(static_cast<float>(m_openTime - now))));
}

// ---- buff row and tip

void ClimbTowerEventItem::ScriptGenerator() {
    m_btnBuff = FindChildComponent<Engine::Button>("m_btnBuff");
    m_imgBuff = FindChildComponent<Engine::Image>("m_btnBuff");
    m_imgBg = OwnComponent<Engine::Image>();
    m_textDesc = FindChildComponent<Engine::Text>("m_textDesc");
}

void ClimbTowerEventItem::BindMemberProperty() {
    if (!m_btnBuff) return;
    // The listener is added once, but it looks m_skillID up at click time, so it follows whatever
    // skill RefreshUI last put into the row.
    m_btnBuff->onClick.AddListener([this] {
        const ResDef::GamePlaySkillCfg* cfg = GamePlaySkillCfgMgr::Instance().GetSkillCfgList(m_skillID);
        if (cfg == nullptr) return;
        const auto& ids = cfg->GongFaIDLst;
        // Opens the window only if at least one pair of IDs is complete, the same test InitUI uses
        // to build its rows, so the window is not opened with nothing to list. IDs 5, 0, 7, 8 pass
        // through the second pair, while 5, 0, 0, 8 do nothing. The two tests must be changed
        // together.
        if (!((ids[0] != 0 && ids[1] != 0) || (ids[2] != 0 && ids[3] != 0))) return;
        // The config is held by pointer until the window is ready, so the entry has to stay loaded
        // over that time.
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<ClimbTowerGongFaUI>([cfg](ClimbTowerGongFaUI* w) { if (w) w->InitUI(*cfg); }, false, true);
    });
}

void ClimbtowerTipsItem::ScriptGenerator() {
    m_btnClosePanel = FindChildComponent<Engine::Button>("m_btnClosePanel");
    m_rectTipsBg = FindChild("m_rectTipsBg");
    m_textTips = FindChildComponent<Engine::Text>("m_rectTipsBg/m_textTips");
}

void ClimbtowerTipsItem::BindMemberProperty() {
    if (m_btnClosePanel) m_btnClosePanel->onClick.AddListener([this] { Show(false); });
}

// Expects the coordinates in the space that position() returns, since the caller passes the
// position of its anchor node unchanged. The panel's own button hides it again.
void ClimbtowerTipsItem::SetTipsPosition(float x, float y, float z, const std::string& text) {
    Show(true);
    if (m_rectTipsBg) m_rectTipsBg->SetPosition(Engine::Vector3(x, y, z));
    ShopUi::SetText(m_textTips.get(), text);
}

// ---- the tower

void ClimbTowerUI::ScriptGenerator() {
    // The strings are paths in the window's node tree, so renaming or moving a node in the layout
    // means changing its path here as well.
    m_tfTower = FindChild("m_tfTower");
    m_itemTower = WidgetUtil::ObjectAt(*this, "m_tfTower/m_itemTower");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textTowerNum = FindChildComponent<Engine::Text>("m_textTowerNum");
    m_textPlayerLvl = FindChildComponent<Engine::Text>("m_textPlayerLvl");
    m_btnAddPlayer = FindChildComponent<Engine::Button>("m_btnAddPlayer");
    m_goTips = WidgetUtil::ObjectAt(*this, "m_btnAddPlayer/m_goTips");
    m_textFightVal = FindChildComponent<Engine::Text>("m_textFightVal");
    m_goFaceDifficult = WidgetUtil::ObjectAt(*this, "m_goFaceDifficult");
    m_goFightPressing = WidgetUtil::ObjectAt(*this, "m_goFightPressing");
    m_textBtnTips = FindChildComponent<Engine::Text>("m_textBtnTips");
    m_tfEvent = FindChild("m_tfEvent");
    m_itemEvent = WidgetUtil::ObjectAt(*this, "m_tfEvent/m_itemEvent");
    m_tfRewardCenter = FindChild("m_tfRewardCenter");
    m_scrollRewardLeft = WidgetUtil::ObjectAt(*this, "m_scrollRewardLeft");
    m_tfContent = FindChild("m_scrollRewardLeft/m_tfContent");
    m_itemReward = WidgetUtil::ObjectAt(*this, "m_tfRewardCenter/m_itemReward");
    m_btnPassReward = FindChildComponent<Engine::Button>("m_btnPassReward");
    m_dimgPassReward = FindChildComponent<WukGame::WukImage>("m_btnPassReward");
    m_dimgWenZiDi = FindChildComponent<WukGame::WukImage>("m_btnPassReward/m_dimgWenZiDi");
    m_textNextLevel = FindChildComponent<Engine::Text>("m_btnPassReward/m_dimgWenZiDi/m_textNextLevel");
    m_tfPassRewardRedPoint = FindChild("m_btnPassReward/m_tfPassRewardRedPoint");
    m_btnReward = FindChildComponent<Engine::Button>("m_btnReward");
    m_tfDailyRewardRedPoint = FindChild("m_btnReward/m_tfDailyRewardRedPoint");
    m_goChallenge = WidgetUtil::ObjectAt(*this, "m_goChallenge");
    m_btnChallengeNor = FindChildComponent<Engine::Button>("m_goChallenge/m_btnChallengeNor");
    m_tfChallengeRedNote = FindChild("m_goChallenge/m_btnChallengeNor/m_tfChallengeRedNote");
    m_btnChallengeGray = FindChildComponent<Engine::Button>("m_goChallenge/m_btnChallengeGray");
    m_btnAddTimes = FindChildComponent<Engine::Button>("m_goChallenge/m_btnAddTimes");
    m_textLeftTime = FindChildComponent<Engine::Text>("m_goChallenge/m_textLeftTime");
    m_goTopTower = WidgetUtil::ObjectAt(*this, "m_goTopTower");
    m_btnFormat = FindChildComponent<Engine::Button>("m_btnFormat");
    m_btnRank = FindChildComponent<Engine::Button>("m_btnRank");
    m_btnZhanLing = FindChildComponent<Engine::Button>("m_btnZhanLing");
    m_tfRedZhanLing = FindChild("m_btnZhanLing/m_tfRedZhanLing");
    m_btnRule = FindChildComponent<Engine::Button>("m_btnRule");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_itemTips = WidgetUtil::ObjectAt(*this, "m_itemTips");
    // The three templates stay hidden because they sit inside the holders they fill and would
    // otherwise show up as an extra, empty row.
    WidgetUtil::SetActive(m_itemTower.get(), false);
    WidgetUtil::SetActive(m_itemEvent.get(), false);
    WidgetUtil::SetActive(m_itemReward.get(), false);
}

void ClimbTowerUI::BindMemberProperty() {
    // Skips buttons that were not found, so a layout lacking one of them still gets the rest of
    // its handlers.
    auto on = [](Engine::Button* b, std::function<void()> f) {
        if (b) b->onClick.AddListener(std::move(f));
    };
    on(m_btnChallengeNor.get(), [this] { OnClickChallenge(); });
    on(m_btnChallengeGray.get(), [] { ShopUi::ShowTipText(kTextNoChallenge); });
    on(m_btnAddTimes.get(), [this] { OnClickAddTimes(); });
    // The anchor is read at click time, so the tip follows the layout as it then stands. Until
    // RefreshUI has found a floor config there is no text to show and the click is ignored.
    on(m_btnAddPlayer.get(), [this] {
        if (m_curCTCfg == nullptr || m_tipsItem == nullptr || !m_goTips) return;
        const Engine::Vector3 at = m_goTips->transform()->position();
        m_tipsItem->SetTipsPosition(at.x, at.y, at.z, m_curCTCfg->AddHeroLvlTipDesc);
    });
    on(m_btnFormat.get(), [] { UIJumpTargets::Open("HeroMainUI", {}); });
    on(m_btnReward.get(), [] {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<ClimbTowerDailyAwardUI>(nullptr, false, true);
    });
    on(m_btnPassReward.get(), [] {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<ClimbTowerAwardUI>(nullptr, false, true);
    });
    on(m_btnRank.get(), [] {
        const uint32_t rank = kRankClimbTower;
        // The span only views the local variable, so it is valid for the duration of this call and
        // no longer. The rule button below passes its ID under the same condition.
        UIJumpTargets::Open("PlayerRankUI", std::span<const uint32_t>(&rank, 1));
    });
    on(m_btnZhanLing.get(), [] {
        if (StagesHooks::OpenBattlePassPage) StagesHooks::OpenBattlePassPage(kPassPageClimbTower);
    });
    on(m_btnRule.get(), [] {
        // The rule window needs the challenge ID, which is looked up from the function type at
        // click time; without an entry the button does nothing.
        const net::CSChallengeActivityEntry* entry = ChallengeDataMgr::Instance().GetChallengeActCfgsBySysOpenID(kTowerFuncType);
        if (entry == nullptr) return;
        const uint32_t id = static_cast<uint32_t>(entry->ChallengeID);
        UIJumpTargets::Open("WorldBossTipsUI", std::span<const uint32_t>(&id, 1));
    });
    on(m_btnClose.get(), [this] { Close(); });
}

void ClimbTowerUI::RegisterEvent() {
    AddUIEvent(IClimbTowerUI_Event::RefreshClimbTowerUI(), this, &ClimbTowerUI::RefreshUI);
    // The recommended fight colour and the pressing hint depend on the player's own power, so a
    // change of power needs a full refresh too. The event's two values are not needed, as
    // RefreshUI reads the player data itself.
    AddUIEvent(IActorLogicEvent_Event::OnShowFigthChange(), [this](uint32_t, uint32_t) { RefreshUI(); });
}

void ClimbTowerUI::OnCreate() {
    // As many rows as the column's grid fits in the window's height.
    auto* root = Engine::RectTransform::Of(transform());
    auto* grid = ComponentOf<Engine::GridLayoutGroup>(m_tfTower);
    if (root && grid) {
        const float step = grid->cellSize.y + grid->spacing.y;
        const float height = root->rect().height - static_cast<float>(grid->padding().bottom);
        // Rounds up so that a partly visible row still fills the edge: a usable height of 1500 and
        // a step of 200 give 7.5, hence 8 rows. If the sizes are not usable, the member keeps its
        // initial value. RefreshUI creates this many rows, so it has to be settled before the
        // first refresh.
        if (step > 0 && height > 0) m_maxTowerNum = static_cast<int32_t>(std::ceil(height / step));
    }
    // These three dots are bound once to fixed red-note nodes and need no further care in the
    // refresh code.
    const std::pair<Engine::Transform*, RedNoteNotify> dots[] = {{m_tfDailyRewardRedPoint.get(), RedNoteNotify::RedClimbTowerDailyRewardBtn},
                                                                 {m_tfPassRewardRedPoint.get(), RedNoteNotify::RedClimbTowerPassRewardBtn},
                                                                 {m_tfChallengeRedNote.get(), RedNoteNotify::RedClimbTowerChallengeBtn}};
    for (const auto& [parent, node] : dots) {
        if (parent == nullptr) continue;
        if (RedNoteIcon* icon = CreateWidgetByType<RedNoteIcon>(parent)) icon->Bind(node, RedNoteType::Note);
    }
    // Created here but bound in RefreshZhanLing, because its red-note node is a dynamic child that
    // has to be looked up.
    if (m_tfRedZhanLing) m_redZhanLing = CreateWidgetByType<RedNoteIcon>(m_tfRedZhanLing.get());
    if (m_itemTips) m_tipsItem = CreateWidget<ClimbtowerTipsItem>(m_itemTips.get(), false);
    // Decided once at creation, unlike the battle pass button, which is checked again whenever the
    // window becomes visible.
    WidgetUtil::SetActive(m_btnRank.get(), TowerFuncOpenNoTip(kTowerFuncRank));
}

void ClimbTowerUI::OnVisible() {
    if (MainScreenHooks::PlayUiBgm) MainScreenHooks::PlayUiBgm(kSoundTower);
    // The battle pass button depends on function and activity state rather than on tower progress,
    // so it is refreshed here and not by the events that call RefreshUI.
    RefreshZhanLing();
    RefreshUI();
}

void ClimbTowerUI::RefreshZhanLing() {
    // Both the function and its activity must be open. An unset activity hook counts as closed
    // here, the reverse of how TowerFuncOpenNoTip treats its own hook.
    const bool zhanLing = TowerFuncOpenNoTip(kTowerFuncZhanLing) && MainScreenHooks::IsActivtyOpen &&
                          MainScreenHooks::IsActivtyOpen(kTowerActivityZhanLing);
    WidgetUtil::SetActive(m_btnZhanLing.get(), zhanLing);
    if (m_redZhanLing == nullptr) return;
    // The binding is renewed on each call and asks for the child by activity ID. If the parent
    // node does not exist, the icon keeps its earlier binding.
    if (std::shared_ptr<RedNoteBaseItem> pass = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedZhanLing))
        m_redZhanLing->Bind(pass->GetDynamicChild(kTowerActivityZhanLing, "RedNoteDynamicItem"), RedNoteType::All);
}

void ClimbTowerUI::OnDestroy() {
    // Undoes the music change made in OnVisible.
    if (MainScreenHooks::PlayUiBgm) MainScreenHooks::PlayUiBgm(kSoundMain);
}

// Rebuilds the whole screen around the highest unlocked level. It is safe to repeat, because each
// list is resized or remade rather than appended to, and the config and fight flags it stores are
// what the button handlers work with until the next refresh.
void ClimbTowerUI::RefreshUI() {
    ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    m_curChallengeLevelID = tower.UnlockMaxLevelID;
    m_curCTCfg = ClimbTowerCfgMgr::Instance().GetClimbTowerConfig(m_curChallengeLevelID);
    // Without a config the screen keeps its earlier contents. The stored pointer is now null,
    // which also turns the challenge and add-level clicks into no-ops.
    if (m_curCTCfg == nullptr) return;
    AdjustIconNum<ClimbTowerItem>(&m_towerItemLst, m_maxTowerNum, m_tfTower.get(), m_itemTower.get());
    const int32_t cur = m_curCTCfg->LevelNumber;
    // The column starts one floor below the current one, so the last finished floor stays in view.
    // With 8 rows, current floor 12 gives 11 to 18; floor 1 has nothing below it and gives 1 to 8.
    const int32_t first = cur == 1 ? 1 : cur - 1;
    for (size_t i = 0; i < m_towerItemLst.size(); ++i) {
        if (m_towerItemLst[i]) m_towerItemLst[i]->UpdateItem(first + static_cast<int32_t>(i));
    }
    ShopUi::SetText(m_textName.get(), m_curCTCfg->TowerName);
    ShopUi::SetText(m_textTowerNum.get(), TextConfigMgr::Instance().GetText(kTextFloorNum, m_curCTCfg->StoryNum));
    ShopUi::SetText(m_textPlayerLvl.get(), m_curCTCfg->AddHeroLvlDesc);

    WidgetUtil::SetActive(m_goFaceDifficult.get(), false);
    WidgetUtil::SetActive(m_goFightPressing.get(), false);
    // The flags go into members because OnClickChallenge passes them on with the request, so what
    // is sent matches the hints shown here.
    const int32_t value = tower.GetLevelRecommondFight(m_curCTCfg, m_isFightPressing, m_isFaceDifficult);
    WidgetUtil::SetActive(m_goFaceDifficult.get(), m_isFaceDifficult);
    WidgetUtil::SetActive(m_goFightPressing.get(), m_isFightPressing);
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    const int64_t fight = player ? static_cast<int64_t>(player->FightVal) : 0;
    // Equal power still counts as too weak: a recommended 5000 against 5000 is red, against 5001
    // it is green. Without player data the power is taken as 0, so any recommendation from 0 up is
    // red.
    m_fightRed = !(value < fight);
    if (m_textFightVal) {
        // The clamp comes before the cast because a negative value turned into an unsigned 64-bit
        // number would become enormous.
        m_textFightVal->SetText(TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(std::max(value, 0)), "{0:0.00}"));
        m_textFightVal->SetColor(m_fightRed ? Engine::Color(1.0f, 85 / 255.0f, 85 / 255.0f, 1.0f) : Engine::Color(88 / 255.0f, 211 / 255.0f, 85 / 255.0f, 1.0f));
    }
    // The notice needs a floor that carries the refusal mark, a text to show, and a floor still to
    // be passed; with the top reached there is no fight it could apply to.
    const bool refuseTip = m_curCTCfg->IsRefuseFightValPass != 0 && !m_curCTCfg->CantFightValPassDesc.empty() &&
                           tower.PassMaxLevelID < tower.UnlockMaxLevelID;
    WidgetUtil::SetActive(m_textBtnTips.get(), refuseTip);
    if (refuseTip) ShopUi::SetText(m_textBtnTips.get(), m_curCTCfg->CantFightValPassDesc);

    const ResDef::GamePlaySkillGroupCfg* group = DailyChallengeConfigMgr::Instance().GetGamePlaySkillGroupCfg(m_curCTCfg->SkillGropID);
    // Two rows, the first for the buff and the second for the debuff. Without a skill group the
    // count of 0 takes both away.
    AdjustIconNum<ClimbTowerEventItem>(&m_eventItemLst, group ? 2 : 0, m_tfEvent.get(), m_itemEvent.get());
    for (size_t i = 0; i < m_eventItemLst.size() && group; ++i) {
        ClimbTowerEventItem* row = m_eventItemLst[i];
        if (row == nullptr) continue;
        const bool buff = i == 0;
        UICommonCfg::SetSprite(row->m_imgBuff.get(), buff ? group->BuffIcon : group->DeBuffIcon);
        UICommonCfg::SetSprite(row->m_imgBg.get(), buff ? "jxyt_buff_bg_1" : "jxyt_buff_bg_2");
        ShopUi::SetText(row->m_textDesc.get(), buff ? group->BuffDesc : group->DeBuffDesc);
        // Read by the row's click listener, so it has to change together with the icon and text
        // above.
        row->m_skillID = buff ? group->BuffID : group->DeBuffID;
    }

    const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelBaseCfg(static_cast<uint32_t>(m_curCTCfg->LevelID));
    const auto rows = level ? BootyConfigMgr::Instance().GetBootyConfigByBootyID(level->FristBootyID) : std::nullopt;
    const size_t rewardCount = rows ? rows->size() : 0;
    // Up to four rewards sit in the centred holder, and five or more go to the scrolling one. A
    // missing level or booty counts as zero rewards and leaves the centred holder showing but
    // empty.
    const bool centred = rewardCount < 5;
    WidgetUtil::SetActive(m_tfRewardCenter.get(), centred);
    WidgetUtil::SetActive(m_scrollRewardLeft.get(), !centred);
    // The icons move between the two holders, so they are made anew under the one shown.
    RemoveUnuseItem<RewardItemEx>(&m_rewardItemLst, 0);
    if (level)
        FillTowerRewards(*this, m_rewardItemLst, level->FristBootyID, centred ? m_tfRewardCenter.get() : m_tfContent.get(), m_itemReward.get());
    RefreshPassRewardBtn();
    RefreshChallengeBtns();
}

// Shows the next floor that carries a pass award and how far away it is. The passed level ID is
// turned into a level number first, because the distance is counted in floors.
void ClimbTowerUI::RefreshPassRewardBtn() {
    const ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    const int32_t p = tower.LevelIdToLevelNumber(tower.PassMaxLevelID);
    const ResDef::ClimbTowerConfig* next = ClimbTowerCfgMgr::Instance().GetNextLvlNumberPassAwardCfg(p);
    if (next == nullptr) {
        WidgetUtil::SetActive(m_dimgWenZiDi.get(), false);
        // With no further award the button falls back to the award of the highest passed floor and
        // drops the distance label. A floor without an icon of its own leaves the sprite as it
        // was.
        if (const ResDef::ClimbTowerConfig* passed = ClimbTowerCfgMgr::Instance().GetClimbTowerConfig(tower.PassMaxLevelID)) {
            const std::string icon = FirstItemIcon(passed->PassBootyID);
            if (!icon.empty()) UICommonCfg::SetSprite(m_dimgPassReward.get(), icon);
        }
        return;
    }
    // Having passed floor 12 with the next award on 15, k is 3 and the text carries that number; k
    // = 1 has its own wording without a number. Anything below 1 hides the label.
    const int32_t k = next->LevelNumber - p;
    WidgetUtil::SetActive(m_dimgWenZiDi.get(), k >= 1);
    if (k >= 1) ShopUi::SetText(m_textNextLevel.get(), k == 1 ? TextConfigMgr::Instance().GetText(kTextNextOne) : TextConfigMgr::Instance().GetText(kTextNextFloors, k));
    const std::string icon = FirstItemIcon(next->PassBootyID);
    if (!icon.empty()) UICommonCfg::SetSprite(m_dimgPassReward.get(), icon);
}

// Chooses between three situations: nothing left to challenge, attempts left, and attempts used
// up. Each branch sets all the nodes it affects, since the window goes through them in any order
// as progress changes.
void ClimbTowerUI::RefreshChallengeBtns() {
    const ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    if (tower.PassMaxLevelID >= tower.UnlockMaxLevelID) {
        WidgetUtil::SetActive(m_goChallenge.get(), false);
        WidgetUtil::SetActive(m_goTopTower.get(), true);
        return;
    }
    WidgetUtil::SetActive(m_goTopTower.get(), false);
    WidgetUtil::SetActive(m_goChallenge.get(), true);
    // The allowance is the free attempts plus the bought ones. With 3 free and 1 bought, 3 used
    // leaves the normal button, while 4 used fails the strict comparison and the text shows 0.
    const bool left = tower.BattleCount < tower.BuyBattleCount + tower.DailyFreeChallengeNum;
    WidgetUtil::SetActive(m_btnChallengeNor.get(), left);
    ShopUi::SetText(m_textLeftTime.get(), TextConfigMgr::Instance().GetText(kTextLeft, left ? tower.LeftChallengeCount() : 0));
    if (left) {
        WidgetUtil::SetActive(m_btnChallengeGray.get(), false);
        WidgetUtil::SetActive(m_btnAddTimes.get(), false);
        return;
    }
    // With no attempts left, exactly one button takes the normal one's place: the add button while
    // ad watches remain, otherwise the grey one, whose click gives a tip.
    const bool watches = AdDataMgr::Instance().GetHasWatchNum(kAdTypeTower);
    WidgetUtil::SetActive(m_btnAddTimes.get(), watches);
    WidgetUtil::SetActive(m_btnChallengeGray.get(), !watches);
}

void ClimbTowerUI::OnClickChallenge() {
    if (m_curCTCfg == nullptr) return;
    ChallengeNetMgr::Instance().ClimbTowerStartChallenge(m_curCTCfg, m_isFightPressing, m_isFaceDifficult);
}

void ClimbTowerUI::OnClickAddTimes() {
    // Checked again because the number of watches may have changed since the button was last
    // refreshed.
    if (!AdDataMgr::Instance().GetHasWatchNum(kAdTypeTower)) {
        ShopUi::ShowTipText(kTextNoWatches);
        return;
    }
    AdDataMgr::Instance().ShowAd(kAdTypeTower, R"({"Extra":"17"})", false);
}

// ---- pass rewards

void ClimbTowerAwardUIRewardItem::BindMemberProperty() {
    m_itemReward = WidgetUtil::ObjectAt(*this, "m_tfRewardNode/m_itemReward");
    // The icon template is hidden before SetData can build reward icons from it.
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_btnGet) m_btnGet->onClick.AddListener([this] {
        // Both the flag and the level ID are read at click time, as the list is re-sorted and this
        // row may since have been given another floor. For a floor not yet passed nothing is sent.
        if (m_isCanGet) ClimbTowerNetMgr::Instance().ClimbTowerAwardPassBootyReq(m_LevelId);
    });
}

void ClimbTowerAwardUIRewardItem::SetData(const ResDef::ClimbTowerConfig& cfg) {
    const ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    m_boxCfg = &cfg;
    m_LevelId = cfg.LevelID;
    ShopUi::SetText(m_textChapterName.get(), ClimbTowerFloorTitle(cfg));
    FillTowerRewards(*this, m_rewardItems, cfg.PassBootyID, m_tfRewardNode.get(), m_itemReward.get());
    // Compares level IDs, so it relies on higher floors having higher IDs. Whether the award was
    // already taken is a separate question that only ShowState gets to see.
    m_isCanGet = tower.PassMaxLevelID >= cfg.LevelID;
    ShowState(m_isCanGet, tower.IsAwardGet(cfg.LevelID));
}

void ClimbTowerAwardUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_tfContent = FindChild("m_tfContent");
    m_itemAward = WidgetUtil::ObjectAt(*this, "m_tfContent/m_itemAward");
    WidgetUtil::SetActive(m_itemAward.get(), false);
}

void ClimbTowerAwardUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// Refreshing on this event re-sorts the list as well, which moves a newly taken floor behind the
// untaken ones.
void ClimbTowerAwardUI::RegisterEvent() { AddUIEvent(IClimbTowerUI_Event::OnGetClimbTowerPassAward(), this, &ClimbTowerAwardUI::Refresh); }

void ClimbTowerAwardUI::Refresh() {
    const ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    m_climbTowerHaveRewardCfgLst.clear();
    for (const auto& floor : ClimbTowerCfgMgr::Instance().GetAllClimbTowerConfig().Data()) {
        // The list borrows pointers from the config table and owns nothing. It is rebuilt on each
        // refresh, and floors without a pass award are left out.
        if (floor->PassBootyID != 0) m_climbTowerHaveRewardCfgLst.push_back(floor.get());
    }
    // Untaken awards come first, and within each group floors go up by level number. Of floors 5,
    // 10 and 15 with 5 taken, the order is 10, 15, 5.
    std::stable_sort(m_climbTowerHaveRewardCfgLst.begin(), m_climbTowerHaveRewardCfgLst.end(), [&tower](auto* a, auto* b) {
        const bool ta = tower.IsAwardGet(a->LevelID);
        const bool tb = tower.IsAwardGet(b->LevelID);
        if (ta != tb) return !ta;
        return a->LevelNumber < b->LevelNumber;
    });
    AdjustIconNum<ClimbTowerAwardUIRewardItem>(&m_items, static_cast<int>(m_climbTowerHaveRewardCfgLst.size()), m_tfContent.get(), m_itemAward.get());
    for (size_t i = 0; i < m_items.size(); ++i) {
        // One index serves both lists, so this depends on AdjustIconNum leaving no more rows than
        // there are configs.
        if (m_items[i]) m_items[i]->SetData(*m_climbTowerHaveRewardCfgLst[i]);
    }
}

// ---- daily reward

void ClimbTowerDailyAwardUI::ScriptGenerator() {
    m_dimgNorBg = FindChildComponent<WukGame::WukImage>("m_dimgNorBg");
    m_dimgNorTitleBg = FindChildComponent<WukGame::WukImage>("m_dimgNorBg/m_dimgNorTitleBg");
    m_imgTaYesterDay = FindChildComponent<Engine::Image>("m_dimgNorBg/m_imgTaYesterDay");
    m_textTopLevelTip = FindChildComponent<Engine::Text>("m_dimgNorBg/m_textTopLevelTip");
    m_textTomorrowTip = FindChildComponent<Engine::Text>("m_dimgNorBg/m_textTomorrowTip");
    m_textTopLevel = FindChildComponent<Engine::Text>("m_dimgNorBg/m_textTopLevel");
    m_tfNowRewardNode = FindChild("m_dimgNorBg/m_tfNowRewardNode");
    m_itemRewardNow = WidgetUtil::ObjectAt(*this, "m_dimgNorBg/m_tfNowRewardNode/m_itemRewardNow");
    m_textNowDefault = FindChildComponent<Engine::Text>("m_dimgNorBg/m_textNowDefault");
    m_textNextLevel = FindChildComponent<Engine::Text>("m_textNextLevel");
    m_tfNextRewardNode = FindChild("m_tfNextRewardNode");
    m_itemRewardNext = WidgetUtil::ObjectAt(*this, "m_tfNextRewardNode/m_itemRewardNext");
    m_textNextDefault = FindChildComponent<Engine::Text>("m_textNextDefault");
    m_btnTake = FindChildComponent<Engine::Button>("m_btnTake");
    m_tfRedPoint = FindChild("m_btnTake/m_tfRedPoint");
    m_btnDontTake = FindChildComponent<Engine::Button>("m_btnDontTake");
    m_textLostTime = FindChildComponent<Engine::Text>("m_textLostTime");
    m_btnCloseBuy = FindChildComponent<Engine::Button>("m_btnCloseBuy");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    WidgetUtil::SetActive(m_itemRewardNow.get(), false);
    WidgetUtil::SetActive(m_itemRewardNext.get(), false);
}

void ClimbTowerDailyAwardUI::BindMemberProperty() {
    // Sends the request and leaves the window as it is; the switch to the taken view comes with
    // the daily-award event.
    if (m_btnTake) m_btnTake->onClick.AddListener([] { ClimbTowerNetMgr::Instance().ClimbTowerAwardDailyBootyReq(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] {
        StopTimer();
        Close();
    });
}

void ClimbTowerDailyAwardUI::RegisterEvent() {
    AddUIEvent(IClimbTowerUI_Event::OnGetClimbTowerDailyAward(), this, &ClimbTowerDailyAwardUI::Refresh);
}

void ClimbTowerDailyAwardUI::OnCreate() {
    Refresh();
    if (m_tfRedPoint) {
        // The dot itself is left permanently on, and Refresh shows or hides it through its parent
        // node.
        if (RedNoteIcon* dot = CreateWidgetByType<RedNoteIcon>(m_tfRedPoint.get())) dot->ShowRedNode(true);
    }
    StartTimer();
}

void ClimbTowerDailyAwardUI::OnDestroy() {
    // UpdateTime tests this flag first, so a tick that still arrived would stop the timer and
    // write nothing.
    m_inited = false;
    // The timer goes with the window rather than at its next tick.
    StopTimer();
}

// Shows the reward that can be taken now, or tomorrow's once today's is taken, next to the next
// floor that improves it. The buttons are set in stages and later calls override earlier ones, so
// the order of the blocks matters.
void ClimbTowerDailyAwardUI::Refresh() {
    const ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    ClimbTowerCfgMgr& cfgs = ClimbTowerCfgMgr::Instance();
    const bool taken = tower.IsAwardToday;
    // An untaken reward goes by yesterday's level, falling back to the highest passed one if there
    // is none. With yesterday at 12 and 15 passed since, 12 applies until the reward is taken;
    // after that 15 is shown as the basis for tomorrow.
    const int32_t level = taken ? tower.PassMaxLevelID : (tower.YesterdayLevelID < 1 ? tower.PassMaxLevelID : tower.YesterdayLevelID);
    UICommonCfg::SetSprite(m_dimgNorBg.get(), taken ? "jxyt_img_xinxidi13" : "jxyt_img_xinxidi11");
    UICommonCfg::SetSprite(m_dimgNorTitleBg.get(), taken ? "jxyt_jb03" : "jxyt_jb01");
    WidgetUtil::SetActive(m_textTopLevelTip.get(), !taken);
    WidgetUtil::SetActive(m_textTomorrowTip.get(), taken);
    m_nowTowerCfg = cfgs.GetLastDailyAwardCfg(level);
    if (m_nowTowerCfg) {
        WidgetUtil::SetActive(m_textNowDefault.get(), false);
        WidgetUtil::SetActive(m_btnCloseBuy.get(), false);
        WidgetUtil::SetActive(m_textLostTime.get(), false);
        WidgetUtil::SetActive(m_btnTake.get(), true);
        WidgetUtil::SetActive(m_tfRedPoint.get(), true);
        WidgetUtil::SetActive(m_imgTaYesterDay.get(), true);
        ShopUi::SetText(m_textTopLevel.get(), ClimbTowerFloorTitle(*m_nowTowerCfg));
        FillTowerRewards(*this, m_rewardItems, m_nowTowerCfg->DailyShowBootyID, m_tfNowRewardNode.get(), m_itemRewardNow.get());
    } else {
        ShopUi::SetText(m_textTopLevel.get(), "");
        WidgetUtil::SetActive(m_textNowDefault.get(), true);
        WidgetUtil::SetActive(m_btnCloseBuy.get(), true);
        WidgetUtil::SetActive(m_btnTake.get(), false);
        WidgetUtil::SetActive(m_btnDontTake.get(), false);
        WidgetUtil::SetActive(m_tfRedPoint.get(), false);
        WidgetUtil::SetActive(m_imgTaYesterDay.get(), false);
        WidgetUtil::SetActive(m_textLostTime.get(), false);
    }
    m_nextTowerCfg = cfgs.GetNextCTCfgImproveDailyAward(tower.LevelIdToLevelNumber(tower.PassMaxLevelID));
    // Whether the reward was taken decides these four nodes, replacing what the branch above set
    // for them. The countdown shows only after taking.
    WidgetUtil::SetActive(m_btnTake.get(), !taken);
    WidgetUtil::SetActive(m_tfRedPoint.get(), !taken);
    WidgetUtil::SetActive(m_btnDontTake.get(), taken);
    WidgetUtil::SetActive(m_textLostTime.get(), taken);
    // Must follow the lines above: they look only at whether the reward was taken and would show a
    // take button even where no floor gives a reward.
    if (m_nowTowerCfg == nullptr) {
        WidgetUtil::SetActive(m_btnTake.get(), false);
        WidgetUtil::SetActive(m_btnDontTake.get(), false);
        WidgetUtil::SetActive(m_tfRedPoint.get(), false);
        WidgetUtil::SetActive(m_btnCloseBuy.get(), true);
    }
    // No better reward ahead is a normal state near the top of the tower, and it gets a fixed text
    // in place of a floor title.
    if (m_nextTowerCfg == nullptr) {
        WidgetUtil::SetActive(m_textNextDefault.get(), true);
        ShopUi::SetText(m_textNextLevel.get(), "");
    } else {
        WidgetUtil::SetActive(m_textNextDefault.get(), false);
        ShopUi::SetText(m_textNextLevel.get(), ClimbTowerFloorTitle(*m_nextTowerCfg));
        FillTowerRewards(*this, m_rewardItemsNext, m_nextTowerCfg->DailyShowBootyID, m_tfNextRewardNode.get(), m_itemRewardNext.get());
    }
}

void ClimbTowerDailyAwardUI::StartTimer() {
    // Stopping first means a second call replaces the running loop instead of adding another one
    // beside it.
    StopTimer();
    m_inited = true;
    // The callback holds this window by plain pointer, so the timer must not outlive it; the close
    // button and OnDestroy both stop it.
    m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("ClimbTowerDailyRewardUI", 1.0f, [this] { UpdateTime(); });
}

void ClimbTowerDailyAwardUI::StopTimer() {
    GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    // Clearing the handle keeps a later call from naming a timer already destroyed. StopTimer is
    // reached from several places and also runs before any timer exists.
    m_gameTimer = GameTimerHandle();
}

void ClimbTowerDailyAwardUI::UpdateTime() {
    if (!m_inited) {
        StopTimer();
        return;
    }
    const auto s = static_cast<int64_t>(TimeUtil::GetServerTodaySeconds(false));
    const auto r = static_cast<int64_t>(ClimbTowerDataMgr::GetDaliyRewardRefreshTime());
    if (s >= r) {
        // Both values are seconds within the day, and once today's refresh has passed the next one
        // falls a day later. At 20:00 (72000) with a refresh at 05:00 (18000), the result is
        // 32400, or nine hours; at the very second of the refresh it is a full day.
        const std::string left = TimeUtil::GetFormatTime(static_cast<double>(r - s + 86400), FormatTimeType::ChineseHourMinSecType, " : ");
        ShopUi::SetText(m_textLostTime.get(), left + " " + TextConfigMgr::Instance().GetText(kTextTakeIn));
    } else {
        ShopUi::SetText(m_textLostTime.get(), "");
        StopTimer();
    }
}

// ---- technique change

void ClimbTowerGongFaItem::ScriptGenerator() {
    m_dimgQuality = FindChildComponent<WukGame::WukImage>("m_dimgQuality");
    m_goIcon = WidgetUtil::ObjectAt(*this, "m_goIcon");
    m_dimgSkillIcon = FindChildComponent<WukGame::WukImage>("m_goIcon/m_dimgSkillIcon");
    m_textGongFa = FindChildComponent<Engine::Text>("m_textGongFa");
    m_textLvl = FindChildComponent<Engine::Text>("m_textLvl");
}

void ClimbTowerGongFaItem::UpdateItem(uint32_t gongFaID) {
    const ResDef::GamePlayGongFaCfg* cfg = GamePlaySkillCfgMgr::Instance().GetGongFaCfg(gongFaID);
    // An ID without a config makes a blank cell: frame and icon are hidden and both texts emptied,
    // so nothing remains from the technique shown before.
    WidgetUtil::SetActive(m_dimgQuality.get(), cfg != nullptr);
    WidgetUtil::SetActive(m_goIcon.get(), cfg != nullptr);
    if (cfg == nullptr) {
        ShopUi::SetText(m_textGongFa.get(), "");
        ShopUi::SetText(m_textLvl.get(), "");
        return;
    }
    UICommonCfg::SetSprite(m_dimgQuality.get(), UICommonCfg::GetItemQualityImgName(cfg->GongFaQuality));
    UICommonCfg::SetSprite(m_dimgSkillIcon.get(), cfg->GongFaBattleIcon);
    ShopUi::SetText(m_textGongFa.get(), cfg->GongFaName);
    ShopUi::SetText(m_textLvl.get(), TextConfigMgr::Instance().GetText(kTextLevel, cfg->GongFaLevel));
}

void ClimbTowerNewItem::ScriptGenerator() {
    m_goLine = WidgetUtil::ObjectAt(*this, "m_goLine");
    // One template serves both sides of the row. If it is missing, both items stay null, which
    // UpdateItem allows for.
    Engine::SceneObject* tmpl = WidgetUtil::ObjectAt(*this, "m_itemGongFa");
    WidgetUtil::SetActive(tmpl, false);
    if (tmpl == nullptr) return;
    m_oldItem = CreateWidgetByTemplate<ClimbTowerGongFaItem>(tmpl, FindChild("m_tfOld"), true);
    m_newItem = CreateWidgetByTemplate<ClimbTowerGongFaItem>(tmpl, FindChild("m_tfNew"), true);
}

void ClimbTowerNewItem::UpdateItem(uint32_t oldGongFaID, uint32_t newGongFaID, bool isLast) {
    if (m_oldItem) m_oldItem->UpdateItem(oldGongFaID);
    if (m_newItem) m_newItem->UpdateItem(newGongFaID);
    // The line separates a row from the one below it, so the last row goes without.
    WidgetUtil::SetActive(m_goLine.get(), !isLast);
}

void ClimbTowerGongFaUI::ScriptGenerator() {
    m_rectBg = FindChild("m_rectBg");
    m_itemGongfa = WidgetUtil::ObjectAt(*this, "m_rectBg/m_itemGongfa");
    WidgetUtil::SetActive(m_itemGongfa.get(), false);
}

// Turns the four IDs into up to two rows, each showing the old technique beside the new one. A
// pair counts only when both halves are set: 11, 12, 0, 0 gives one row from 11 to 12 with no line
// under it, and a half-filled pair is dropped. The code reads indices 0 to 3 directly, so the list
// must hold at least four entries.
void ClimbTowerGongFaUI::InitUI(const ResDef::GamePlaySkillCfg& cfg) {
    const auto& ids = cfg.GongFaIDLst;
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    if (ids[0] != 0 && ids[1] != 0) pairs.emplace_back(ids[0], ids[1]);
    if (ids[2] != 0 && ids[3] != 0) pairs.emplace_back(ids[2], ids[3]);
    AdjustIconNum<ClimbTowerNewItem>(&m_gongFaItemLst, static_cast<int>(pairs.size()), m_rectBg.get(), m_itemGongfa.get());
    for (size_t k = 0; k < m_gongFaItemLst.size(); ++k) {
        // Rows are matched to pairs by index, so the row list may not be longer than the pairs.
        // The last row is recognised by the number of rows actually made.
        if (m_gongFaItemLst[k]) m_gongFaItemLst[k]->UpdateItem(pairs[k].first, pairs[k].second, k + 1 == m_gongFaItemLst.size());
    }
}

}  // namespace KyvGame
