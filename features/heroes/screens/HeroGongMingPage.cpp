/*
 * Shows the five resonance heroes on a ring, with the level they reach together and the bonus of
 * the current resonance level. A refresh runs when the window is created and again when the main
 * player's heroes change. It fills the ring first, which yields the lowest level among the shown
 * heroes, and then the panel, which prints that level and reads the requirement from the config.
 * The level-up button compares these two stored values before it sends a request. A click on a
 * hero opens the main hero window on that hero and closes this one.
 */
#include "features/heroes/screens/HeroGongMingPage.h"

#include <algorithm>

#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Model.h"
#include "config/schema/ResCommon.h"
#include "core/events/schema/LogicEvents.h"
#include "core/services/CoreHooks.h"
#include "engine/ui/RectTransform.h"
#include "core/text/TextConfigMgr.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "protocol/schema/HeroData.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

constexpr size_t kPlaces = 5;
// Indexed like the hero list: hero 0 goes to {150, 15}, and the fifth, index 4, stands on the
// centre line at {0, 140}.
constexpr Engine::Vector2 kPlacePos[kPlaces] = {{150, 15}, {90, -145}, {-90, -145}, {-150, 15}, {0, 140}};

// Lets a path that was not found bind as null instead of being dereferenced.
Engine::SceneObject* ObjectOf(Engine::Transform* t) { return t ? t->sceneObject() : nullptr; }

}  // namespace

void HeroGongMingItem::ScriptGenerator() {
    m_imgRange = FindChildComponent<Engine::Image>("m_imgRange");
    m_imgMask = FindChildComponent<Engine::Image>("m_imgMask");
    m_imgIccn = FindChildComponent<Engine::Image>("m_imgMask/m_imgIccn");
    m_tfAttrNode = FindChild("m_tfAttrNode");
    m_imgAttr = FindChildComponent<Engine::Image>("m_tfAttrNode/m_imgAttr");
    m_textLevel = FindChildComponent<Engine::Text>("m_textLevel");
    m_imgGrading = FindChildComponent<Engine::Image>("m_imgGrading");
    m_tfStarNode = FindChild("m_tfStarNode");
    m_btnClickIcon = FindChildComponent<Engine::Button>("m_btnClickIcon");
}

// The entry is stored before the null check, so a null one clears the hero and a later click on
// this item does nothing, while the pictures and level stay as last drawn. Without a base config
// the head and profession icon are skipped, but quality and level are still set.
void HeroGongMingItem::UpdateItemInfo(const HeroDataEntryPtr& entry, bool isLow, bool bBigItem) {
    m_heroData = entry;
    if (!entry) return;
    const ResDef::HeroBaseConfig* base = entry->BaseCfg();
    if (base != nullptr) {
        if (const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(base->ModelID))
            HeroUi::SetSprite(m_imgIccn.get(), model->HeadImgName);
        HeroUi::SetSprite(m_imgAttr.get(), UICommonCfg::GetHeroProfessionIcon(base->ProfessionID));
    }
    SetColorQuality(entry->Star, bBigItem);
    HeroUi::SetText(m_textLevel.get(), std::to_string(entry->HeroLv) + HeroGongMingPage::kLevelSuffix);
    // The colour is set here and not put back, so isLow has to stay tied to the same item. The
    // page keeps to this by passing true for index 4 alone.
    if (isLow && m_textLevel) m_textLevel->SetColor(UICommonCfg::ParseColor(kLowColor));
}

void HeroGongMingItem::SetPos(float x, float y) {
    // A fresh copy takes its place from its anchored position at its first layout, which would undo a
    // local position written before it: the places are anchored at the root's centre, where the two agree.
    if (auto* rect = Engine::RectTransform::Of(transform())) {
        rect->SetAnchoredPosition({x, y});
    } else if (transform()) {
        transform()->SetLocalPosition(Engine::Vector3{x, y, 0});
    }
}

// The flag picks the card background for a big item and the head background for a small one; range
// and mask take the same sprite. A star without a config row leaves the former sprites in place.
void HeroGongMingItem::SetColorQuality(uint32_t star, bool bBigItem) {
    const ResDef::StarQualityConfig* q = HeroConfigMgr::Instance().GetStarQualityCfg(star);
    if (q == nullptr) return;
    const std::string& name = bBigItem ? q->StarQualityCardBgImg : q->StarQualityHeadBgImg;
    HeroUi::SetSprite(m_imgRange.get(), name);
    HeroUi::SetSprite(m_imgMask.get(), name);
}

