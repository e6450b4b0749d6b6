/*
 * Draws the talent page: a looping list of talent rows, a tips panel with the unlock button, a
 * background whose width follows the next talent, and a window listing attributes. A click on a
 * row raises an ITalentPage event, the page shows the tips panel and fills it, and the panel's
 * button sends the request through TalentNetMgr. Nothing is marked as unlocked here: rows and
 * panel read TalentDataMgr again when OnTalentDataUpdate arrives. Rows are pooled, so one row
 * object shows different talents over time and its Init must reset whatever the previous talent
 * left behind.
 */
#include "features/profile/talent/TalentPage.h"

#include <algorithm>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/schema/Attribute.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/media/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoopListView.h"
#include "core/util/WukMath.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/profile/talent/TalentDataMgr.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

using ResDef::NormalTalentConfig;
using ResDef::SpecialTalentConfig;

namespace {

// Gives 0 while there is no player data, so a talent with a level requirement then shows as
// locked.
uint32_t TalentPlayerLevel() {
    const PlayerData* p = DataCenterSys::Instance().CurPlayerData();
    return p ? p->Level() : 0;
}

// Gold comes from the player data, and any other type is answered with the talent points.
uint64_t PlayerCurrency(int32_t type) {
    const PlayerData* p = DataCenterSys::Instance().CurPlayerData();
    if (p == nullptr) return 0;
    // Negative points are raised to 0 before the cast. Cast directly, -1 would become
    // 18446744073709551615 and every price would look affordable.
    return type == TalentDataMgr::kCurrencyGold
               ? p->Gold
               : static_cast<uint64_t>(std::max(TalentDataMgr::Instance().GetTalentPoint(), 0));
}

void TalentGray(Engine::Image* image, bool gray) {
    if (image) WukGame::UISpriteHelper::SetGray(image, gray);
}

// Null for a null transform and for one that is not a RectTransform, so callers test the result.
Engine::RectTransform* TalentRect(Engine::Transform* t) {
    return dynamic_cast<Engine::RectTransform*>(t);
}

}  // namespace

// ---- TalentItem ----

void TalentItem::ScriptGenerator() {
    // The strings are node paths relative to this row, so renaming or moving a node means changing
    // its string here as well.
    m_goNormalTalent = HeroUi::ObjectAt(*this, "m_goNormalTalent");
    m_tfNormalEff1 = FindChild("m_goNormalTalent/m_tfNormalEff1");
    m_tfNormalEff2 = FindChild("m_goNormalTalent/m_tfNormalEff2");
    m_imgNormalProcessBg = FindChildComponent<Engine::Image>("m_goNormalTalent/m_imgNormalProcessBg");
    m_imgNormalProcess = FindChildComponent<Engine::Image>("m_goNormalTalent/m_imgNormalProcess");
    m_imgNormalProcessBgLeft = FindChildComponent<Engine::Image>("m_goNormalTalent/m_imgNormalProcessBgLeft");
    m_imgNormalProcessLeft = FindChildComponent<Engine::Image>("m_goNormalTalent/m_imgNormalProcessLeft");
    m_imgNormalBg = FindChildComponent<Engine::Image>("m_goNormalTalent/m_imgNormalBg");
    m_imgNormalTalent = FindChildComponent<Engine::Image>("m_goNormalTalent/m_imgNormalTalent");
    m_tfNormalRedPoint = FindChild("m_goNormalTalent/m_tfNormalRedPoint");
    m_btnNormalTalent = FindChildComponent<Engine::Button>("m_goNormalTalent/m_btnNormalTalent");
    m_goSpecialTalent = HeroUi::ObjectAt(*this, "m_goSpecialTalent");
    m_tfSpecialEff1 = FindChild("m_goSpecialTalent/m_tfSpecialEff1");
    m_tfSpecialEff2 = FindChild("m_goSpecialTalent/m_tfSpecialEff2");
    m_imgSpeccialProcessBg = FindChildComponent<Engine::Image>("m_goSpecialTalent/m_imgSpeccialProcessBg");
    m_imgSpecialProcess = FindChildComponent<Engine::Image>("m_goSpecialTalent/m_imgSpecialProcess");
    m_imgSpeccialProcessBgLeft = FindChildComponent<Engine::Image>("m_goSpecialTalent/m_imgSpeccialProcessBgLeft");
    m_imgSpecialProcessLeft = FindChildComponent<Engine::Image>("m_goSpecialTalent/m_imgSpecialProcessLeft");
    m_goSpecialTalentActBg = HeroUi::ObjectAt(*this, "m_goSpecialTalent/m_goSpecialTalentActBg");
    m_imgSpecialTalentBg = FindChildComponent<Engine::Image>("m_goSpecialTalent/m_imgSpecialTalentBg");
    m_imgSpecialTalent = FindChildComponent<Engine::Image>("m_goSpecialTalent/m_imgSpecialTalent");
    m_tfSpecialRedPoint = FindChild("m_goSpecialTalent/m_tfSpecialRedPoint");
    m_btnSpecialTalent = FindChildComponent<Engine::Button>("m_goSpecialTalent/m_btnSpecialTalent");
    m_goLevel = HeroUi::ObjectAt(*this, "Level");
    m_imgLevelProcessBg = FindChildComponent<Engine::Image>("Level/m_imgLevelProcessBg");
    m_imgLevelProcess = FindChildComponent<Engine::Image>("Level/m_imgLevelProcess");
    m_imgLevelProcessBgLeft = FindChildComponent<Engine::Image>("Level/m_imgLevelProcessBgLeft");
    m_imgLevelProcessLeft = FindChildComponent<Engine::Image>("Level/m_imgLevelProcessLeft");
    m_imgLevelImage = FindChildComponent<Engine::Image>("Level/m_imgLevelImage");
    m_textLevel = FindChildComponent<Engine::Text>("Level/m_imgLevelImage/m_textLevel");
}

