/*
 * Builds the odds rows of a pool: a group makes one detail item for each child of its root node,
 * and an item shows a reward icon beside a percentage. ScriptGenerator must run before
 * BindMemberProperty, which creates the icon under the node found there; without that node the
 * chance text is still set.
 */
#include "features/summon/draw/DrawCardPoolWidgets.h"

#include "config/schema/BuyBox.h"
#include "core/util/NumberFormat.h"
#include "core/util/WukMath.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "ui/common/RewardItem.h"

namespace KyvGame {

void DrawCardPoolEnsureStarWidget::ScriptGenerator() { m_textEnsureCnt = FindChildComponent<Engine::Text>("bg/m_textEnsureCnt"); }

void DrawCardPoolEnsureStarWidget::InitWidget(uint32_t boxID) { (void)DrawCardDataMgr::Instance().GetBootyPoolData(boxID); }

void DrawCardChanceDetailItem::ScriptGenerator() {
    m_tfItem = FindChild("m_tfItem");
    m_textChance = FindChildComponent<Engine::Text>("m_textChance");
}

void DrawCardChanceDetailItem::BindMemberProperty() {
    if (m_tfItem) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfItem.get());
}

std::string DrawCardChanceDetailItem::ChanceText(float chance) {
    // Scaling comes before rounding, so the decimals kept are those of the percentage: 0.123456
    // becomes 12.3456 and reads "12.346%".
    return NumberFormat::ToText(FormatArg(WukMath::NormalizeFloat(chance * 100.0f))) + "%";
}

void DrawCardChanceDetailItem::InitItem(const ResDef::BuyBoxChanceConfig& cfg) {
    if (m_rewardItem) {
        // The click opens the hero's tips through the common booty click.
        m_rewardItem->InitItem(cfg.HeroID, 0, kBootyTypeHero, true);
        m_rewardItem->ActiveNum(false);
    }
    HeroUi::SetText(m_textChance.get(), ChanceText(cfg.Chance));
}

void DrawCardChanceGroupItem::BindMemberProperty() {
    Engine::Transform* root = FindChild("root");
    if (root == nullptr) return;
    // A child whose widget can't be created is skipped, so an index counts created items, not
    // children.
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* item = CreateWidget<DrawCardChanceDetailItem>(root->GetChild(i)->sceneObject(), true)) m_items.push_back(item);
}

DrawCardChanceDetailItem* DrawCardChanceGroupItem::GetItem(int index) const {
    // The sign is checked before the cast, since -1 as size_t would be a huge index.
    return index >= 0 && index < ItemCount() ? m_items[static_cast<size_t>(index)] : nullptr;
}

void DrawCardChanceGroupItem::ShowItem(int index) {
    if (DrawCardChanceDetailItem* item = GetItem(index)) item->Show(true);
}

void DrawCardChanceGroupItem::HideItem(int index) {
    if (DrawCardChanceDetailItem* item = GetItem(index)) item->Show(false);
}

}  // namespace KyvGame
