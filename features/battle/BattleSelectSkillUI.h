/*
 * Declares a card widget that one Init call turns into either a hero card or a technique card, and
 * the window that holds a list of such cards for the current offer. The card does not depend on
 * the window: the skills book creates a single card as its detail panel and calls Init on it again
 * for each technique chosen. Init therefore has to replace whatever an earlier call left on the
 * card. The window itself keeps only the offer's id and type beside its cards and re-roll state.
 */
#pragma once

// The skill pick: the battle's offer of heroes or techniques, one card each, with re-rolls; the
// battle stays paused while the window is open and the pick goes to the battle as a frame command.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/player/RandomSkillCtrl.h"
#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIRoutine.h"
#include "ui/framework/UIWindow.h"

namespace BattleCore {
// Forward declarations are enough because this header uses these classes only through pointers and
// references; code that calls into them has to include their headers.
class BattlePlayer;
}
namespace ResDef {
class HeroBaseConfig;
}
namespace WukGame {
class UIEffectSortingLayer;
}

namespace KyvGame {

class BattleEquipWidget;
class BattleTeamWidget;

// The class passes itself as the template argument of its base, so a class derived from the card
// would still be a BattleSelectSkillUIItem to that base.
class BattleSelectSkillUIItem : public UIEventItem<BattleSelectSkillUIItem> {
public:
    static constexpr int32_t kTextMaxLevel = 21042690;
    // The awakening card's top effect at once, its back effect 0.4 s (real time) later.
    static constexpr uint32_t kEffWakeTop = 224;
    static constexpr uint32_t kEffWakeBg = 223;
    static constexpr float kWakeBgDelay = 0.4f;
    static constexpr const char* kBgUpgrade = "jn_img_mijidi_1";
    static constexpr const char* kBgAwaken = "jn_img_mijidi_3";

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;
    // type: 1 a hero, 2 a technique; randomType: the offer's type (1 egg, 2 feather).
    void Init(uint8_t type, uint32_t bindId, uint8_t randomType);
    // Returns 0 until Init has run, which is neither a hero nor a technique.
    uint8_t Type() const { return m_type; }
    // This pair tests pointers only and says nothing about what is visible. The two answers can
    // differ: during the first 0.4 s of an awakening card the top effect is there and the back
    // effect is not.
    bool HasWakeTopEffect() const { return m_effWakeTopGo != nullptr; }
    bool HasWakeBgEffect() const { return m_effWakeGo != nullptr; }

    // The node pointers start as null and are public, so code outside the card can read them; the
    // skills book's test does so. Check them before use.
    Engine::Transform* m_tfHero = nullptr;
    Engine::Transform* m_tfEquip = nullptr;
    Engine::Transform* m_tfHeroBorn = nullptr;
    Engine::Image* m_imgHeroWakeBg = nullptr;
    Engine::Image* m_imgHeroBg = nullptr;
    Engine::Text* m_textHeroName = nullptr;
    Engine::Image* m_imgHeroIcon = nullptr;
    Engine::SceneObject* m_goUp = nullptr;
    Engine::Text* m_textOldLv = nullptr;
    Engine::Text* m_textNewLv = nullptr;
    Engine::Text* m_textDesc = nullptr;
    Engine::SceneObject* m_goWake = nullptr;
    Engine::Image* m_imgWakeIcon = nullptr;
    Engine::Text* m_textWakeDesc = nullptr;
    Engine::Image* m_imgEquipBg = nullptr;
    // On a technique card this holds the technique's name: after the book calls Init(2, 101, 2),
    // its test reads the name of technique 101 from here.
    Engine::Text* m_textEquipName = nullptr;
    Engine::Image* m_imgEquipIcon = nullptr;
    Engine::Image* m_imgEquipFrame = nullptr;
    Engine::Text* m_textEquipDesc = nullptr;
    Engine::Image* m_imgProfessionIcon = nullptr;
    Engine::SceneObject* m_goTextAll = nullptr;
    Engine::Image* m_imgTag = nullptr;
    Engine::Text* m_textTag = nullptr;
    Engine::Image* m_imgHeroBornBg = nullptr;
    Engine::Image* m_imgHeroBornIcon = nullptr;
    Engine::Text* m_textHeroBornName = nullptr;
    Engine::Image* m_imgTypeIcon = nullptr;
    Engine::SceneObject* m_goLevelBg = nullptr;
    Engine::Text* m_textLevel = nullptr;
    Engine::SceneObject* m_goArousal = nullptr;
    Engine::Transform* m_tfEffWalkBg = nullptr;
    Engine::Transform* m_tfEffWalkTop = nullptr;

private:
    // The technique path needs only an id, while both hero paths take the config row and the
    // player by reference. Whoever calls those two must have found both objects first, since a
    // reference cannot stand for a failed lookup.
    void InitTechnique(uint32_t bindId);
    void InitUpgrade(uint32_t heroId, const ResDef::HeroBaseConfig& base, BattleCore::BattlePlayer& player);
    void InitNewHero(uint32_t heroId, const ResDef::HeroBaseConfig& base, BattleCore::BattlePlayer& player);
    void DestroyEffects();

