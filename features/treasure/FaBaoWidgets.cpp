/*
 * Turns a treasure's config row and the stored entry for it into the look of a large card and a
 * small head icon, and lets a reward icon show the latter. The Init variants end in a private
 * Show, which stores the row first and then sets sprites, lock state, stars, level and button.
 * Node lookup has to run before member binding, and both before Init, because the later steps use
 * the nodes found and the star row built on them. Entries are read at the moment of the call, so
 * changed data appears only after another Init or refresh.
 */
#include "features/treasure/FaBaoWidgets.h"

#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Treasure.h"
#include "engine/media/Animation.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoTipsUI.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/StarItemGroup.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

namespace {

const Engine::Color kFaBaoGray{0.4f, 0.4f, 0.4f, 1};
const Engine::Color kFaBaoWhite{1, 1, 1, 1};

// Zero stands for a treasure without a chip item, and a missing player counts as owning none, so
// callers can use the result without a check.
int32_t OwnedChips(uint32_t chipId) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    return player && chipId != 0 ? player->GetItemCountByItemId(chipId) : 0;
}

// The progress node is for treasures not yet active; an active one gets it hidden. The count is
// not capped, so 20 chips of 15 read "20/15".
void ShowChipProgress(Engine::SceneObject* node, Engine::Text* text, Engine::Slider* slider, const ResDef::FaBaoNewBaseConfig& cfg,
                      bool active) {
    const int32_t chips = OwnedChips(cfg.ChipID);
    HeroUi::SetActive(node, !active);
    HeroUi::SetText(text, std::to_string(chips) + "/" + std::to_string(cfg.ActiveDebrisCnt));
    // Set without notifying, so that filling the bar from data does not run the slider's change
    // listeners.
    if (slider) slider->SetValueWithoutNotify(FaBaoUi::ChipRatio(chips, cfg.ActiveDebrisCnt));
}

void ShowStars(StarItemGroup* row, int32_t star, float spacing, Engine::TextAnchor alignment) {
    if (row == nullptr) return;
    StarItemShowParam p;
    // The clamp comes before the cast because a negative count would wrap to a huge unsigned one:
    // -1 would ask for 4294967295 stars.
    p.ShowStar = static_cast<uint32_t>(std::max(star, 0));
    p.StarSpacingX = spacing;
    p.ChildAlignment = alignment;
    row->UpdateInfo(p, 0, 0);
}

// White is written back when gray is off, so a widget that showed a locked treasure regains its
// colours when reused for an active one.
void Tint(Engine::Image* image, bool gray, const Engine::Color& grayColor = kFaBaoGray) {
    if (image) image->SetColor(gray ? grayColor : kFaBaoWhite);
}

}  // namespace

std::string FaBaoUi::GetQualityFrame(uint32_t quality) {
    switch (quality) {
        case 3: return "cjg_kakuang1";
        case 4: return "cjg_kakuang2";
        case 5: return "cjg_kakuang3";
        default: return std::string();
    }
}

// The zero check also avoids a division by zero. The ratio is not limited to 1: 6 of 15 gives 0.4,
// 20 of 15 gives about 1.33.
float FaBaoUi::ChipRatio(int32_t owned, uint32_t needed) {
    if (needed == 0) return 1.0f;
    return static_cast<float>(owned) / static_cast<float>(needed);
}

// ---- the large card

void FaBaoItem::ScriptGenerator() {
    // The paths are relative to the widget's root and must match the template's node names
    // exactly. Renaming a node there means changing its path here.
    m_tfBackEffect1 = FindChild("m_tfBackEffect1");
    m_tfBackEffect2 = FindChild("m_tfBackEffect2");
    m_imgFaBao = FindChildComponent<Engine::Image>("Rect/m_imgFaBao");
    m_imgFrame = FindChildComponent<Engine::Image>("Rect/m_imgFrame");
    m_textLevel = FindChildComponent<Engine::Text>("Rect/m_textLevel");
    m_imgShangZhen = FindChildComponent<Engine::Image>("Rect/m_imgShangZhen");
    m_imgTypeFrame = FindChildComponent<Engine::Image>("Rect/m_imgTypeFrame");
    m_textType = FindChildComponent<Engine::Text>("Rect/m_imgTypeFrame/m_textType");
    m_goFaBaoName = HeroUi::ObjectAt(*this, "Rect/m_goFaBaoName");
    m_imgFaBaoName = FindChildComponent<Engine::Image>("Rect/m_goFaBaoName/m_imgFaBaoName");
    m_imgProfessional = FindChildComponent<Engine::Image>("Rect/m_imgProfessional");
    m_tfStar = FindChild("Rect/m_tfStar");
    m_goMask = HeroUi::ObjectAt(*this, "Rect/m_goMask");
    m_imgQuality = FindChildComponent<Engine::Image>("Rect/m_imgQuality");
    m_tfRedNote = FindChild("Rect/m_tfRedNote");
    m_goSuiPian = HeroUi::ObjectAt(*this, "Rect/m_goSuiPian");
    m_sliderProcess = FindChildComponent<Engine::Slider>("Rect/m_goSuiPian/m_sliderProcess");
    m_textProcess = FindChildComponent<Engine::Text>("Rect/m_goSuiPian/m_textProcess");
    m_btnClick = FindChildComponent<Engine::Button>("Rect/m_btnClick");
    m_tfTopEffect = FindChild("m_tfTopEffect");
}

