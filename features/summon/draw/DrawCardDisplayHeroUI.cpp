/*
 * Runs the show after a draw in two windows. The first plays a sword effect coloured by the best
 * grade drawn, whitens the screen and hands its parameter to the second, which shows the
 * high-quality heroes one per click and then opens a closing window or simply closes. The sword
 * window needs both its loaded effect and its parameter, which may come in either order; if the
 * effect fails, the display opens at once. Loads, timers and window openings finish later, so
 * their callbacks check a liveness token or carry their own copies of the data.
 */
#include "engine/media/Renderer.h"
#include "features/summon/draw/DrawCardDisplayHeroUI.h"

#include <algorithm>

#include "battle_client/actors/ActorModelWidget.h"
#include "config/mgr/BattleConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Model.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/DEngineUtil.h"
#include "engine/Time.h"
#include "features/shop/ShopUtil.h"
#include "features/summon/SummonHooks.h"
#include "features/summon/draw/ShowDrawCardBootyUI.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/StarItemGroup.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

constexpr float kBgmFade = 1.5f;
constexpr int32_t kHeroPageClickSound = 1;
// Peak opacity of the white mask, reached at the end of the flash.
constexpr float kMaskAlpha = 0.99f;

}  // namespace

// Grades 3 and 4 share their pictures and first effect and differ only in the second, 255 against
// 254. A grade outside 1 to 5 gets an empty look, and callers skip an effect whose id is 0.
DrawCardGradeLook DrawCardGradeLookOf(uint32_t grade) {
    switch (grade) {
        case 1: return {252, 257, "zm_bg_xkzs", "zm_img_zsqg_01", "zm_img_zsqg_02"};
        case 2: return {251, 256, "zm_bg_xkzs1", "zm_img_zsqg_03", "zm_img_zsqg_04"};
        case 3: return {250, 255, "zm_bg_xkzs2", "zm_img_zsqg_05", "zm_img_zsqg_06"};
        case 4: return {250, 254, "zm_bg_xkzs2", "zm_img_zsqg_05", "zm_img_zsqg_06"};
        case 5: return {248, 253, "zm_bg_xkzs3", "zm_img_zsqg_07", "zm_img_zsqg_08"};
        default: return {};
    }
}

// ---- sword animation

DrawCardAnimatorUI::DrawCardAnimatorUI() = default;
DrawCardAnimatorUI::~DrawCardAnimatorUI() = default;

void DrawCardAnimatorUI::ScriptGenerator() {
    m_goSkeleton = FindChild("m_goSkeleton");
    m_imgWhiteMask = FindChildComponent<Engine::Image>("m_imgWhiteMask");
}

void DrawCardAnimatorUI::OnCreate() {
    // The effect may finish loading after the window is gone; the token is tested before anything
    // touches this.
    std::weak_ptr<const void> alive = LivenessToken();
    auto effect = CreateUIEffect(kEffectMain, m_goSkeleton.get(), nullptr, false, [this, alive](bool loaded, WukGame::UIEffectGo* go) {
        if (!alive.expired()) OnEffectLoaded(loaded, go);
    });
    // Covers a refused request whose callback never ran. If the callback already ran, one of the
    // two flags shows it and the result is not handled twice.
    if (!effect && !m_effectFailed && m_effectGo == nullptr) OnEffectLoaded(false, nullptr);
}

void DrawCardAnimatorUI::OnEffectLoaded(bool loaded, WukGame::UIEffectGo* effect) {
    if (!loaded || effect == nullptr || effect->m_GoObj() == nullptr) {
        // Without its effect the sword never plays: the display follows at once.
        m_effectFailed = true;
        DLogger::Warning("draw animation effect {0} did not load: the hero display opens at once", kEffectMain);
        // Without a parameter there is nothing to hand over yet; Play then sees m_effectFailed and
        // does it.
        if (m_param) HandOver();
        return;
    }
    m_effectGo = effect->m_GoObj();
    m_goDummyPoint = std::make_unique<GoDummyPoint>();
    m_goDummyPoint->Refresh(m_effectGo->transform());
    m_tfWeapon = m_goDummyPoint->GetDummyPoint(ModelDummyPoint::DM_ACTOR_L_WEAPON);
    // An effect without a left-weapon point carries the weapon effects on its root instead.
    if (m_tfWeapon == nullptr) m_tfWeapon = m_effectGo->transform();
    CreateUIEffect(kEffectWeapon, m_tfWeapon, nullptr);
    if (SummonHooks::FadeOutBgm) SummonHooks::FadeOutBgm(kBgmFade);
    SummonHooks::Sound(kSoundSword);
    // Comes last because DoPlay hangs the grade's sword effect on m_tfWeapon. It does nothing if
    // Play has not been called yet.
    DoPlay();
}

