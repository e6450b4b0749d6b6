/*
 * Fills the pages of a viewed player's profile: base info, hero cards, emoji and the fighting
 * line-up, plus smaller card and info items. Widgets look up their children by path in
 * ScriptGenerator, build on them in BindMemberProperty and take data later through Init, SetValue,
 * SetData or UpdateItem, so filling relies on the earlier steps. Hero data passes through
 * PlayerCardHooks as PlayerCardHero entries, which the base page counts and the card page lays out
 * in rows. The card, emoji and line-up pages hide themselves when they have nothing to list.
 */
#include "ui/common/PlayerProfilePages.h"

#include "config/schema/Chapter.h"
#include "config/schema/Item.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "session/player/OtherPlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/RewardItem.h"
#include "ui/common/RewardTipsUI.h"
#include "ui/common/StarItemGroup.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame {

// ---- PlayerBaseInfoPage

void PlayerBaseInfoPage::ScriptGenerator() {
    // The paths must match the node names of the page's layout, so renaming a node there breaks
    // the lookup here. The fill code tests the results before use, which lets the rest of the page
    // work when one node is absent.
    m_textSign = FindChildComponent<Engine::Text>("BG/Top/Desc/m_textSign");
    m_btnSignDesc = FindChildComponent<Engine::Button>("BG/Top/Desc/m_btnSignDesc");
    m_tfIcon = FindChild("BG/Top/m_tfIcon");
    m_textLv = FindChildComponent<Engine::Text>("BG/Top/BaseInfo/m_textLv");
    m_imgSex = FindChildComponent<Engine::Image>("BG/Top/BaseInfo/m_imgSex");
    m_textName = FindChildComponent<Engine::Text>("BG/Top/BaseInfo/m_textName");
    m_itemFightUI = WidgetUtil::ObjectAt(*this, "BG/Top/BaseInfo/m_itemFightUI");
    m_imgGM = WidgetUtil::ObjectAt(*this, "BG/Top/m_imgGM");
    m_textGM = FindChildComponent<Engine::Text>("BG/Top/m_imgGM/m_textGM");
    m_textGMLv = FindChildComponent<Engine::Text>("BG/Top/m_imgGM/imgGM/m_textGMLv");
    const std::string content = "BG/Bottom/m_scrolBaselInfo/Viewport/Content/";
    m_textID = FindChildComponent<Engine::Text>(content + "ID/m_textID");
    m_textLevelProcess = FindChildComponent<Engine::Text>(content + "LevelProcess/m_textLevelProcess");
    m_textMenPai = FindChildComponent<Engine::Text>(content + "MenPai/m_textMenPai");
    m_textHeroProcess = FindChildComponent<Engine::Text>(content + "HeroProcess/m_textHeroProcess");
}

void PlayerBaseInfoPage::BindMemberProperty() {
    if (ProfileHooks::showNullHead && m_tfIcon) ProfileHooks::showNullHead(*this, m_tfIcon);
    if (m_itemFightUI) m_fightUI = CreateWidget<CommonFightUI>(m_itemFightUI, true);
}

