#pragma once

// After a hero draw: the sword animation whose light tells the best grade drawn, then the noteworthy
// heroes one by one, then the draw summary or the reward window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/ItemBooty.h"
#include "ui/common/CommonUIController.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class HeroBaseConfig;
}

namespace KyvGame {

class StarItemGroup;
class UIActorWidget;

// Sword light, background effect and the three background sprites by grade (other grades: none).
class GoDummyPoint;

struct DrawCardGradeLook {
    uint32_t swordEffect = 0;
    uint32_t bgEffect = 0;
    const char* bg = "";
    const char* topLeft = "";
    const char* downLeft = "";
};
DrawCardGradeLook DrawCardGradeLookOf(uint32_t grade);

class DrawCardAnimatorUI : public UIWindow {
public:
    static constexpr uint32_t kEffectMain = 278;
    static constexpr uint32_t kEffectWeapon = 247;
    static constexpr uint32_t kSoundSword = 415;
    static constexpr float kWaitBeforeFlash = 2.23f;
    static constexpr float kFlashTime = 0.1f;
    static constexpr float kWaitAfterFlash = 0.22f;
    static constexpr int kWeaponSortOffset = 5;

    DrawCardAnimatorUI();
    ~DrawCardAnimatorUI() override;
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnUpdate() override;
    // The loaded effect draws just above the window, the weapon's effects above it.
    void OnSortingOrderChg() override;
    void Play(const DrawCardDisplayHeroParam& param);
    // The highest grading over the kept heroes (0 for none).
    static uint32_t BestGrade(const std::vector<uint32_t>& heroList);
    uint32_t SwordEffect() const { return m_swordEffect; }
    bool Playing() const { return m_stage > 0; }
    Engine::Transform* WeaponMount() const { return m_tfWeapon; }

    Engine::Ref<Engine::Transform> m_goSkeleton;
    Engine::Ref<Engine::Image> m_imgWhiteMask;

private:
    void OnEffectLoaded(bool loaded, WukGame::UIEffectGo* effect);
    void DoPlay();
    void HandOver();

    std::unique_ptr<DrawCardDisplayHeroParam> m_param;
    Engine::SceneObject* m_effectGo = nullptr;
    std::unique_ptr<GoDummyPoint> m_goDummyPoint;
    Engine::Transform* m_tfWeapon = nullptr;
    bool m_effectFailed = false;
    uint32_t m_swordEffect = 0;
    // 1 waiting, 2 flashing, 3 after the flash; 4 done.
    int m_stage = 0;
    float m_elapsed = 0;
};

class DrawCardDisplayHeroUI : public UIWindow {
public:
    static constexpr uint32_t kSoundGet = 423;
    static constexpr uint32_t kStarEffect = 258;
    static constexpr float kShowStarDelay = 0.68f;
    static constexpr int32_t kTextShareFail = 20930005;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    bool IsFixedUI() const override { return true; }

    void InitUI(const DrawCardDisplayHeroParam& param);
    void OnClickNextBtn();
    void OnClickJumpBtn();
    void OnClickPlayHeroBtn();
    void OnClickShareToGameClubBtn();
    uint32_t CurHeroID() const { return m_curHeroID; }
    bool CurIsNew() const { return m_curIsNew; }
    int CurIndex() const { return m_curIndex; }
    int RandomIndex() const { return m_randomIndex; }
    // The hero's entrance is under way: the hero and its stars show once it ends.
    bool Entering() const { return !m_starTimer.IsNull(); }
    // Draws an index in [0, 4) other than the last one (the engine's generator).
    static int NextRandomIndex(int last);

    Engine::Ref<Engine::Image> m_imgBg, m_imgTopLeft, m_imgDownLeft, m_imgModel, m_imgQualityIcon, m_imgProfession, m_imgNewFlag,
        m_imgTypeIcon;
    Engine::Ref<Engine::Transform> m_tfHero, m_rectHero, m_tfStarRoot, m_rectType;
    Engine::Ref<Engine::SceneObject> m_goModel, m_goHeroTopCanvas, m_goTip;
    Engine::Ref<Engine::Text> m_textCardName, m_textProfession, m_textType;
    Engine::Ref<Engine::Button> m_btnShareToGameClub, m_btnNext, m_btnJump, m_btnPlayHero;

    float DelayHeroSoundSec() const { return m_delayHeroSoundSec; }

private:
    float m_delayHeroSoundSec = 0.5f;
    void ShowNextOne();
    void InitActorModel(uint32_t modelId);
    void Refresh();
    void PlayHeroSound();
    void SetModelIdleAnim();
    void OpenBootyShow();

    static inline uint32_t m_audioGID = 0;
    uint32_t m_poolID = 0;
    int32_t m_drawCnt = 0;
    bool m_showHeroGetRewardUI = false;
    UIEffectPtr m_gbEffect;
    bool m_isPlayAnim = false;
    int m_randomIndex = 0;
    const std::array<std::string, 4> m_animName{"huandan", "skill1", "skill2", "skill3"};
    std::unique_ptr<net::CSBootyAwardList> m_awardList;
    std::unique_ptr<net::CSChouKaHeroData> m_heroData;
    std::vector<uint32_t> m_heroList, m_hightQualityHeroList, m_newHeroList;
    StarItemGroup* m_starItemGroup = nullptr;
    UIActorWidget* m_ActorModel = nullptr;
    int m_curIndex = 0;
    uint32_t m_curHeroID = 0;
    const ResDef::HeroBaseConfig* m_curHeroBaseCfg = nullptr;
    uint32_t m_curModelId = 0;
    bool m_curIsZi = false;
    bool m_curIsNew = false;
    DisplayHeroEndType m_endType = DisplayHeroEndType::None;
    ScopedGameTimer m_delaySoundTimer, m_animTimer, m_starTimer;
};

}  // namespace KyvGame