void HeroGongMingItem::SetRotation() {
    if (transform()) transform()->SetLocalRotation(Engine::Quaternion::identity());
}

void GongMingAttrItem::ScriptGenerator() {
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textValue = FindChildComponent<Engine::Text>("m_textValue");
    m_imgAtrr = FindChildComponent<Engine::Image>("m_imgAtrr");
}

// Turns the raw type, value and add type into a name, a value text and an icon. If no display info
// comes back, the row keeps what it showed before.
void GongMingAttrItem::SetValue(const ResDef::ResAttrImpactData& data) {
    std::unique_ptr<AttrDisplayInfo> info = AttrHelper::GetAttrDisplayInfo(data.DataType, data.Value, data.AddType, false);
    if (!info) return;
    SetValue(info->attrName, info->strVal);
    HeroUi::SetSprite(m_imgAtrr.get(), info->iconName);
}

void GongMingAttrItem::SetValue(const std::string& name, const std::string& value) {
    HeroUi::SetText(m_textName.get(), name);
    HeroUi::SetText(m_textValue.get(), value);
}

void HeroGongMingPage::ScriptGenerator() {
    m_tfHeroRoot = FindChild("bg/m_tfHeroRoot");
    m_itemHero = ObjectOf(FindChild("bg/m_tfHeroRoot/m_itemHero"));
    m_textLevel = FindChildComponent<Engine::Text>("bg/m_textLevel");
    m_textNum = FindChildComponent<Engine::Text>("bg/m_textNum");
    m_textActive = FindChildComponent<Engine::Text>("bg/m_textActive");
    m_tfAttrList = FindChild("bg/m_tfAttrList");
    m_itemOfficerAttr = ObjectOf(FindChild("bg/m_tfAttrList/m_itemOfficerAttr"));
    m_btnReceive = FindChildComponent<Engine::Button>("bg/m_btnReceive");
    m_tfReceiveRedNode = FindChild("bg/m_btnReceive/m_tfReceiveRedNode");
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
}

