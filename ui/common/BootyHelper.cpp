/*
 * Turns a reward, given as a type and an id, into the data a widget shows, and decides which
 * window a click on it opens. GetShowDataByBootyItemType picks the configuration table by type;
 * FillLookUp copies the descriptive part of its result into an object, while the GenData overloads
 * add identity and amount. The click functions build such an object when they are not given one
 * and pass it through Open to the installed hook. Configuration and player data come from
 * CommonUiHooks, and an unset hook counts as a row that was not found, leaving default values.
 */
#include "ui/common/BootyHelper.h"

#include <algorithm>

#include "config/schema/Item.h"
#include "session/player/GoodsInfo.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

using ResDef::BootyItemType;

// Each hook may be unset. Without open a click does nothing, without heroFeatureOpen the hero
// feature counts as open, without guideRunning no guide counts as running, and without
// closeRewardUI no window is closed.
std::function<void(const BootyClick&)> BootyClickHooks::open;
std::function<bool(bool)> BootyClickHooks::heroFeatureOpen;
std::function<bool()> BootyClickHooks::guideRunning;
std::function<void()> BootyClickHooks::closeRewardUI;

void BootyClickHooks::ResetAll() {
    open = nullptr;
    heroFeatureOpen = nullptr;
    guideRunning = nullptr;
    closeRewardUI = nullptr;
}

// Two pairs share a name: both kinds of item tips, and treasure info with the treasure manual. The
// enumerator is therefore also sent as the first parameter, which keeps them distinguishable. The
// return after the switch covers values outside the enumeration.
std::string_view BootyClickHooks::WindowName(BootyClickWindow window) {
    switch (window) {
        case BootyClickWindow::BadgeTips: return "BadgeTipsUI";
        case BootyClickWindow::HeroAtlas: return "HeroMainUI.Atlas";
        case BootyClickWindow::TreasureInfo: return "FaBaoMiJiUI";
        case BootyClickWindow::ItemTips: return "ItemTipsUI";
        case BootyClickWindow::BagItemTips: return "ItemTipsUI";
        case BootyClickWindow::BoxItemTips: return "BoxItemTipsUI";
        case BootyClickWindow::NestedItemTips: return "NestedItemTipsUI";
        case BootyClickWindow::TreasureManual: return "FaBaoMiJiUI";
    }
    return "ItemTipsUI";
}

// Sets only open and closeRewardUI; the two hero conditions keep whatever they had.
void BootyClickHooks::InstallDefaults() {
    open = [](const BootyClick& click) {
        const BootyBaseShowData* d = click.info;
        // The parameters are unsigned, so a negative amount is raised to 0 first; -1 would
        // otherwise arrive as 4294967295. The array lives only for this call, and missing data
        // sends zeros after the window number.
        const uint32_t params[] = {static_cast<uint32_t>(click.window), d ? static_cast<uint32_t>(d->type) : 0u,
                                   d ? static_cast<uint32_t>(d->ItemId) : 0u, d ? static_cast<uint32_t>(std::max(d->Num, 0)) : 0u,
                                   d ? d->GID : 0u};
        UIJumpTargets::Open(WindowName(click.window), params);
    };
    closeRewardUI = [] {
        if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<GetRewardUI>();
    };
}