// Can run before the effect has loaded, when there is nothing to sort. The effect is drawn one
// step above the window's own order.
void DrawCardAnimatorUI::OnSortingOrderChg() {
    if (m_effectGo == nullptr) return;
    if (auto* renderer = m_effectGo->GetComponentInChildren<Engine::Renderer>(true)) renderer->SetSortingOrder(SortingOrder() + 1);
    if (m_tfWeapon == nullptr) return;
    if (auto* layer = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfWeapon)) {
        layer->m_sortOrder = kWeaponSortOffset;
        layer->ResetLayer();
    }
}

// Heroes without a config row are ignored, so grades 2, 5 and 3 give 5, while an empty or wholly
// unknown list gives 0.
uint32_t DrawCardAnimatorUI::BestGrade(const std::vector<uint32_t>& heroList) {
    uint32_t best = 0;
    for (uint32_t id : heroList)
        if (const ResDef::HeroBaseConfig* cfg = HeroConfigMgr::Instance().GetHeroBaseConfig(id)) best = std::max(best, cfg->Grading);
    return best;
}

void DrawCardAnimatorUI::Play(const DrawCardDisplayHeroParam& param) {
    // A second call during the animation replaces what HandOver will pass on but does not restart
    // the timing, since DoPlay only starts from stage 0.
    m_param = std::make_unique<DrawCardDisplayHeroParam>(param);
    if (m_effectFailed) {
        HandOver();
        return;
    }
    DoPlay();
}

// Called from both Play and OnEffectLoaded; whichever comes second finds the parameter and the
// effect in place and starts the clock.
void DrawCardAnimatorUI::DoPlay() {
    if (!m_param || m_effectGo == nullptr || m_stage != 0) return;
    m_swordEffect = DrawCardGradeLookOf(BestGrade(m_param->heroList)).swordEffect;
    if (m_swordEffect != 0) CreateUIEffect(m_swordEffect, m_tfWeapon, nullptr);
    m_stage = 1;
    m_elapsed = 0;
}

// Stage 0 waits for a start, 1 holds before the flash, 2 fades the mask in, 3 holds on white and 4
// is done. The clock restarts at each step, so time left over from a long frame is dropped.
void DrawCardAnimatorUI::OnUpdate() {
    if (m_stage == 0 || m_stage == 4) return;
    m_elapsed += Engine::Time::deltaTime();
    if (m_stage == 1 && m_elapsed >= kWaitBeforeFlash) {
        m_stage = 2;
        m_elapsed = 0;
        WidgetUtil::SetActive(m_imgWhiteMask.get(), true);
    }
    if (m_stage == 2) {
        if (m_imgWhiteMask) {
            Engine::Color c = m_imgWhiteMask->color();
            // The ratio is capped at 1, so a late frame cannot exceed the peak: halfway through
            // the flash alpha is 0.495, and from the end on it is 0.99.
            c.a = kMaskAlpha * std::min(m_elapsed / kFlashTime, 1.0f);
            m_imgWhiteMask->SetColor(c);
        }
        if (m_elapsed >= kFlashTime) {
            m_stage = 3;
            m_elapsed = 0;
        }
    }
    if (m_stage == 3 && m_elapsed >= kWaitAfterFlash) HandOver();
}

// Runs at most once with a parameter, because stage 4 blocks every later call. It is reached from
// the end of the animation or straight from a failed effect.
void DrawCardAnimatorUI::HandOver() {
    if (m_stage == 4 || !m_param) return;
    // Must be read before the stage becomes 4. On the failure path the stage is still 0, so this
    // is false.
    const bool played = m_stage == 3;
    m_stage = 4;
    // The callback carries its own copy, since this window closes below and the display may be
    // created only afterwards.
    const DrawCardDisplayHeroParam param = *m_param;
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<DrawCardDisplayHeroUI>([param](DrawCardDisplayHeroUI* w) {
            if (w) w->InitUI(param);
        }, true, false);
    // The music faded only after a loaded effect.
    if (played && SummonHooks::FadeInBgm) SummonHooks::FadeInBgm(kBgmFade);
    Close();
}