// Reads the player during the call and stores no pointer to it in the page, so a later change,
// such as a new sign, shows only after another Init.
void PlayerBaseInfoPage::Init(const OtherPlayerData& data) {
    if (ProfileHooks::showHead && m_tfIcon) ProfileHooks::showHead(*this, m_tfIcon, data);
    if (m_textSign) {
        if (data.Sign.empty()) {
            m_textSign->SetText(CommonWidgetHooks::Text(20070024));
        } else {
            m_textSign->SetPlainText(data.Sign);
        }
    }
    CommonWidgetHooks::SetSprite(m_imgSex, UICommonCfg::GetSexIcon(data.BodyType), true);
    if (m_textID) m_textID->SetText(CommonWidgetHooks::Text(21041030, data.roleid));
    if (m_textName) {
        m_textName->SetPlainText(data.roleName);
        if (data.HaveBuyYueKa) UICommonCfg::SetRoleNameTXZColor(m_textName, true);
    }
    if (m_textLv) m_textLv->SetText(CommonWidgetHooks::Text(21041031, data.Level()));
    // Level progress: the chapter of the unlocked normal level and its best record.
    const int32_t difficult = static_cast<int32_t>(ResDef::LevelDifficultType::DifficultNormal);
    // Three lookups follow, each made only if the one before gave a result: the unlocked level,
    // its row, then the row of its chapter. Level id 0, an unset hook or a missing row ends the
    // chain with a null chapter, and the progress label keeps the text it had.
    const int32_t levelId =
        data.GetCurUnlockLevelID(difficult, static_cast<int32_t>(ResDef::ChapterType::CHAPTER_TYPE_NORMAL), true);
    const ResDef::LevelBaseConfig* level =
        levelId != 0 && PlayerDataHooks::GetLevelCfg ? PlayerDataHooks::GetLevelCfg(static_cast<uint32_t>(levelId)) : nullptr;
    const ResDef::ChapterConfig* chapter =
        level && PlayerDataHooks::GetChapterCfg ? PlayerDataHooks::GetChapterCfg(level->ChapterID) : nullptr;
    if (chapter && m_textLevelProcess) {
        m_textLevelProcess->SetText(
            CommonWidgetHooks::Text(21041032, std::string(chapter->Name), data.GetMaxPassStage(difficult, levelId)));
    }
    if (m_textHeroProcess) {
        // The count is appended to the label text, so Heroes: and a roster of 2 give Heroes:2. The
        // card page calls the same Roster, so both pages go by one source.
        m_textHeroProcess->SetText(CommonWidgetHooks::Text(21041033) + std::to_string(PlayerCardHooks::Roster(data).size()));
    }
    // The value alone, without the increase.
    if (m_fightUI) m_fightUI->SetFight(static_cast<float>(data.FightVal), false);
}

// ---- PlayerCardHooks

std::vector<PlayerCardHero> PlayerCardHooks::RecordRoster(const OtherPlayerData& data) {
    std::vector<PlayerCardHero> list;
    for (const OtherPlayerHero& h : data.Heroes()) {
        PlayerCardHero card;
        card.HeroId = h.HeroID;
        card.HeroLv = h.Level;
        card.Star = h.Star;
        // Star is a level in the star table, not the number of stars to draw; that number is the
        // row's ShowNum.
        if (const ResDef::StarQualityConfig* star = CommonWidgetHooks::StarCfg(h.Star)) card.ViewStarCount = star->ShowNum;
        if (const ResDef::HeroBaseConfig* hero = CommonUiHooks::heroBaseConfig ? CommonUiHooks::heroBaseConfig(h.HeroID) : nullptr) {
            card.Grading = static_cast<int32_t>(hero->Grading);
            card.Quality = card.Grading;
            card.Name = std::string(hero->Name);
            const ResDef::ModelConfig* model = CommonUiHooks::modelConfig ? CommonUiHooks::modelConfig(hero->ModelID) : nullptr;
            if (model) card.Icon = std::string(model->CardImageName);
        }
        list.push_back(std::move(card));
    }
    return list;
}

// ---- PlayerCardInfoItem

void PlayerCardInfoItem::ScriptGenerator() {
    m_btnHeroInfo = FindChildComponent<Engine::Button>("m_btnHeroInfo");
    m_imgBG = FindChildComponent<Engine::Image>("m_btnHeroInfo/m_imgBG");
    m_imgIcon = FindChildComponent<Engine::Image>("m_btnHeroInfo/Heromask/m_imgIcon");
    m_imgKpkuang = FindChildComponent<Engine::Image>("m_btnHeroInfo/m_imgKpkuang");
    m_imgAttricon = FindChildComponent<Engine::Image>("m_btnHeroInfo/m_imgAttricon");
    m_textLv = FindChildComponent<Engine::Text>("m_btnHeroInfo/m_textLv");
    m_tfStarNode = FindChild("m_btnHeroInfo/m_tfStarNode");
    m_goTeamNode = WidgetUtil::ObjectAt(*this, "m_btnHeroInfo/m_goTeamNode");
    m_textTeam = FindChildComponent<Engine::Text>("m_btnHeroInfo/m_goTeamNode/m_textTeam");
    m_goRedNote = WidgetUtil::ObjectAt(*this, "m_btnHeroInfo/m_goRedNote");
    m_tfHeroRed = FindChild("m_btnHeroInfo/m_tfHeroRed");
    m_tfFight = FindChild("m_btnHeroInfo/m_tfFight");
    m_tfName = FindChild("m_tfName");
    m_textHeroName = FindChildComponent<Engine::Text>("m_tfName/m_textHeroName");
}