namespace {

// Case labels must be constant expressions of the switched integer type, hence a constexpr
// conversion.
constexpr int32_t T(BootyItemType t) { return static_cast<int32_t>(t); }

// ItemId becomes the item that stands for the currency, not the currency's own number. Type and
// Num are left to the caller.
void CopyCurrency(BootyBaseShowData& d, const ResDef::CurrencyTypeConfig& cfg) {
    d.ItemId = static_cast<int32_t>(cfg.ItemId);
    d.Icon = cfg.Icon;
    d.ItemName = cfg.CurrencyName;
    d.Quality = cfg.Quality;
    d.QualityIconName = CommonUiHooks::qualityImgName ? CommonUiHooks::qualityImgName(cfg.Quality) : std::string();
    d.Des = cfg.Desc;
    d.GetWay = cfg.Explanation;
}

void FillGoods(BootyBaseShowData& d, int32_t id) {
    ItemConfigData* item = CommonUiHooks::itemConfig ? CommonUiHooks::itemConfig(static_cast<uint32_t>(id)) : nullptr;
    // Without a goods row the object keeps its defaults, so callers get an empty entry and not a
    // null pointer.
    if (!item || !item->GoodsConfig()) return;
    d.ItemId = id;
    d.Icon = item->IconName();
    d.ItemName = item->ItemName();
    d.Quality = item->Quality();
    d.Des = item->Desc();
    d.GetWay = item->GetWay();
    const ResDef::ItemFuncData* func = item->GetItemFuncData();
    // Only an animated head has a frame count, looked up by the first function parameter. A count
    // of 0 leaves IsDynamics false, so the entry is treated as a still icon.
    if (func && func->FuncValue == static_cast<uint8_t>(ResDef::GoodsFuncType::GOODS_FUNCTYPE_DYNAMICS_HEAD)) {
        uint32_t frames =
            CommonUiHooks::dynamicHeadFrameNum ? CommonUiHooks::dynamicHeadFrameNum(func->ArrFuncParam[0]) : 0;
        d.DynamicsIconMaxNum = frames;
        d.IsDynamics = frames > 0;
    }
}

// The icon comes from the model row that the hero refers to. If that row is absent, name and
// quality still stand and only the icon stays empty.
void FillHero(BootyBaseShowData& d, int32_t id) {
    const ResDef::HeroBaseConfig* hero =
        CommonUiHooks::heroBaseConfig ? CommonUiHooks::heroBaseConfig(static_cast<uint32_t>(id)) : nullptr;
    if (!hero) return;
    d.ItemId = id;
    d.Quality = static_cast<int32_t>(hero->Grading);
    d.ItemName = hero->Name;
    const ResDef::ModelConfig* model = CommonUiHooks::modelConfig ? CommonUiHooks::modelConfig(hero->ModelID) : nullptr;
    if (model) d.Icon = model->HeadImgName;
}

void FillEmoji(BootyBaseShowData& d, int32_t id) {
    const ResDef::EmojiConfig* e =
        CommonUiHooks::emojiConfig ? CommonUiHooks::emojiConfig(static_cast<uint32_t>(id)) : nullptr;
    if (!e) return;
    // The id is taken from the row that was found, not from the argument.
    d.ItemId = static_cast<int32_t>(e->EmojiID);
    d.Icon = e->SmallIcon;
    d.ItemName = e->Name;
    d.Quality = static_cast<int32_t>(e->Quality);
    d.Des = e->Desc;
    d.GetWay = e->GetWay;
}

// Equipment has no text here for how to get it, so GetWay keeps its default.
void FillEquip(BootyBaseShowData& d, int32_t id) {
    const ResDef::EquipBaseConfig* e =
        CommonUiHooks::equipBaseConfig ? CommonUiHooks::equipBaseConfig(static_cast<uint32_t>(id)) : nullptr;
    if (!e) return;
    d.ItemId = id;
    d.Icon = e->EquipIcon;
    d.ItemName = e->EquipName;
    d.Quality = e->EquipQuality;
    d.Des = e->EquipDesc;
}

// The info pointer is borrowed: several callers pass an object that ends with their own call, so a
// hook that needs it later must copy it. The goods, by contrast, are shared and can be kept.
void Open(BootyClickWindow window, const BootyBaseShowData* info, std::shared_ptr<const GoodsInfo> goods,
          float yOffset) {
    if (BootyClickHooks::open) BootyClickHooks::open(BootyClick{window, info, std::move(goods), yOffset});
}

}  // namespace