// The click handlers are bound once but read the config at click time, because a pooled row
// changes its talent afterwards. A row without a special talent ignores clicks on that side.
void TalentItem::BindMemberProperty() {
    if (m_btnNormalTalent)
        m_btnNormalTalent->onClick.AddListener([this] {
            if (m_normalConfig == nullptr) return;
            if (auto* e = GameEvent::Get<ITalentPage>()) e->ShowNormalTalentTipsUI(m_normalConfig, this);
        });
    if (m_btnSpecialTalent)
        m_btnSpecialTalent->onClick.AddListener([this] {
            if (m_specialConfig == nullptr) return;
            if (auto* e = GameEvent::Get<ITalentPage>()) e->ShowSpecialTalentTipsUI(m_specialConfig, this);
        });
    // Each anchor carries its effect for the row's whole life; the anchor is what shows it.
    m_normalEff1 = CreateUIEffect(kEffectNormal1, m_tfNormalEff1.get(), nullptr);
    m_normalEff2 = CreateUIEffect(kEffectNormal2, m_tfNormalEff2.get(), nullptr);
    m_specialEff1 = CreateUIEffect(kEffectSpecial1, m_tfSpecialEff1.get(), nullptr);
    m_specialEff2 = CreateUIEffect(kEffectSpecial2, m_tfSpecialEff2.get(), nullptr);
    for (Engine::Transform* t :
         {m_tfNormalEff1.get(), m_tfNormalEff2.get(), m_tfSpecialEff1.get(), m_tfSpecialEff2.get()})
        HeroUi::SetActive(t, false);
}

// An unlock answer reaches each listening row, whichever talent it shows. Sorting out the right
// one is left to RunEffectStep.
void TalentItem::RegisterEvent() {
    AddUIEvent(ITalentPage_Event::ActiviteTalentSucceed(),
               [this](bool isNormal, int32_t talentId) { SetIsCanShowEffect(isNormal, talentId); });
}

// Only remembers what was unlocked. The effect itself waits for the row's next Init that reaches
// RunEffectStep, when the row's talents are known.
void TalentItem::SetIsCanShowEffect(bool isNormal, int32_t talentId) {
    m_isCanPlayEff = true;
    m_isNormalEff = isNormal;
    m_talentId = talentId;
    HeroUi::PlaySound(kSoundTalentUpgrade);
}

// The badge is created the first time it is needed and kept through the reference, so showing it
// again makes no second one. After that, switching the anchor shows or hides it.
void TalentItem::ShowRed(Engine::Transform* anchor, RedNoteIcon*& badge, bool show) {
    if (show && badge == nullptr && anchor) {
        badge = CreateWidgetByType<RedNoteIcon>(anchor);
        if (badge) badge->ShowRedNode(true);
    }
    HeroUi::SetActive(anchor, show);
}

void TalentItem::SetNormalRed(bool show) {
    ShowRed(m_tfNormalRedPoint.get(), m_normalRedIcon, show);
}

void TalentItem::SetSpecialRed(bool show) {
    ShowRed(m_tfSpecialRedPoint.get(), m_specialRedIcon, show);
}

// Fills the row for the talent at `index` of the normal path. It runs again whenever the pooled
// row is reused, so the order matters: old state is cleared first, then the normal part, the level
// part and the special part are set. A null config leaves the row untouched.
void TalentItem::Init(const NormalTalentConfig* config, int32_t index) {
    if (config == nullptr) return;
    m_normalConfig = config;
    // Must be cleared before the milestone check below, which sets it only on a match. Otherwise a
    // reused row would keep opening the special talent it showed before.
    m_specialConfig = nullptr;
    SetNormalRed(false);
    SetSpecialRed(false);
    HeroUi::SetSprite(m_imgNormalTalent.get(), config->TalentIcon);
    // Treats the active talents as an unbroken run from the start of the path: with 2 active,
    // indexes 0 and 1 are lit and index 2 is not.
    const bool active = index < TalentDataMgr::Instance().GetNormalActiveCount();
    HeroUi::SetActive(m_imgNormalProcessBg.get(), true);
    TalentGray(m_imgNormalTalent.get(), !active);
    HeroUi::SetSprite(m_imgNormalBg.get(), active ? "tf_dk_changgui_1" : "tf_dk_changgui_2");
    HeroUi::SetActive(m_imgNormalProcess.get(), active);
    // Only the first row shows the pieces on its left side; on a reused row they have to be
    // switched off again.
    const bool first = index == 0;
    for (Engine::Image* left :
         {m_imgSpeccialProcessBgLeft.get(), m_imgNormalProcessBgLeft.get(), m_imgLevelProcessBgLeft.get(),
          m_imgLevelProcessLeft.get(), m_imgNormalProcessLeft.get()})
        HeroUi::SetActive(left, first);
    // The special chain's left piece also needs progress on that chain, so it stays hidden on the
    // first row until a special talent is active.
    HeroUi::SetActive(m_imgSpecialProcessLeft.get(),
                      first && TalentDataMgr::Instance().GetLatestActiveSpecialTalentCorNormalTalentLv() > 0);
    const uint32_t level = TalentPlayerLevel();
    HeroUi::SetActive(m_imgLevelProcess.get(), level >= config->TalentLv);
    SetNormalRed(TalentDataMgr::Instance().CanUnlockNormalTalent(config->TalentID));
    // Relies on consecutive ids along the path: the predecessor of 103 is looked up as 102. A gap
    // in the ids would make the row after it look like the start of the path.
    const NormalTalentConfig* previous = TalentConfigMgr::Instance().GetNormalTalentConfigByID(config->TalentID - 1);
    TalentGray(m_imgLevelImage.get(), level < config->TalentLv);
    HeroUi::SetText(m_textLevel.get(), G::R("{0}级", config->TalentLv));
    if (previous == nullptr) {
        ShowSpecial(false, config->TalentLv);
        HeroUi::SetActive(m_goLevel.get(), true);
        return;
    }
    const SpecialTalentConfig* special = nullptr;
    // A row opens a milestone when its TalentLv is higher than its predecessor's. With levels 1,
    // 1, 5, 5 that is the third row, and only there are the level label and a special talent
    // shown.
    const bool milestone = previous->TalentLv < config->TalentLv;
    if (milestone &&
        TalentConfigMgr::Instance().TryGetSpecialTalentConfigByCorNormalTalentLv(config->TalentLv, special)) {
        m_specialConfig = special;
        ShowSpecial(true, config->TalentLv);
    } else {
        ShowSpecial(false, config->TalentLv);
    }
    HeroUi::SetActive(m_goLevel.get(), milestone);
    RunEffectStep();
}