void PlayerCardInfoItem::BindMemberProperty() {
    IsItemCanClick = true;
    if (m_tfHeroRed) {
        // The effect is hidden right after creation, so a card shows no red point until a fill
        // with an entry asks for one.
        m_redPointEffect = CreateUIEffect(4, m_tfHeroRed, nullptr);
        if (!WukGame::UIEffectGo::IsNull(m_redPointEffect)) m_redPointEffect->SetActive(false);
    }
    if (m_btnHeroInfo) m_btnHeroInfo->onClick.AddListener([this] { OnClickCard(); });
}

// Fills the card from a roster entry and keeps the entry for later use. bfightPlan says whether
// the card stands in the fight plan; outside it neither the fight mark nor the red point appears,
// whatever the entry's flags are. Without a row for the star level, the background and the stars
// are left as they are.
void PlayerCardInfoItem::UpdateItem(const PlayerCardHero& entry, bool bfightPlan) {
    m_heroData = entry;
    m_showBtn = bfightPlan;
    m_heroId = entry.HeroId;
    const ResDef::StarQualityConfig* starCfg = CommonWidgetHooks::StarCfg(entry.Star);
    if (starCfg) CommonWidgetHooks::SetSprite(m_imgBG, starCfg->StarQualityCardBgImg, false);
    CommonWidgetHooks::SetSprite(m_imgKpkuang, UICommonCfg::GetHeroQualityImgName(entry.Quality, true), false);
    if (const ResDef::AttrDataConfig* attr = CommonUiHooks::attrConfig ? CommonUiHooks::attrConfig(entry.Grading) : nullptr)
        CommonWidgetHooks::SetSprite(m_imgAttricon, attr->smallIcon, true);
    CommonWidgetHooks::SetSprite(m_imgIcon, entry.Icon, false);
    WidgetUtil::SetActive(m_textLv, true);
    SetLvLabel(CommonWidgetHooks::Text(kLevelText, entry.HeroLv));
    if (m_textHeroName) m_textHeroName->SetText(entry.Name);
    // Both marks hang on this one value. A fighting hero in the plan with CanUpBreak set gets
    // both; with neither growth flag set it keeps the fight mark alone.
    const bool planned = entry.IsFight && bfightPlan;
    if (!WukGame::UIEffectGo::IsNull(m_redPointEffect))
        m_redPointEffect->SetActive(planned && (entry.CanUpLevel || entry.CanUpBreak));
    WidgetUtil::SetActive(m_tfFight, planned);
    if (starCfg) ShowStars(starCfg, entry.ViewStarCount);
}

bool PlayerCardInfoItem::RedPointShown() const {
    return !WukGame::UIEffectGo::IsNull(m_redPointEffect) && m_redPointEffect->IsActive();
}

// Works from the entry of the last fill. After a fill by id there is no entry, so the effect is
// left as it is.
void PlayerCardInfoItem::SetNoFightEffect() {
    if (m_heroData && !m_heroData->CanUpLevel && !WukGame::UIEffectGo::IsNull(m_lvUpEffect)) m_lvUpEffect->SetActive(false);
}

void PlayerCardInfoItem::ShowStars(const ResDef::StarQualityConfig* starCfg, uint32_t count) {
    if (m_tfStarNode == nullptr) return;
    AdjustIconNum<StarItem>(&m_starList, static_cast<int>(count), m_tfStarNode);
    for (StarItem* s : m_starList) {
        if (s) s->UpdateItem(starCfg, 0, false);
    }
}

