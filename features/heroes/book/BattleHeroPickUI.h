#pragma once

// The hero choices the battle and the chapter flow ask for: the hero to deploy (the first offer picks
// the main hero), the hero to upgrade, and the heroes a new chapter unlocks. Both battle windows hold
// the battle paused while they are open.

#include <cstdint>
#include <span>
#include <vector>

#include "battle/player/PlayerCreateParam.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace BattleCore {
class HeroEntity;
}
namespace ResDef {
class GamePlayGongFaCfg;
class HeroBaseConfig;
}

namespace KyvGame {

class BattleEquipWidget;
class BattleTeamWidget;
class RewardItem;

class SelectBattleHeroItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const BattleCore::HeroBaseData& heroInfo, bool isMain);
    void SelectHero();
    uint32_t HeroId() const { return m_heroId; }

    Engine::Ref<Engine::Image> m_imgQuality, m_imgIcon, m_imgTypeIcon;
    Engine::Ref<Engine::Text> m_textHeroName, m_textLevel;
    Engine::Ref<Engine::SceneObject> m_goLevelBg, m_goArousal;
    Engine::Ref<Engine::Button> m_btnClick;

private:
    uint32_t m_heroId = 0;
    bool m_isMain = false;
};

class SelectBattleHeroUI : public UIWindow {
public:
    static constexpr const char* kPauseHolder = "SelectBattleHeroUI";
    static constexpr int32_t kTextMain = 21042619;
    static constexpr int32_t kTextOther = 21042624;

    bool IsFixedUI() const override { return true; }
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    void InitHeroList(const std::vector<BattleCore::HeroBaseData>& heroList, bool infoIsMain);
    // Every item made; those past the offered list are hidden.
    const std::vector<SelectBattleHeroItem*>& Items() const { return list; }

    Engine::Ref<Engine::Transform> m_tfHeroList, m_tfTeam, m_tfEquip;
    Engine::Ref<Engine::SceneObject> m_goEmbattleHeroItem;
    Engine::Ref<Engine::Text> m_textTips;

private:
    std::vector<SelectBattleHeroItem*> list;
    BattleTeamWidget* m_teamWidget = nullptr;
    BattleEquipWidget* m_equipWidget = nullptr;
};

class UpgradeBattleHeroItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const BattleCore::HeroEntity& heroEntity);
    void SelectHero();
    uint32_t HeroId() const { return m_heroId; }

    Engine::Ref<Engine::Image> m_imgIcon, m_imgTypeIcon;
    Engine::Ref<Engine::Text> m_textHeroName, m_textUpgradeDesc;
    Engine::Ref<Engine::Button> m_btnClick;
    // Decoration the template lays out; nothing here changes it.
    Engine::Ref<Engine::SceneObject> m_gotaizi, m_goAddtaizi, m_goLight;
    Engine::Ref<Engine::Transform> m_tfAttr;

private:
    uint32_t m_heroId = 0;
};

class UpgradeBattleHeroUI : public UIWindow {
public:
    static constexpr const char* kPauseHolder = "UpgradeBattleHeroUI";

    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    void InitHeroList(const std::vector<BattleCore::HeroEntity*>& heroList);
    const std::vector<UpgradeBattleHeroItem*>& Items() const { return list; }
    // Opens the window on an offer. It comes up frames later, so the offered heroes are held until then;
    // those the battle has freed meanwhile are left out, and an offer with none left closes it.
    static void ShowOffer(const std::vector<BattleCore::HeroEntity*>& heroList);

    Engine::Ref<Engine::Transform> m_tfHeroList;
    Engine::Ref<Engine::SceneObject> m_goEmbattleHeroItem;

private:
    std::vector<UpgradeBattleHeroItem*> list;
};

class GongFaItem;

class UnlockChapterUIItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void InitItem(const ResDef::HeroBaseConfig* cfg);
    // The skill form: the skill's icon, no name row, and the description in a box of twice the
    // laid-out height.
    void InitItem(const ResDef::GamePlayGongFaCfg* cfg);
    static constexpr int kSkillDescFontSize = 26;
    GongFaItem* SkillItem() const { return m_skillItem; }

    Engine::Ref<Engine::Transform> m_tfItemRoot;
    Engine::Ref<Engine::SceneObject> m_goName;
    Engine::Ref<Engine::Text> m_textName, m_textDesc;

private:
    RewardItem* m_rewardItem = nullptr;
    GongFaItem* m_skillItem = nullptr;
    // The description box as laid out by the template.
    Engine::Vector2 m_descSize{};
};

class UnlockChapterResultUI : public UIWindow {
public:
    static constexpr int32_t kTextHeroTitle = 20640001;
    static constexpr int32_t kTextSkillTitle = 20640002;
    static constexpr uint32_t kSoundUnlock = 283;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    void InitUI(const std::vector<const ResDef::HeroBaseConfig*>& cfgList);
    void InitUI(std::span<const ResDef::GamePlayGongFaCfg* const> cfgList);
    const std::vector<UnlockChapterUIItem*>& Items() const { return m_unlockItems; }

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemTemp;

private:
    std::vector<UnlockChapterUIItem*> m_unlockItems;
};

}  // namespace KyvGame