// Child widgets are made only for nodes that were found, so m_starItemList and m_redNoteIcon can
// stay null and their users check for that.
void FaBaoItem::BindMemberProperty() {
    if (m_tfStar) m_starItemList = CreateWidgetByType<StarItemGroup>(m_tfStar.get());
    if (m_tfRedNote) m_redNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedNote.get());
    if (gameObject()) m_aniamtor = OwnComponent<Engine::Animator>();
    if (m_tfBackEffect1) m_effectBackSortingLayer1 = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfBackEffect1);
    // The listener is added once and reads m_clickAction and m_cfg at the time of the click.
    // BindClickEvent may therefore come before or after Init, and a later Init changes what the
    // click reports. With either one unset the click does nothing.
    if (m_btnClick) m_btnClick->onClick.AddListener([this] {
            if (m_clickAction && m_cfg) m_clickAction(m_cfg);
        });
}

void FaBaoItem::OnSortingOrderChg() {
    if (m_effectBackSortingLayer1) m_effectBackSortingLayer1->ResetLayer();
}

// An id without a config row returns before Show, so the card keeps its previous treasure instead
// of going blank.
void FaBaoItem::Init(uint32_t fabaoID, bool needShowProcess, bool isCanClick, bool isShowInit, bool isShowJiPinEff) {
    const ResDef::FaBaoNewBaseConfig* cfg = FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(fabaoID);
    if (cfg) Init(cfg, needShowProcess, isCanClick, isShowInit, isShowJiPinEff);
}

void FaBaoItem::Init(const ResDef::FaBaoNewBaseConfig* cfg, bool needShowProcess, bool isCanClick, bool isShowInit, bool isShowJiPinEff) {
    Show(cfg, needShowProcess, isCanClick, isShowInit, isShowJiPinEff, false);
}

void FaBaoItem::InitOther(const ResDef::FaBaoNewBaseConfig* cfg, bool needShowProcess, bool isCanClick, bool isShowInit,
                          bool isShowJiPinEff) {
    Show(cfg, needShowProcess, isCanClick, isShowInit, isShowJiPinEff, true);
}

