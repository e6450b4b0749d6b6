/*
 * Shows a hero's looks as a row of cards, the plain look first, with the attributes and the wear
 * or buy controls of the selected one. A full refresh rebuilds the list from the shared hero
 * parameter and the skin table and selects the worn look; a click on a card moves the selection
 * and redraws the rest. The selected index, config and plain-look flag describe one choice and
 * must change together before anything is redrawn. Wearing and buying just send requests, and the
 * skin data event leads back to the full refresh. The selected look's model goes out as an event,
 * and 0 is sent on leaving.
 */
#include "features/profile/skins/HeroSkinPage.h"

#include <algorithm>
#include <any>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/ResCommon.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/services/UIUtil.h"
#include "core/text/LocalizationManager.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/screens/HeroDetailUIParam.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/profile/skins/SkinDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "protocol/schema/Shop.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

namespace {

// The plain look has no row in the skin table, so its colour and quality picture come from here.
constexpr const char* kDefaultLookColour = "56B9F7";
constexpr const char* kDefaultQualityPic = "sc_sz_diancang";
constexpr float kScrollSeconds = 0.2f;

SkinDataMgr& Skins() { return SkinDataMgr::Instance(); }

// SkinID 0 stands for the hero's plain look, which counts as owned without asking the skin data.
bool Owned(const ResDef::SkinBaseConfig& look) { return look.SkinID == 0 || Skins().GetHaveOwner(look.HeroID, look.SkinID); }

// Entries with a DataType of 0 or less are empty slots and are skipped. The result points into the
// look's own list, so it must not outlive the look.
std::vector<const ResDef::ResAttrImpactData*> AttrsOf(const ResDef::SkinBaseConfig& look) {
    std::vector<const ResDef::ResAttrImpactData*> out;
    for (const auto& a : look.AttrDataList)
        if (a.DataType > 0) out.push_back(&a);
    return out;
}

// Equal colours give a flat text, as with the plain look, where top and bottom are both
// kDefaultLookColour.
void Gradient(Engine::Text* text, const std::string& top, const std::string& down) {
    if (text == nullptr) return;
    const Engine::Color t = UICommonCfg::ParseColor(top), d = UICommonCfg::ParseColor(down);
    WukGame::DUIUitl::SetGradientColor(text->transform(), t, d, t, d, false, 0, 0);
}

}  // namespace

// The paths must match the node names and nesting of the card's template; a renamed node is simply
// not found.
void SkinItem::ScriptGenerator() {
    m_dimgFashion = FindChildComponent<WukGame::WukImage>("m_dimgFashion");
    m_dimgQuality = FindChildComponent<WukGame::WukImage>("m_dimgQuality");
    m_textQuality = FindChildComponent<Engine::Text>("m_dimgQuality/m_textQuality");
    m_goTopRightBg = HeroUi::ObjectAt(*this, "m_goTopRightBg");
    m_textRemain = FindChildComponent<Engine::Text>("m_goTopRightBg/m_textRemain");
    m_goWearing = HeroUi::ObjectAt(*this, "m_goTopRightBg/m_goWearing");
    m_rectTitleInfo = FindChild("m_rectTitleInfo");
    m_textHeroName = FindChildComponent<Engine::Text>("m_rectTitleInfo/m_textHeroName");
    m_textFashionName = FindChildComponent<Engine::Text>("m_rectTitleInfo/m_textFashionName");
    m_goMask = HeroUi::ObjectAt(*this, "m_goMask");
}

// Fills a card for the page's row, with selection, ownership and worn state. On a null config the
// index and the pointer are stored and the visuals stay as they were; ClickFashionItem ignores
// such a card.
void SkinItem::SetValue(int32_t curShowIndex, int32_t itemIndex, const ResDef::SkinBaseConfig* config) {
    ItemIndex = itemIndex;
    SkinConfig = config;
    if (config == nullptr) return;
    IsDefaultSkin = config->SkinID == 0;
    SetIsSelect(curShowIndex == itemIndex);
    HeroUi::SetSprite(m_dimgFashion.get(), config->SkinPicName);
    HeroUi::SetText(m_textQuality.get(), config->SkinTagName);
    if (const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(config->HeroID)) HeroUi::SetText(m_textHeroName.get(), hero->Name);
    HeroUi::SetText(m_textFashionName.get(), config->SkinName);
    // The mask covers looks the player does not own, so the plain look is never masked.
    HeroUi::SetActive(m_goMask.get(), !Owned(*config));
    HeroUi::SetActive(m_dimgQuality.get(), !IsDefaultSkin);
    // The plain look is worn exactly when no skin is. If the hero wears skin 3, the card with
    // SkinID 0 gets false and the card with SkinID 3 gets true; with nothing worn, the plain card
    // alone is marked.
    const bool worn = IsDefaultSkin ? !Skins().IsHaveWearingSkin(config->HeroID) : Skins().IsWearing(config->HeroID, config->SkinID);
    HeroUi::SetActive(m_goTopRightBg.get(), worn);
    HeroUi::SetActive(m_goWearing.get(), worn);
    SetColor(*config);
}

