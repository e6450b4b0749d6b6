/*
 * Fills the world boss popups and their row widgets from config tables and from the player's
 * cached ranking entry. ScriptGenerator binds the nodes and hides any template row; Init, SetCfg
 * or OnCreate then writes into those nodes, so binding has to come first. Reward icons go through
 * ShowBooty, which turns an award ID into item widgets under a given root. The two rank windows
 * read the player's place from the same cache, can send a ranking request, and redraw the place
 * text on OnPlayerRankChanged. Two popups also act when destroyed: one raises the event for the
 * boss booty, the other clears the skill selection in WorldBossUI.
 */
#include "features/activities/worldboss/WorldBossPopups.h"

#include <algorithm>
#include <string>

#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/ChallengeConfigMgr.h"
#include "config/mgr/PlayerExpConfigMgr.h"
#include "config/mgr/WorldBossConfigMgr.h"
#include "config/schema/ChallengeActivity.h"
#include "config/schema/Rank.h"
#include "config/schema/WorldBoss.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "features/activities/worldboss/WorldBossDataMgr.h"
#include "features/activities/worldboss/WorldBossUI.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/shop/ShopUtil.h"
#include "features/social/ranking/PlayerRankData.h"
#include "protocol/schema/Rank.h"
#include "ui/common/DescriptionTipsUI.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// The ranking data and net managers take the protocol enum, while RankConfigMgr is asked with the
// plain WorldBossUI::kRankType. Both must name the same ranking, so this one is derived from the
// other.
constexpr auto kBossRank = static_cast<net::CSRankIDCommonList>(WorldBossUI::kRankType);

// For nodes needed as whole scene objects, such as the row templates, rather than as one
// component.
Engine::SceneObject* PopupObject(UIWindowBase& w, const std::string& path) { return ShopUi::ObjectOf(w.FindChild(path)); }

// Resizes the caller's list to the number of booty rows and refills it, so the same list can be
// passed again for another award. An ID without booty config counts as zero rows, which empties
// the list instead of leaving earlier rewards on show. Without a template, tmpl stays null and
// AdjustIconNum gets no object to copy.
template <class Item>
void ShowBooty(UIWindowBase& owner, std::vector<Item*>& items, Engine::Transform* root, uint32_t bootyID, float scale,
               Engine::SceneObject* tmpl = nullptr) {
    const auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<int32_t>(bootyID));
    const int count = rows ? static_cast<int>(rows->size()) : 0;
    owner.AdjustIconNum<Item>(&items, count, root, tmpl);
    // The second bound keeps the index inside the list should AdjustIconNum leave it shorter than
    // count.
    for (int i = 0; i < count && i < static_cast<int>(items.size()); ++i) {
        Item* item = items[static_cast<size_t>(i)];
        if (item == nullptr) continue;
        item->InitItem((*rows)[static_cast<size_t>(i)], true, true);
        if (item->transform()) item->transform()->SetLocalScale({scale, scale, scale});
    }
}

}  // namespace

// ---- highest damage

void WorldBossHeighestDamageUI::ScriptGenerator() { m_textDamage = FindChildComponent<Engine::Text>("Damage/m_textDamage"); }

// Numdispose makes the text from a two-decimal format, so how large numbers look is decided there
// and not in this popup.
void WorldBossHeighestDamageUI::Init(uint64_t damage) { ShopUi::SetText(m_textDamage.get(), TextConfigMgr::Instance().Numdispose(damage, "{0:0.00}")); }

// The booty display waits for this popup to go. Raising the event here rather than in a button
// handler covers every way the window can be destroyed.
void WorldBossHeighestDamageUI::OnDestroy() {
    if (auto* ev = GameEvent::Get<IBattleUI>()) ev->ShowWorldBossBooty();
}

// ---- next boss