// The result is never null; a type without a table gives a default object. The type field is not
// filled in, so callers that need it set it themselves.
std::unique_ptr<BootyBaseShowData> BootyHelper::GetShowDataByBootyItemType(int32_t type, int32_t id) {
    auto d = std::make_unique<BootyBaseShowData>();
    switch (static_cast<BootyItemType>(type)) {
        case BootyItemType::BOOTY_ITEM_TYPE_GOODS:
        case BootyItemType::BOOTY_ITEM_TYPE_BOX:
        case BootyItemType::BOOTY_ITEM_TYPE_HEADFRAME:
        case BootyItemType::BOOTY_ITEM_TYPE_SKIN:
        case BootyItemType::BOOTY_ITEM_TYPE_HUIZHANG:
            FillGoods(*d, id);
            return d;
        case BootyItemType::BOOTY_ITEM_TYPE_HERO:
            FillHero(*d, id);
            return d;
        case BootyItemType::BOOTY_ITEM_TYPE_EMOJI:
            FillEmoji(*d, id);
            return d;
        case BootyItemType::BOOTY_ITEM_TYPE_ACTIVE_DEGREE: {
            const ResDef::CurrencyTypeConfig* cfg =
                CommonUiHooks::currencyByType
                    ? CommonUiHooks::currencyByType(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_ACTIVE_DEGREE))
                    : nullptr;
            // This currency is found by its currency type, and ItemId is then replaced with that
            // type, overriding the item id that CopyCurrency has just written.
            if (cfg) {
                CopyCurrency(*d, *cfg);
                d->ItemId = static_cast<int32_t>(cfg->CurrencyType);
            }
            return d;
        }
        case BootyItemType::BOOTY_ITEM_TYPE_HERO_EQUIP:
            FillEquip(*d, id);
            return d;
        case BootyItemType::BOOTY_ITEM_TYPE_GOLD:
        case BootyItemType::BOOTY_ITEM_TYPE_DIAMOND:
        case BootyItemType::BOOTY_ITEM_TYPE_EXP:
        case BootyItemType::BOOTY_ITEM_TYPE_STMA:
        case BootyItemType::BOOTY_ITEM_TYPE_TALENT_POINT:
        case BootyItemType::BOOTY_ITEM_TYPE_LOTTERY_TICKET:
        case BootyItemType::BOOTY_ITEM_TYPE_HERO_EXP:
        case BootyItemType::BOOTY_ITEM_TYPE_HERO_SOUL:
        case BootyItemType::BOOTY_ITEM_TYPE_JIN_XIA_LING:
        case BootyItemType::BOOTY_ITEM_TYPE_XIUWEI:
        case BootyItemType::BOOTY_ITEM_TYPE_JING_TIE:
        case BootyItemType::BOOTY_ITEM_TYPE_HAN_TIE:
        case BootyItemType::BOOTY_ITEM_TYPE_TUPO_STONE:
            // The id plays no part for these currencies; the type alone selects the row.
            return GetCurrencyBaseShowData(type);
        default:
            // Reserved, free relive, month-card score, booty, scrolls, treasures and unknown types.
            return d;
    }
}

// Num here is the player's current balance, not the size of a reward.
std::unique_ptr<BootyBaseShowData> BootyHelper::GetCurrencyBaseShowData(int32_t bootyItemType) {
    auto d = std::make_unique<BootyBaseShowData>();
    const ResDef::CurrencyTypeConfig* cfg =
        CommonUiHooks::currencyByBootyType ? CommonUiHooks::currencyByBootyType(bootyItemType) : nullptr;
    if (!cfg) return d;
    CopyCurrency(*d, *cfg);
    uint32_t money = CommonUiHooks::playerMoney ? CommonUiHooks::playerMoney(static_cast<int32_t>(cfg->CurrencyType)) : 0;
    // The balance is unsigned and Num is signed, so 3000000000 is held at 2147483647 and does not
    // turn negative.
    d->Num = static_cast<int32_t>(std::min<uint32_t>(money, INT32_MAX));
    return d;
}

// Starts from the currency type and fills in the matching reward type from the row. Unlike the
// look-up by reward type, it does not read the balance, so Num keeps its default.
std::unique_ptr<BootyBaseShowData> BootyHelper::GetCurrencyBaseShowDataByCurrencyType(int32_t currencyType) {
    auto d = std::make_unique<BootyBaseShowData>();
    const ResDef::CurrencyTypeConfig* cfg =
        CommonUiHooks::currencyByType ? CommonUiHooks::currencyByType(currencyType) : nullptr;
    if (!cfg) return d;
    CopyCurrency(*d, *cfg);
    d->type = static_cast<int32_t>(cfg->BootyType);
    return d;
}