// Fills a card for display alone: picture, names and colours. The worn corner is hidden, and the
// index, plain-look flag, mask and scale are not touched, so a card filled this way carries no
// selection state.
void SkinItem::SetValue(const ResDef::SkinBaseConfig* config) {
    SkinConfig = config;
    if (config == nullptr) return;
    HeroUi::SetSprite(m_dimgFashion.get(), config->SkinPicName);
    HeroUi::SetText(m_textQuality.get(), config->SkinTagName);
    HeroUi::SetActive(m_goTopRightBg.get(), false);
    if (const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(config->HeroID)) HeroUi::SetText(m_textHeroName.get(), hero->Name);
    HeroUi::SetText(m_textFashionName.get(), config->SkinName);
    SetColor(*config);
}

// Selection is shown by size alone: full scale for the selected card, kUnselectedScale in x and y
// for the others.
void SkinItem::SetIsSelect(bool select) {
    if (transform()) transform()->SetLocalScale(select ? Engine::Vector3{1, 1, 1} : Engine::Vector3{HeroSkinPage::kUnselectedScale, HeroSkinPage::kUnselectedScale, 1});
}

// Both SetValue overloads call this last, because the layout rebuild at its end has to measure the
// new texts.
void SkinItem::SetColor(const ResDef::SkinBaseConfig& config) {
    Gradient(m_textQuality.get(), config.ColorTop, config.ColorDown);
    Gradient(m_textFashionName.get(), config.SkinNameColorTop, config.SkinNameColorDown);
    HeroUi::SetSprite(m_dimgQuality.get(), config.QualityPicName);
    ForceRebuildLayoutImmediate();
}

// The children are rebuilt before the row, since the row is arranged from their sizes; the other
// way round it would use the sizes of the previous texts.
void SkinItem::ForceRebuildLayoutImmediate() {
    Engine::Transform* row = m_rectTitleInfo.get();
    if (row == nullptr) return;
    for (int i = 0; i < row->childCount(); ++i)
        if (auto* child = Engine::RectTransform::Of(row->GetChild(i))) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(child);
    if (auto* rect = Engine::RectTransform::Of(row)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void SkinAttrInfoItem::ScriptGenerator() {
    m_textAttrName = FindChildComponent<Engine::Text>("m_textAttrName");
    m_textAttrValue = FindChildComponent<Engine::Text>("m_textAttrValue");
}

// A null entry, or one that AttrHelper gives no display info for, leaves both texts as they are.
void SkinAttrInfoItem::SetValue(const ResDef::ResAttrImpactData* entry) {
    if (entry == nullptr) return;
    std::unique_ptr<AttrDisplayInfo> row = AttrHelper::GetAttrDisplayInfo(entry, false);
    if (!row) return;
    HeroUi::SetText(m_textAttrName.get(), row->attrName);
    HeroUi::SetText(m_textAttrValue.get(), row->strVal);
}

void HeroSkinPage::ScriptGenerator() {
    m_textSkinName = FindChildComponent<Engine::Text>("m_textSkinName");
    m_textOwnerCount = FindChildComponent<Engine::Text>("m_textOwnerCount");
    m_rectSkinItemContent = FindChild("m_scrollViewSkin/Viewport/m_rectSkinItemContent");
    m_dimgProfession = FindChildComponent<WukGame::WukImage>("m_goAttrInfo/m_dimgProfession");
    m_textProfession = FindChildComponent<Engine::Text>("m_goAttrInfo/m_textProfession");
    m_goAttrInfo = HeroUi::ObjectAt(*this, "m_goAttrInfo");
    m_tfAttrList = FindChild("m_goAttrInfo/m_tfAttrList");
    // This node is the pattern for the attribute rows and sits inside the list that the rows are
    // added to.
    m_itemSkinAttrInfo = HeroUi::ObjectAt(*this, "m_goAttrInfo/m_tfAttrList/m_itemSkinAttrInfo");
    m_btnState = FindChildComponent<Engine::Button>("m_goAttrInfo/m_btnState");
    m_textState = FindChildComponent<Engine::Text>("m_goAttrInfo/m_btnState/m_textState");
    m_textNoAttr = FindChildComponent<Engine::Text>("m_textNoAttr");
    m_btnWear = FindChildComponent<Engine::Button>("m_btnWear");
    m_textWear = FindChildComponent<Engine::Text>("m_btnWear/m_textWear");
    m_goWearing = HeroUi::ObjectAt(*this, "m_goWearing");
    m_goBuy = HeroUi::ObjectAt(*this, "m_goBuy");
    m_btnBuy = FindChildComponent<Engine::Button>("m_goBuy/m_btnBuy");
    m_textBuy = FindChildComponent<Engine::Text>("m_goBuy/m_btnBuy/m_textBuy");
}

void HeroSkinPage::BindMemberProperty() {
    if (m_btnWear) m_btnWear->onClick.AddListener([this] { OnClickWear(); });
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuy(); });
}