// The shared body of Init and InitOther; the flag other picks whose entry and battle list are
// read. The order matters: m_cfg and m_isLock must be set before RefreshLevel, which takes both
// from the members and not from parameters.
void FaBaoItem::Show(const ResDef::FaBaoNewBaseConfig* cfg, bool needShowProcess, bool isCanClick, bool isShowInit, bool isShowJiPinEff,
                     bool other) {
    if (cfg == nullptr) return;
    m_cfg = cfg;
    m_needShowProcess = needShowProcess;
    m_isCanClick = isCanClick;
    FaBaoNewConfigMgr& cfgs = FaBaoNewConfigMgr::Instance();
    if (const ResDef::GamePlayGongFaCfg* skill = other ? cfgs.GetOtherGongFaIdByFaBaoId(cfg->FaBaoID) : cfgs.GetGongFaIdByFaBaoId(cfg->FaBaoID)) {
        HeroUi::SetSprite(m_imgProfessional.get(), UICommonCfg::GetHeroProfessionIcon(static_cast<uint32_t>(skill->GongFaBelongProfession)));
        HeroUi::SetSprite(m_imgFaBao.get(), skill->GongFaIcon);
        HeroUi::SetSprite(m_imgTypeFrame.get(), skill->GongFaTagIcon);
        // A skill without a small tag hides the whole type frame, since an empty label would leave
        // a bare plate on the card.
        HeroUi::SetActive(m_imgTypeFrame.get(), !skill->GongFaSmallTag.empty());
        HeroUi::SetText(m_textType.get(), skill->GongFaSmallTag);
    }
    HeroUi::SetSprite(m_imgQuality.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(cfg->FaBaoLevel), false));
    HeroUi::SetSprite(m_imgFrame.get(), FaBaoUi::GetQualityFrame(cfg->Quality));
    HeroUi::SetSprite(m_imgFaBaoName.get(), cfg->FaBaoNameIcon, true);
    FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
    FaBaoEntryPtr entry = other ? data.GetOtherPlayerFaBaoNewData(cfg->FaBaoID) : data.GetFaBaoNewData(cfg->FaBaoID);
    // Having an entry is not enough to unlock: one whose IsActive is 0 counts as locked, just like
    // no entry.
    m_isLock = !entry || entry->IsActive == 0;
    // Another player's card is never gray.
    SetGary(!other && m_isLock);
    // This follows the lock itself and not the gray look, so another player's inactive treasure is
    // not gray but still has no star row.
    HeroUi::SetActive(m_tfStar.get(), !m_isLock);
    // The initial form shows the treasure as if it had no growth: zero stars, no level and no
    // battle mark, whatever the entry holds.
    if (isShowInit) {
        RefreshStar(0, m_starItemList, false);
        RefreshLevel(true);
        HeroUi::SetActive(m_imgShangZhen.get(), false);
    } else {
        bool inBattle = data.IsFaBaoBattle(cfg->FaBaoID);
        // For another player the first answer is dropped and that player's battle list is searched
        // instead; one matching id is enough.
        if (other) {
            inBattle = false;
            for (const auto& b : data.GetFaBaoOtherPlayerNewBattleData()) inBattle = inBattle || b->FaBaoID == cfg->FaBaoID;
        }
        HeroUi::SetActive(m_imgShangZhen.get(), inBattle);
        RefreshLevel(false);
        // The fallback of 1 star applies only without an entry, and then the row is already hidden
        // by the lock.
        RefreshStar(entry ? entry->Star : 1, m_starItemList, false);
    }
    if (needShowProcess && !other) ShowChipProgress(m_goSuiPian.get(), m_textProcess.get(), m_sliderProcess.get(), *cfg, !m_isLock);
    HeroUi::SetActive(m_btnClick.get(), isCanClick);
    // Only quality 5 and up passes, and only when the caller asks. A false result hides all three
    // effect anchors, so a caller that wants the display or result effects must call ShowEffect
    // after Init.
    ShowEffect(FaBaoItemEffectType::NormalJiPin, isShowJiPinEff && cfg->Quality > 4);
}

// Updates level and stars from the player's own entry without touching the sprites. The lock is
// read anew first because RefreshLevel depends on it; a treasure that is locked returns early with
// its texts and stars unchanged.
void FaBaoItem::RefreshFaBaoData() {
    if (m_cfg == nullptr) return;
    FaBaoEntryPtr entry = FaBaoNewDataMgr::Instance().GetFaBaoNewData(m_cfg->FaBaoID);
    m_isLock = !entry || entry->IsActive == 0;
    if (m_isLock) return;
    RefreshLevel(false);
    RefreshStar(entry->Star, m_starItemList, false);
}

void FaBaoItem::RefreshStar(int32_t star, StarItemGroup* itemGroup, bool isFromLeft) {
    ShowStars(itemGroup, star, -8, isFromLeft ? Engine::TextAnchor::MiddleLeft : Engine::TextAnchor::MiddleRight);
}

// Level 0 and locked treasures show no text, so "+0" is written but never visible; an active
// treasure at level 3 reads "+3". The initial form returns before the data is looked up.
void FaBaoItem::RefreshLevel(bool isShowInit) {
    if (!m_textLevel) return;
    if (isShowInit) {
        HeroUi::SetActive(m_textLevel.get(), false);
        return;
    }
    FaBaoEntryPtr entry = m_cfg ? FaBaoNewDataMgr::Instance().GetFaBaoNewData(m_cfg->FaBaoID) : nullptr;
    const uint32_t level = entry ? entry->Level : 0;
    HeroUi::SetText(m_textLevel.get(), "+" + std::to_string(level));
    HeroUi::SetActive(m_textLevel.get(), level > 0 && !m_isLock);
}

void FaBaoItem::SetGary(bool isGary) {
    HeroUi::SetActive(m_goMask.get(), isGary);
    Tint(m_imgQuality.get(), isGary);
}