// Fills the pictures from the config tables by hero id. The old entry is dropped before any
// lookup, so even a failed fill does not keep the previous hero's entry. Without the hero row no
// picture changes. Without the attribute row the hero picture may already be replaced, while the
// attribute icon, frame and background stay; both cases return false.
bool PlayerCardInfoItem::FillFromConfig(uint32_t heroid) {
    m_heroData.reset();
    m_heroId = heroid;
    const ResDef::HeroBaseConfig* hero = CommonUiHooks::heroBaseConfig ? CommonUiHooks::heroBaseConfig(heroid) : nullptr;
    if (hero == nullptr) return false;
    const ResDef::ModelConfig* model = CommonUiHooks::modelConfig ? CommonUiHooks::modelConfig(hero->ModelID) : nullptr;
    if (model) CommonWidgetHooks::SetSprite(m_imgIcon, model->CardImageName, false);
    const ResDef::AttrDataConfig* attr =
        CommonUiHooks::attrConfig ? CommonUiHooks::attrConfig(static_cast<int32_t>(hero->ProfessionID)) : nullptr;
    if (attr == nullptr) return false;
    CommonWidgetHooks::SetSprite(m_imgAttricon, attr->smallIcon, true);
    const int grading = static_cast<int>(hero->Grading);
    CommonWidgetHooks::SetSprite(m_imgKpkuang, UICommonCfg::GetHeroQualityImgName(grading, true), false);
    CommonWidgetHooks::SetSprite(m_imgBG, UICommonCfg::GetHeroQualityBGImgName(grading, true), false);
    return true;
}

void PlayerCardInfoItem::UpdateItem(uint32_t heroid) { FillFromConfig(heroid); }

// Level 0 hides the level label. The number of stars comes from the star row's ShowNum, as there
// is no entry to supply one. The result of FillFromConfig is not used, so level, name and stars
// are handled even when the hero row is missing; the name is then empty.
void PlayerCardInfoItem::UpdateItem(uint32_t heroid, uint32_t star, uint32_t level, bool ShowName, bool showFight) {
    FillFromConfig(heroid);
    WidgetUtil::SetActive(m_textLv, level != 0);
    if (level != 0) SetLvLabel(CommonWidgetHooks::Text(kLevelText, level));
    const ResDef::HeroBaseConfig* hero = CommonUiHooks::heroBaseConfig ? CommonUiHooks::heroBaseConfig(heroid) : nullptr;
    if (m_textHeroName) m_textHeroName->SetText(hero ? std::string(hero->Name) : std::string());
    WidgetUtil::SetActive(m_tfName, ShowName);
    WidgetUtil::SetActive(m_tfFight, showFight);
    if (const ResDef::StarQualityConfig* starCfg = CommonWidgetHooks::StarCfg(star)) ShowStars(starCfg, starCfg->ShowNum);
}

void PlayerCardInfoItem::SetLvLabel(const std::string& text) {
    if (m_textLv) m_textLv->SetText(text);
}

// A click only raises an event, and m_buttonLogicType decides which one; types without a case do
// nothing. The event interface is tested for null before each call.
void PlayerCardInfoItem::OnClickCard() {
    if (!IsItemCanClick) return;
    switch (m_buttonLogicType) {
        case HeroPlanPageItemButtonLogicType::HeroPage:
            if (auto* ui = GameEvent::Get<IHeroUI>()) ui->ResetHeroClickPage();
            break;
        case HeroPlanPageItemButtonLogicType::WorldBossHeroSettingPage:
            if (auto* ui = GameEvent::Get<IWorldBossUI>()) ui->ResetWorldBossHeroSettingPage();
            break;
        default:
            break;
    }
}

// ---- PlayerCardItemGroup

void PlayerCardItemGroup::BindMemberProperty() { m_items = CreateWidgets<PlayerCardInfoItem>("itemRoot"); }

PlayerCardInfoItem* PlayerCardItemGroup::GetItem(int index) const {
    return index >= 0 && index < Count() ? m_items[static_cast<size_t>(index)] : nullptr;
}

void PlayerCardItemGroup::ShowItem(int index) {
    if (PlayerCardInfoItem* item = GetItem(index)) item->Show(true);
}

void PlayerCardItemGroup::HideItem(int index) {
    if (PlayerCardInfoItem* item = GetItem(index)) item->Show(false);
}

