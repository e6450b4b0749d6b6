/*
 * Puts code behind the template nodes of the plan page's small widgets. ScriptGenerator looks the
 * nodes up and BindMemberProperty then hangs listeners and nested widgets on them, so the lookup
 * has to run first. A decompose cell does not flip its own mark on a click: the click goes out
 * through the IHeroUI event, directly or after a confirmation, and the mark changes when SetPick
 * is called. A row wraps its child nodes in such cells and hands them out by index. The locked
 * card is filled from the config tables by hero id, and the card animation is a set of animator
 * switches.
 */
#include "features/heroes/screens/HeroPlanPageWidgets.h"

#include <memory>
#include <string>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "config/schema/Model.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

// ---- decompose cell

void HeroPlanPageDecomposeHeroItem::ScriptGenerator() {
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
    m_itemHero = FindChild("m_itemHero");
    m_goSelectMask = HeroUi::ObjectAt(*this, "m_goSelectMask");
}

void HeroPlanPageDecomposeHeroItem::BindMemberProperty() {
    // The icon is a nested widget on the m_itemHero node. Without that node m_heroItem stays null,
    // which RefreshData checks for.
    if (m_itemHero) m_heroItem = CreateWidgetByType<HeroItem>(m_itemHero.get());
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { OnClickClickBtn(); });
    HeroUi::SetActive(m_goSelectMask.get(), false);
}

// A null entry is stored too: the getters then fall back to their defaults and clicks are ignored,
// but the icon keeps its last picture. The select mark is not touched here, so a cell reused for
// another hero needs ResetState or SetPick as well.
void HeroPlanPageDecomposeHeroItem::RefreshData(const HeroDataEntryPtr& entry) {
    m_entry = entry;
    if (m_heroItem && entry) m_heroItem->RefreshData(entry);
}

void HeroPlanPageDecomposeHeroItem::SetPick(bool pick) {
    m_isSelect = pick;
    HeroUi::SetActive(m_goSelectMask.get(), pick);
}

void HeroPlanPageDecomposeHeroItem::RevertSelectState() { SetPick(!m_isSelect); }

void HeroPlanPageDecomposeHeroItem::ResetState() { SetPick(false); }

// The value is the Grading of the hero's base config; -1 stands for a cell without a hero or a
// hero without a config row.
int32_t HeroPlanPageDecomposeHeroItem::GetAttrID() const {
    const ResDef::HeroBaseConfig* base = m_entry ? m_entry->BaseCfg() : nullptr;
    return base ? static_cast<int32_t>(base->Grading) : -1;
}

void HeroPlanPageDecomposeHeroItem::OnClickClickBtn() {
    if (!m_entry) return;
    // The confirm button may run this callback long after the click, when the cell can already be
    // gone. The weak token is tested before the captured this is used.
    std::weak_ptr<const void> alive = LivenessToken();
    auto revert = [this, alive] {
        if (alive.expired()) return;
        if (auto* ui = GameEvent::Get<IHeroUI>()) ui->TryRevertDecomposeHeroSelectState(this);
    };
    // The test relies on the order of the ColorQuality values. Taking a mark away needs no
    // question at any quality.
    if (m_isSelect || m_entry->Quality < ColorQuality::Purple) {
        revert();
        return;
    }
    const TextConfigMgr& texts = TextConfigMgr::Instance();
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
    param->m_title = texts.GetText(kTextTitle);
    param->m_content = texts.GetText(kTextContent);
    param->m_pivotType = WukGame::TextPivotType::Center;
    // Button 0 carries no action, so cancelling leaves the mark as it was; button 1 carries the
    // same callback that the direct path runs.
    param->SetButtonInfo(0, texts.GetText(kTextCancel), std::string(), nullptr);
    param->SetButtonInfo(1, texts.GetText(kTextConfirm), std::string(), revert);
    param->m_arrBtnIcon[0] = "ty_btn01_orange";
    param->m_arrBtnIcon[1] = "button_erji_lv";
    // The resolved question text doubles as the tag, so the tag changes with the wording or
    // language of that text.
    param->m_showOnceTag = texts.GetText(kTextContent);
    param->m_showOnceText = texts.GetText(kTextShowOnce);
    param->m_defaultIsOn = false;
    param->m_checkIsSkipOnClose = true;
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowTipTitleConfirmUI(param);
}

// ---- decompose row

void HeroPlanPageDecomposeHeroItemRowList::ScriptGenerator() {
    m_itemDecomposeHero = HeroUi::ObjectAt(*this, "m_itemDecomposeHero");
}

void HeroPlanPageDecomposeHeroItemRowList::BindMemberProperty() {
    Engine::Transform* self = transform();
    if (self == nullptr) return;
    // Cells are stored in child order, with the template node left out: a template followed by
    // four children gives cells 0 to 3. They start hidden, and whoever fills the row has to show
    // the ones it uses.
    for (int i = 0; i < self->childCount(); ++i) {
        Engine::Transform* child = self->GetChild(i);
        if (child == nullptr || child->sceneObject() == m_itemDecomposeHero.get()) continue;
        if (auto* cell = CreateWidget<HeroPlanPageDecomposeHeroItem>(child->sceneObject())) {
            cell->Show(false);
            m_itemList.push_back(cell);
        }
    }
    HeroUi::SetActive(m_itemDecomposeHero.get(), false);
}