// The slot keeps the id of the first effect made on an anchor and blocks later ones, so repeated
// calls don't stack effects. Slots are not cleared in this class; hiding works through the anchors
// alone.
void FaBaoItem::Effect(uint32_t& slot, uint32_t id, Engine::Transform* parent) {
    if (slot != 0) return;
    slot = id;
    if (parent) CreateUIEffect(id, parent, nullptr);
}

void FaBaoItem::ShowEffect(FaBaoItemEffectType type, bool isShow) {
    // The three anchors switch together whatever the type is, so an effect made by an earlier call
    // with another type shows again too.
    for (Engine::Transform* t : {m_tfBackEffect1.get(), m_tfBackEffect2.get(), m_tfTopEffect.get()}) HeroUi::SetActive(t, isShow);
    if (!isShow) return;
    switch (type) {
        // This type and the result type share the back 2 and top slots. Going from display to
        // result keeps top effect 317 and adds only 318 on back anchor 1; 319 is not created.
        case FaBaoItemEffectType::InDisplayUI:
            Effect(m_backEffect2, kEffectItem2, m_tfBackEffect2.get());
            Effect(m_topEffect, kEffectItem3, m_tfTopEffect.get());
            break;
        case FaBaoItemEffectType::InResultUI:
            Effect(m_backEffect2, kEffectItem2, m_tfBackEffect2.get());
            Effect(m_backEffect1, kEffectResult1, m_tfBackEffect1.get());
            Effect(m_topEffect, kEffectResult2, m_tfTopEffect.get());
            break;
        case FaBaoItemEffectType::NormalJiPin: Effect(m_topEffect, kEffectResult2, m_tfTopEffect.get()); break;
    }
    // The effects follow the window's sorting order.
    if (m_effectBackSortingLayer1) m_effectBackSortingLayer1->ResetLayer();
}

void FaBaoItem::PlayShowAnime(bool isNew) {
    if (m_aniamtor == nullptr) return;
    // Enabled afresh without its old state, the show plays from the start.
    m_aniamtor->SetEnabled(false);
    m_aniamtor->Rebind();
    // The flag is set while the animator is still off, so the run that begins on enabling already
    // sees it.
    m_aniamtor->SetBool("IsNew", isNew);
    m_aniamtor->SetEnabled(true);
}

// The item is dropped if the red note widget does not exist yet, so this call belongs after member
// binding.
void FaBaoItem::SetRedNoteItem(std::shared_ptr<RedNoteBaseItem> item) {
    if (m_redNoteIcon && m_tfRedNote && item) m_redNoteIcon->Bind(std::move(item), RedNoteType::All);
}

void FaBaoItem::SetRedNoteScale(float scale) { HeroUi::SetScale(m_tfRedNote.get(), scale); }

bool FaBaoItem::IsBattle() const { return m_cfg && FaBaoNewDataMgr::Instance().IsBattle(m_cfg->FaBaoID); }

// ---- the head icon

void FaBaoHeadItem::ScriptGenerator() {
    // These lookups fill the members that binding and Show rely on. The paths differ from the
    // large card's, for instance the icon images sit under m_goIcon.
    m_goIcon = HeroUi::ObjectAt(*this, "Rect/m_goIcon");
    m_imgSkillIcon = FindChildComponent<Engine::Image>("Rect/m_goIcon/m_imgSkillIcon");
    m_imgNullcon = FindChildComponent<Engine::Image>("Rect/m_goIcon/m_imgNullcon");
    m_imgDaoJuKuangcon = FindChildComponent<Engine::Image>("Rect/m_goIcon/m_imgDaoJuKuangcon");
    m_imgTypeFrame = FindChildComponent<Engine::Image>("Rect/m_imgTypeFrame");
    m_textType = FindChildComponent<Engine::Text>("Rect/m_imgTypeFrame/m_textType");
    m_imgFrame = FindChildComponent<Engine::Image>("Rect/m_imgFrame");
    m_tfStar = FindChild("Rect/m_tfStar");
    m_textNoHave = FindChildComponent<Engine::Text>("Rect/m_textNoHave");
    m_goName = HeroUi::ObjectAt(*this, "Rect/m_goName");
    m_textName = FindChildComponent<Engine::Text>("Rect/m_goName/m_textName");
    m_goMask = HeroUi::ObjectAt(*this, "Rect/m_goMask");
    m_imgSkillQuality = FindChildComponent<Engine::Image>("Rect/m_imgSkillQuality");
    m_imgProfessional = FindChildComponent<Engine::Image>("Rect/m_imgProfessional");
    m_goSuiPian = HeroUi::ObjectAt(*this, "Rect/m_goSuiPian");
    m_sliderProcess = FindChildComponent<Engine::Slider>("Rect/m_goSuiPian/m_sliderProcess");
    m_textProcess = FindChildComponent<Engine::Text>("Rect/m_goSuiPian/m_textProcess");
    m_textLevel = FindChildComponent<Engine::Text>("Rect/m_textLevel");
    m_btnClick = FindChildComponent<Engine::Button>("Rect/m_btnClick");
}