void HeroGongMingPage::BindMemberProperty() {
    if (m_btnReceive) m_btnReceive->onClick.AddListener([this] { OnClickReceiveBtn(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void HeroGongMingPage::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), [this] { RefreshPage(); });
}

void HeroGongMingPage::OnCreate() {
    // Both objects are the templates handed to AdjustIconNum for the ring and the attribute list.
    // They are hidden so that they do not stand among the filled items.
    HeroUi::SetActive(m_itemHero.get(), false);
    HeroUi::SetActive(m_itemOfficerAttr.get(), false);
    if (m_tfReceiveRedNode) m_redGongMingIcon = CreateWidgetByType<RedNoteIcon>(m_tfReceiveRedNode.get(), true);
    if (m_redGongMingIcon) m_redGongMingIcon->Bind(RedNoteNotify::RedHeroGongMing, RedNoteType::All);
    RefreshPage();
}

bool HeroGongMingPage::RedShown() const { return m_redGongMingIcon != nullptr && m_redGongMingIcon->Drawn(); }

HeroDataMgr& HeroGongMingPage::Roster() { return HeroRoleData::RosterOrEmpty(); }

// The order matters: UpdateHeroBox works out m_GongMingLevel and UpdateGongMingPanel prints it.
// The other way round, the panel would show the level of the refresh before.
void HeroGongMingPage::RefreshPage() {
    UpdateHeroBox();
    UpdateGongMingPanel();
}

void HeroGongMingPage::UpdateHeroBox() {
    m_HeroListEnd = Roster().GetHeroGongMingList();
    // Five places are requested even when there are fewer heroes; the surplus ones are hidden
    // below rather than removed.
    AdjustIconNum(&m_HeroGongMingItemList, static_cast<int>(kPlaces), m_tfHeroRoot.get(), m_itemHero.get());
    // With fewer than five, the lowest is the last there is (0 for none), as the resonance dot reads it.
    const size_t n = m_HeroListEnd.size();
    // Three heroes read index 2, seven read index 4. The test for 0 has to come first, since n - 1
    // would wrap around on an unsigned zero and the minimum would then read index 4 of an empty
    // list.
    m_GongMingLevel = n == 0 ? 0 : m_HeroListEnd[std::min<size_t>(n - 1, 4)]->HeroLv;
    for (size_t i = 0; i < m_HeroGongMingItemList.size(); ++i) {
        HeroGongMingItem* place = m_HeroGongMingItemList[i];
        if (place == nullptr) continue;
        const bool has = i < n;
        place->Show(has);
        if (!has) continue;
        place->SetPos(kPlacePos[i].x, kPlacePos[i].y);
        // Only the fifth place is marked as low, so with fewer than five heroes none gets the low
        // colour.
        place->UpdateItemInfo(m_HeroListEnd[i], i == kPlaces - 1, true);
        if (place->m_btnClickIcon) {
            // The places are reused by later refreshes. Without the removal each refresh would add
            // another handler, and one click would run them all. The handler captures the place,
            // not the hero, so it reads whichever hero stands there at the time of the click.
            place->m_btnClickIcon->onClick.RemoveAllListeners();
            place->m_btnClickIcon->onClick.AddListener([this, place] { OnClickClickIconBtn(place); });
        }
    }
}

void HeroGongMingPage::UpdateGongMingPanel() {
    // Without resonance data the level counts as 0, and the config row for level 0 is looked up
    // like the others.
    m_GongMingAllLevel = Roster().HasGongMingData() ? Roster().GongMingData().GongMingLv : 0;
    const ResDef::HeroGongMingConfig* cfg = HeroConfigMgr::Instance().GetHeroLvByHeroGongMingLv(m_GongMingAllLevel);
    // Without a row the requirement, the texts and the attributes stay as the last refresh left
    // them.
    if (cfg == nullptr) return;
    m_needHerolv = m_showHerolv = cfg->UpNeedHeroLv;
    // The first text is the lowest level among the shown heroes, the second the resonance level
    // itself.
    HeroUi::SetText(m_textLevel.get(), std::to_string(m_GongMingLevel) + kLevelSuffix);
    HeroUi::SetText(m_textNum.get(), std::to_string(m_GongMingAllLevel) + kLevelSuffix);
    HeroUi::SetText(m_textActive.get(), G::R(kActiveText, m_showHerolv, m_GongMingAllLevel));
    RefreshAttrInfo();
}

void HeroGongMingPage::RefreshAttrInfo() {
    const ResDef::HeroGongMingConfig* cfg = HeroConfigMgr::Instance().GetHeroLvByHeroGongMingLv(m_GongMingAllLevel);
    if (cfg == nullptr) return;
    // The list holds pointers into the config row, not copies, so it is rebuilt whenever the level
    // may have changed. Entries with a DataType of 0 are skipped, and the rows close up over the
    // gap.
    m_resAttrDataList.clear();
    for (const ResDef::ResAttrImpactData& a : cfg->AttrList)
        if (a.DataType > 0) m_resAttrDataList.push_back(&a);
    AdjustIconNum(&m_attrItemList, static_cast<int>(m_resAttrDataList.size()), m_tfAttrList.get(), m_itemOfficerAttr.get());
    for (size_t i = 0; i < m_attrItemList.size() && i < m_resAttrDataList.size(); ++i)
        if (m_attrItemList[i]) m_attrItemList[i]->SetValue(*m_resAttrDataList[i]);
}

// With a requirement of 30, a lowest level of 29 gives the tip and sends nothing, while 30 passes.
// At kTopLevel a click has no effect at all. Nothing is changed locally: the page redraws when the
// hero change event arrives.
void HeroGongMingPage::OnClickReceiveBtn() {
    if (m_GongMingLevel < m_needHerolv) {
        CoreHooks::ShowTip(kNotReachedTip);
        return;
    }
    if (m_GongMingAllLevel < kTopLevel) HeroNetMgr::Instance().ReqHeroGongMingActive();
}

void HeroGongMingPage::OnClickClickIconBtn(HeroGongMingItem* item) {
    if (!HeroFuncOpen(ResDef::FuncType::FUNC_TYPE_HERO, true) || item == nullptr || !item->HeroData()) return;
    HeroDataEntryPtr hero = item->HeroData();
    auto param = std::make_shared<HeroDetailUIParam>(hero, true);
    if (UIManager* mgr = UISys::Mgr()) {
        // The callback may run after this page has closed, so it captures the parameter and the
        // hero by value and not the page.
        mgr->ShowWindowAsync<HeroMainUI>([param, hero](HeroMainUI* w) {
            if (w) w->ShowHeroDetailPage(param, hero);
        }, false, true);
    }
    Close();
}

}  // namespace KyvGame