void WorldBossPreviewUI::ScriptGenerator() {
    m_textContent = FindChildComponent<Engine::Text>("BG/ImageContent/m_textContent");
    m_tfSkill = FindChild("BG/ImageContent/m_tfSkill");
    m_textBossName = FindChildComponent<Engine::Text>("BG/ImageBossName/m_textBossName");
    m_tfBoss = FindChild("BG/m_tfBoss");
    m_imgBoss = FindChildComponent<Engine::Image>("BG/m_tfBoss/m_imgBoss");
    m_btnClose = FindChildComponent<Engine::Button>("BG/m_btnClose");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// Two lookups lead to the boss shown: the current challenge's row gives NextBossChallengeID, and
// that ID gives the row with the name, text and picture. If either row is missing, nothing is
// written and the window stays as its prefab has it.
void WorldBossPreviewUI::Init() {
    WorldBossConfigMgr& cfgs = WorldBossConfigMgr::Instance();
    const ResDef::WorldBossConfig* row = cfgs.GetWorldBossConfig(WorldBossDataMgr::Instance().CurrChallengeID());
    const ResDef::WorldBossConfig* next = row ? cfgs.GetWorldBossConfig(row->NextBossChallengeID) : nullptr;
    if (next == nullptr) return;
    ShopUi::SetText(m_textBossName.get(), next->BossName);
    ShopUi::SetText(m_textContent.get(), next->BossDesc);
    // The size follows the picture once it has loaded.
    if (m_imgBoss && !next->BossImage.empty()) WukGame::UISpriteHelper::Instance().SetSprite(m_imgBoss.get(), next->BossImage, true);
}

// ---- rank reward preview

void RankBootyItem::ScriptGenerator() {
    m_imgRank = FindChildComponent<Engine::Image>("m_imgRank");
    m_textRank = FindChildComponent<Engine::Text>("m_textRank");
    m_tfBooty = FindChild("m_tfBooty");
}

const char* RankBootyItem::MedalSprite(int32_t rank) {
    switch (rank) {
        case 1: return "boss_pm_01";
        case 2: return "boss_pm_02";
        case 3: return "boss_pm_03";
        // Init asks for a medal whenever MaxRank is below 4, so zero and negative places end here.
        default: return "";
    }
}

// MaxRank is the best place of the band and so the smaller number; MinRank is the worst. A band
// with MaxRank 4 and MinRank 10 reads "4-10".
void RankBootyItem::Init(const ResDef::WorldBossRankAwardCfg& row) {
    // Decided by the best place alone: a band of 2-3 gets the medal of place 2 and no range text.
    const bool medal = row.MaxRank < 4;
    // Image and text are switched in opposite ways on each call, so a row that is filled again can
    // change from one form to the other.
    WidgetUtil::SetActive(m_imgRank.get(), medal);
    WidgetUtil::SetActive(m_textRank.get(), !medal);
    if (medal) {
        ShopUi::SetSprite(m_imgRank.get(), MedalSprite(row.MaxRank));
    } else {
        ShopUi::SetText(m_textRank.get(), std::to_string(row.MaxRank) + "-" + std::to_string(row.MinRank));
    }
    ShowBooty<RewardItem>(*this, m_rewards, m_tfBooty.get(), row.AwardID, 0.8f);
}

void WorldBossRankBootyPreViewUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("Bg/m_btnClose");
    m_tfContent = FindChild("Bg/ScrollView/Viewport/m_tfContent");
    m_itemBooty = PopupObject(*this, "Bg/ScrollView/Viewport/m_tfContent/m_itemBooty");
    m_textRank = FindChildComponent<Engine::Text>("MyRank/m_textRank");
    m_tfMyBooty = FindChild("MyRank/m_tfMyBooty");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    // The template sits inside the scroll content next to the rows made from it, and left active
    // it would appear as an extra, unfilled row.
    WidgetUtil::SetActive(m_itemBooty.get(), false);
}

// The event redraws the place text; the player's own reward icons are built in Init.
void WorldBossRankBootyPreViewUI::RegisterEvent() {
    AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChanged(), [this] { SetOwnRankText(); });
}

// The result tells whether an entry exists, not whether the player is ranked. An entry with
// Ranking 0 writes the not-ranked text and still returns true; without an entry the text is left
// alone.
bool WorldBossRankBootyPreViewUI::SetOwnRankText() {
    const net::CSSelfInfo* own = PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(kBossRank);
    if (own == nullptr) return false;
    ShopUi::SetText(m_textRank.get(), own->Ranking != 0 ? std::to_string(own->Ranking) : TextConfigMgr::Instance().GetText(kTextNotRank));
    return true;
}

void WorldBossRankBootyPreViewUI::Init() {
    const std::vector<const ResDef::WorldBossRankAwardCfg*> rows = WorldBossConfigMgr::Instance().GetWorldBossRankAwardCfgList();
    AdjustIconNum<RankBootyItem>(&m_rows, static_cast<int>(rows.size()), m_tfContent.get(), m_itemBooty.get());
    for (size_t i = 0; i < rows.size() && i < m_rows.size(); ++i)
        if (m_rows[i] && rows[i]) m_rows[i]->Init(*rows[i]);
    // The request is skipped when CheckIsHandResByType already holds for this ranking, and also
    // when the rank table has no row, since MaxShow comes from there.
    if (!PlayerRankDataMgr::Instance().CheckIsHandResByType(kBossRank))
        if (const ResDef::RankConfig* row = RankConfigMgr::Instance().GetRankCfgById(WorldBossUI::kRankType))
            PlayerRankNetMgr::Instance().PlayerRankReq(kBossRank, row->MaxShow, nullptr, false);
    // Sent whether or not a request went out, so other listeners of the event are told as well.
    if (auto* ev = GameEvent::Get<IPlayerRankUI>()) ev->OnPlayerRankChanged();
    // Leaving here when there is no entry is what allows own to be dereferenced below without a
    // null check.
    if (!SetOwnRankText()) return ShopUi::SetText(m_textRank.get(), TextConfigMgr::Instance().GetText(kTextNotRank));
    const net::CSSelfInfo* own = PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(kBossRank);
    // Finds the award band that holds the player's place: place 7 falls in band 4-10 and gets that
    // band's AwardID.
    const ResDef::WorldBossRankAwardCfg* band = WorldBossConfigMgr::Instance().GetWorldBossRankAwardCfg(own->Ranking);
    if (band == nullptr) return;
    ShowBooty<RewardItem>(*this, m_myRewards, m_tfMyBooty.get(), band->AwardID, 0.8f);
}