// An index outside the row gives null, so callers can probe past the end. The row keeps ownership
// out of this pointer; it is a plain view of the child widget.
HeroPlanPageDecomposeHeroItem* HeroPlanPageDecomposeHeroItemRowList::GetItem(int i) const {
    return i >= 0 && i < Count() ? m_itemList[static_cast<size_t>(i)] : nullptr;
}

// ---- locked card

void HeroPlanPageNoActiveItem::ScriptGenerator() {
    m_goRaycastBox = HeroUi::ObjectAt(*this, "m_goRaycastBox");
    m_tfAnim = FindChild("m_tfAnim");
    m_imgBtnBg = FindChildComponent<Engine::Image>("m_tfAnim/m_imgBtnBg");
    m_imgBG = FindChildComponent<Engine::Image>("m_tfAnim/m_imgBG");
    m_imgIcon = FindChildComponent<Engine::Image>("m_tfAnim/Heromask/m_imgIcon");
    m_imgKpkuang = FindChildComponent<Engine::Image>("m_tfAnim/m_imgKpkuang");
    m_tfkuangDecorate = FindChild("m_tfAnim/m_tfkuangDecorate");
    m_imgAttricon = FindChildComponent<Engine::Image>("m_tfAnim/m_imgAttricon");
    m_goLock = HeroUi::ObjectAt(*this, "m_tfAnim/m_goLock");
    m_textLockTip = FindChildComponent<Engine::Text>("m_tfAnim/m_goLock/m_textLockTip");
    m_imglockicon = FindChildComponent<Engine::Image>("m_tfAnim/m_imglockicon");
}

// The three config rows are fetched before anything is drawn. If one is missing the card keeps its
// former look instead of showing a mix of two heroes.
void HeroPlanPageNoActiveItem::UpdateItem(uint32_t heroId) {
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(heroId);
    if (base == nullptr) return;
    const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(base->ModelID);
    // The profession id serves as the attribute id for this lookup, which supplies the small icon.
    const ResDef::AttrDataConfig* attr = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(static_cast<int32_t>(base->ProfessionID));
    if (model == nullptr || attr == nullptr) return;
    const int grading = static_cast<int>(base->Grading);
    HeroUi::SetSprite(m_imgBG.get(), UICommonCfg::GetHeroQualityBGImgName(grading, false));
    HeroUi::SetSprite(m_imgKpkuang.get(), UICommonCfg::GetHeroQualityImgName(grading, true));
    HeroUi::SetSprite(m_imgAttricon.get(), attr->smallIcon, true);
    HeroUi::SetSprite(m_imgIcon.get(), model->ImgName);
    const std::string desc = base->UnlockDesc;
    // Without a line break find gives npos and substr keeps the whole text; "Reach stage 5\nor
    // buy" would show "Reach stage 5".
    HeroUi::SetText(m_textLockTip.get(), desc.substr(0, desc.find('\n')));
    WukGame::UISpriteHelper::SetGray(gameObject(), true);
}

// ---- card animation

int HeroPlanPageItemAnimParamDefine::ShowPlanItem() {
    // The hash is worked out on the first call and kept. The string has to match the animator
    // controller's parameter name exactly.
    static const int id = Engine::Animator::StringToHash("ShowPlanItem");
    return id;
}

int HeroPlanPageItemAnimParamDefine::ShowBoxItem() {
    static const int id = Engine::Animator::StringToHash("ShowBoxItem");
    return id;
}

int HeroPlanPageItemAnimParamDefine::BShake() {
    static const int id = Engine::Animator::StringToHash("BShake");
    return id;
}

void HeroPlanPageItemAnim::BindMemberProperty() {
    m_animator = OwnComponent<Engine::Animator>();
}

void HeroPlanPageItemAnim::PlayShake(bool on) {
    if (m_animator) m_animator->SetBool(HeroPlanPageItemAnimParamDefine::BShake(), on);
}

// Sets its own switch and leaves the ShowBoxItem one as it is. To go from one display to the
// other, call ResetItemAnim first, or both stay on.
void HeroPlanPageItemAnim::ShowPlanItem() {
    if (m_animator) m_animator->SetBool(HeroPlanPageItemAnimParamDefine::ShowPlanItem(), true);
}

void HeroPlanPageItemAnim::ShowBoxItem() {
    if (m_animator) m_animator->SetBool(HeroPlanPageItemAnimParamDefine::ShowBoxItem(), true);
}

// Clears the two display switches but not the shake, which ends with PlayShake(false).
void HeroPlanPageItemAnim::ResetItemAnim() {
    if (!m_animator) return;
    m_animator->SetBool(HeroPlanPageItemAnimParamDefine::ShowPlanItem(), false);
    m_animator->SetBool(HeroPlanPageItemAnimParamDefine::ShowBoxItem(), false);
}

void HeroPlanPageItemAnim::EnabledAnim(bool on) {
    if (m_animator) m_animator->SetEnabled(on);
}

// ---- rules window

void HeroDecomposeRuleUI::ScriptGenerator() {
    m_btnBGClose = FindChildComponent<Engine::Button>("m_btnBGClose");
    m_rectContainer = FindChild("m_rectContainer");
    m_textTitle = FindChildComponent<Engine::Text>("m_rectContainer/imgTitle/m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContainer/BtnNode/m_btnClose");
}

void HeroDecomposeRuleUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    // The background takes the press and does nothing.
    if (m_btnBGClose) m_btnBGClose->onClick.AddListener([] {});
}

}  // namespace KyvGame
