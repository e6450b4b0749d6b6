/*
 * Fills the window shown after a treasure's star-up and reveals its attribute lines one at a time.
 * Init is the entry point once the widgets exist: it settles the star before the step, draws that
 * star and the next one, and hands the same star to InitAttrList. That method builds two attribute
 * collections differing only in the star, writes the lines hidden, and starts AttrEffect to show
 * them. The running reveal is kept in m_co, so a new Init or the window's end can stop it.
 */
#include "features/treasure/FaBaoStarUpSucceedUI.h"

#include <algorithm>
#include <string>

#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/schema/Treasure.h"
#include "engine/ui/Layout.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/treasure/FaBaoMiJiUI.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoNewNetMgr.h"
#include "features/treasure/FaBaoWidgets.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/StarItemGroup.h"

namespace KyvGame {

void FaBaoStarUpSuccessAttrItem::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textType = FindChildComponent<Engine::Text>("m_textType");
    m_textValue = FindChildComponent<Engine::Text>("m_textValue");
    m_textNextValue = FindChildComponent<Engine::Text>("m_textNextValue");
}

void FaBaoStarUpSuccessAttrItem::UpdateData(int index, int32_t itemDataDataType, float nowAttrValue, float nextAttrValue) {
    HeroUi::SetActive(m_imgBg.get(), index % 2 == 0);
    if (auto info = AttrHelper::GetAttrDisplayInfo(itemDataDataType, 0, static_cast<int32_t>(ActorAttrAddType::ABSOLUTE_VAL), false)) {
        std::string name = info->attrName;
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        HeroUi::SetText(m_textType.get(), name);
        HeroUi::SetSprite(m_imgIcon.get(), info->iconName);
    }
    HeroUi::SetText(m_textValue.get(), FaBaoUi::WholeValue(nowAttrValue));
    HeroUi::SetText(m_textNextValue.get(), FaBaoUi::WholeValue(nextAttrValue));
}

