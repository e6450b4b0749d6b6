/*
 * Installs the item windows into the hooks and registries through which other features open them,
 * so a caller needs only a click, a parameter list or a window name. Install is the single entry
 * point: it replaces the reward-click hook while keeping the previous handler as a fallback, fills
 * the popup hooks, and registers window openers by name. Clicks go through OpenClick with their
 * item data already built, while opens by name go through OpenTipsByName, which rebuilds that data
 * from plain numbers.
 */
#include "app/ItemWidgetWiring.h"

#include <memory>
#include <span>

#include "core/app/DLogger.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/ADBoxWindows.h"
#include "ui/common/BagSystemUI.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/BoxItemTipsUI.h"
#include "ui/common/CommonShortcutUI.h"
#include "ui/common/CommonUIController.h"
#include "ui/common/FightChangeUI.h"
#include "ui/common/ItemTipsUI.h"
#include "ui/common/KeepSkillUI.h"
#include "ui/common/LevelUpUI.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// A position past the end reads as 0, so callers may pass a shorter list than the opener knows
// about.
uint32_t Param(std::span<const uint32_t> p, size_t i) { return i < p.size() ? p[i] : 0u; }

// The item windows of a reward click open here; the other features' windows by name, as before.
void OpenClick(const std::function<void(const BootyClick&)>& others, const BootyClick& click) {
    // Borrowed from the click and possibly null; only the tips windows that take goods receive it.
    const GoodsInfo* goods = click.goods.get();
    switch (click.window) {
        case BootyClickWindow::ItemTips:
            if (click.info) ItemTipsUI::Open(*click.info, nullptr, click.yOffset);
            return;
        case BootyClickWindow::BagItemTips:
            if (click.info) ItemTipsUI::Open(*click.info, goods, click.yOffset);
            return;
        case BootyClickWindow::BoxItemTips:
            if (click.info) BoxItemTipsUI::Open(goods, *click.info);
            return;
        case BootyClickWindow::NestedItemTips:
            if (click.info) NestedItemTipsUI::Open(*click.info, click.yOffset);
            return;
        // Any window not handled above goes to the handler that was installed earlier, if there
        // was one.
        default:
            if (others) others(click);
            return;
    }
}

enum class TipsKind { Item, Box, Nested };

// [window, booty type, item id, count, GID], as a click by window name carries it.
void OpenTipsByName(std::span<const uint32_t> p, TipsKind kind) {
    // The arguments are reordered here: {7, 3, 1001, 5} asks for item 1001, count 5, type 3, and
    // leaves the GID at 0.
    std::unique_ptr<BootyBaseShowData> data = BootyHelper::GetBaseShowData(
        static_cast<int32_t>(Param(p, 2)), static_cast<int32_t>(Param(p, 3)), static_cast<int32_t>(Param(p, 1)));
    if (data == nullptr) return;
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // A GID of 0, given or defaulted, means no owned item: the lookup is skipped and the window
    // gets null goods, as it does when there is no current player.
    GoodsInfoPtr goods = player && Param(p, 4) != 0 ? player->GetItemDataByGID(Param(p, 4)) : nullptr;
    switch (kind) {
        case TipsKind::Box:
            BoxItemTipsUI::Open(goods.get(), *data);
            return;
        case TipsKind::Nested:
            NestedItemTipsUI::Open(*data, 0);
            return;
        case TipsKind::Item:
            ItemTipsUI::Open(*data, goods.get(), 0);
            return;
    }
}

}  // namespace

void ItemWidgetWiring::Install() {
    // Copied before the hook is overwritten, and captured by value so that it outlives this call.
    // Reading the hook inside the lambda instead would find the lambda itself and recurse for
    // other windows.
    std::function<void(const BootyClick&)> others = BootyClickHooks::open;
    BootyClickHooks::open = [others](const BootyClick& click) { OpenClick(others, click); };
    PlayerDataHooks::OpenGetItemTips = [](uint32_t itemId, uint32_t have, std::function<void()> onClose) {
        // The count is capped before it turns signed: 3000000000 becomes 2147483647 rather than a
        // negative number.
        GetItemTipsUI::Open(itemId, static_cast<int32_t>(std::min<uint32_t>(have, INT32_MAX)), std::move(onClose));
    };

    CommonUIWindows::showCommonShortcut = [](ResDef::GoodsTypeDefine type, uint32_t itemId, uint32_t wxShareID) {
        CommonShortcutUI::Open(type, itemId, wxShareID);
    };
    CommonUIWindows::showFightChange = [](bool fashion, uint32_t oldFight, uint32_t newFight) {
        if (fashion) {
            // Slot 0 is the window position of a by-name parameter list, so the old and new values
            // sit at 1 and 2.
            const uint32_t params[] = {0, oldFight, newFight};
            UIJumpTargets::Open("FashionFightChangeUI", params);
            return;
        }
        FightChangeUI::Open(oldFight, newFight);
    };
    CommonUIWindows::showHelpBox = [] {
        if (UIManager* mgr = UISys::Mgr()) {
            mgr->ShowWindowAsync<HelpBoxUI>([](HelpBoxUI* w) {
                if (w) w->InitFrame();
            });
        }
    };

    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    // The check keeps a controller registered earlier under this name and lets Install run again
    // without registering a second one.
    if (!controllers.Contains("BagSystemUIController")) {
        controllers.Register("BagSystemUIController", [] { return std::make_unique<BagSystemUIController>(); });
    }

    // Windows the main screen and other features open by name.
    UIJumpTargets::Register("LevelUpUI", [](std::span<const uint32_t> p, std::function<void()> onOpened) {
        // Values start at 1, after the window slot; the callback runs as soon as Open returns.
        LevelUpUI::Open(Param(p, 1), Param(p, 2));
        if (onOpened) onOpened();
    });
    UIJumpTargets::RegisterWindow<KeepSkillUI>("KeepSkillUI");
    UIJumpTargets::RegisterWindow<ADLimitedWelfareUI>("ADLimitedWelfareUI");
    UIJumpTargets::RegisterWindow<BagSystemUI>("BagSystemUI");
    UIJumpTargets::Register("ItemTipsUI", [](std::span<const uint32_t> p, std::function<void()>) { OpenTipsByName(p, TipsKind::Item); });
    UIJumpTargets::Register("BoxItemTipsUI", [](std::span<const uint32_t> p, std::function<void()>) { OpenTipsByName(p, TipsKind::Box); });
    UIJumpTargets::Register("NestedItemTipsUI",
                            [](std::span<const uint32_t> p, std::function<void()>) { OpenTipsByName(p, TipsKind::Nested); });
}

}  // namespace KyvGame