void FaBaoHeadItem::BindMemberProperty() {
    if (m_tfStar) m_starItemList = CreateWidgetByType<StarItemGroup>(m_tfStar.get());
    // Puts the images into the filled state at once, so the empty-slot pictures don't show before
    // the first Init or InitNull.
    ShowFilledLook();
    if (m_btnClick) m_btnClick->onClick.AddListener([this] {
            // The handler gets the widget and not the row, and no row is required here. A handler
            // must therefore cope with a null FaBaoCfg, as OnFaBaoItemClick does.
            if (m_clickAction) m_clickAction(this);
        });
}

void FaBaoHeadItem::Init(uint32_t fabaoID, bool needShowProcess, bool isCanClick) {
    const ResDef::FaBaoNewBaseConfig* cfg = FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(fabaoID);
    if (cfg) Init(cfg, needShowProcess, isCanClick, true, false);
}

// A plain picture: no progress update, no button and no gray. The initial form also hides stars
// and level even for an owned treasure.
void FaBaoHeadItem::InitOnlyShow(uint32_t fabaoID) {
    const ResDef::FaBaoNewBaseConfig* cfg = FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(fabaoID);
    if (cfg) Init(cfg, false, false, false, true);
}

void FaBaoHeadItem::Init(const ResDef::FaBaoNewBaseConfig* cfg, bool needShowProcess, bool isCanClick, bool isShowMask, bool isShowInit) {
    Show(cfg, needShowProcess, isCanClick, isShowMask, isShowInit, false);
}

void FaBaoHeadItem::InitOther(const ResDef::FaBaoNewBaseConfig* cfg, bool needShowProcess, bool isCanClick, bool isShowMask,
                              bool isShowInit) {
    Show(cfg, needShowProcess, isCanClick, isShowMask, isShowInit, true);
}

// ShowFilledLook has to run before the rest, because it turns on the type frame and the level
// text, which later steps hide again for an empty tag, a level of 0 or the initial form.
void FaBaoHeadItem::Show(const ResDef::FaBaoNewBaseConfig* cfg, bool needShowProcess, bool isCanClick, bool isShowMask, bool isShowInit,
                         bool other) {
    if (cfg == nullptr) return;
    m_cfg = cfg;
    m_fabaoId = cfg->FaBaoID;
    // An empty-slot look left by InitNull is undone, so a refilled slot shows its treasure.
    ShowFilledLook();
    FaBaoNewConfigMgr& cfgs = FaBaoNewConfigMgr::Instance();
    if (const ResDef::GamePlayGongFaCfg* skill = cfgs.GetGongFaIdByFaBaoId(cfg->FaBaoID)) {
        HeroUi::SetSprite(m_imgProfessional.get(), UICommonCfg::GetHeroProfessionIcon(static_cast<uint32_t>(skill->GongFaBelongProfession)));
        HeroUi::SetSprite(m_imgSkillIcon.get(), skill->GongFaIcon);
        HeroUi::SetSprite(m_imgTypeFrame.get(), skill->GongFaTagIcon);
        HeroUi::SetActive(m_imgTypeFrame.get(), !skill->GongFaSmallTag.empty());
        HeroUi::SetText(m_textType.get(), skill->GongFaSmallTag);
        HeroUi::SetText(m_textName.get(), skill->GongFaName);
    }
    HeroUi::SetSprite(m_imgFrame.get(), GetQualityFrame(cfg->Quality));
    HeroUi::SetSprite(m_imgSkillQuality.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(cfg->FaBaoLevel), false));
    FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
    FaBaoEntryPtr entry = other ? data.GetOtherPlayerFaBaoNewData(cfg->FaBaoID) : data.GetFaBaoNewData(cfg->FaBaoID);
    const bool active = entry && entry->IsActive != 0;
    const uint32_t level = entry ? entry->Level : 0;
    HeroUi::SetText(m_textLevel.get(), "+" + std::to_string(level));
    HeroUi::SetActive(m_textLevel.get(), active && level >= 1 && !isShowInit);
    HeroUi::SetActive(m_tfStar.get(), active && !isShowInit);
    RefreshStar(entry ? entry->Star : 1);
    // Gray needs both an inactive treasure and the caller's wish for a mask. Unlike on the large
    // card, another player's treasure can be gray here.
    SetGary(!active && isShowMask);
    if (needShowProcess) ShowChipProgress(m_goSuiPian.get(), m_textProcess.get(), m_sliderProcess.get(), *cfg, active);
    HeroUi::SetActive(m_btnClick.get(), isCanClick);
}

