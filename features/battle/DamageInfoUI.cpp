/*
 * Turns a finished chapter's notification into one row per hero of the current player. Init copies
 * the notification, finds the entry whose role id matches the current player, sorts its heroes by
 * damage and fills one row for each with a head, a name, a bar and a percentage. Bar and text come
 * from a single computed share, so they describe the same value. ScriptGenerator has to have bound
 * the child widgets before Init, because the rows are built from the template and the parent node
 * found there.
 */
#include "features/battle/DamageInfoUI.h"

#include <algorithm>

#include "battle/player/HeroEntity.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattleViewHooks.h"

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "features/battle/BattleUiUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame {

template <class Base>
void HeroDamageRow<Base>::ScriptGenerator() {
    // The template keyword is needed because the base class depends on Base; without it the
    // compiler reads the angle bracket as a less-than sign.
    m_textDmg = this->template FindChildComponent<Engine::Text>("m_textDmg");
    m_sliderHeroDmg = this->template FindChildComponent<Engine::Slider>("m_sliderHeroDmg");
    m_textName = this->template FindChildComponent<Engine::Text>("m_textName");
    m_tfHeroNode = this->FindChild("m_tfHeroNode");
    m_itemHero = BattleUi::ObjectOf(this->FindChild("m_tfHeroNode/m_itemHero"));
    WidgetUtil::SetActive(m_itemHero, false);
}

// The member body lives in this source file, so both bases are instantiated here for other
// translation units to link against.
template class HeroDamageRow<UIWindowWidget>;
template class HeroDamageRow<UIEventItem<DamageHeroItem>>;

float DamageHeroItem::Share(int64_t damage, int64_t total) {
    // The early return also keeps the division below from ever seeing a zero total.
    if (total < 1) return 0;
    return std::clamp(static_cast<float>(damage) / static_cast<float>(total), 0.0f, 1.0f);
}

// The cast cuts the fraction off instead of rounding, so the shown percentages can add up to less
// than 100: shares of 500, 300 and 300 out of 1100 read 45%, 27% and 27%.
std::string DamageHeroItem::ShareText(float share) { return std::to_string(static_cast<int32_t>(share * 100.0f)) + "%"; }

void DamageHeroItem::Init(const HeroDamage& hero, int64_t total) {
    m_heroId = static_cast<uint32_t>(hero.HeroID);
    // A head is built only while the row holds none, and only when both its parent node and the
    // creation hook exist. A hook that returns null leaves the row without a head, and the rest of
    // the row is still filled.
    if (m_heroHead == nullptr && m_tfHeroNode && BattleViewHooks::CreateHeroHead) {
        BattleHeroHeadParam param;
        param.heroId = m_heroId;
        param.hideSpState = true;
        param.tmpl = m_itemHero;
        // The stars of the hero still fighting; a hero that left the battle shows its config's.
        for (BattleCore::HeroEntity* entity : BattleHeroEntities())
            if (entity && entity->ActorConfigId() == m_heroId) param.star = static_cast<int32_t>(entity->HeroStar);
        m_heroHead = BattleViewHooks::CreateHeroHead(*this, m_tfHeroNode, param);
    }
    // Without a config row the name text is left as it was.
    if (const ResDef::HeroBaseConfig* cfg = HeroConfigMgr::Instance().GetHeroBaseConfig(m_heroId))
        BattleUi::SetText(m_textName, std::string(cfg->Name));
    const float share = Share(hero.Damage, total);
    // The value is set without raising the slider's change event, since this is display and not
    // user input.
    if (m_sliderHeroDmg) m_sliderHeroDmg->SetValueWithoutNotify(share);
    BattleUi::SetText(m_textDmg, ShareText(share));
}

void DamageInfoUI::ScriptGenerator() {
    m_tfDmgNode = FindChild("m_rectCont/imgBg/Viewport/m_tfDmgNode");
    m_itemHeroDmg = BattleUi::ObjectOf(FindChild("m_rectCont/imgBg/Viewport/m_tfDmgNode/m_itemHeroDmg"));
    WidgetUtil::SetActive(m_itemHeroDmg, false);
}

std::vector<HeroDamage> DamageInfoUI::SortedHeroes(const net::CSFinChapterData& player) {
    // The count comes from the message, so it is held between 0 and the array's size before it is
    // used as an index limit.
    const int count = std::clamp(player.HeroCount, 0, static_cast<int32_t>(player.HeroShowData.size()));
    std::vector<HeroDamage> heroes;
    for (int i = 0; i < count; ++i) heroes.push_back(HeroDamage{player.HeroShowData[i].HeroID, player.HeroShowData[i].Damage});
    // Both comparisons are strict, as the sort requires. Heroes 11, 10 and 12 with damages 300,
    // 500 and 300 come out as 10, 12, 11; entries equal in both fields keep their message order.
    std::stable_sort(heroes.begin(), heroes.end(), [](const HeroDamage& a, const HeroDamage& b) {
        if (a.Damage != b.Damage) return a.Damage > b.Damage;
        return a.HeroID > b.HeroID;
    });
    return heroes;
}

void DamageInfoUI::Init(const net::CSNotifyFinChapter& finData, bool isWin, const Engine::Vector3& position) {
    m_finData = std::make_unique<net::CSNotifyFinChapter>();
    // The window works on its own copy; the pointer to the player's entry taken below points into
    // that copy, not into the caller's object.
    finData.CopyTo(*m_finData);
    m_isWin = isWin;
    const PlayerData* me = DataCenterSys::Instance().CurPlayerData();
    const int players = std::clamp(m_finData->PlayerCount, 0, static_cast<int32_t>(m_finData->PlayerStatDataList.size()));
    const net::CSFinChapterData* mine = nullptr;
    // The search stops at the first match. With no current player or no matching entry the hero
    // list stays empty and no row is filled.
    for (int i = 0; i < players && me && !mine; ++i)
        if (m_finData->PlayerStatDataList[i].PlayerShowData.RoleID == me->roleid) mine = &m_finData->PlayerStatDataList[i];
    const std::vector<HeroDamage> heroes = mine ? SortedHeroes(*mine) : std::vector<HeroDamage>{};
    AdjustIconNum(&m_heroItemList, static_cast<int>(heroes.size()), m_tfDmgNode, m_itemHeroDmg);
    // A non-empty hero list implies that the player's entry was found, so reading its total here
    // needs no further check.
    for (size_t i = 0; i < heroes.size() && i < m_heroItemList.size(); ++i)
        if (m_heroItemList[i]) m_heroItemList[i]->Init(heroes[i], mine->StatData.TotalDamage);
    if (transform()) transform()->SetPosition(position);
}

}  // namespace KyvGame