// ---- rules

void WorldBossTipsUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("Bg/m_btnClose");
    m_textDesc = FindChildComponent<Engine::Text>("Bg/descScroll/Viewport/Content/m_textDesc");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// Shows the first rule of the challenge and ignores further ones. A challenge without rules closes
// the window at once.
void WorldBossTipsUI::Init(int32_t challengeID) {
    const auto* rules = ChallengeConfigMgr::Instance().GetBattleRuleConfigList(challengeID);
    // Has to stand before the next step, which dereferences the first element.
    if (rules == nullptr || rules->empty()) return Close();
    ShopUi::SetText(m_textDesc.get(), (*rules->begin())->Content);
}

// ---- rank reward table

void WorldBossRankRewardItem::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_goLine = PopupObject(*this, "m_goLine");
    m_goRankInfo = PopupObject(*this, "m_goRankInfo");
    m_imgRankNum = FindChildComponent<Engine::Image>("m_goRankInfo/m_imgRankNum");
    m_textRankNum = FindChildComponent<Engine::Text>("m_goRankInfo/m_textRankNum");
    m_tfContent = FindChild("m_tfContent");
    m_itemReward = PopupObject(*this, "m_tfContent/m_itemReward");
    WidgetUtil::SetActive(m_itemReward.get(), false);
}

// The row's mark follows its position in the sorted table, not its band. Index 2 reads "3" even
// for a band of 4-10, while index 3 with that band reads "4+", taken from MaxRank.
void WorldBossRankRewardItem::SetCfg(const ResDef::WorldBossRankAwardCfg& row, int32_t index) {
    static constexpr const char* kIcons[] = {"phb_icon_01", "phb_icon_02", "phb_icon_03"};
    static constexpr const char* kFrames[] = {"phb_frame_01", "phb_frame_02", "phb_frame_03"};
    // Also guards the two arrays below, which have three entries, against a negative or larger
    // index.
    const bool top = index >= 0 && index < 3;
    ShopUi::SetText(m_textRankNum.get(), top ? std::to_string(index + 1) : std::to_string(row.MaxRank) + "+");
    const std::string icon = top ? kIcons[index] : "phb_icon_04";
    const std::string frame = top ? kFrames[index] : "";
    WidgetUtil::SetActive(m_imgRankNum.get(), !icon.empty());
    ShopUi::SetSprite(m_imgRankNum.get(), icon);
    // Rows past the third have an empty frame name, which hides their background.
    WidgetUtil::SetActive(m_imgBg.get(), !frame.empty());
    ShopUi::SetSprite(m_imgBg.get(), frame);
    // The reward icons here are made from the hidden m_itemReward template and keep full size,
    // unlike the 0.8 of the preview popup.
    ShowBooty<RewardItemEx>(*this, m_rewards, m_tfContent.get(), row.AwardID, 1.0f, m_itemReward.get());
}

void WorldBossRewardUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("BG/m_btnClose");
    m_textTitle = FindChildComponent<Engine::Text>("BG/Title/m_textTitle");
    m_tfContent = FindChild("BG/m_scrollRect/Viewport/m_tfContent");
    m_itemRankReward = PopupObject(*this, "BG/m_scrollRect/Viewport/m_tfContent/m_itemRankReward");
    m_imgBg = FindChildComponent<Engine::Image>("BG/SelfInfo/m_imgBg");
    m_textMyRank = FindChildComponent<Engine::Text>("BG/SelfInfo/m_textMyRank");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    WidgetUtil::SetActive(m_itemRankReward.get(), false);
}

void WorldBossRewardUI::RegisterEvent() {
    AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChanged(), [this] { SetOwnRankText(); });
}