// ---- hero display

void DrawCardDisplayHeroUI::ScriptGenerator() {
    // The paths must match the window template. A node that is not found leaves its member null,
    // so later code tests the pointers.
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_imgTopLeft = FindChildComponent<Engine::Image>("m_imgTopLeft");
    m_imgDownLeft = FindChildComponent<Engine::Image>("m_imgDownLeft");
    m_tfHero = FindChild("m_tfHero");
    m_rectHero = FindChild("m_tfHero/m_rectHero");
    m_goModel = WidgetUtil::ObjectAt(*this, "m_tfHero/m_rectHero/m_goModel");
    m_imgModel = FindChildComponent<Engine::Image>("m_tfHero/m_rectHero/m_imgModel");
    m_goHeroTopCanvas = WidgetUtil::ObjectAt(*this, "m_tfHero/m_goHeroTopCanvas");
    m_imgQualityIcon = FindChildComponent<Engine::Image>("m_tfHero/m_goHeroTopCanvas/m_imgQualityIcon");
    m_textCardName = FindChildComponent<Engine::Text>("m_tfHero/m_goHeroTopCanvas/m_textCardName");
    m_tfStarRoot = FindChild("m_tfHero/m_goHeroTopCanvas/m_tfStarRoot");
    m_imgProfession = FindChildComponent<Engine::Image>("m_tfHero/m_goHeroTopCanvas/m_imgProfession");
    m_textProfession = FindChildComponent<Engine::Text>("m_tfHero/m_goHeroTopCanvas/m_textProfession");
    m_imgNewFlag = FindChildComponent<Engine::Image>("m_tfHero/m_goHeroTopCanvas/m_imgNewFlag");
    m_rectType = FindChild("m_tfHero/m_goHeroTopCanvas/m_rectType");
    m_imgTypeIcon = FindChildComponent<Engine::Image>("m_tfHero/m_goHeroTopCanvas/m_rectType/m_imgTypeIcon");
    m_textType = FindChildComponent<Engine::Text>("m_tfHero/m_goHeroTopCanvas/m_rectType/m_textType");
    m_btnShareToGameClub = FindChildComponent<Engine::Button>("m_tfHero/m_goHeroTopCanvas/m_btnShareToGameClub");
    m_btnNext = FindChildComponent<Engine::Button>("m_btnNext");
    m_goTip = WidgetUtil::ObjectAt(*this, "m_goTip");
    m_btnJump = FindChildComponent<Engine::Button>("m_btnJump");
    m_btnPlayHero = FindChildComponent<Engine::Button>("m_btnPlayHero");
    // The two widgets are attached to template nodes and exist only if those nodes do.
    if (m_goModel) m_ActorModel = CreateWidgetByType<UIActorWidget>(m_goModel->transform(), true);
    if (m_tfStarRoot) m_starItemGroup = CreateWidgetByType<StarItemGroup>(m_tfStarRoot.get(), true);
}

void DrawCardDisplayHeroUI::BindMemberProperty() {
    if (m_btnShareToGameClub) m_btnShareToGameClub->onClick.AddListener([this] { OnClickShareToGameClubBtn(); });
    if (m_btnNext) m_btnNext->onClick.AddListener([this] { OnClickNextBtn(); });
    if (m_btnJump) m_btnJump->onClick.AddListener([this] { OnClickJumpBtn(); });
    if (m_btnPlayHero) m_btnPlayHero->onClick.AddListener([this] { OnClickPlayHeroBtn(); });
}

