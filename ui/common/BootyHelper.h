#pragma once

// One display record per reward, whatever shape it arrived in, and what a click on a reward opens.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/schema/Booty.h"
#include "protocol/schema/ItemBooty.h"
#include "protocol/schema/Result.h"

namespace KyvGame {

class GoodsInfo;

class BootyBaseShowData {
public:
    int32_t ItemId = 0;
    std::string Icon;
    std::string ItemName;
    int32_t Num = 0;
    std::string QualityIconName;
    int32_t Quality = 0;
    std::string Des;
    int32_t type = 0;
    std::string GetWay;
    uint32_t GID = 0;
    bool IsDynamics = false;
    uint32_t DynamicsIconMaxNum = 0;

    void GenData(const net::CSBootyAwardItem& item);
    void GenData(const ResDef::BootyConfig& cfg);
    void GenData(int32_t itemId, int32_t num, int32_t bType);

private:
    // Copies the look-up fields of (type, id) and derives the frame sprite.
    void FillLookUp(int32_t bType, int32_t id);
};

struct BootyBaseShowDataList {
    std::vector<std::unique_ptr<BootyBaseShowData>> List;
};

// The detail windows a click on a reward can open; the windows themselves belong to other features.
enum class BootyClickWindow {
    BadgeTips,     // badge by GID when not 0, else by item id
    HeroAtlas,     // the hero screen's atlas tab at the hero
    TreasureInfo,  // after the reward popup was closed
    ItemTips,      // placed at yOffset when not 0, else centred
    BagItemTips,   // the bag item's tip with the record
    BoxItemTips,   // the multiple-choice box tip
    NestedItemTips,   // a box content's tip over the item tips, at yOffset when not 0, else centred
    TreasureManual,   // the treasure manual at the treasure, after the item tips were closed
};

struct BootyClick {
    BootyClickWindow window = BootyClickWindow::ItemTips;
    const BootyBaseShowData* info = nullptr;
    // Shared with the bag: a window that keeps it sees it cleared when it leaves the bag.
    std::shared_ptr<const GoodsInfo> goods;
    float yOffset = 0;
};

struct BootyClickHooks {
    // Opens the window of a click (no waiting overlay, pop tween).
    static std::function<void(const BootyClick&)> open;
    // The hero feature is open; with showTip the not-open tip is shown when it is not.
    static std::function<bool(bool showTip)> heroFeatureOpen;
    static std::function<bool()> guideRunning;
    static std::function<void()> closeRewardUI;
    static void ResetAll();
    // The window of each click, opened by name through the jump targets the features enter
    // ([window, booty type, item id, count, GID]; a window not built yet opens the stand-in), and the
    // reward popup closed through the window manager. A hero opens "HeroMainUI.Atlas": the hero window
    // on its atlas tab at that hero.
    static void InstallDefaults();
    static std::string_view WindowName(BootyClickWindow window);
};

class BootyHelper {
public:
    static constexpr int32_t kExpType = 4;

    static std::unique_ptr<BootyBaseShowData> GetShowDataByBootyItemType(int32_t type, int32_t id);
    static std::unique_ptr<BootyBaseShowData> GetCurrencyBaseShowData(int32_t bootyItemType);
    static std::unique_ptr<BootyBaseShowData> GetCurrencyBaseShowDataByCurrencyType(int32_t currencyType);
    static std::unique_ptr<BootyBaseShowData> GetBaseShowData(const net::CSBootyAwardItem& item);
    static std::unique_ptr<BootyBaseShowData> GetBaseShowData(const ResDef::BootyConfig& cfg);
    static std::unique_ptr<BootyBaseShowData> GetBaseShowData(const net::CSBootyConfigEntry& entry);
    static std::unique_ptr<BootyBaseShowData> GetBaseShowData(int32_t itemId, int32_t num, int32_t bType);
    // Null for a missing list; experience items only with isShowExp.
    static std::unique_ptr<BootyBaseShowDataList> GetBootyBaseShowDataList(const net::CSBootyAwardList* awardList,
                                                                          bool isShowExp);

    static void ClickItemFunc(const ResDef::BootyConfig* bootyCfg, const net::CSBootyAwardItem* bootyAward,
                              float yOffset);
    static void SimpleClickFunc(int32_t itemId, int32_t bType, float yOffset);
    static void CommonClickFunc(const BootyBaseShowData* info, float yOffset);
    static void CommonClickFunc(std::shared_ptr<const GoodsInfo> goodsInfo, int32_t bootyType, float yOffset);
    // The bag-item click on the item's id, count and instance id; goodsInfo is handed to the window.
    static void CommonClickFuncByItem(uint32_t itemId, uint32_t num, uint32_t itemGID, int32_t bootyType,
                                      float yOffset, std::shared_ptr<const GoodsInfo> goodsInfo);
};

}  // namespace KyvGame