void FaBaoHeadItem::ShowFilledLook() {
    for (Engine::Image* i : {m_imgSkillQuality.get(), m_imgProfessional.get(), m_imgTypeFrame.get(), m_imgSkillIcon.get(), m_imgFrame.get()})
        HeroUi::SetActive(i, true);
    HeroUi::SetActive(m_textLevel.get(), true);
    HeroUi::SetActive(m_imgNullcon.get(), false);
    HeroUi::SetActive(m_imgDaoJuKuangcon.get(), false);
}

// The mirror of ShowFilledLook: both switch the same images, so one added here must be added
// there, or a refilled slot would lack it.
void FaBaoHeadItem::InitNull() {
    for (Engine::Image* i : {m_imgSkillQuality.get(), m_imgProfessional.get(), m_imgTypeFrame.get(), m_imgSkillIcon.get(), m_imgFrame.get()})
        HeroUi::SetActive(i, false);
    HeroUi::SetActive(m_textLevel.get(), false);
    HeroUi::SetActive(m_imgNullcon.get(), true);
    HeroUi::SetActive(m_imgDaoJuKuangcon.get(), true);
}

void FaBaoHeadItem::ShowOrHideName(bool isShow) { HeroUi::SetActive(m_goName.get(), isShow); }

void FaBaoHeadItem::SetGary(bool isGary) {
    HeroUi::SetActive(m_goMask.get(), isGary);
    Tint(m_imgSkillQuality.get(), isGary, m_grayColor);
    Tint(m_imgProfessional.get(), isGary, m_grayColor);
}

// The button is turned on here, but a later Init with isCanClick false hides it again, so bind
// after Init. A second call replaces the first action.
void FaBaoHeadItem::BindClick(std::function<void(FaBaoHeadItem*)> action) {
    HeroUi::SetActive(m_btnClick.get(), true);
    m_clickAction = std::move(action);
}

void FaBaoHeadItem::BindDefauleEvent() { BindClick(&FaBaoHeadItem::OnFaBaoItemClick); }

void FaBaoHeadItem::OnFaBaoItemClick(FaBaoHeadItem* item) {
    const ResDef::FaBaoNewBaseConfig* cfg = item ? item->FaBaoCfg() : nullptr;
    UIManager* mgr = UISys::Mgr();
    if (cfg == nullptr || mgr == nullptr) return;
    // The window opens asynchronously, so the callback holds the config row and not the icon. The
    // icon may show another treasure by then, and the tips still describe the one clicked.
    mgr->ShowWindowAsync<FaBaoSkillTipsUI>([cfg](FaBaoSkillTipsUI* w) {
        if (w) w->Init(cfg, FaBaoSkillTipeShowType::Detail);
    });
}

void FaBaoHeadItem::RefreshStar(int32_t star) { ShowStars(m_starItemList, star, -12, Engine::TextAnchor::MiddleRight); }

void FaBaoHeadItem::SetNoHave(bool isNoHave) { HeroUi::SetActive(m_textNoHave.get(), isNoHave); }

void FaBaoRewardFace::Fill(RewardItem& item, Engine::Transform* root, const BootyBaseShowData& data, const RewardItemArgs&) {
    // The head is made on the first fill and reused after that, so refilling the same face does
    // not pile up widgets.
    if (m_head == nullptr) m_head = item.CreateWidgetByType<FaBaoHeadItem>(root);
    // The id is signed and must be checked before the cast, since a negative one would turn into a
    // large treasure id.
    if (m_head == nullptr || data.ItemId <= 0) return;
    const auto id = static_cast<uint32_t>(data.ItemId);
    m_head->InitOnlyShow(id);
    FaBaoEntryPtr entry = FaBaoNewDataMgr::Instance().GetFaBaoNewData(id);
    // InitOnlyShow never grays the icon, so this text is what marks a treasure without an active
    // entry.
    m_head->SetNoHave(!entry || entry->IsActive == 0);
}

}  // namespace KyvGame