// The wear and unwear requests change nothing on the page themselves; this event is what redraws
// cards and buttons once the skin data has changed.
void HeroSkinPage::RegisterEvent() {
    AddUIEvent(IHeroUI_Event::OnHeroSkinDataChange(), [this] { RefreshCurrentChildPage(); });
}

void HeroSkinPage::OnCreate() {
    HeroUi::SetText(m_textSkinName.get(), TextConfigMgr::Instance().GetText(kTextTitle));
    // The pattern row is hidden so that only the rows made from it in RefreshBottom are seen.
    HeroUi::SetActive(m_itemSkinAttrInfo.get(), false);
    Skins().IsInSKinPanel = true;
}

void HeroSkinPage::OnDestroy() {
    // The tween's completion callback holds a raw pointer to the scroll content, so it must not
    // run after the page is gone.
    if (m_tween.IsActive()) Engine::Tweens::Kill(m_tween.id());
    Skins().IsInSKinPanel = false;
    RaiseModel(0);
}

void HeroSkinPage::OnVisible() { Skins().IsInSKinPanel = true; }

void HeroSkinPage::OnHidden() {
    Skins().IsInSKinPanel = false;
    RaiseModel(0);
}

// Sends the model of the look last selected, without a refresh. Before the first refresh there is
// no selection and nothing is sent.
void HeroSkinPage::Enter() {
    Skins().IsInSKinPanel = true;
    if (m_curShowSkinBaseConfig) RaiseModel(m_curShowSkinBaseConfig->SkinModelID);
}

void HeroSkinPage::Exit() {
    Skins().IsInSKinPanel = false;
    RaiseModel(0);
}

void HeroSkinPage::RaiseModel(uint32_t modelId) {
    if (auto* e = GameEvent::Get<IHeroUI>()) e->SetHeroModel(modelId);
}

void HeroSkinPage::OnPageShowed(int, int) { RefreshCurrentChildPage(); }