// ---- PlayerCardInfoPage

void PlayerCardInfoPage::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("title/m_textTitle");
    m_rectScrollView = FindChild("m_rectScrollView");
    m_tfItemRoot = FindChild("m_rectScrollView/Viewport/m_tfItemRoot");
    m_itemGroup = WidgetUtil::ObjectAt(*this, "m_rectScrollView/Viewport/m_tfItemRoot/m_itemGroup");
}

void PlayerCardInfoPage::BindMemberProperty() {
    if (m_rectScrollView == nullptr) return;
    m_list = CreateWidget<UIRecycleListViewWidget<PlayerCardItemGroup>>(m_rectScrollView->sceneObject());
    if (m_list && m_list->LoopRectView()) {
        // The list pulls its rows through this callback, while the number of rows is set later by
        // Init. The lambda holds the bare page pointer, so the list must not call it after the
        // page is gone.
        m_list->LoopRectView()->InitListView(-1, [this](Engine::LoopListView*, int row) { return ProvideRow(row); });
    }
}

void PlayerCardInfoPage::Init(std::shared_ptr<OtherPlayerData> data) {
    m_data = std::move(data);
    // The roster is taken once and kept, so rows provided later while scrolling match the count
    // handed to the list. Null data counts as an empty roster.
    m_heroes = m_data ? PlayerCardHooks::Roster(*m_data) : std::vector<PlayerCardHero>{};
    const int count = static_cast<int>(m_heroes.size());
    if (count == 0) {
        Show(false);
        return;
    }
    Show(true);
    if (m_list == nullptr || m_list->LoopRectView() == nullptr) return;
    m_list->LoopRectView()->SetListItemCount(RowCount(count), true);
    // Rows already on show have to be filled again too, as the next player may have just as many
    // rows as the last.
    m_list->LoopRectView()->RefreshAllShownItem();
}

// Hands the list one filled row, or null when there is none to show. With five cards to a group
// and 12 heroes, rows 0, 1 and 2 start at 0, 5 and 10; row 3 would start at 15, past the end. The
// negative check must come before the cast to size_t, which would turn -1 into a huge number.
Engine::LoopListViewItem* PlayerCardInfoPage::ProvideRow(int row) {
    if (row < 0 || !m_data || m_list == nullptr) return nullptr;
    const std::vector<PlayerCardHero>& heroes = m_heroes;
    if (static_cast<size_t>(COUNT_IN_GROUP) * static_cast<size_t>(row) >= heroes.size()) return nullptr;
    PlayerCardItemGroup* group = m_itemGroup ? m_list->CreateItem(m_itemGroup->name()) : nullptr;
    if (group == nullptr) return nullptr;
    group->UpdateItem(row);
    for (int s = 0; s < COUNT_IN_GROUP; ++s) {
        const size_t index = static_cast<size_t>(COUNT_IN_GROUP * row + s);
        PlayerCardInfoItem* card = group->GetItem(s);
        if (card == nullptr) continue;
        if (index >= heroes.size()) {
            // A group can be reused for another row, so a slot past the end must be hidden and a
            // filled one shown again each time. With 12 heroes, slots 2 to 4 of row 2 are hidden.
            group->HideItem(s);
            continue;
        }
        card->SetIndex(static_cast<int>(index));
        card->UpdateItem(heroes[index], false);
        // Cards are created clickable, so the page switches that off for each card it fills.
        card->IsItemCanClick = false;
        group->ShowItem(s);
    }
    return group->LoopItem();
}

// ---- PlayerEmojiInfoPage

void PlayerEmojiInfoPage::ScriptGenerator() {
    m_rectTitle = FindChild("title/m_rectTitle");
    m_textTitleNum = FindChildComponent<Engine::Text>("title/m_rectTitle/m_textTitleNum");
    m_tfContent = FindChild("Scroll View/Viewport/m_tfContent");
    m_itemEmoji = WidgetUtil::ObjectAt(*this, "Scroll View/Viewport/m_tfContent/m_itemEmoji");
    // This object is the pattern that Init hands over when it makes emoji items, so it is not to
    // be seen itself.
    if (m_itemEmoji) m_itemEmoji->SetActive(false);
}