void FaBaoStarUpSucceedUI::ScriptGenerator() {
    const std::string c = "m_rectContainer/";
    m_rectContainer = FindChild("m_rectContainer");
    m_tfTitleEffect = FindChild(c + "Bg/m_tfTitleEffect");
    m_tfCurStarLvNode = FindChild(c + "FaBaoHeadGroup/m_tfCurStarLvNode");
    m_tfNxtStarLvNode = FindChild(c + "FaBaoHeadGroup/m_tfNxtStarLvNode");
    m_goAttrUpScroll = HeroUi::ObjectAt(*this, c + "showArea/m_goAttrUpScroll");
    m_tfAttrsContent = FindChild(c + "showArea/m_goAttrUpScroll/Viewport/m_tfAttrsContent");
    m_itemAttrs = HeroUi::ObjectAt(*this, c + "showArea/m_goAttrUpScroll/Viewport/m_tfAttrsContent/m_itemAttrs");
    m_goFaBaoSkill = HeroUi::ObjectAt(*this, c + "showArea/m_goFaBaoSkill");
    m_tfSkillEffect = FindChild(c + "showArea/m_goFaBaoSkill/m_tfSkillEffect");
    m_rectDesc = FindChild(c + "showArea/m_goFaBaoSkill/m_rectDesc");
    m_textName = FindChildComponent<Engine::Text>(c + "showArea/m_goFaBaoSkill/m_rectDesc/m_textName");
    m_textSkillDesc = FindChildComponent<Engine::Text>(c + "showArea/m_goFaBaoSkill/m_rectDesc/m_textSkillDesc");
    m_tfEffect = FindChild(c + "m_tfEffect");
    m_btnClose = FindChildComponent<Engine::Button>(c + "m_btnClose");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void FaBaoStarUpSucceedUI::OnCreate() {
    HeroUi::SetActive(m_itemAttrs.get(), false);
    if (m_tfCurStarLvNode) m_starBeforeUpItemList = CreateWidgetByType<StarItemGroup>(m_tfCurStarLvNode.get());
    if (m_tfNxtStarLvNode) m_starAfterUpItemList = CreateWidgetByType<StarItemGroup>(m_tfNxtStarLvNode.get());
    if (m_tfSkillEffect) m_skillIcon = CreateWidgetByType<FaBaoHeadItem>(m_tfSkillEffect.get());
}

void FaBaoStarUpSucceedUI::OnDestroy() {
    if (m_co) StopRoutine(*m_co);
    m_co.reset();
}

void FaBaoStarUpSucceedUI::Init(uint32_t faBaoID) {
    FaBaoEntryPtr entry = FaBaoNewDataMgr::Instance().GetFaBaoNewData(faBaoID);
    std::optional<uint32_t> sent = FaBaoNewNetMgr::Instance().StarWhenSent(faBaoID);
    // The recorded star wins because the entry may already carry the new one. If the request went
    // out at star 2 and the entry now says 3, the window still shows 2 and 3, where the entry
    // alone would give 3 and 4. With neither record nor entry it starts from 0.
    m_starBefore = sent ? *sent : entry ? entry->Star : 0;
    StarItemShowParam before;
    before.ShowStar = m_starBefore;
    if (m_starBeforeUpItemList) m_starBeforeUpItemList->UpdateInfo(before, 0, 0);
    StarItemShowParam after;
    after.ShowStar = m_starBefore + 1;
    if (m_starAfterUpItemList) {
        m_starAfterUpItemList->UpdateInfo(after, 0, 0);
        m_starAfterUpItemList->LoadFaBaoUpStarEffect();
    }
    InitAttrList(faBaoID, m_starBefore);
    if (m_skillIcon) {
        m_skillIcon->Init(faBaoID, false, false);
        // The new star is passed explicitly, since the entry can still hold the old one when the
        // answer arrives before the notification.
        m_skillIcon->RefreshStar(static_cast<int32_t>(m_starBefore + 1));
    }
    if (m_tfEffect) CreateUIEffect(kEffectBurst, m_tfEffect.get(), nullptr);
}

void FaBaoStarUpSucceedUI::InitAttrList(uint32_t faBaoID, uint32_t star) {
    FaBaoNewConfigMgr& cfgs = FaBaoNewConfigMgr::Instance();
    FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
    FaBaoEntryPtr entry = data.GetFaBaoNewData(faBaoID);
    const ResDef::FaBaoNewBaseConfig* base = cfgs.GetFaBaoBaseConfig(faBaoID);
    if (!entry || base == nullptr) return;
    const ResDef::FaBaoNewUpQualityConfig* level = cfgs.GetFaBaoUpgradeConfig(base->FaBaoLevel, faBaoID, entry->Level);
    const ResDef::FaBaoNewUpStarConfig* next = cfgs.GetFaBaoStarUpConfig(faBaoID, star + 1);
    if (level == nullptr || next == nullptr) return;
    // Lines are matched to attributes by index, so the entries with a type above 0 have to lead
    // the array; types 4, 7, 0 give two lines.
    const auto n = std::count_if(level->FaBaoAttr.begin(), level->FaBaoAttr.end(), [](const auto& a) { return a.DataType > 0; });
    AdjustIconNum(&m_attrsItems, static_cast<int>(n), m_tfAttrsContent.get(), m_itemAttrs.get());
    auto now = data.GetFaBaoImpactMgr(faBaoID, entry->Level, star);
    auto after = data.GetFaBaoImpactMgr(faBaoID, entry->Level, star + 1);
    auto valueOf = [](const ActorAttrImpactMgr& m, int32_t type) {
        const ActorAttrImpactData* d = m.GetOneTypeData(static_cast<ActorAttrDataType>(type));
        // A value missing from a collection shows 0.
        return d ? d->m_value : 0.0f;
    };
    for (size_t i = 0; i < m_attrsItems.size() && i < level->FaBaoAttr.size(); ++i) {
        FaBaoStarUpSuccessAttrItem* line = m_attrsItems[i];
        if (line == nullptr) continue;
        const int32_t type = level->FaBaoAttr[i].DataType;
        line->UpdateData(static_cast<int>(i), type, valueOf(*now, type), valueOf(*after, type));
        // Hidden only after its texts are written, so the reveal has nothing to do but switch
        // finished lines on.
        HeroUi::SetActive(line->gameObject(), false);
    }
    if (next->UpStarDesc.empty()) {
        HeroUi::SetActive(m_goFaBaoSkill.get(), false);
    } else {
        HeroUi::SetActive(m_goFaBaoSkill.get(), true);
        HeroUi::SetText(m_textSkillDesc.get(), next->UpStarDesc);
        // Laid out from the inside out: the block around them can take its size from the
        // description only after that has been laid out.
        for (Engine::Transform* t : {m_rectDesc.get(), m_tfSkillEffect.get(), m_goFaBaoSkill->transform()})
            if (Engine::RectTransform* r = Engine::RectTransform::Of(t)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
    }
    if (m_co) StopRoutine(*m_co);
    m_co = StartRoutine("AttrEffect", AttrEffect());
}

Engine::Routine FaBaoStarUpSucceedUI::AttrEffect() {
    std::weak_ptr<const void> alive = LivenessToken();
    for (size_t i = 0;; ++i) {
        if (alive.expired() || IsDestroyed() || i >= m_attrsItems.size() || m_attrsItems[i] == nullptr) break;
        HeroUi::SetActive(m_attrsItems[i]->gameObject(), true);
        co_await Engine::WaitForSeconds{kRevealStep};
    }
    if (!alive.expired()) m_co.reset();
}

}  // namespace KyvGame