// Draws the special lane of the row. The lane's line is there on each row, while icon, frame and
// badge appear only with a talent. With `withTalent` true, m_specialConfig must already be set,
// since it is dereferenced without a check.
void TalentItem::ShowSpecial(bool withTalent, uint32_t talentLv) {
    HeroUi::SetActive(m_goSpecialTalent.get(), true);
    HeroUi::SetActive(m_imgSpeccialProcessBg.get(), true);
    // Strictly below: when the latest active special talent belongs to milestone 5, rows of level
    // 1 are lit and rows of level 5 are not yet.
    HeroUi::SetActive(m_imgSpecialProcess.get(),
                      talentLv < TalentDataMgr::Instance().GetLatestActiveSpecialTalentCorNormalTalentLv());
    HeroUi::SetActive(m_imgSpecialTalent.get(), withTalent);
    HeroUi::SetActive(m_imgSpecialTalentBg.get(), withTalent);
    if (!withTalent) {
        HeroUi::SetActive(m_goSpecialTalentActBg.get(), false);
        return;
    }
    SetSpecialRed(TalentDataMgr::Instance().CanUnlockSpecialTalent(m_specialConfig));
    const bool active = TalentDataMgr::Instance().IsSpecialTalentActive(m_specialConfig->SPTalentID);
    TalentGray(m_imgSpecialTalent.get(), !active);
    HeroUi::SetSprite(m_imgSpecialTalentBg.get(), active ? "tf_dk_gaoji_1" : "tf_dk_gaoji_2");
    HeroUi::SetActive(m_goSpecialTalentActBg.get(), active);
    HeroUi::SetSprite(m_imgSpecialTalent.get(), m_specialConfig->TalentIcon);
}

// Plays or clears the unlock effect. Without a pending unlock the four anchors are hidden, so a
// reused row does not carry an effect along. With one, the row compares the stored id with its own
// talent of that kind.
void TalentItem::RunEffectStep() {
    Engine::Transform* all[] = {m_tfNormalEff1.get(), m_tfNormalEff2.get(), m_tfSpecialEff1.get(),
                                m_tfSpecialEff2.get()};
    if (!m_isCanPlayEff) {
        for (Engine::Transform* t : all) HeroUi::SetActive(t, false);
        return;
    }
    // Used up even if the talent turns out to belong to another row; otherwise this row could play
    // the effect later, when it is reused for that talent.
    m_isCanPlayEff = false;
    const bool mine = m_isNormalEff
                          ? m_normalConfig && m_normalConfig->TalentID == static_cast<uint32_t>(m_talentId)
                          : m_specialConfig && m_specialConfig->SPTalentID == static_cast<uint32_t>(m_talentId);
    if (!mine) return;
    // Hidden before being shown again, so that an anchor left on from an earlier unlock is
    // switched off and on and the other kind's pair goes dark.
    for (Engine::Transform* t : all) HeroUi::SetActive(t, false);
    HeroUi::SetActive(m_isNormalEff ? m_tfNormalEff1.get() : m_tfSpecialEff1.get(), true);
    HeroUi::SetActive(m_isNormalEff ? m_tfNormalEff2.get() : m_tfSpecialEff2.get(), true);
}

// Gives the world position of the normal or the special node, or a zero vector when the row has no
// talent of that kind.
Engine::Vector3 TalentItem::GetCurTalentItemTipsPos(bool isNormal) const {
    if (isNormal)
        return m_normalConfig && m_goNormalTalent ? m_goNormalTalent->transform()->position() : Engine::Vector3{};
    return m_specialConfig && m_goSpecialTalent ? m_goSpecialTalent->transform()->position() : Engine::Vector3{};
}

// Unlike GetCurTalentItemTipsPos this does not ask for a config, only for the node.
Engine::Vector3 TalentItem::GetNormalTalentPos() const {
    return m_goNormalTalent ? m_goNormalTalent->transform()->position() : Engine::Vector3{};
}

// ---- TalentPropertyTipsWidget ----

void TalentPropertyTipsWidget::ScriptGenerator() {
    m_rectTalentDesc = FindChild("m_rectTalentDesc");
    m_textTitle = FindChildComponent<Engine::Text>("m_rectTalentDesc/m_textTitle");
    m_textProperty = FindChildComponent<Engine::Text>("m_rectTalentDesc/m_textProperty");
    m_goLockTip = HeroUi::ObjectAt(*this, "m_rectTalentDesc/m_goLockTip");
    m_textDesc = FindChildComponent<Engine::Text>("m_rectTalentDesc/m_goLockTip/m_textDesc");
    m_goUnLockTip = HeroUi::ObjectAt(*this, "m_rectTalentDesc/m_goUnLockTip");
    m_goUnlockInfo = HeroUi::ObjectAt(*this, "m_goUnlockInfo");
    m_imgCost = FindChildComponent<Engine::Image>("m_goUnlockInfo/cost/m_imgCost");
    m_textCost = FindChildComponent<Engine::Text>("m_goUnlockInfo/cost/m_textCost");
    m_btnUnlock = FindChildComponent<Engine::Button>("m_goUnlockInfo/m_btnUnlock");
}

void TalentPropertyTipsWidget::BindMemberProperty() {
    if (m_btnUnlock) m_btnUnlock->onClick.AddListener([this] { OnClickUnlock(); });
    // The cost icon opens the currency's detail tip.
    if (m_imgCost && m_imgCost->sceneObject()) m_btnCost = ComponentOf<Engine::Button>(m_imgCost);
    if (m_btnCost)
        m_btnCost->onClick.AddListener([this] {
            // Chosen at click time from the talent now in the panel. 0 means there is nothing to
            // describe, for instance before a talent has been chosen, and the click is dropped.
            const int32_t currency = m_normalConfig    ? TalentDataMgr::kCurrencyGold
                                     : m_specialConfig ? static_cast<int32_t>(m_specialConfig->CostMoneyType)
                                                       : 0;
            if (currency == 0) return;
            if (auto data = BootyHelper::GetCurrencyBaseShowDataByCurrencyType(currency))
                BootyHelper::CommonClickFunc(data.get(), 0);
        });
}

