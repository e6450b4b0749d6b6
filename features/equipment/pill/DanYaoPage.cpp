/*
 * Draws the pill screen, with a recycled list of pills, the attribute totals, a model and a
 * currency bar, and turns clicks into use requests. Refresh is the single path that fills the list
 * and totals: OnCreate runs it once, and pill or bag changes run it again. A click changes nothing
 * on screen by itself; the new counts come back through DanYaoDataMgr and its change event.
 * BuildRow reads danYaoCfgList by index, so that list must be filled before the view asks for
 * rows.
 */
#include "features/equipment/pill/DanYaoPage.h"

#include <algorithm>
#include <cmath>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/DanYaoConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Item.h"
#include "config/schema/Model.h"
#include "config/schema/Pill.h"
#include "core/events/schema/LogicEvents.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "features/equipment/pill/DanYaoDataMgr.h"
#include "features/equipment/pill/DanYaoNetMgr.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

namespace {

// The add type whose amounts are shown as whole numbers; other add types are shown as percentages.
constexpr uint8_t kPillAddAbsolute = 1;
constexpr int32_t kPillBootyGoods = static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS);

int32_t PillOwned(uint32_t itemId) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    return player ? player->GetItemCountByItemId(itemId) : 0;
}

// Without a player the level is 0, and the limits are looked up for that level.
int32_t PillPageLevel() {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    return player ? static_cast<int32_t>(player->Level()) : 0;
}

}  // namespace

void DanYaoItemAttr::ScriptGenerator() { m_textAttrVal = FindChildComponent<Engine::Text>("m_textAttrVal"); }

void DanYaoItemAttr::UpdateItem(const std::string& text) { HeroUi::SetText(m_textAttrVal.get(), text); }

void JingJieDanYaoItem::ScriptGenerator() {
    m_itemReward = FindChild("m_itemReward");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_tfAttrcontent = FindChild("m_tfAttrcontent");
    m_itemAttrTemp = HeroUi::ObjectAt(*this, "m_tfAttrcontent/m_itemAttrTemp");
    m_sliderProgressBar = FindChildComponent<Engine::Slider>("m_sliderProgressBar");
    m_textProgress = FindChildComponent<Engine::Text>("m_textProgress");
    // The template line itself stays hidden; AdjustIconNum receives it as the pattern for the
    // lines of a row.
    HeroUi::SetActive(m_itemAttrTemp.get(), false);
}

// Shows value x count without the same-pill rate that GetAttrDict applies: three of a pill with
// attack 10 read +30 here, while a rate of 0.5 makes 45 in the totals. Absolute amounts are
// rounded down, so 2.5 x 3 reads +7. The percent flag of the attribute wins over the add type.
std::string JingJieDanYaoItem::AttrLine(const std::string& name, const ResDef::ResAttrImpactData& attr, uint32_t eaten, bool showPercent) {
    const float amount = attr.Value * static_cast<float>(eaten);
    if (showPercent || attr.AddType != kPillAddAbsolute) return StringFormat::Format("{0}<color=#129434>    +{1:P}</color>", name, amount);
    return StringFormat::Format("{0}<color=#129434>    +{1}</color>", name, static_cast<int64_t>(std::floor(amount)));
}