// Takes its own copies of the messages and lists, then shows the first hero by acting as a click
// on next. With an empty quality list that same call goes straight to the ending.
void DrawCardDisplayHeroUI::InitUI(const DrawCardDisplayHeroParam& param) {
    if (param.awardList) {
        m_awardList = std::make_unique<net::CSBootyAwardList>();
        param.awardList->CopyTo(*m_awardList);
    }
    if (param.heroData) {
        m_heroData = std::make_unique<net::CSChouKaHeroData>();
        param.heroData->CopyTo(*m_heroData);
    }
    m_heroList = param.heroList;
    m_hightQualityHeroList = param.qualityList;
    m_newHeroList = param.newList;
    m_curIndex = 0;
    m_endType = param.endType;
    m_poolID = param.poolID;
    m_drawCnt = param.drawCnt;
    m_showHeroGetRewardUI = param.bShowHeroGetReward;
    // The jump button leads to the overview of all draws, so it is shown only when that is the
    // planned ending.
    WidgetUtil::SetActive(m_btnJump.get(), m_endType == DisplayHeroEndType::ShowDrawCardAll);
    OnClickNextBtn();
}

// The callback captures copies and not this, because both callers close the window right after.
// Without hero data nothing opens.
void DrawCardDisplayHeroUI::OpenBootyShow() {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr || !m_heroData) return;
    auto data = std::make_shared<net::CSChouKaHeroData>();
    m_heroData->CopyTo(*data);
    const std::vector<uint32_t> newList = m_newHeroList;
    const uint32_t pool = m_poolID;
    const int32_t cnt = m_drawCnt;
    mgr->ShowWindowAsync<ShowDrawCardBootyUI>([data, newList, pool, cnt](ShowDrawCardBootyUI* w) {
        if (w) w->Init(*data, newList, pool, cnt);
    }, true, false);
}

// Shows the next hero while one is left, otherwise ends the display. With two heroes InitUI shows
// the first, one click shows the second and the next click ends it.
void DrawCardDisplayHeroUI::OnClickNextBtn() {
    if (m_curIndex < static_cast<int>(m_hightQualityHeroList.size())) {
        ShowNextOne();
        return;
    }
    // The reward window takes precedence over the overview of all draws, and this path returns
    // before the gift check below.
    if (m_showHeroGetRewardUI) {
        if (UIManager* mgr = UISys::Mgr()) {
            auto list = std::make_shared<net::CSBootyAwardList>();
            // Without an award list the reward window is given an empty one, not null.
            if (m_awardList) m_awardList->CopyTo(*list);
            mgr->ShowWindowAsync<GetRewardUI>([list](GetRewardUI* w) {
                if (w) w->Init(list.get(), false);
            }, false, true);
        }
        Close();
        return;
    }
    if (m_endType == DisplayHeroEndType::ShowDrawCardAll && m_heroData) OpenBootyShow();
    Close();
    if (auto* ev = GameEvent::Get<ITargetGiftUI>()) ev->CheckAutoTargetGiftUIPop();
}

// Skips the heroes not yet shown and goes to the overview of all draws.
void DrawCardDisplayHeroUI::OnClickJumpBtn() {
    OpenBootyShow();
    Close();
}

// The caller has checked that m_curIndex is within the list. The index moves on only at the end,
// so it already names the next hero when the user clicks.
void DrawCardDisplayHeroUI::ShowNextOne() {
    m_curHeroID = m_hightQualityHeroList[static_cast<size_t>(m_curIndex)];
    // The previous hero's background effect is removed first; otherwise the effects would pile up
    // behind the picture.
    if (m_gbEffect) DestroyUIEffect(m_gbEffect);
    m_gbEffect.reset();
    m_curHeroBaseCfg = HeroConfigMgr::Instance().GetHeroBaseConfig(m_curHeroID);
    // A hero without a config row counts as grade 0 and gets the empty look.
    const uint32_t grade = m_curHeroBaseCfg ? m_curHeroBaseCfg->Grading : 0;
    const DrawCardGradeLook look = DrawCardGradeLookOf(grade);
    ShopUi::SetSprite(m_imgBg.get(), look.bg);
    ShopUi::SetSprite(m_imgTopLeft.get(), look.topLeft);
    ShopUi::SetSprite(m_imgDownLeft.get(), look.downLeft);
    if (look.bgEffect != 0 && m_imgBg) m_gbEffect = CreateUIEffect(look.bgEffect, m_imgBg->transform(), nullptr);
    SummonHooks::Sound(kSoundGet);
    // Restarts the template's entry animations.
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    m_curIsZi = grade == 4;
    m_curIsNew = std::find(m_newHeroList.begin(), m_newHeroList.end(), m_curHeroID) != m_newHeroList.end();
    WidgetUtil::SetActive(m_goTip.get(), false);
    InitActorModel(m_curHeroBaseCfg ? m_curHeroBaseCfg->ModelID : 0);
    Refresh();
    ++m_curIndex;
}