    uint8_t m_type = 0;
    WukGame::UIEffectSortingLayer* m_effWalkBgSorting = nullptr;
    WukGame::UIEffectSortingLayer* m_effWalkTopSorting = nullptr;
    UIEffectPtr m_effWakeGo;
    UIEffectPtr m_effWakeTopGo;
    // Members are destroyed in reverse order of declaration, so the timer goes before the effect
    // pointers above it. Keep it below them if its callback touches the effects.
    ScopedGameTimer m_timer;
};

class BattleSelectSkillUI : public UIWindow {
public:
    static constexpr const char* kPauseHolder = "BattleSelectSkillUI";
    static constexpr int32_t kTextFeatherTips = 21042686;
    static constexpr int32_t kTextEggTips = 21042685;
    static constexpr int32_t kTextRefreshLeft = 20641003;
    static constexpr int32_t kTextAdRefreshLeft = 21042802;
    static constexpr int32_t kAdTypeRefreshSkill = 8;
    static constexpr int32_t kFuncSkillBooks = 390;
    static constexpr float kClickMaskTime = 0.5f;
    static constexpr int32_t kSoundPopUp = 427;
    static constexpr int32_t kSoundSelectSkillClick = 293;
    static constexpr const char* kTitleFeather = "jn_img_miji";
    static constexpr const char* kTitleEgg = "jn_img_xkxuanze";

    bool IsFixedUI() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    // The window has no member for the offer itself, only for its id and type. Whatever a later
    // click needs from the offer has to be taken from it during this call.
    void RefreshUI(const BattleCore::RandomSkillData& offer);
    void OnClickReRand();
    void OnClickAdReRand();
    void OnAdWatched(int32_t adType);
    void OnPick(BattleSelectSkillUIItem* item);
    bool ClicksBlocked() const;
    // Returns 0 until an offer's id has been stored.
    uint32_t OfferGid() const { return m_curRdSkillDataGID; }
    // Hands out the window's own vector, not a copy. Do not loop over it while calling something
    // that may refill the cards, such as a re-roll.
    const std::vector<BattleSelectSkillUIItem*>& Cards() const { return m_skillItem; }

    Engine::Image* m_imgTitle = nullptr;
    Engine::Text* m_textTips = nullptr;
    Engine::Transform* m_rectContainer = nullptr;
    Engine::SceneObject* m_itemRandom = nullptr;
    Engine::Button* m_btnReRand = nullptr;
    Engine::Text* m_textReRand = nullptr;
    Engine::Button* m_btnGongFa = nullptr;
    Engine::SceneObject* m_goAdReRand = nullptr;
    Engine::Text* m_textAdReRand = nullptr;
    Engine::Button* m_btnAdRerand = nullptr;
    Engine::Transform* m_tfTeam = nullptr;
    Engine::Transform* m_tfEquip = nullptr;
    Engine::Button* m_btnMask = nullptr;

private:
    void RefreshReRand();
    UIStepRoutine HideMaskLater();

    std::vector<BattleSelectSkillUIItem*> m_skillItem;
    int32_t m_curReRandType = 0;
    uint32_t m_curRdSkillDataGID = 0;
    uint8_t m_randomType = 0;
    float m_maskUntil = 0;
    BattleTeamWidget* m_teamWidget = nullptr;
    BattleEquipWidget* m_equipWidget = nullptr;
};

}  // namespace KyvGame
