#pragma once

// Page widgets that show one side of a player's profile from an OtherPlayerData: base information, the
// hero card collection, the emoji collection and the fighting heroes, with their small items. A page with
// nothing to show hides itself.
//
//   auto* page = window->CreateWidget<PlayerCardInfoPage>("Pages/Cards");
//   page->Init(other);

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/common/HeroItemIcon.h"
#include "ui/framework/UIListWidgets.h"

namespace ResDef {
class StarQualityConfig;
}

namespace KyvGame {

class CommonFightUI;
class RewardItem;
class StarItem;

enum class HeroPlanPageItemButtonLogicType : int32_t { HeroPage = 0, WorldBossHeroSettingPage = 1, DrawCardDisplayShowAllUI = 2 };

// A roster entry of the heroes feature as a hero card shows it.
struct PlayerCardHero {
    uint32_t HeroId = 0;
    uint32_t HeroLv = 0;
    uint32_t Star = 0;
    uint32_t ViewStarCount = 0;
    // The colour quality and the grading of its base config.
    int32_t Quality = 0;
    int32_t Grading = 0;
    std::string Icon;
    std::string Name;
    // On the fight plan, and the growth checks behind the card's red point.
    bool IsFight = false;
    bool CanUpLevel = false;
    bool CanUpBreak = false;
};

struct PlayerCardHooks {
    // A viewed player's whole roster, as the heroes feature keeps it; without it the record's heroes,
    // read from their configs.
    static inline std::function<std::vector<PlayerCardHero>(const OtherPlayerData&)> roster;
    // The record's heroes as cards, from their configs alone.
    static std::vector<PlayerCardHero> RecordRoster(const OtherPlayerData& data);
    static std::vector<PlayerCardHero> Roster(const OtherPlayerData& data) { return roster ? roster(data) : RecordRoster(data); }
    // The hero ids of a viewed player's current fight plan, in slot order without the empty slots; none
    // without the heroes feature.
    static inline std::function<std::vector<uint32_t>(const OtherPlayerData&)> fightPlan;
    static std::vector<uint32_t> FightPlan(const OtherPlayerData& data) { return fightPlan ? fightPlan(data) : std::vector<uint32_t>{}; }
};

class PlayerBaseInfoPage : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const OtherPlayerData& data);

    Engine::Text* m_textSign = nullptr;
    Engine::Button* m_btnSignDesc = nullptr;
    Engine::Transform* m_tfIcon = nullptr;
    Engine::Text* m_textLv = nullptr;
    Engine::Image* m_imgSex = nullptr;
    Engine::Text* m_textName = nullptr;
    // The power counter's object.
    Engine::SceneObject* m_itemFightUI = nullptr;
    Engine::SceneObject* m_imgGM = nullptr;
    Engine::Text* m_textGM = nullptr;
    Engine::Text* m_textGMLv = nullptr;
    Engine::Text* m_textID = nullptr;
    Engine::Text* m_textLevelProcess = nullptr;
    Engine::Text* m_textMenPai = nullptr;
    Engine::Text* m_textHeroProcess = nullptr;
    CommonFightUI* FightUI() const { return m_fightUI; }

private:
    CommonFightUI* m_fightUI = nullptr;
};

// One hero card.
class PlayerCardInfoItem : public UILoopItemWidget {
public:
    static constexpr int32_t kLevelText = 20180008;

    void ScriptGenerator() override;
    void BindMemberProperty() override;

    // An owned hero; in fight-plan context the red point and the fight mark follow the plan.
    void UpdateItem(const PlayerCardHero& entry, bool bfightPlan);
    // A hero by its configs alone.
    void UpdateItem(uint32_t heroid);
    // With its stars and level (0 shows no level), its name and fight mark.
    void UpdateItem(uint32_t heroid, uint32_t star, uint32_t level, bool ShowName, bool showFight);
    void SetLvLabel(const std::string& text);
    // The entry of the last owned-hero fill; null after a fill by id.
    const PlayerCardHero* GetHeroDataEntry() const { return m_heroData ? &*m_heroData : nullptr; }
    void SetButtonLogicType(HeroPlanPageItemButtonLogicType type) { m_buttonLogicType = type; }
    void SetFightEffect() {}
    // A hero that cannot level up shows no level-up effect.
    void SetNoFightEffect();
    void DelEffectObj() {}
    void CreateEffectObj() {}
    void ShowItemEffect() {}
    void ResetChildEffectState() {}
    // Keeps the first scroll view given.
    void InitScroll(Engine::ScrollRect* scroll) {
        if (m_scrollRect == nullptr) m_scrollRect = scroll;
    }

    bool IsItemCanClick = false;
    uint32_t HeroId() const { return m_heroId; }
    bool RedPointShown() const;
    const std::vector<StarItem*>& Stars() const { return m_starList; }