// Runs again whenever the row is reused for another pill or refreshed, so it sets the texts,
// colours and progress anew. A null config leaves the row as it was.
void JingJieDanYaoItem::Init(const ResDef::DanYaoConfig* config) {
    if (config == nullptr) return;
    m_config = config;
    const uint32_t id = config->DanYaoItemID;
    const int32_t owned = PillOwned(id);
    // The reward widget is created once and then refilled, otherwise each refresh would stack
    // another one in the same slot.
    if (m_danYaoItem == nullptr && m_itemReward) {
        m_danYaoItem = CreateWidgetByType<RewardItem>(m_itemReward.get());
        if (m_danYaoItem) m_danYaoItem->EnableDefaultAni(false);
    }
    if (m_danYaoItem) {
        m_danYaoItem->InitItem(id, owned, kPillBootyGoods);
        // The number is hidden when the player owns none.
        m_danYaoItem->ActiveNum(owned >= 1);
    }
    const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(id);
    const int quality = goods ? goods->Quality : 0;
    HeroUi::SetText(m_textName.get(), config->Name);
    if (m_textName) m_textName->SetColor(UICommonCfg::ParseColor(UICommonCfg::GetFashionTextQualityColor(quality)));
    if (m_textName) UICommonCfg::SetCaiSeQualityColor(m_textName->transform(), quality);
    DanYaoDataMgr& data = DanYaoDataMgr::Instance();
    const uint32_t eaten = data.GetDanYaoUseCnt(id);
    const uint32_t limit = DanYaoConfigMgr::Instance().GetDanYaoItemLimitCnt(id, PillPageLevel());
    // A limit of 0 would divide by zero, so the bar is empty then. Two eaten of three fill it to
    // about 0.67. Setting the value without notification keeps the slider's change event quiet.
    if (m_sliderProgressBar) m_sliderProgressBar->SetValueWithoutNotify(limit == 0 ? 0.0f : static_cast<float>(eaten) / static_cast<float>(limit));
    HeroUi::SetText(m_textProgress.get(), StringFormat::Format("{0}/{1}", eaten, limit));
    std::vector<const ResDef::ResAttrImpactData*> attrs;
    // Empty slots are left out, so the line count follows the used slots. The pointers refer into
    // the config and are needed only during this call.
    for (const auto& a : config->AttrList)
        if (a.DataType != 0) attrs.push_back(&a);
    if (attrs.empty()) return;
    AdjustIconNum(&m_proList, static_cast<int>(attrs.size()), m_tfAttrcontent.get(), m_itemAttrTemp.get());
    for (size_t i = 0; i < m_proList.size() && i < attrs.size(); ++i) {
        const ResDef::AttrDataConfig* cfg = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attrs[i]->DataType);
        // An attribute without a configuration gets an empty name and no percent flag, which
        // leaves the format to the add type.
        const std::string name = cfg ? cfg->AttrName : std::string();
        if (m_proList[i]) m_proList[i]->UpdateItem(AttrLine(name, *attrs[i], eaten, cfg != nullptr && cfg->IsShowPercent != 0));
    }
    // The number of lines may just have changed, so the layout is rebuilt now instead of waiting
    // for the next layout pass.
    if (auto* rect = Engine::RectTransform::Of(m_tfAttrcontent.get())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void DanYaoPage::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_tfHeroNode = FindChild("m_tfHeroNode");
    m_goScrollRect = HeroUi::ObjectAt(*this, "m_goScrollRect");
    m_tfContent = FindChild("m_goScrollRect/Viewport/m_tfContent");
    m_itemDanYao = HeroUi::ObjectAt(*this, "m_goScrollRect/Viewport/m_tfContent/m_itemDanYao");
    m_btnUseAll = FindChildComponent<Engine::Button>("m_btnUseAll");
    m_tfDanYaoRedNode = FindChild("m_btnUseAll/m_tfDanYaoRedNode");
    m_tfattrcontent = FindChild("m_tfattrcontent");
    m_itemattrtemp = HeroUi::ObjectAt(*this, "m_tfattrcontent/m_itemattrtemp");
    m_goNoUseTip = HeroUi::ObjectAt(*this, "m_goNoUseTip");
    m_rectCurrency = FindChild("m_rectCurrency");
}

void DanYaoPage::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnUseAll) m_btnUseAll->onClick.AddListener([this] { OnClickUseAll(); });
}

void DanYaoPage::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnDanYaoDataChange(), this, &DanYaoPage::Refresh);
    // Owned numbers and the can-eat state depend on the bag too, so a bag change redraws the page
    // just as a pill change does.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &DanYaoPage::Refresh);
}

void DanYaoPage::OnCreate() {
    if (!m_danYaoRedPointEffect && m_tfDanYaoRedNode)
        m_danYaoRedPointEffect = WukGame::UIEffectHelper::CreateUIEffectGoById(kRedPointEffect, m_tfDanYaoRedNode.get(), nullptr);
    // Hidden until Refresh, further down, decides whether there is something to eat.
    HeroUi::SetActive(m_tfDanYaoRedNode.get(), false);
    if (m_tfHeroNode) m_actorModel = CreateWidgetByType<UIActorWidget>(m_tfHeroNode.get(), true);
    if (const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(kShowModelId); model && m_actorModel)
        m_actorModel->UpdateModel(UIActorModelType::Hero, model->ModelID, true);
    if (m_goScrollRect) m_list = CreateWidget<UIRecycleListViewWidget<JingJieDanYaoItem>>(m_goScrollRect.get());
    HeroUi::SetActive(m_itemDanYao.get(), false);
    HeroUi::SetActive(m_itemattrtemp.get(), false);
    // Comes after the list widget is created and the templates are hidden, because Refresh skips
    // the list while m_list is null.
    Refresh();
    if (m_rectCurrency) m_topCurrencyBar = CreateWidgetByType<CurrencyDisplayBlock>(m_rectCurrency.get(), true);
    if (m_topCurrencyBar) m_topCurrencyBar->SetShowType(kCurrencyMask);
}