// Copies only what describes the reward. ItemId, type and Num of the looked-up object are left
// behind, because for a currency its Num is the player's balance and would replace the reward's
// amount. If nothing is found, earlier descriptive values are overwritten with defaults.
void BootyBaseShowData::FillLookUp(int32_t bType, int32_t id) {
    std::unique_ptr<BootyBaseShowData> found = BootyHelper::GetShowDataByBootyItemType(bType, id);
    Icon = found->Icon;
    ItemName = found->ItemName;
    Quality = found->Quality;
    Des = found->Des;
    GetWay = found->GetWay;
    IsDynamics = found->IsDynamics;
    DynamicsIconMaxNum = found->DynamicsIconMaxNum;
    // Most tables give only a quality number, so the frame image is worked out here for all of
    // them.
    QualityIconName = CommonUiHooks::qualityImgName ? CommonUiHooks::qualityImgName(Quality) : std::string();
}

void BootyBaseShowData::GenData(const net::CSBootyAwardItem& item) {
    ItemId = item.AwardItemID;
    // The first parameter of a server award carries the instance id; the configuration overload
    // below has none and leaves GID alone.
    GID = static_cast<uint32_t>(item.AwardItemParam[0]);
    FillLookUp(item.AwardItemType, item.AwardItemID);
    type = item.AwardItemType;
    Num = item.AwardItemCnt;
}

void BootyBaseShowData::GenData(const ResDef::BootyConfig& cfg) {
    ItemId = cfg.ItemID;
    FillLookUp(cfg.ItemType, cfg.ItemID);
    type = cfg.ItemType;
    Num = cfg.ItemCnt;
}

void BootyBaseShowData::GenData(int32_t itemId, int32_t num, int32_t bType) {
    ItemId = itemId;
    // An id of 0 ends here, with type, Num and the descriptive fields unchanged. The other two
    // overloads have no such test, so there a currency with id 0 is still looked up by its type.
    if (itemId == 0) return;
    type = bType;
    FillLookUp(bType, itemId);
    Num = num;
}

std::unique_ptr<BootyBaseShowData> BootyHelper::GetBaseShowData(const net::CSBootyAwardItem& item) {
    auto d = std::make_unique<BootyBaseShowData>();
    d->GenData(item);
    return d;
}

std::unique_ptr<BootyBaseShowData> BootyHelper::GetBaseShowData(const ResDef::BootyConfig& cfg) {
    auto d = std::make_unique<BootyBaseShowData>();
    d->GenData(cfg);
    return d;
}

// Passes through the overload with separate values, so an entry with ItemID 0 yields an object
// without type or amount.
std::unique_ptr<BootyBaseShowData> BootyHelper::GetBaseShowData(const net::CSBootyConfigEntry& entry) {
    return GetBaseShowData(entry.ItemID, entry.ItemCnt, entry.ItemType);
}

std::unique_ptr<BootyBaseShowData> BootyHelper::GetBaseShowData(int32_t itemId, int32_t num, int32_t bType) {
    auto d = std::make_unique<BootyBaseShowData>();
    d->GenData(itemId, num, bType);
    return d;
}

// A null list gives null, whereas an empty one gives an empty list, so callers can tell the two
// apart.
std::unique_ptr<BootyBaseShowDataList> BootyHelper::GetBootyBaseShowDataList(const net::CSBootyAwardList* awardList,
                                                                            bool isShowExp) {
    if (!awardList) return nullptr;
    auto list = std::make_unique<BootyBaseShowDataList>();
    // A hand-built list may claim more items than it holds.
    int32_t count = std::clamp<int32_t>(awardList->AwardItemCnt, 0, static_cast<int32_t>(awardList->AwardItem.size()));
    for (int32_t i = 0; i < count; ++i) {
        const net::CSBootyAwardItem& item = awardList->AwardItem[static_cast<size_t>(i)];
        // Skipped experience leaves no gap, so positions in the result may differ from those in
        // the award list.
        if (item.AwardItemType == kExpType && !isShowExp) continue;
        list->List.push_back(GetBaseShowData(item));
    }
    return list;
}

void BootyHelper::ClickItemFunc(const ResDef::BootyConfig* bootyCfg, const net::CSBootyAwardItem* bootyAward,
                                float yOffset) {
    if (!bootyCfg && !bootyAward) return;
    // If both sources are given, the configuration wins.
    std::unique_ptr<BootyBaseShowData> d = bootyCfg ? GetBaseShowData(*bootyCfg) : GetBaseShowData(*bootyAward);
    CommonClickFunc(d.get(), yOffset);
}