// The window fills itself when created, with no Init for the caller. The bands must be sorted
// before the rows are filled, because SetCfg turns the index into the place mark.
void WorldBossRewardUI::OnCreate() {
    // Held as the window's own vector, so the erase and the sort do not disturb the order in the
    // config manager.
    std::vector<const ResDef::WorldBossRankAwardCfg*> rows = WorldBossConfigMgr::Instance().GetWorldBossRankAwardCfgList();
    // Null rows must go before the sort, whose comparison dereferences both sides, and before the
    // unchecked *rows[i] in the loop.
    rows.erase(std::remove(rows.begin(), rows.end(), nullptr), rows.end());
    // Worst places 10, 1 and 3 come out as 1, 3 and 10. The sort is stable, so bands with equal
    // MinRank keep their table order.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->MinRank < b->MinRank; });
    AdjustIconNum<WorldBossRankRewardItem>(&m_rows, static_cast<int>(rows.size()), m_tfContent.get(), m_itemRankReward.get());
    for (size_t i = 0; i < rows.size() && i < m_rows.size(); ++i)
        if (m_rows[i]) m_rows[i]->SetCfg(*rows[i], static_cast<int32_t>(i));
    // Draws whatever place is cached now; a later change arrives through the event registered
    // above.
    SetOwnRankText();
    if (const ResDef::RankConfig* row = RankConfigMgr::Instance().GetRankCfgById(WorldBossUI::kRankType))
        PlayerRankNetMgr::Instance().PlayerRankReq(kBossRank, row->MaxShow, nullptr, false);
}

// Both cases use the kTextRank text with one argument: the place, or the kTextNoRank text put in
// its stead. A missing entry and Ranking 0 are shown alike.
void WorldBossRewardUI::SetOwnRankText() {
    TextConfigMgr& texts = TextConfigMgr::Instance();
    const net::CSSelfInfo* own = PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(kBossRank);
    if (own != nullptr && own->Ranking != 0) {
        ShopUi::SetText(m_textMyRank.get(), texts.GetText(kTextRank, static_cast<int32_t>(own->Ranking)));
    } else {
        ShopUi::SetText(m_textMyRank.get(), texts.GetText(kTextRank, texts.GetText(kTextNoRank)));
    }
}

// ---- one skill

void WorldBossSkillUI::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_textName = FindChildComponent<Engine::Text>("m_imgBg/m_textName");
    m_textDesc = FindChildComponent<Engine::Text>("m_imgBg/m_textDesc");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgBg/m_imgIcon");
}

void WorldBossSkillUI::Init(const ResDef::WorldBossSkill& skill) {
    ShopUi::SetSprite(m_imgIcon.get(), skill.Icon);
    ShopUi::SetText(m_textDesc.get(), skill.Desc);
    ShopUi::SetText(m_textName.get(), skill.Name);
}

// The main window marks the chosen skill, and that mark has to go with this popup. The UI manager
// or the main window may already be gone by then, hence both checks.
void WorldBossSkillUI::OnDestroy() {
    if (WorldBossUI* w = UISys::Mgr() ? UISys::Mgr()->GetWindow<WorldBossUI>() : nullptr) w->SetAllSkillNotSelect();
}

// ---- a hero with its random skills

void WorldBossRandomSkilleHeroItem::ScriptGenerator() {
    m_tfHeroItem = FindChild("m_tfHeroItem");
    m_tfskillContent = FindChild("m_tfskillContent");
    m_itemSkill = PopupObject(*this, "m_tfskillContent/m_itemSkill");
    WidgetUtil::SetActive(m_itemSkill.get(), false);
}

// The battle player is accepted but not read. Hero 0 returns before anything is touched, so icon
// and slots from an earlier call stay.
void WorldBossRandomSkilleHeroItem::Init(uint32_t heroId, const BattleCore::BattlePlayer*,
                                         const std::vector<const ResDef::GamePlaySkillCfg*>* skillCfgs) {
    if (heroId == 0) return;
    // The icon is created once and merely refreshed by later calls; without the check, each call
    // would add another under the same node.
    if (m_heroItem == nullptr && m_tfHeroItem) m_heroItem = CreateWidgetByType<HeroItem>(m_tfHeroItem.get());
    if (m_heroItem) m_heroItem->RefreshData(heroId, false, false, false, false, 0);
    // A null list and an empty one differ: null leaves existing slots as they are, empty shrinks
    // them to none.
    if (skillCfgs != nullptr)
        AdjustIconNum<GamePlaySkillItem>(&m_skillItems, static_cast<int>(skillCfgs->size()), m_tfskillContent.get(),
                                         m_itemSkill.get());
}

// Drops the pointers without deleting the widgets, so SkillItems cannot hand out slots after the
// widget is destroyed.
void WorldBossRandomSkilleHeroItem::OnDestroy() { m_skillItems.clear(); }

}  // namespace KyvGame