void DanYaoPage::Refresh() {
    danYaoCfgList.clear();
    // The pointers are borrowed from the configuration manager, which keeps owning the rows.
    for (const auto& row : DanYaoConfigMgr::Instance().GetDanYaoCfgList()) danYaoCfgList.push_back(row.get());
    if (Engine::LoopListView* view = m_list ? m_list->LoopRectView() : nullptr) {
        const int count = static_cast<int>(danYaoCfgList.size());
        // The view takes its row callback once; later refreshes only set the count and redraw.
        if (!m_listReady) {
            view->InitListView(count, [this](Engine::LoopListView*, int index) { return BuildRow(index); });
            m_listReady = true;
        }
        view->SetListItemCount(count, true);
        // Eating a pill does not change how many are configured, so the shown rows need an
        // explicit refresh to pick up new counts and progress.
        view->RefreshAllShownItem();
    }
    HeroUi::SetActive(m_goNoUseTip.get(), false);
    const std::vector<DanYaoAttrTotal> totals = DanYaoDataMgr::Instance().GetAttrDict();
    // The totals are empty when nothing has been eaten, and also when the eaten pills have no
    // configuration or no used attribute slot.
    if (totals.empty()) HeroUi::SetActive(m_goNoUseTip.get(), true);
    AdjustIconNum(&m_attrlist, static_cast<int>(totals.size()), m_tfattrcontent.get(), m_itemattrtemp.get());
    for (size_t i = 0; i < m_attrlist.size() && i < totals.size(); ++i) {
        // This record lives for one turn of the loop, so the line must take what it needs from it
        // during UpdateItem.
        ResDef::ResAttrImpactData data;
        data.DataType = totals[i].DataType;
        data.AddType = totals[i].AddType;
        data.Value = totals[i].Value;
        if (m_attrlist[i]) m_attrlist[i]->UpdateItem(&data);
    }
    // This is the dot on the use-all button, switched here directly and apart from the one
    // DanYaoDataMgr sets through RedNoteMgr.
    HeroUi::SetActive(m_tfDanYaoRedNode.get(), DanYaoDataMgr::Instance().CheckCanEating());
}

// Called by the list view for each row it needs. An index outside the list gives null instead of a
// row.
Engine::LoopListViewItem* DanYaoPage::BuildRow(int index) {
    if (index < 0 || index >= static_cast<int>(danYaoCfgList.size()) || m_list == nullptr) return nullptr;
    JingJieDanYaoItem* row = m_list->CreateItem(m_itemDanYao.get());
    if (row == nullptr) return nullptr;
    row->UpdateItem(index);
    row->Init(danYaoCfgList[static_cast<size_t>(index)]);
    row->BindClickEvent([this](UILoopItemWidget* item) {
        // The pill is read from the row at the time of the click, because a recycled row may have
        // been given another config since the handler was made. The event passes the base type,
        // hence the cast.
        const auto* r = dynamic_cast<JingJieDanYaoItem*>(item);
        if (r && r->Config()) OnClickItem(r->Config()->DanYaoItemID);
    }, danYaoCfgList[static_cast<size_t>(index)]->DanYaoItemID);
    return row->LoopItem();
}

// Recycled rows may remain in the widget's list while inactive, so those are filtered out.
std::vector<JingJieDanYaoItem*> DanYaoPage::Rows() const {
    std::vector<JingJieDanYaoItem*> rows;
    if (m_list == nullptr) return rows;
    for (JingJieDanYaoItem* r : m_list->GetItemList())
        if (r && r->gameObject() && r->gameObject()->activeSelf()) rows.push_back(r);
    return rows;
}

// A pill that cannot be eaten now gets the common item click instead of a request. Otherwise the
// whole owned stack is requested at once, which is at least 1 because the check requires one in
// the bag.
void DanYaoPage::OnClickItem(uint32_t danYaoItemId) {
    const int32_t owned = PillOwned(danYaoItemId);
    if (!DanYaoDataMgr::Instance().CheckCanEatingById(danYaoItemId)) {
        // The count is raised to 0 before the cast, since a negative number would turn into a huge
        // unsigned one.
        BootyHelper::CommonClickFuncByItem(danYaoItemId, static_cast<uint32_t>(std::max(owned, 0)), 0, kPillBootyGoods, 0, nullptr);
        return;
    }
    DanYaoNetMgr::Instance().DanYaoUseItemReq(danYaoItemId, owned);
}

// The check is made locally first, so with nothing to eat the player sees a tip and no request is
// sent.
void DanYaoPage::OnClickUseAll() {
    if (DanYaoDataMgr::Instance().CheckCanEating()) {
        DanYaoNetMgr::Instance().DanYaoUseAllReq();
        return;
    }
    CoreHooks::ShowTip(G::R(kTextNothingToEat));
}

}  // namespace KyvGame