void DrawCardDisplayHeroUI::InitActorModel(uint32_t modelId) {
    const ResDef::ModelConfig* row = modelId ? ModelConfigMgr::Instance().GetModelCfg(modelId) : nullptr;
    if (row == nullptr) return;
    m_curModelId = modelId;
    // A model row without a detail file is shown as a still picture, scaled and shifted by its
    // row; otherwise the animated model is used. The two nodes are switched so that only one is
    // visible.
    if (row->ModelDetailFile.empty()) {
        if (m_imgModel && !row->StaticImageName.empty()) WukGame::UISpriteHelper::Instance().SetSprite(m_imgModel.get(), row->StaticImageName, true);
        WidgetUtil::SetActive(m_goModel.get(), false);
        WidgetUtil::SetActive(m_imgModel.get(), true);
        if (m_imgModel) {
            m_imgModel->transform()->SetLocalScale({row->UIScale, row->UIScale, row->UIScale});
            m_imgModel->transform()->SetLocalPosition({row->ModelUIHorOffset, row->ModelUIVerOffset, 0});
        }
        return;
    }
    WidgetUtil::SetActive(m_goModel.get(), true);
    WidgetUtil::SetActive(m_imgModel.get(), false);
    if (m_ActorModel) m_ActorModel->UpdateModel(UIActorModelType::Hero, row->ModelID, true);
    // The animated model has a fixed scale; the row's UIScale is used only for the still picture.
    if (m_goModel) m_goModel->transform()->SetLocalScale({2, 2, 1});
}

// Fills in the texts and icons at once, but leaves the voice and the appearance of hero and stars
// to two timers.
void DrawCardDisplayHeroUI::Refresh() {
    GameTimerMgr& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    m_delaySoundTimer = ScopedGameTimer(timers, timers.CreateOnceTimer("DelayPlayHeroSound", m_delayHeroSoundSec, [this, alive] {
        if (!alive.expired()) PlayHeroSound();
    }));
    WidgetUtil::SetActive(m_goHeroTopCanvas.get(), true);
    WidgetUtil::SetActive(m_goTip.get(), true);
    const ResDef::HeroBaseConfig* cfg = m_curHeroBaseCfg;
    if (cfg == nullptr) return;
    ShopUi::SetText(m_textCardName.get(), cfg->Name);
    // The profession's name goes to m_textType, while m_textProfession below gets the hero's
    // positioning text.
    if (const ResDef::HeroProfessionConfig* prof = HeroConfigMgr::Instance().GetHeroProfessionCfgByID(cfg->ProfessionID))
        ShopUi::SetText(m_textType.get(), prof->ProfessionName);
    const std::string profIcon = UICommonCfg::GetHeroProfessionIcon(cfg->ProfessionID);
    ShopUi::SetSprite(m_imgProfession.get(), profIcon);
    ShopUi::SetSprite(m_imgTypeIcon.get(), profIcon);
    ShopUi::SetText(m_textProfession.get(), cfg->HeroPositioning);
    // Rebuilt after its text and icon are set, so the layout is measured with the new content.
    ShopUi::RebuildLayout(m_rectType.get());
    WidgetUtil::SetActive(m_imgNewFlag.get(), m_curIsNew);
    const std::string gradeIcon = UICommonCfg::GetHeroGradingIcon(static_cast<int>(cfg->Grading), true);
    if (m_imgQualityIcon && !gradeIcon.empty()) WukGame::UISpriteHelper::Instance().SetSprite(m_imgQualityIcon.get(), gradeIcon, true);
    // Sharing needs all three: a hook that is set, its consent, and a hero whose row allows it.
    WidgetUtil::SetActive(m_btnShareToGameClub.get(),
                          SummonHooks::CanShowShareBtn && SummonHooks::CanShowShareBtn() && cfg->ShareToGameClub == 1);
    WidgetUtil::SetActive(m_tfStarRoot.get(), false);
    // The name, icons and model all sit under m_tfHero, so the whole hero stays hidden until the
    // star timer fires.
    WidgetUtil::SetActive(m_tfHero.get(), false);
    const ResDef::HeroGradingConfig* grading = HeroConfigMgr::Instance().GetHeroGradingConfig(cfg->Grading);
    const uint32_t stars = grading ? grading->InitStar : 0;
    // The star count is captured by value, so the callback does not depend on which hero is
    // current when it runs.
    m_starTimer = ScopedGameTimer(timers, timers.CreateOnceTimer("ShowStarAndHero", kShowStarDelay, [this, alive, stars] {
        if (alive.expired()) return;
        WidgetUtil::SetActive(m_tfStarRoot.get(), true);
        WidgetUtil::SetActive(m_tfHero.get(), true);
        if (m_starItemGroup) {
            StarItemShowParam show;
            show.ShowStar = stars;
            show.ChildAlignment = Engine::TextAnchor::MiddleLeft;
            m_starItemGroup->UpdateInfo(show, kStarEffect, 0.1f);
        }
    }));
}

