#include "app/CommonUiWiring.h"

#include <string>

#include "app/WidgetUnder.h"
#include "engine/ui/Image.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/player/PlayerDataHooks.h"
#include "startup/resource/DResources.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/ButtonTipTitleConfirmUI.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/UISpriteHelper.h"
#include "ui/login/LoginScreenHooks.h"

namespace KyvGame {

void CommonUiWiring::Install() {
    // The data centre starts the common UI configuration among its other session services.
    DataCenterRegistry& dataCenter = DataCenterRegistry::Global();
    if (dataCenter.InitStep("UICommonCfg") == nullptr) dataCenter.RegisterInitStep("UICommonCfg", [] { UICommonCfg::Init(); });
    PlayerDataHooks::ShowCostConfirm = [](int32_t currencyType, uint32_t num, std::function<void()> confirm) {
        ShowCostCurrencyConfirm(currencyType, num, std::move(confirm));
    };
    LoginScreenHooks::SetSprite = [](Engine::Image& image, const std::string& spriteName) {
        UICommonCfg::SetSprite(&image, spriteName);
    };
    LoginScreenHooks::CurrencyIconName = [](int32_t currencyType) {
        return UICommonCfg::GetCurrencyIconName(currencyType, false);
    };
    // Sprite collections load through the resource facade in later frames; an image keeps only its
    // latest request meanwhile.
    WukGame::UISpriteHelper::SetCollectionLoader(
        [](const std::string& path, std::function<void(const Engine::SceneObjectTemplate*)> done) {
            WukGame::DResources::LoadResourceAssetAsync<Engine::SceneObjectTemplate>(
                path, [done = std::move(done)](Engine::SceneObjectTemplate* tmpl) { done(tmpl); });
        });
    BootyClickHooks::InstallDefaults();
    // The confirm dialog's currency line shows the diamonds or nothing.
    ButtonTipTitleConfirmUI::showCurrency = [](ButtonTipTitleConfirmUI& dialog, bool showDiamond) {
        CurrencyDisplayBlock* bar = WidgetUnder<CurrencyDisplayBlock>(dialog, dialog.m_tfCurrency);
        if (bar != nullptr) bar->SetShowType(showDiamond ? TopDisplayMask(TopDisplayItemType::TOP_DIS_ITEM_TYPE_DIAMOND) : 0);
    };
}

}  // namespace KyvGame