    Engine::Button* m_btnHeroInfo = nullptr;
    Engine::Image* m_imgBG = nullptr;
    Engine::Image* m_imgIcon = nullptr;
    Engine::Image* m_imgKpkuang = nullptr;
    Engine::Image* m_imgAttricon = nullptr;
    Engine::Text* m_textLv = nullptr;
    Engine::Transform* m_tfStarNode = nullptr;
    Engine::SceneObject* m_goTeamNode = nullptr;
    Engine::Text* m_textTeam = nullptr;
    Engine::SceneObject* m_goRedNote = nullptr;
    Engine::Transform* m_tfHeroRed = nullptr;
    Engine::Transform* m_tfFight = nullptr;
    Engine::Transform* m_tfName = nullptr;
    Engine::Text* m_textHeroName = nullptr;

private:
    // The list's own refresh by index stays reachable but not from outside: a card is filled by hero.
    using UILoopItemWidget::UpdateItem;
    bool FillFromConfig(uint32_t heroid);
    void ShowStars(const ResDef::StarQualityConfig* starCfg, uint32_t count);
    void OnClickCard();

    uint32_t m_heroId = 0;
    std::optional<PlayerCardHero> m_heroData;
    bool m_showBtn = false;
    HeroPlanPageItemButtonLogicType m_buttonLogicType = HeroPlanPageItemButtonLogicType::HeroPage;
    std::vector<StarItem*> m_starList;
    UIEffectPtr m_redPointEffect;
    UIEffectPtr m_lvUpEffect;
    Engine::ScrollRect* m_scrollRect = nullptr;
};

// A row of five cards in the card list.
class PlayerCardItemGroup : public UILoopItemWidget {
public:
    void BindMemberProperty() override;
    PlayerCardInfoItem* GetItem(int index) const;
    void ShowItem(int index);
    void HideItem(int index);
    int Count() const { return static_cast<int>(m_items.size()); }

private:
    std::vector<PlayerCardInfoItem*> m_items;
};

class PlayerCardInfoPage : public UIWindowWidget {
public:
    static constexpr int COUNT_IN_GROUP = 5;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(std::shared_ptr<OtherPlayerData> data);

    // The rows for n heroes: a last partial row counts as one.
    static int RowCount(int heroCount) { return (heroCount + COUNT_IN_GROUP - 1) / COUNT_IN_GROUP; }
    UIRecycleListViewWidget<PlayerCardItemGroup>* List() const { return m_list; }

    Engine::Text* m_textTitle = nullptr;
    Engine::Transform* m_rectScrollView = nullptr;
    Engine::Transform* m_tfItemRoot = nullptr;
    Engine::SceneObject* m_itemGroup = nullptr;

private:
    Engine::LoopListViewItem* ProvideRow(int row);

    UIRecycleListViewWidget<PlayerCardItemGroup>* m_list = nullptr;
    std::shared_ptr<OtherPlayerData> m_data;
    std::vector<PlayerCardHero> m_heroes;
};

class PlayerEmojiInfoPage : public UIWindowWidget {
public:
    static constexpr int32_t kTitleText = 20070026;

    void ScriptGenerator() override;
    void Init(const OtherPlayerData& data);

    Engine::Transform* m_rectTitle = nullptr;
    Engine::Text* m_textTitleNum = nullptr;
    Engine::Transform* m_tfContent = nullptr;
    Engine::SceneObject* m_itemEmoji = nullptr;
    const std::vector<std::unique_ptr<IEmojiUseItem>>& Items() const { return m_items; }

private:
    std::vector<std::unique_ptr<IEmojiUseItem>> m_items;
};

class PlayerHeroFightingInfoPage : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const OtherPlayerData& data);

    bool IsItemClick = false;
    bool IsMyHeroDetail = true;
    const std::vector<std::unique_ptr<IHeroPlanCard>>& Cards() const { return m_cards; }

    Engine::Text* m_textTitle = nullptr;
    Engine::Transform* m_tfContent = nullptr;
    Engine::SceneObject* m_itemHeroPlanPage = nullptr;

private:
    std::vector<std::unique_ptr<IHeroPlanCard>> m_cards;
};

// A hero icon with its level.
class PlayerDetailHeroItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // Hero id 0 hides the item.
    void SetValue(uint32_t heroId, uint32_t level);
    // An owned hero: its id and level; null changes nothing.
    void SetValue(const PlayerCardHero* entry);

    Engine::Text* m_textLv = nullptr;
    std::unique_ptr<IHeroItemIcon> m_heroItem;
};

// A label and its value.
class PlayerDetailGameInfoItem : public UIEventItem<PlayerDetailGameInfoItem> {
public:
    void ScriptGenerator() override;
    void SetData(const std::string& title, const std::string& value);

    Engine::Text* m_textTitle = nullptr;
    Engine::Text* m_textValue = nullptr;
};

struct PropertySetFunc {
    static void SceneObjectEnable(Engine::SceneObject* go, bool enable) {
        if (go) go->SetActive(enable);
    }
    static void SetTextText(Engine::Text* text, const std::string& value) {
        if (text) text->SetText(value);
    }
};

}  // namespace KyvGame