void PlayerEmojiInfoPage::Init(const OtherPlayerData& data) {
    const std::vector<uint32_t>& owned = data.EmojiDataMgr().GetHasList();
    if (owned.empty()) {
        Show(false);
        return;
    }
    Show(true);
    AdjustFeatureWidgets(m_items, owned.size(), [this] { return EmojiUseItem::Create(*this, m_tfContent, m_itemEmoji); });
    for (size_t i = 0; i < m_items.size() && i < owned.size(); ++i) m_items[i]->UpdateItem(owned[i]);
    const size_t all = ProfileHooks::emojiConfigCount ? ProfileHooks::emojiConfigCount() : 0;
    if (m_textTitleNum) m_textTitleNum->SetText(CommonWidgetHooks::Text(kTitleText, owned.size(), all));
}

// ---- PlayerHeroFightingInfoPage

void PlayerHeroFightingInfoPage::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("title/m_textTitle");
    m_tfContent = FindChild("Scroll View/Viewport/m_tfContent");
    m_itemHeroPlanPage = WidgetUtil::ObjectAt(*this, "Scroll View/Viewport/m_tfContent/m_itemHeroPlanPage");
}

void PlayerHeroFightingInfoPage::BindMemberProperty() {
    if (m_itemHeroPlanPage) m_itemHeroPlanPage->SetActive(false);
}

void PlayerHeroFightingInfoPage::Init(const OtherPlayerData& data) {
    const std::vector<uint32_t> heroes = PlayerCardHooks::FightPlan(data);
    if (heroes.empty()) {
        Show(false);
        return;
    }
    Show(true);
    AdjustFeatureWidgets(m_cards, heroes.size(), [this] { return HeroPlanCard::Create(*this, m_tfContent, m_itemHeroPlanPage); });
    for (size_t i = 0; i < m_cards.size() && i < heroes.size(); ++i) {
        m_cards[i]->UpdateItemInfo(data, heroes[i]);
        // The page's two click switches are passed on at each Init, so a change to them reaches
        // the cards only with the next one.
        m_cards[i]->SetClicks(IsMyHeroDetail, IsItemClick);
    }
}

// ---- PlayerDetailHeroItem

void PlayerDetailHeroItem::ScriptGenerator() { m_textLv = FindChildComponent<Engine::Text>("m_textLv"); }

void PlayerDetailHeroItem::BindMemberProperty() {
    m_heroItem = HeroItemIcon::Create(*this, transform());
    UIWindowBase* icon = m_heroItem ? m_heroItem->Widget() : nullptr;
    if (icon == nullptr || icon->transform() == nullptr) return;
    // The icon joins an item that already holds the level text, so it is moved to the front of the
    // sibling order. Where siblings are drawn in that order, the text stays on top.
    icon->transform()->SetAsFirstSibling();
    icon->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
}

// Id 0 stands for no hero and hides the item; any other id shows it again after such a call. For
// hero 301 at level 30 the label reads Lv.30, which is put together here and not taken from the
// text table.
void PlayerDetailHeroItem::SetValue(uint32_t heroId, uint32_t level) {
    if (heroId == 0) {
        Show(false);
        return;
    }
    Show(true);
    if (m_heroItem) m_heroItem->RefreshData(heroId, false, false, false, false, 0);
    std::string lv = "Lv.";
    lv += std::to_string(level);
    if (m_textLv) m_textLv->SetText(lv);
}

// A null entry changes nothing: the item keeps its last hero and stays shown or hidden as it was.
void PlayerDetailHeroItem::SetValue(const PlayerCardHero* entry) {
    if (entry) SetValue(entry->HeroId, entry->HeroLv);
}

// ---- PlayerDetailGameInfoItem

void PlayerDetailGameInfoItem::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_textValue = FindChildComponent<Engine::Text>("m_textValue");
}

void PlayerDetailGameInfoItem::SetData(const std::string& title, const std::string& value) {
    if (m_textTitle) m_textTitle->SetText(title);
    if (m_textValue) m_textValue->SetText(value);
}

}  // namespace KyvGame