// Rebuilds everything from the shared parameter and selects the worn look again, so a look that
// was only being previewed loses its selection when the skin data changes.
void HeroSkinPage::RefreshCurrentChildPage() {
    // The pointer form of any_cast gives null for a missing or different type instead of throwing.
    // Like a hero without a config row, that ends the refresh with the page unchanged.
    const auto* param = std::any_cast<HeroDetailUIParamPtr>(&ShareData1());
    if (param == nullptr || !*param) return;
    const HeroDataEntryPtr hero = (*param)->HeroData();
    const ResDef::HeroBaseConfig* base = hero ? HeroConfigMgr::Instance().GetHeroBaseConfig(hero->HeroId) : nullptr;
    if (base == nullptr) return;
    m_heroBaseConfig = base;
    // Replacing this object frees the previous plain look, which the old list, the cards and the
    // current selection may still point to. All of them are reassigned below, so no early return
    // belongs between here and the new selection.
    m_defaultLook = std::make_unique<ResDef::SkinBaseConfig>();
    ResDef::SkinBaseConfig& d = *m_defaultLook;
    d.HeroID = base->HeroID;
    d.SkinName = TextConfigMgr::Instance().GetText(kTextDefaultLook);
    d.SkinPicName = base->SkinPicName;
    d.SkinModelID = base->ModelID;
    d.ColorTop = d.ColorDown = d.SkinNameColorTop = d.SkinNameColorDown = kDefaultLookColour;
    d.QualityPicName = kDefaultQualityPic;
    // The plain look takes index 0, so the list is never empty, even for a hero without rows in
    // the skin table.
    m_skinBaseConfigList = {m_defaultLook.get()};
    // A row with IsHide 1 is left out unless the player owns that skin, so an owned skin stays
    // reachable after it is hidden.
    if (const auto* rows = SkinConfigMgr::Instance().GetSkinBaseConfigList(base->HeroID))
        for (const auto& row : *rows)
            if (row->IsHide != 1 || Skins().GetHaveOwner(row->HeroID, row->SkinID)) m_skinBaseConfigList.push_back(row.get());
    // The index counts positions in the filtered list, so the list must be complete first. With
    // plain, A, a hidden unowned B and a worn C, the list is plain, A, C and the index is 2, not
    // 3.
    m_curShowIndex = Skins().GetWearingIndex(m_skinBaseConfigList);
    // Brings the number of cards to the number of looks; the loop below relies on this when it
    // uses one index for both lists.
    AdjustIconNum(&m_fashionItemList, static_cast<int>(m_skinBaseConfigList.size()), m_rectSkinItemContent.get());
    // Cleared because the adjustment may have removed the card it pointed to; the loop sets it to
    // the card of the worn look.
    m_lastFashionItem = nullptr;
    for (size_t i = 0; i < m_fashionItemList.size(); ++i) {
        SkinItem* card = m_fashionItemList[i];
        if (card == nullptr) continue;
        card->SetValue(m_curShowIndex, static_cast<int32_t>(i), m_skinBaseConfigList[i]);
        card->BindClickEvent([this](SkinItem* c) { ClickFashionItem(c); });
        if (static_cast<int32_t>(i) == m_curShowIndex) m_lastFashionItem = card;
    }
    m_curShowSkinBaseConfig = m_skinBaseConfigList[static_cast<size_t>(m_curShowIndex)];
    m_isCurShowIsDefaultSkin = m_curShowSkinBaseConfig->SkinID == 0;
    // The calls from here on read the selection fields, so they come after all three are set.
    ScrollToSelected();
    RefreshTop();
    RefreshBottom();
    RaiseModel(m_curShowSkinBaseConfig->SkinModelID);
}

void HeroSkinPage::ScrollToSelected() {
    auto* rect = Engine::RectTransform::Of(m_rectSkinItemContent.get());
    if (rect == nullptr) return;
    // A scroll still running is stopped first, otherwise two tweens would move the same content.
    // The new one starts from the x where the old one left it.
    if (m_tween.IsActive()) Engine::Tweens::Kill(m_tween.id());
    const float target = ScrollTarget(m_curShowIndex);
    rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
    m_tween = Engine::Tweens::AnchorPos(rect, {target, 0}, kScrollSeconds);
    m_tween.OnComplete([rect, target] { rect->SetAnchoredPosition({target, 0}); });
}

void HeroSkinPage::RefreshTop() {
    // The 1 added is the plain look, which is owned but has no skin entry to count. With 2 skins
    // owned and 4 listed, the text gets 3 and 5, since the list size includes the plain look too.
    const int32_t owned = m_heroBaseConfig ? Skins().GetHaveOwnerCount(m_heroBaseConfig->HeroID) + 1 : 1;
    HeroUi::SetText(m_textOwnerCount.get(), G::R(kTextOwnerCount, std::to_string(owned), std::to_string(m_skinBaseConfigList.size())));
}

