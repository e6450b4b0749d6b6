// The classes of the bound-node and scroll-view checks whose headers cannot be included beside the
// others': the equipment's master type and the draw preview's reward record have namesakes there.

#include "app/UiBindingsTestUtil.h"
#include "features/equipment/equip/EquipBagUi.h"
#include "features/equipment/equip/EquipDecomposeUI.h"
#include "features/equipment/equip/EquipGrowPages.h"
#include "features/equipment/equip/EquipMasterUI.h"
#include "features/equipment/equip/EquipTipsUi.h"
#include "features/equipment/equip/EquipWidgets.h"
#include "features/equipment/equip/HeroEquipPage.h"
#include "features/equipment/pill/DanYaoPage.h"
#include "features/summon/draw/DrawCardSmallUI.h"

namespace KyvGame::Testing {

std::vector<BindingType> ApartBindingTypes() {
    return {
        Window<DanYaoPage>(), Window<DrawCardPayUI>(), Window<DrawCardTipsUI>(), Window<EquipBagUi>(),
        Window<EquipCuiLianTipsUI>(), Window<EquipDecomposeUI>(), Window<EquipMasterLvlUpUI>(),
        Window<EquipMasterUI>(), Window<EquipRuleTipsUI>(), Window<EquipTipsUi>(),
        Widget<EquipBagPage>(), Widget<EquipCuiLianPage>(), Widget<EquipDecomposePage>(), Widget<EquipItem>(),
        Widget<EquipMasterItem>(), Widget<EquipTipAttrItem>(), Widget<EquipUpCurrencyItem>(),
        Widget<EquipUpPosLevelPage>(), Widget<HeroEquipPage>(),
    };
}

}  // namespace KyvGame::Testing