// Only a data update may close the panel, because that is when the shown talent can stop being the
// next one. Gold and level changes just redraw price and lock text.
void TalentPropertyTipsWidget::RegisterEvent() {
    AddUIEvent(ITalentPage_Event::OnTalentDataUpdate(), [this] { CheckUnlock(true); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange(), [this](uint32_t, uint32_t) { CheckUnlock(false); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange(), [this] { CheckUnlock(false); });
}

void TalentPropertyTipsWidget::Init(const TalentLoopList* loopList, float screenWidth) {
    m_loopList = loopList;
    m_screenWidth = screenWidth;
}

// The comparison uses the raw numbers, while `amount` is only display text and may be shortened.
// Owning exactly the price counts as enough.
std::string TalentPropertyTipsWidget::CostText(uint64_t owned, uint64_t cost, const std::string& amount) {
    return G::R("<color=#{0}>{1}</color>", owned < cost ? "EA424A" : "3E4F4C", amount);
}

void TalentPropertyTipsWidget::Hide() {
    HeroUi::SetActive(gameObject(), false);
}

// Shows a normal talent next to `row`. The panel must already be active, because RefreshPos does
// nothing on a hidden one. Exactly one of the two config pointers is set afterwards, and the rest
// of the widget tells the kind of talent by that.
void TalentPropertyTipsWidget::RefreshUI(const NormalTalentConfig* normalConfig, TalentItem* row) {
    if (normalConfig == nullptr) return;
    m_specialConfig = nullptr;
    m_normalConfig = normalConfig;
    HeroUi::SetText(m_textTitle.get(), normalConfig->TalentName);
    HeroUi::SetText(m_textProperty.get(), normalConfig->TalentDesc);
    // Comes before the layout rebuild because it switches the lock texts inside the description
    // box and so can change its size.
    CheckUnlock(false);
    if (auto* desc = TalentRect(m_rectTalentDesc.get())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(desc);
    // Remembers the row by talent id and not by pointer, since the pooled row may show another
    // talent after a scroll. 0 stands for no row.
    m_normalTalentID = row && row->NormalConfig() ? row->NormalConfig()->TalentID : 0;
    RefreshPos(row);
}

void TalentPropertyTipsWidget::RefreshUI(const SpecialTalentConfig* specialConfig, TalentItem* row) {
    if (specialConfig == nullptr) return;
    m_normalConfig = nullptr;
    m_specialConfig = specialConfig;
    HeroUi::SetText(m_textTitle.get(), specialConfig->TalentName);
    HeroUi::SetText(m_textProperty.get(), specialConfig->TalentDesc);
    CheckUnlock(false);
    // Rows are identified by their normal talent, so a special talent's panel also stores the
    // normal id of the row it hangs on.
    m_normalTalentID = row && row->NormalConfig() ? row->NormalConfig()->TalentID : 0;
    RefreshPos(row);
}

void TalentPropertyTipsWidget::CheckUnlock(bool autoCloseOnUnlock) {
    if (m_normalConfig)
        CheckNormal(autoCloseOnUnlock);
    else if (m_specialConfig)
        CheckSpecial(autoCloseOnUnlock);
}

// Redraws price, lock text and button state for the normal talent. Level and order are separate
// conditions: with 101 and 102 active and level 4, talent 103 is next but needs level 5, so the
// level text shows and the button stays hidden.
void TalentPropertyTipsWidget::CheckNormal(bool autoCloseOnUnlock) {
    const NormalTalentConfig& c = *m_normalConfig;
    HeroUi::SetSprite(m_imgCost.get(), UICommonCfg::GetCurrencyIconName(TalentDataMgr::kCurrencyGold, false));
    const bool next = TalentDataMgr::Instance().CanShowUnlockNormalTalentInfo(c.TalentID);
    if (next) {
        HeroUi::SetActive(m_goUnlockInfo.get(), true);
        const std::string amount =
            TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(c.CostGoldCnt), "{0:0.00}", false);
        HeroUi::SetText(m_textCost.get(),
                        CostText(PlayerCurrency(TalentDataMgr::kCurrencyGold), c.CostGoldCnt, amount));
    } else {
        HeroUi::SetActive(m_goUnlockInfo.get(), false);
        if (autoCloseOnUnlock) Hide();
    }
    const bool active = TalentDataMgr::Instance().IsNormalTalentAcivie(c.TalentID);
    const uint32_t level = TalentPlayerLevel();
    // These three calls have the last word and override the m_goUnlockInfo state set above, which
    // knew only whether the talent is next and not whether the level is reached.
    HeroUi::SetActive(m_goLockTip.get(), level < c.LevelLimt || (!active && !next));
    HeroUi::SetActive(m_goUnlockInfo.get(), level >= c.LevelLimt && !active && next);
    HeroUi::SetActive(m_goUnLockTip.get(), active);
    // The level limit takes precedence when both reasons apply; the text about the order appears
    // only once the level is high enough.
    if (level < c.LevelLimt)
        HeroUi::SetText(m_textDesc.get(), G::R(kTextLevelLimit, c.LevelLimt));
    else if (!active && !next)
        HeroUi::SetText(m_textDesc.get(), G::R(kTextNotNext));
}

// Works like CheckNormal for the special chain, but leaves early when the talent is not next. The
// price is compared with the talent points.
void TalentPropertyTipsWidget::CheckSpecial(bool autoCloseOnUnlock) {
    const SpecialTalentConfig& c = *m_specialConfig;
    if (!TalentDataMgr::Instance().CanShowUnlockSpecialTalentInfo(c)) {
        HeroUi::SetActive(m_goUnlockInfo.get(), false);
        const bool active = TalentDataMgr::Instance().IsSpecialTalentActive(c.SPTalentID);
        HeroUi::SetActive(m_goUnLockTip.get(), active);
        HeroUi::SetActive(m_goLockTip.get(), !active);
        if (!active) {
            // Picks the reason for the lock by looking at the first normal talent of the
            // milestone. With 101, 102 and 201 active, 202 waits for 103 and gets the milestone
            // text; with 103 active but 201 missing, it gets the other one.
            const bool milestoneOpen = TalentDataMgr::Instance().IsNormalTalentAcivie(
                TalentConfigMgr::Instance().GetNormalTalentIdByNormalTalentLv(c.TalentLv));
            HeroUi::SetText(m_textDesc.get(), G::R(milestoneOpen ? kTextSpecialLocked : kTextSpecialMilestoneLocked));
        }
        if (autoCloseOnUnlock) Hide();
        return;
    }
    HeroUi::SetActive(m_goUnlockInfo.get(), true);
    HeroUi::SetActive(m_goLockTip.get(), false);
    HeroUi::SetActive(m_goUnLockTip.get(), false);
    HeroUi::SetSprite(m_imgCost.get(), UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(c.CostMoneyType), false));
    HeroUi::SetText(m_textCost.get(), CostText(PlayerCurrency(TalentDataMgr::kCurrencyTalentPoint), c.CostMoneyCnt,
                                               std::to_string(c.CostMoneyCnt)));
}

// Finds the row again after the list has moved and places the panel beside it. If that row is no
// longer shown, the panel closes, as it would point at nothing.
void TalentPropertyTipsWidget::RefreshPos() {
    if (!HeroUi::IsActive(gameObject()) || m_loopList == nullptr) return;
    // A pooled row still holds the talent it showed last: only shown rows count.
    for (TalentItem* row : m_loopList->GetItemList()) {
        if (row && row->gameObject() && row->gameObject()->activeSelf() && row->NormalConfig() &&
            row->NormalConfig()->TalentID == m_normalTalentID) {
            RefreshPos(row);
            return;
        }
    }
    Hide();
}

// Puts the panel at the row's node: above it for a normal talent, below it for a special one. The
// steps build on each other, since the clamp needs the anchored position that results from the
// pivot and the world position.
void TalentPropertyTipsWidget::RefreshPos(TalentItem* row) {
    if (!HeroUi::IsActive(gameObject()) || row == nullptr) return;
    const bool normal = m_normalConfig != nullptr;
    auto* rect = TalentRect(transform());
    if (rect == nullptr) return;
    // Pivot y 0 places the panel's lower edge on the node and 1 its upper edge, so the panel grows
    // away from the row in both cases.
    rect->SetPivot({rect->pivot().x, normal ? 0.0f : 1.0f});
    rect->SetPosition(row->GetCurTalentItemTipsPos(normal));
    // The largest shift from the centre that keeps the panel inside the width. For a width of 1000
    // and a panel of 400 it is 300, so x = 450 becomes 300.
    const float m = (m_screenWidth - rect->rect().width) / 2;
    Engine::Vector2 p = rect->anchoredPosition();
    // For a panel wider than the screen m is negative. Raising it to 0 centres the panel and keeps
    // the lower bound of std::clamp from exceeding the upper one, which would be undefined
    // behaviour.
    p.x = std::clamp(p.x, -std::max(m, 0.0f), std::max(m, 0.0f));
    p.y += normal ? 50.0f : -80.0f;
    rect->SetAnchoredPosition(p);
}

// Asks the data again instead of relying on what the panel shows. Order is checked first and
// silently, then the material with showTips on, so a shortage is explained to the player. The
// panel is not changed here; it reacts to the data update.
void TalentPropertyTipsWidget::OnClickUnlock() {
    if (m_normalConfig) {
        const uint32_t id = m_normalConfig->TalentID;
        if (TalentDataMgr::Instance().CanShowUnlockNormalTalentInfo(id) &&
            TalentDataMgr::Instance().IsUnlockNormalTalentMaterialEnough(id, true))
            TalentNetMgr::Instance().ActiviteNormalTalentReq(id);
    } else if (m_specialConfig) {
        if (TalentDataMgr::Instance().CanShowUnlockSpecialTalentInfo(*m_specialConfig) &&
            TalentDataMgr::Instance().IsUnlockSpecialTalentMaterialEnough(m_specialConfig->SPTalentID, true))
            TalentNetMgr::Instance().ActiviteSpecialTalentReq(m_specialConfig->SPTalentID);
    }
}

// ---- TalentAttributeInfoUI ----

void TalentAttributeItem::ScriptGenerator() {
    m_textAttrName = FindChildComponent<Engine::Text>("m_textAttrName");
    m_imgAttrIcon = FindChildComponent<Engine::Image>("m_imgAttrIcon");
    m_textAttrValue = FindChildComponent<Engine::Text>("m_textAttrValue");
}

void TalentAttributeItem::Refresh(const TalentAttr* entry) {
    if (entry == nullptr) return;
    const ResDef::AttrDataConfig* attr = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(entry->DataType);
    // An attribute without a config row hides the whole item. As items are reused, the normal case
    // has to switch it on again.
    if (attr == nullptr) {
        HeroUi::SetActive(gameObject(), false);
        return;
    }
    HeroUi::SetActive(gameObject(), true);
    // Shares are stored as fractions, so 0.05 is shown as 5 percent. The percent form applies if
    // the attribute asks for it or if AddType is neither 0 nor 1.
    if (attr->IsShowPercent == 1 || (entry->AddType != 1 && entry->AddType != 0))
        HeroUi::SetText(m_textAttrValue.get(), G::R("+{0}%", entry->Value * 100.0f));
    else if (entry->AddType == 1)
        HeroUi::SetText(m_textAttrValue.get(), G::R("+{0}", entry->Value));
    HeroUi::SetText(m_textAttrName.get(), attr->AttrName);
    HeroUi::SetSprite(m_imgAttrIcon.get(), attr->Icon);
}

void TalentAttributeInfoUI::ScriptGenerator() {
    m_btnBGClose = FindChildComponent<Engine::Button>("m_btnBGClose");
    m_textTitle = FindChildComponent<Engine::Text>("BG/imgTitle/m_textTitle");
    m_textLeftLv = FindChildComponent<Engine::Text>("BG/levelInfo/left/m_textLeftLv");
    m_textRightLv = FindChildComponent<Engine::Text>("BG/levelInfo/Right/m_textRightLv");
    m_textFight = FindChildComponent<Engine::Text>("BG/FightInfo/m_textFight");
    m_rectAttrList = FindChild("BG/Attr/m_rectAttrScroll/Viewport/m_rectAttrList");
    m_itemAttrInfo = HeroUi::ObjectAt(*this, "BG/Attr/m_rectAttrScroll/Viewport/m_rectAttrList/m_itemAttrInfo");
    m_btnClose = FindChildComponent<Engine::Button>("BG/m_btnClose");
}

void TalentAttributeInfoUI::BindMemberProperty() {
    if (m_btnBGClose) m_btnBGClose->onClick.AddListener([this] { Close(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// Fills the window once, when it is created; no data event is listened to here. The attributes are
// those in the latest active normal talent's own AttrList.
void TalentAttributeInfoUI::OnCreate() {
    HeroUi::SetActive(m_itemAttrInfo.get(), false);
    const NormalTalentConfig* latest = TalentConfigMgr::Instance().GetNormalTalentConfigByID(
        TalentDataMgr::Instance().GetLastestActiveNormalTalentID());
    // With no active normal talent the list is set to zero items and fixed texts are used, since
    // there is no config row to read.
    if (latest == nullptr) {
        HeroUi::SetText(m_textLeftLv.get(), "Lv.0");
        HeroUi::SetText(m_textRightLv.get(), "Lv.1");
        HeroUi::SetText(m_textFight.get(), "0");
        AdjustIconNum(&m_itemList, 0, m_rectAttrList.get(), m_itemAttrInfo.get());
        return;
    }
    HeroUi::SetText(m_textLeftLv.get(), G::R("Lv.{0}", latest->TalentLv));
    HeroUi::SetText(m_textRightLv.get(), G::R("Lv.{0}", latest->TalentLv + 1));
    const auto fight = static_cast<uint32_t>(TalentDataMgr::Instance().GetTalentFightVal());
    HeroUi::SetText(m_textFight.get(),
                    TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(fight), "{0:0.00}", false));
    // Copies merged, so the table's rows stay as they are.
    std::vector<TalentAttr> attrs;
    for (const auto& a : latest->AttrList) TalentDataMgr::MergeAttr(attrs, TalentAttr::Of(a));
    // Stable, so entries of the same DataType with different AddType keep the order in which the
    // table names them.
    std::stable_sort(attrs.begin(), attrs.end(), [](const auto& a, const auto& b) { return a.DataType < b.DataType; });
    AdjustIconNum(&m_itemList, static_cast<int>(attrs.size()), m_rectAttrList.get(), m_itemAttrInfo.get());
    // Bounded by both sizes, in case fewer items exist than attributes. The pointers refer to a
    // local list, which works because Refresh reads the entry during the call and does not keep
    // it.
    for (size_t i = 0; i < m_itemList.size() && i < attrs.size(); ++i) m_itemList[i]->Refresh(&attrs[i]);
}

void TalentAttributeInfoUI::OnDestroy() {
    m_itemList.clear();
}

// ---- TalentBottomBG ----

void TalentBottomBG::OnUpdate() {
    // Waits for IsInit, which the page sets in its OnCreate once the widget has its list and
    // helper nodes.
    if (IsInit) Tick(Engine::Time::deltaTime());
}

// Decides which row the background's width follows. Since indexes start at 0, the active count is
// also the index of the next talent: with 2 active, row 2 is followed. A target found earlier is
// dropped first, because its pooled row may show another talent by now.
void TalentBottomBG::FindFollowTarget() {
    ScrollDirty = false;
    FollowTarget = nullptr;
    IsFirstTalentActive = true;
    Engine::LoopListView* view = LoopScroll ? LoopScroll->LoopRectView() : nullptr;
    if (view == nullptr) return;
    const int32_t n = TalentDataMgr::Instance().GetNormalActiveCount();
    auto rowAt = [&](int32_t index) -> TalentItem* {
        Engine::LoopListViewItem* item = view->GetShownItemByItemIndex(index);
        return item ? LoopScroll->GetItem(item->ItemId()) : nullptr;
    };
    if (n > 0) {
        if (TalentItem* next = rowAt(n)) {
            FollowTarget = next;
        } else {
            const std::vector<int> shown = view->ShownItemIndexes();
            // The next talent is not on screen, so the leftmost shown index tells the side. With 8
            // active and rows 2 to 6 shown, 2 < 8 means it lies further right; with rows 10 to 14
            // it lies to the left and IsUp is false. An empty list also gives false.
            const auto first = std::min_element(shown.begin(), shown.end());
            IsUp = first != shown.end() && *first < n;
        }
        return;
    }
    IsFirstTalentActive = false;
    if (TalentItem* first = rowAt(0)) {
        FollowTarget = first;
        // Stored at once so that Tick sees no change of target and starts no animation for the
        // very first talent.
        if (first->NormalConfig()) FollowNormalTalentID = first->NormalConfig()->TalentID;
    }
}

// Moves the helper node onto the followed row and returns its x in the helper's own anchored
// coordinates, which is what the width calculation needs. Without a helper or a target it returns
// 0.
float TalentBottomBG::PlaceHelper() {
    auto* helper = TalentRect(Helper.get());
    if (helper == nullptr || FollowTarget == nullptr) return 0;
    const Engine::Vector3 node = FollowTarget->GetNormalTalentPos();
    const Engine::Camera* camera = UISys::Mgr() ? UISys::Mgr()->Camera() : nullptr;
    const Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, node);
    Engine::Vector3 world = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0})
                                   : Engine::Vector3{screen.x, screen.y, 0};
    // The conversion through screen space was made with depth 0, so the node's own depth is put
    // back before the helper is placed.
    world.z = node.z;
    helper->SetPosition(world);
    return helper->anchoredPosition().x;
}

// Returns the background's width for this frame. With an active talent and a visible target it
// animates or stays on the target; with nothing active it goes straight to the target; without a
// target it depends on which side the next talent lies.
float TalentBottomBG::StepWidth(float currentWidth, float targetWidth, float listWidth, float deltaTime) {
    const bool follows = FollowTarget != nullptr;
    if (IsFirstTalentActive && follows) {
        // A new request restarts the clock even if an animation is still running.
        if (m_refreshAnim) {
            m_refreshAnim = false;
            m_isInAnim = true;
            m_curAnimTime = 0;
        } else if (!m_isInAnim) {
            return targetWidth;
        }
        float t = m_curAnimTime / TotalAnimTime;
        // Cut off at 1 so that the last step lands exactly on the target and does not run past it;
        // afterwards the width simply follows targetWidth.
        if (t >= 1) {
            m_isInAnim = false;
            t = 1;
        }
        m_curAnimTime += deltaTime;
        // Starts from the width already reached and not from the initial one, so it is not a
        // linear move. From 100 to 200 with t = 0, 0.25, 0.5, 0.75, 1 the widths are 100, 125,
        // 162.5, 190.625 and 200.
        return WukMath::Lerp(currentWidth, targetWidth, t);
    }
    // The next talent lies off to the right: the whole width shown is unlocked.
    if (IsFirstTalentActive && IsUp) return ScreenWidth - (listWidth + 2 * m_bottomBgOffset);
    if (!IsFirstTalentActive && follows) return targetWidth;
    // What remains is a next talent off to the left, or nothing active with the first row out of
    // view: the background then spans more than the screen.
    return ScreenWidth + kOverhang;
}

// One frame of the background. The target is looked up first, then compared with the one followed
// before, then measured, and only then is the width set, because each step uses the result of the
// one before.
void TalentBottomBG::Tick(float deltaTime) {
    if (ScrollDirty) FindFollowTarget();
    // Half the screen width, so the off-to-the-right case in StepWidth comes down to minus the
    // list width: 1000 - (900 + 2 * 500) = -900.
    m_bottomBgOffset = ScreenWidth * 0.5f;
    // Compares talent ids and not row pointers. A row that scrolls out and back with the same
    // talent therefore starts no animation, while an unlock that moves the target from 102 to 103
    // does.
    if (FollowTarget && FollowTarget->NormalConfig() &&
        FollowTarget->NormalConfig()->TalentID != FollowNormalTalentID) {
        RequestAnim();
        FollowNormalTalentID = FollowTarget->NormalConfig()->TalentID;
    }
    const float target = FollowTarget ? TargetWidth(ScreenWidth, PlaceHelper()) : 0;
    auto* rect = TalentRect(transform());
    if (rect == nullptr) return;
    auto* list = TalentRect(Scroll.get());
    const float listWidth = list ? list->rect().width : 0;
    const float width = StepWidth(rect->rect().width, target, listWidth, deltaTime);
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
}

// ---- TalentPage ----

void TalentPage::ScriptGenerator() {
    m_tfRoot = FindChild("m_tfRoot");
    m_rectScrollView = FindChild("m_tfRoot/scroll/m_rectScrollView");
    m_btnViewPort = FindChildComponent<Engine::Button>("m_tfRoot/scroll/m_rectScrollView/m_btnViewPort");
    m_imgBottomBG = HeroUi::ObjectAt(*this, "m_tfRoot/scroll/m_rectScrollView/m_btnViewPort/m_imgBottomBG");
    m_rectBottomBGHelper = FindChild("m_tfRoot/scroll/m_rectScrollView/m_btnViewPort/m_rectBottomBGHelper");
    m_itemTalent = HeroUi::ObjectAt(*this, "m_tfRoot/scroll/m_rectScrollView/m_btnViewPort/Content/m_itemTalent");
    m_itemProperty = HeroUi::ObjectAt(*this, "m_tfRoot/m_itemProperty");
    m_btnAttrInfo = FindChildComponent<Engine::Button>("m_tfRoot/m_btnAttrInfo");
    m_btnClose = FindChildComponent<Engine::Button>("m_tfRoot/BG1/m_btnClose");
    m_rectCurrency = FindChild("m_rectCurrency");
}

void TalentPage::BindMemberProperty() {
    if (m_rectCurrency) m_topCurrencyBar = CreateWidgetByType<CurrencyDisplayBlock>(m_rectCurrency.get(), true);
    if (m_topCurrencyBar) m_topCurrencyBar->SetShowType(kCurrencyMask);
    // A click on the list's empty area closes the tips panel.
    if (m_btnViewPort) m_btnViewPort->onClick.AddListener([this] { HeroUi::SetActive(m_itemProperty.get(), false); });
    if (m_btnAttrInfo)
        m_btnAttrInfo->onClick.AddListener([] {
            if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<TalentAttributeInfoUI>();
        });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void TalentPage::RegisterEvent() {
    // Rows are refreshed before the badges. Clearing m_hasDragScroll afterwards lets the list be
    // centred again, which a drag had prevented.
    AddUIEvent(ITalentPage_Event::OnTalentDataUpdate(), [this] {
        UpdateInfo();
        RefreshCanUpActive();
        m_hasDragScroll = false;
    });
    // Gold and level affect only what can be unlocked, so the badges are updated without
    // rebuilding the rows.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange(), [this](uint32_t, uint32_t) { RefreshCanUpActive(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange(), [this] { RefreshCanUpActive(); });
    AddUIEvent(ITalentPage_Event::ShowNormalTalentTipsUI(),
               [this](const ResDef::NormalTalentConfig* config, TalentItem* row) {
                   // Must come before RefreshUI, which does not position a hidden panel.
                   ShowTips();
                   if (m_tipsWidget) m_tipsWidget->RefreshUI(config, row);
               });
    AddUIEvent(ITalentPage_Event::ShowSpecialTalentTipsUI(),
               [this](const ResDef::SpecialTalentConfig* config, TalentItem* row) {
                   ShowTips();
                   if (m_tipsWidget) m_tipsWidget->RefreshUI(config, row);
               });
    // Centres the list only if the player has not dragged it since the last data update, so that
    // it is not pulled away from where they are looking. The float argument is not used.
    AddUIEvent(ITalentPage_Event::DelayMoveLastestNormalTalentToMid(), [this](float) {
        if (m_loopScrollWidget && m_loopScrollWidget->LoopRectView() && !m_hasDragScroll)
            MoveLastestNormalTalentToMid();
    });
}

void TalentPage::ShowTips() {
    HeroUi::SetActive(m_itemProperty.get(), true);
}

// Builds the child widgets and then the list. The talent count is read first because CreateItem
// checks indexes against it, and the list widget must exist before the tips panel and the
// background receive it.
void TalentPage::OnCreate() {
    m_normalTalentCnt = TalentConfigMgr::Instance().GetNormalTalentCnt();
    if (m_imgBottomBG) m_talentBootomBG = CreateWidget<TalentBottomBG>(m_imgBottomBG.get());
    if (m_itemProperty) m_tipsWidget = CreateWidget<TalentPropertyTipsWidget>(m_itemProperty.get());
    if (m_rectScrollView) m_loopScrollWidget = CreateWidget<TalentLoopList>(m_rectScrollView->sceneObject());
    auto* currency = TalentRect(m_rectCurrency.get());
    if (m_tipsWidget) m_tipsWidget->Init(m_loopScrollWidget, currency ? currency->rect().width : 0.0f);
    Engine::LoopListView* view = m_loopScrollWidget ? m_loopScrollWidget->LoopRectView() : nullptr;
    if (view) {
        view->topMargin = kListTopMargin;
        view->InitListView(m_normalTalentCnt,
                           [this](Engine::LoopListView* list, int index) { return CreateItem(list, index); });
        m_dragTrigger.Attach(view->sceneObject());
        // Beginning a drag closes the tips panel, as its row is about to move away from under it.
        m_dragTrigger.Add(Engine::EventTriggerType::BeginDrag,
                          [this](Engine::BaseEventData&) { HeroUi::SetActive(m_itemProperty.get(), false); });
        m_dragTrigger.Add(Engine::EventTriggerType::Drag, [this](Engine::BaseEventData&) { m_hasDragScroll = true; });
    }
    // Set only after InitListView, so that rows created during that call are simply appended in
    // order; from here on CreateItem compares each index with the previous one.
    m_initLoopList = true;
    MoveLastestNormalTalentToMid();
    if (m_talentBootomBG) {
        m_talentBootomBG->Helper = m_rectBottomBGHelper;
        m_talentBootomBG->Scroll = m_rectScrollView;
        m_talentBootomBG->LoopScroll = m_loopScrollWidget;
        m_talentBootomBG->IsInit = true;
        auto* viewport = m_btnViewPort ? TalentRect(m_btnViewPort->transform()) : nullptr;
        m_talentBootomBG->ScreenWidth = viewport ? viewport->rect().width : 0.0f;
    }
    HeroUi::SetActive(m_itemTalent.get(), false);
    HeroUi::SetActive(m_itemProperty.get(), false);
}

// Called by the list when it needs a row for `index`. Indexes outside the path give null, as does
// a row that could not be created.
Engine::LoopListViewItem* TalentPage::CreateItem(Engine::LoopListView*, int32_t index) {
    if (index < 0 || index >= m_normalTalentCnt || m_loopScrollWidget == nullptr) return nullptr;
    TalentItem* row = m_loopScrollWidget->CreateItem(m_itemTalent.get());
    if (row == nullptr || row->transform() == nullptr) return nullptr;
    // Rows drawn later overlap earlier ones, whichever end of the list they came in at.
    if (!m_initLoopList || index > m_lastCreateIndex) row->transform()->SetAsLastSibling();
    else if (index < m_lastCreateIndex) row->transform()->SetAsFirstSibling();
    // Remembered for the next call, which uses it to tell at which end of the list its row comes
    // in.
    m_lastCreateIndex = index;
    // Only marks the background as outdated. However many rows a scroll creates, the target is
    // searched for once, in the next Tick.
    if (m_talentBootomBG) m_talentBootomBG->ScrollDirty = true;
    const NormalTalentConfig* config = TalentConfigMgr::Instance().GetNormalTalentConfigByIndex(index);
    row->Init(config, index);
    if (config && row->gameObject()) row->gameObject()->SetName(std::to_string(config->TalentID));
    return row->LoopItem();
}

std::vector<TalentItem*> TalentPage::Rows() const {
    return m_loopScrollWidget ? m_loopScrollWidget->GetItemList() : std::vector<TalentItem*>{};
}

// The rows on screen in path order. The indexes are sorted here, and those without an item or a
// row are skipped, so the result may be shorter than the list of indexes.
std::vector<TalentItem*> TalentPage::ShownRows() const {
    std::vector<TalentItem*> rows;
    Engine::LoopListView* view = m_loopScrollWidget ? m_loopScrollWidget->LoopRectView() : nullptr;
    if (view == nullptr) return rows;
    std::vector<int> shown = view->ShownItemIndexes();
    std::sort(shown.begin(), shown.end());
    for (int index : shown)
        if (Engine::LoopListViewItem* item = view->GetShownItemByItemIndex(index))
            if (TalentItem* row = m_loopScrollWidget->GetItem(item->ItemId())) rows.push_back(row);
    return rows;
}

void TalentPage::UpdateInfo() {
    Engine::LoopListView* view = m_loopScrollWidget ? m_loopScrollWidget->LoopRectView() : nullptr;
    if (view == nullptr) return;
    view->SetListItemCount(m_normalTalentCnt, false);
    view->RefreshAllShownItem();
}

// Sets the badges anew without touching the rest of the rows. Pooled rows out of view are
// included; they get their badges again from Init when they are reused.
void TalentPage::RefreshCanUpActive() {
    for (TalentItem* row : Rows()) {
        if (row->NormalConfig())
            row->SetNormalRed(TalentDataMgr::Instance().CanUnlockNormalTalent(row->NormalConfig()->TalentID));
        if (row->SpecialConfig())
            row->SetSpecialRed(TalentDataMgr::Instance().CanUnlockSpecialTalent(row->SpecialConfig()));
    }
}

// Chooses the index to scroll to so that the target has up to five rows before it. With 12 active
// talents that is 12 - 5 = 7; with a special talent payable at milestone index 8 it is 9 - 5 = 4;
// with 3 active the result -2 becomes 0.
int32_t TalentPage::CentreStartIndex(bool specialUnlockable, int32_t milestoneIndex, int32_t activeNormalCount) {
    const int32_t target = specialUnlockable ? milestoneIndex + 1 : activeNormalCount;
    return std::max(0, target - 5);
}

// Scrolls to the next thing to unlock. The number of active special talents is the index of the
// next one in the chain, and past the end of the chain there is none. The special talent wins only
// if it can be unlocked right now; otherwise the normal path decides.
void TalentPage::MoveLastestNormalTalentToMid() {
    const SpecialTalentConfig* next =
        TalentConfigMgr::Instance().GetSpecialTalentConfigByIndex(TalentDataMgr::Instance().GetSpecialActiveCount());
    const bool unlockable = next && TalentDataMgr::Instance().CanUnlockSpecialTalent(next);
    m_startIndex = CentreStartIndex(
        unlockable, unlockable ? TalentDataMgr::Instance().GetNormalTalentIndexByNormalTalentLv(next->TalentLv) : 0,
        TalentDataMgr::Instance().GetNormalActiveCount());
    if (Engine::LoopListView* view = m_loopScrollWidget ? m_loopScrollWidget->LoopRectView() : nullptr)
        view->MovePanelToItemIndex(m_startIndex, 0);
    // The rows have moved, so an open tips panel must be placed again, or closed if its row is
    // gone.
    if (m_tipsWidget) m_tipsWidget->RefreshPos();
}

}  // namespace KyvGame