// Never returns last, so the same animation does not come twice running.
int DrawCardDisplayHeroUI::NextRandomIndex(int last) {
    int index = last;
    // Four choices: a retry ends soon whatever the generator gives.
    for (int tries = 0; tries < 64 && index == last; ++tries) index = WukGame::DEngineUtil::RandomRangeInt(0, 4);
    // If the draws kept repeating, this steps to the neighbour: 3 gives 0, 1 gives 2.
    if (index == last) index = (last + 1) % 4;
    return index;
}

void DrawCardDisplayHeroUI::OnClickPlayHeroBtn() {
    PlayHeroSound();
    // The voice restarts on every click, but a new animation has to wait until the running one has
    // ended.
    if (m_isPlayAnim || m_ActorModel == nullptr) return;
    m_randomIndex = NextRandomIndex(m_randomIndex);
    const bool reload = m_randomIndex == 0;
    float length = m_ActorModel->UpdateDisplaySkeletonAnim(m_animName[static_cast<size_t>(m_randomIndex)], reload, !reload);
    // Entry 0 is given twice its length before the idle returns: a length of 1.5 waits 3.
    if (reload) length *= 2;
    // Stays set until SetModelIdleAnim clears it, which the timer below takes care of.
    m_isPlayAnim = true;
    GameTimerMgr& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    m_animTimer = ScopedGameTimer(timers, timers.CreateOnceTimer("PlayModelAnim", length, [this, alive] {
        if (!alive.expired()) SetModelIdleAnim();
    }));
}

void DrawCardDisplayHeroUI::SetModelIdleAnim() {
    m_isPlayAnim = false;
    if (m_ActorModel) m_ActorModel->UpdateDisplaySkeletonAnim("idle", true, false);
}

void DrawCardDisplayHeroUI::PlayHeroSound() {
    if (m_curHeroBaseCfg == nullptr || !SummonHooks::PlaySound2D) return;
    // Stops the voice started last, so quick clicks do not layer voices. An id of 0 means none has
    // been started.
    if (m_audioGID != 0 && SummonHooks::StopSound) SummonHooks::StopSound(m_audioGID);
    const int32_t sound = AudioConfigMgr::Instance().GetModelSoundId(m_curModelId, kHeroPageClickSound);
    // A model without a sound for this action gives 0 and stays silent.
    if (sound != 0) m_audioGID = SummonHooks::PlaySound2D(static_cast<uint32_t>(sound));
}

void DrawCardDisplayHeroUI::OnClickShareToGameClubBtn() {
    if (SummonHooks::ShareScreenToGameCenter) SummonHooks::ShareScreenToGameCenter(kTextShareFail);
}

// Runs however the window was closed. It removes the background effect, asks for the music with a
// fade of 0 and tells the draw window that the hero display is gone.
void DrawCardDisplayHeroUI::OnDestroy() {
    m_delaySoundTimer.Reset();
    if (m_gbEffect) DestroyUIEffect(m_gbEffect);
    m_gbEffect.reset();
    if (SummonHooks::FadeInBgm) SummonHooks::FadeInBgm(0);
    if (auto* ev = GameEvent::Get<IDrawCardUI>()) ev->OnDrawCardHeroUIClose();
    // Cancels the pending animation and star timers, whose callbacks work on this window's
    // widgets.
    m_animTimer.Reset();
    m_starTimer.Reset();
}

}  // namespace KyvGame