// The amount is passed as 0, since the caller names only what was clicked.
void BootyHelper::SimpleClickFunc(int32_t itemId, int32_t bType, float yOffset) {
    std::unique_ptr<BootyBaseShowData> d = GetBaseShowData(itemId, 0, bType);
    CommonClickFunc(d.get(), yOffset);
}

void BootyHelper::CommonClickFunc(const BootyBaseShowData* info, float yOffset) {
    if (!info) return;
    switch (info->type) {
        case T(BootyItemType::BOOTY_ITEM_TYPE_HUIZHANG):
            Open(BootyClickWindow::BadgeTips, info, nullptr, yOffset);
            return;
        case T(BootyItemType::BOOTY_ITEM_TYPE_HERO):
            // Both conditions must let the click through: the feature has to be open and no guide
            // may be running. Otherwise the click ends here without opening a window.
            if (BootyClickHooks::heroFeatureOpen && !BootyClickHooks::heroFeatureOpen(true)) return;
            if (BootyClickHooks::guideRunning && BootyClickHooks::guideRunning()) return;
            Open(BootyClickWindow::HeroAtlas, info, nullptr, yOffset);
            return;
        case T(BootyItemType::BOOTY_ITEM_TYPE_FABAONEW):
            // The reward window is closed before the treasure window is opened.
            if (BootyClickHooks::closeRewardUI) BootyClickHooks::closeRewardUI();
            Open(BootyClickWindow::TreasureInfo, info, nullptr, yOffset);
            return;
        default:
            Open(BootyClickWindow::ItemTips, info, nullptr, yOffset);
            return;
    }
}

void BootyHelper::CommonClickFunc(std::shared_ptr<const GoodsInfo> goodsInfo, int32_t bootyType, float yOffset) {
    if (!goodsInfo) return;
    // These values are read before the call because the order in which arguments are evaluated is
    // not fixed; the move could otherwise empty goodsInfo before it is read.
    const uint32_t itemId = goodsInfo->ItemID(), num = goodsInfo->ItemNum(), gid = goodsInfo->ItemGID();
    CommonClickFuncByItem(itemId, num, gid, bootyType, yOffset, std::move(goodsInfo));
}

// The goods row decides first, whatever bootyType says, and goodsInfo may be null. Only if the row
// is absent or names no special function does the choice fall to the type, and on that path the
// goods are no longer passed along.
void BootyHelper::CommonClickFuncByItem(uint32_t itemId, uint32_t num, uint32_t itemGID, int32_t bootyType,
                                        float yOffset, std::shared_ptr<const GoodsInfo> goodsInfo) {
    std::unique_ptr<BootyBaseShowData> d =
        GetBaseShowData(static_cast<int32_t>(itemId), static_cast<int32_t>(std::min<uint32_t>(num, INT32_MAX)),
                        bootyType);
    const ResDef::GoodsConfig* cfg =
        CommonUiHooks::goodsConfig ? CommonUiHooks::goodsConfig(static_cast<uint32_t>(d->ItemId)) : nullptr;
    if (cfg) {
        if (cfg->ItemType == static_cast<uint8_t>(ResDef::GoodsTypeDefine::GOODS_TYPE_BADGE)) {
            // The badge of the bag instance.
            d->GID = itemGID;
            Open(BootyClickWindow::BadgeTips, d.get(), goodsInfo, yOffset);
            return;
        }
        // Boxes, currency items and GUAJI items open the bag's tips, while a multiple-choice item
        // opens the box tips.
        switch (static_cast<ResDef::GoodsFuncType>(cfg->Func.FuncValue)) {
            case ResDef::GoodsFuncType::GOODS_FUNCTYPE_NORMAL_BOX:
            case ResDef::GoodsFuncType::GOODS_FUNCTYPE_CURRENCY:
            case ResDef::GoodsFuncType::GOODS_FUNCTYPE_ITEM_GUAJI:
                Open(BootyClickWindow::BagItemTips, d.get(), goodsInfo, yOffset);
                return;
            case ResDef::GoodsFuncType::GOODS_FUNCTYPE_ITEM_MULTI_CHOICE:
                Open(BootyClickWindow::BoxItemTips, d.get(), goodsInfo, yOffset);
                return;
            default:
                break;
        }
    }
    CommonClickFunc(d.get(), yOffset);
}

}  // namespace KyvGame
