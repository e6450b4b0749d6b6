/*
 * Holds one item as screens use it, joined from a server record or a bare id and the item's table
 * entry, and decides whether it shows a red dot. Two small managers below keep the lists behind
 * such dots in the client's save data: items still new, and VIP ids already shown. HasRed ties the
 * halves together by asking the first manager about an item's GID.
 */
#include "session/player/GoodsInfo.h"

#include <algorithm>

#include "config/mgr/ItemConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/StackTrace.h"
#include "core/util/StringFormat.h"
#include "platform/CrashReport.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

namespace {

bool IsBatchFunc(uint8_t funcValue) { return funcValue == 2 || funcValue == 4 || funcValue == 8; }

}  // namespace

void GoodsInfo::UpdateData(const net::CSItemData& itemData) {
    // Kept before the lookup, so the record can be copied out later even when the item has no
    // table entry. In that case the count, type and GID stay as they were.
    itemData.CopyTo(m_bakUpData);
    m_configData = ItemConfigDataMgr::Instance().GetItemConfig(itemData);
    if (m_configData == nullptr) return;
    m_num = itemData.StackCnt;
    m_itemType = static_cast<net::ItemType>(itemData.ItemType);
    m_itemGID = itemData.ItemGID;
}

void GoodsInfo::UpdateData(uint32_t itemId, uint32_t level, uint32_t count) {
    m_configData = ItemConfigDataMgr::Instance().GetItemConfig(itemId);
    if (m_configData != nullptr) {
        m_num = count;
        m_level = level;
        m_itemType = m_configData->ItemType;
        return;
    }
    // An unknown id is reported but still leaves a usable object: count and level are kept, the
    // type falls back to ordinary goods, and ItemID and ItemName answer 0 and empty.
    WukGame::DCrashReport::ReportException("invalid item exception", StringFormat::Format("id {0} 配置不存在", itemId),
                                  CurrentStackTrace());
    m_num = count;
    m_level = level;
    m_itemType = net::ItemType::ITEM_GOODS;
}

void GoodsInfo::ClearData() {
    m_configData = nullptr;
    m_itemType = net::ItemType::ITEM_ALL;
    m_itemGID = 0;
    m_level = 0;
    m_initQuality = 0;
    m_stoneCnt = 0;
    m_levelExp = 0;
    m_isNewGoods = false;
}

// Rebuilds from a server record rather than copying members, so whatever UpdateData does not set,
// such as the level, starts at its default in the copy. Null means the last record kept here.
std::unique_ptr<GoodsInfo> GoodsInfo::CopyTo(const net::CSItemData* newData) const {
    auto copy = std::make_unique<GoodsInfo>();
    copy->UpdateData(newData != nullptr ? *newData : m_bakUpData);
    return copy;
}

std::unique_ptr<net::CSItemData> GoodsInfo::ItemDataCopyTo() const {
    std::unique_ptr<net::CSItemData> copy;
    m_bakUpData.CopyTo(copy);
    return copy;
}

uint32_t GoodsInfo::ItemID() const { return m_configData != nullptr ? m_configData->ItemID() : 0; }

std::string GoodsInfo::ItemName() const { return m_configData != nullptr ? m_configData->ItemName() : std::string(); }

bool GoodsInfo::HasRed() const {
    if (m_configData == nullptr) return false;
    const ResDef::GoodsConfig* goods = m_configData->GoodsConfig();
    if (goods == nullptr) return false;
    // Goods without a required count show the dot while marked new. The others ignore that mark
    // and go by quantity: with 10 required, 9 show nothing and 10 show it if the function value is
    // a batch one.
    if (goods->UseComposeNeedCnt == 0) return NewItemSaveDataMgr::Instance().IsNew(m_itemGID);
    return m_num >= goods->UseComposeNeedCnt && IsBatchFunc(goods->Func.FuncValue);
}

NewItemRedSaveData& NewItemSaveDataMgr::Record() { return ClientSaveData::Instance().GetSaveData<NewItemRedSaveData>(); }

// Changes the record in memory only, and lists a GID once however often it is added. Call Save
// after a round of adds and removes.
void NewItemSaveDataMgr::Add(uint32_t itemGID) {
    auto& list = Record().ItemList;
    if (std::find(list.begin(), list.end(), itemGID) == list.end()) list.push_back(itemGID);
}

void NewItemSaveDataMgr::Remove(uint32_t itemGID) {
    auto& list = Record().ItemList;
    list.erase(std::remove(list.begin(), list.end(), itemGID), list.end());
}

bool NewItemSaveDataMgr::IsNew(uint32_t itemGID) const {
    const auto& list = Record().ItemList;
    return std::find(list.begin(), list.end(), itemGID) != list.end();
}

// Writes first, then tells the bag screen, if there is one, to refresh its marks.
void NewItemSaveDataMgr::Save() {
    Record().Save();
    if (auto* bag = GameEvent::Get<IBagSystemUI>()) bag->OnNewItemStateChange();
}

MixedSaveData& MixedSaveDataMgr::Record() { return ClientSaveData::Instance().GetSaveData<MixedSaveData>(); }

// True until SaveVIPID has listed the id.
bool MixedSaveDataMgr::CheckCanShowVIPRed(uint32_t vipid) const {
    const auto& list = Record().VipRedShowList;
    return std::find(list.begin(), list.end(), vipid) == list.end();
}

// Unlike the new-item list, this one is written at once. A repeated id is appended again, which
// does not change the answer of the check above.
void MixedSaveDataMgr::SaveVIPID(uint32_t levelID) {
    MixedSaveData& record = Record();
    record.VipRedShowList.push_back(levelID);
    record.Save();
}

}  // namespace KyvGame
