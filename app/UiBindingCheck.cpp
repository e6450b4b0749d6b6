/*
 * Keeps the list of template nodes that classes can do without, and reports the remaining failed
 * bindings as text. Install gives the binding record a test that searches this list, so optional
 * nodes are judged inside the record. The reporting functions do no filtering of their own; they
 * copy what the record holds, and therefore depend on Install having been called for the optional
 * nodes to be left out.
 */
#include "app/UiBindingCheck.h"

#include <set>

#include "core/util/StringFormat.h"
#include "features/activities/festival/HolidayPages.h"
#include "features/battle/BattleInfoPopups.h"
#include "features/battle/BattleUsePropUI.h"
#include "features/heroes/screens/HeroDetailWidgets.h"
#include "features/shop/ShopGroups.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/SwitchPageMgr.h"

namespace KyvGame::UiBindingCheck {

namespace {

// The cast also succeeds for classes derived from T, so a row covers subclasses. Each instance is
// a plain function whose address fits the row's pointer field.
template <class T>
bool Is(const UIWindowBase& binder) {
    return dynamic_cast<const T*>(&binder) != nullptr;
}

}  // namespace

// Paths are compared whole, so a row for a parent does not cover its children: SelectNode and
// SelectNode/icon need a row each. The list is built on the first call and the returned reference
// stays usable afterwards.
const std::vector<OptionalNode>& OptionalNodes() {
    static constexpr const char* kTabPart = "a tab's template may leave out any of its parts; the tab drives those it has";
    static const std::vector<OptionalNode> nodes = {
        {"SwitchTabItem", Is<SwitchTabItem>, "SelectNode", "", kTabPart},
        {"SwitchTabItem", Is<SwitchTabItem>, "SelectNode/SelectText", "", kTabPart},
        {"SwitchTabItem", Is<SwitchTabItem>, "SelectNode/icon", "", kTabPart},
        {"SwitchTabItem", Is<SwitchTabItem>, "SelectNode/selectBg", "", kTabPart},
        {"SwitchTabItem", Is<SwitchTabItem>, "NoSelectNode", "", kTabPart},
        {"SwitchTabItem", Is<SwitchTabItem>, "NoSelectNode/NoSelectText", "", kTabPart},
        {"SwitchTabItem", Is<SwitchTabItem>, "NoSelectNode/icon", "", kTabPart},
        {"SwitchTabItem", Is<SwitchTabItem>, "NoSelectNode/noSelectBg", "", kTabPart},
        {"SwitchTabItem", Is<SwitchTabItem>, "GraySelectText", "", kTabPart},
        {"SwitchTabItem", Is<SwitchTabItem>, "m_goRedNote", "", "a tab without a red-dot root shows no red dot"},
        {"RewardItem", Is<RewardItem>, "animeNode", "Animator", "the icon's default animation is optional; without it the icon stands still"},
        {"RewardItemEx", Is<RewardItemEx>, "", "Button",
         "the plain icon's button is optional; the bigger icon adds its own when its node has none"},
        {"RewardItemEx", Is<RewardItemEx>, "goSelect", "", "the selection mark is an optional child; an icon without one shows no selection"},
        {"BattleFirstPassBoxInfoUI", Is<BattleFirstPassBoxInfoUI>, "m_btnClose", "",
         "the first-pass box panel has no close button: a tap on its background closes it"},
        {"HolidayTierRow", Is<HolidayTierRow>, "Content/m_imgBg/m_textTitle/CostGroup", "",
         "only the money rows group their cost; the consumption and diamond rows keep it under the title itself"},
        {"ShopGroupGoldUI", Is<ShopGroupGoldUI>, "m_goScrollView/Viewport/m_rectLayout", "",
         "the gold group keeps its row layout outside its scroll view and takes its row template from there"},
        {"BattleUsePropUI", Is<BattleUsePropUI>, "", "Canvas",
         "the prop bar puts a canvas of its own, when it has one, on the map-background layer; without one it sorts with the battle screen"},
        {"HeroDetailUIAttrItem", Is<HeroDetailUIAttrItem>, "m_tfNormal/m_goChange", "",
         "an attribute row may have no change marker; the row then shows no change"},
        {"HeroDetailUIAttrItem", Is<HeroDetailUIAttrItem>, "m_tfNormal/m_goChange/m_textChangeVal", "",
         "an attribute row may have no change marker; the row then shows no change"},
    };
    return nodes;
}

void Install() {
    UIBindingMisses::SetTolerance([](const UIWindowBase* binder, std::string_view owner, std::string_view path, std::string_view component) {
        for (const OptionalNode& n : OptionalNodes()) {
            // Path and component must both match exactly. The row for animeNode with Animator
            // excuses a missing Animator, but not a missing animeNode, which would come with an
            // empty component.
            if (path != n.path || component != n.component) continue;
            // With a binder its type decides and the owner text is ignored; a row without a type
            // test cannot match it. Without a binder the owner name is compared instead. A row
            // that fails here does not end the search.
            if (binder != nullptr ? n.is != nullptr && n.is(*binder) : owner == n.owner) return true;
        }
        return false;
    });
}

std::vector<UIBindingMiss> Missing() {
    // The record is a set, so the copy comes out in the set's sorted order and without duplicates.
    // Later misses do not change a list already returned.
    const std::set<UIBindingMiss>& all = UIBindingMisses::All();
    return {all.begin(), all.end()};
}

std::vector<std::string> SummaryLines() {
    // One copy serves both the lines and the total, so they agree. Two misses give three lines;
    // none gives the single line "ui: 0 bound nodes missing".
    const std::vector<UIBindingMiss> missing = Missing();
    std::vector<std::string> out;
    for (const UIBindingMiss& m : missing) out.push_back("ui: bound node missing: " + m.Describe());
    out.push_back(StringFormat::Format("ui: {0} bound nodes missing", missing.size()));
    return out;
}

}  // namespace KyvGame::UiBindingCheck