void HeroSkinPage::RefreshBottom() {
    const ResDef::SkinBaseConfig* look = m_curShowSkinBaseConfig;
    if (look == nullptr || m_heroBaseConfig == nullptr) return;
    const auto profession = static_cast<int32_t>(m_heroBaseConfig->ProfessionID);
    HeroUi::SetText(m_textProfession.get(), HeroConfigMgr::Instance().GetHeroSkinProfessionLabel(profession));
    HeroUi::SetSprite(m_dimgProfession.get(), UICommonCfg::GetHeroProfessionIcon(m_heroBaseConfig->ProfessionID));
    const bool owned = Owned(*look);
    const auto attrs = AttrsOf(*look);
    const bool hasAttrs = !attrs.empty();
    HeroUi::SetActive(m_dimgProfession.get(), hasAttrs);
    HeroUi::SetActive(m_textProfession.get(), hasAttrs);
    HeroUi::SetActive(m_tfAttrList.get(), hasAttrs);
    HeroUi::SetActive(m_goAttrInfo.get(), hasAttrs);
    HeroUi::SetActive(m_textNoAttr.get(), !hasAttrs);
    // The state button needs all three: the look has attributes, the player owns it, and it is not
    // the plain look.
    HeroUi::SetActive(m_btnState.get(), hasAttrs && owned && !m_isCurShowIsDefaultSkin);
    // Runs with a count of 0 as well, so the rows of the look shown before do not remain.
    AdjustIconNum(&m_skinAttrInfoItemList, static_cast<int>(attrs.size()), m_tfAttrList.get(), m_itemSkinAttrInfo.get());
    for (size_t i = 0; i < m_skinAttrInfoItemList.size() && i < attrs.size(); ++i)
        if (m_skinAttrInfoItemList[i]) m_skinAttrInfoItemList[i]->SetValue(attrs[i]);
    const uint32_t heroId = m_heroBaseConfig->HeroID;
    // The plain look can be put on only while some skin is worn; otherwise it is the worn one. It
    // is never for sale, so the price part below is skipped.
    if (m_isCurShowIsDefaultSkin) {
        const bool wearsSkin = Skins().IsHaveWearingSkin(heroId);
        HeroUi::SetActive(m_btnWear.get(), wearsSkin);
        HeroUi::SetActive(m_goWearing.get(), !wearsSkin);
        HeroUi::SetActive(m_goBuy.get(), false);
        return;
    }
    const bool worn = Skins().IsWearing(heroId, look->SkinID);
    // An unowned look offers the buy group. An owned one shows either the wear button or the worn
    // mark.
    HeroUi::SetActive(m_btnWear.get(), owned && !worn);
    HeroUi::SetActive(m_goWearing.get(), worn);
    HeroUi::SetActive(m_goBuy.get(), !owned);
    if (owned) return;
    const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(look->ShopID);
    // Missing goods are logged and the button keeps its text; a press on it is then answered by
    // the tip in OnClickBuy.
    if (goods == nullptr) {
        DLogger::Error("====>找不到商品信息=>{0}", look->ShopID);
        return;
    }
    std::string text = G::R(kTextPrice, std::to_string(goods->Price));
    // The plain price goes in as the starting text and can be replaced in place by the two display
    // prices, so the label is set only afterwards.
    LocalizationManager::GetMoneyShowText(text, goods->ShowPrice1, goods->ShowPrice2);
    HeroUi::SetText(m_textBuy.get(), text);
}

// Moves the selection without rebuilding the list or asking the server. The previous card shrinks
// only if it is a different one, so a second click on the same card keeps it at full size.
void HeroSkinPage::ClickFashionItem(SkinItem* item) {
    if (item == nullptr || item->SkinConfig == nullptr) return;
    if (m_lastFashionItem && m_lastFashionItem != item) m_lastFashionItem->SetIsSelect(false);
    item->SetIsSelect(true);
    m_lastFashionItem = item;
    m_curShowSkinBaseConfig = item->SkinConfig;
    m_isCurShowIsDefaultSkin = item->IsDefaultSkin;
    m_curShowIndex = item->ItemIndex;
    RefreshTop();
    ScrollToSelected();
    RefreshBottom();
    RaiseModel(m_curShowSkinBaseConfig->SkinModelID);
}

// Only sends the request; the buttons change when the skin data event arrives. The sound plays on
// the press, even if there turns out to be nothing to send.
void HeroSkinPage::OnClickWear() {
    if (m_curShowSkinBaseConfig == nullptr) return;
    HeroUi::PlaySound(kSysSoundWear);
    if (!m_isCurShowIsDefaultSkin) {
        SkinNetMgr::Instance().WearSkinReq(m_curShowSkinBaseConfig->SkinID);
        return;
    }
    // The plain look has no id to wear, so it is chosen by taking off the worn skin: with skin 3
    // on, the request is UnWearSkinReq(3). An id of 0 means that nothing is worn and nothing is
    // sent.
    const uint32_t worn = Skins().GetWearingSkinId(m_curShowSkinBaseConfig->HeroID);
    if (worn != 0) SkinNetMgr::Instance().UnWearSkinReq(worn);
}

// The charge check is started only for goods the shop data knows; otherwise a tip names the shop
// id.
void HeroSkinPage::OnClickBuy() {
    if (m_curShowSkinBaseConfig == nullptr) return;
    const uint32_t shopId = m_curShowSkinBaseConfig->ShopID;
    if (ShopDataMgr::Instance().GetGoodInfo(shopId) != nullptr) ShopNetMgr::Instance().ChargeCheckReq(shopId);
    else CoreHooks::ShowTip(G::R(kTextNoGoods, std::to_string(shopId)));
}

}  // namespace KyvGame
