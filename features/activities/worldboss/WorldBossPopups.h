/*
 * Declares the popup windows and the row widgets they are filled with. Bound nodes are kept in
 * Engine::Ref members, while child widgets are kept as raw pointers that the fill methods create,
 * resize and reuse. ScriptGenerator sets the node members and must run before any fill method.
 * Most windows then wait for the caller's Init, while WorldBossRewardUI does its filling in
 * OnCreate.
 */
#pragma once

// The small windows around the world boss: the new highest damage, the next boss, the rank rewards
// with the player's own, a challenge's rules, the rank reward table, one boss skill and a hero with
// its random skills.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace BattleCore {
class BattlePlayer;
}  // namespace BattleCore

namespace ResDef {
class GamePlaySkillCfg;
class WorldBossRankAwardCfg;
class WorldBossSkill;
}  // namespace ResDef

namespace KyvGame {

// Used here by pointer alone, so the declarations are enough and the .cpp includes the full types
// it fills.
class GamePlaySkillItem;
class HeroItem;
class RewardItem;
class RewardItemEx;

class WorldBossHeighestDamageUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void OnDestroy() override;
    void Init(uint64_t damage);

    Engine::Ref<Engine::Text> m_textDamage;
};

// Init takes no challenge ID: the boss shown depends on the data manager's current challenge at
// the moment of the call.
class WorldBossPreviewUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void Init();

    Engine::Ref<Engine::Text> m_textContent, m_textBossName;
    Engine::Ref<Engine::Transform> m_tfSkill, m_tfBoss;
    Engine::Ref<Engine::Image> m_imgBoss;
    Engine::Ref<Engine::Button> m_btnClose;
};

// Marks its row by the band's own places, unlike WorldBossRankRewardItem, which goes by position
// in the table.
class RankBootyItem : public UIEventItem<RankBootyItem> {
public:
    void ScriptGenerator() override;
    void Init(const ResDef::WorldBossRankAwardCfg& row);
    // "boss_pm_01".."03" for the first three places; empty otherwise.
    static const char* MedalSprite(int32_t rank);

    Engine::Ref<Engine::Image> m_imgRank;
    Engine::Ref<Engine::Text> m_textRank;
    Engine::Ref<Engine::Transform> m_tfBooty;

private:
    // Kept between Init calls so the icons can be resized to the next award instead of built anew.
    std::vector<RewardItem*> m_rewards;
};

// Opening the window does not fill it; the caller runs Init once it has been created, and may run
// it again to pick up a changed place.
class WorldBossRankBootyPreViewUI : public UIWindow {
public:
    // Text ID shown both when there is no own entry and when the entry has Ranking 0.
    static constexpr int32_t kTextNotRank = 20400023;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void Init();
    const std::vector<RankBootyItem*>& Rows() const { return m_rows; }
    const std::vector<RewardItem*>& OwnRewards() const { return m_myRewards; }

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_tfContent, m_tfMyBooty;
    Engine::Ref<Engine::SceneObject> m_itemBooty;
    Engine::Ref<Engine::Text> m_textRank;

private:
    // False without an own entry.
    bool SetOwnRankText();

    // One widget per award band, in the order the config manager lists them; this window does not
    // sort.
    std::vector<RankBootyItem*> m_rows;
    std::vector<RewardItem*> m_myRewards;
};

// Init may close the window, so a caller must not count on it still being open afterwards.
class WorldBossTipsUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void Init(int32_t challengeID);

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Text> m_textDesc;
};

class WorldBossRankRewardItem : public UIEventItem<WorldBossRankRewardItem> {
public:
    void ScriptGenerator() override;
    // The index is the zero-based position after sorting, and it picks number, icon and frame for
    // the first three rows. The band supplies the award, and the number from the fourth row on.
    void SetCfg(const ResDef::WorldBossRankAwardCfg& row, int32_t index);
    const std::vector<RewardItemEx*>& Rewards() const { return m_rewards; }

    Engine::Ref<Engine::Image> m_imgBg, m_imgRankNum;
    Engine::Ref<Engine::SceneObject> m_goLine, m_goRankInfo, m_itemReward;
    Engine::Ref<Engine::Text> m_textRankNum;
    Engine::Ref<Engine::Transform> m_tfContent;

private:
    std::vector<RewardItemEx*> m_rewards;
};

// The caller just opens it; rows, own place and ranking request all come from OnCreate.
class WorldBossRewardUI : public UIWindow {
public:
    // Takes one argument, either the place number or the text of kTextNoRank.
    static constexpr int32_t kTextRank = 20400001;
    static constexpr int32_t kTextNoRank = 20400002;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    // Reads the cached entry afresh on each call, so it can be run again whenever the cache has
    // changed.
    void SetOwnRankText();
    const std::vector<WorldBossRankRewardItem*>& Rows() const { return m_rows; }

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Text> m_textTitle, m_textMyRank;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemRankReward;
    Engine::Ref<Engine::Image> m_imgBg;

private:
    std::vector<WorldBossRankRewardItem*> m_rows;
};

// The skill given to Init is read during the call and no reference to it is kept.
class WorldBossSkillUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
    void ScriptGenerator() override;
    void OnDestroy() override;
    void Init(const ResDef::WorldBossSkill& skill);

    Engine::Ref<Engine::Image> m_imgBg, m_imgIcon;
    Engine::Ref<Engine::Text> m_textName, m_textDesc;
};

// A hero icon with one slot per random skill offered; the slots are made, not filled.
class WorldBossRandomSkilleHeroItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void OnDestroy() override;
    void Init(uint32_t heroId, const BattleCore::BattlePlayer* battlePlayer,
              const std::vector<const ResDef::GamePlaySkillCfg*>* skillCfgs);
    HeroItem* Hero() const { return m_heroItem; }
    const std::vector<GamePlaySkillItem*>& SkillItems() const { return m_skillItems; }

    Engine::Ref<Engine::Transform> m_tfHeroItem, m_tfskillContent;
    Engine::Ref<Engine::SceneObject> m_itemSkill;

private:
    // Null until the first Init with a hero other than 0, then the same widget for later heroes.
    HeroItem* m_heroItem = nullptr;
    // As long as the last non-null skill list passed to Init along with a real hero.
    std::vector<GamePlaySkillItem*> m_skillItems;
};

}  // namespace KyvGame
