#pragma once

// The player's cosmetics: head icons (preset portraits; an uploaded photo takes the same slot), head
// frames, chat frames and titles. One item per configured row, with the server's record attached once
// reported, and the rules every profile screen asks of an item.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ILogicSys.h"
#include "protocol/schema/HeadTitle.h"

namespace ResDef {
class HeadConfig;
class HeadFrameConfig;
class ChatFrameConfig;
class TitleConfig;
class ResAttrImpactData;
}  // namespace ResDef

namespace KyvGame {

enum class HeadUIType : int32_t { None = 0, Head_IconPage = 1, head_BorderPage = 2, Chat_IconPage = 3, Title_IconPage = 4, Max = 5 };
enum class PlayerHeadItemShowType : int32_t { Show = 0, ActiveConditionShow = 1, Hide = 2 };

class PlayerHeadItemParam {
public:
    // ActiveType of frames and chat frames: bought with a currency, or made of held items.
    static constexpr int32_t kActiveByMoney = 1;
    static constexpr int32_t kActiveByItem = 2;

    PlayerHeadItemParam(HeadUIType kind, uint64_t id, bool isCustom);

    uint64_t m_id = 0;
    HeadUIType m_headImgSelectPageType = HeadUIType::None;
    bool m_isCustom = false;
    // Rows owned by the config manager; only the one of the item's kind is set.
    const ResDef::HeadConfig* m_headConfig = nullptr;
    const ResDef::HeadFrameConfig* m_headFrameConfig = nullptr;
    const ResDef::ChatFrameConfig* m_chatFrameConfig = nullptr;
    const ResDef::TitleConfig* m_titleConfig = nullptr;
    // The server's records, copied; none until reported.
    std::optional<net::CSSysHeadEntry> m_headEntry;
    std::optional<net::CSHeadFrameEntry> m_headFrameEntry;
    std::optional<net::CSChatFrameEntry> m_chatFrameEntry;
    std::optional<net::CSPhotoEntry> m_photoEntry;
    std::optional<net::CSTitleEntry> m_titleEntry;

    bool IsActive() const;
    bool IsUnlock() const;
    bool IsCanActive() const;
    bool CheckRed() const;
    bool CanShow() const;
    bool CanShowRed() const;
    // Active and past its validity on the server clock.
    bool OutTime() const;
    int32_t ShowType() const;
    int32_t ID() const;
    std::string Name() const;
    std::string IconName() const;
    std::string Desc() const;
    std::string ActiveDesc() const;
    std::string UnLockDesc() const;
    uint32_t Quality() const;
    std::vector<const ResDef::ResAttrImpactData*> ImpactData() const;
    // Frames, chat frames and titles with a row carry an attribute array; head icons never do.
    bool HasImpactData() const { return m_headFrameConfig || m_chatFrameConfig || m_titleConfig; }
    std::string GetValidTime() const;
    std::string GetLockedTip() const;
    // Validity seconds of the row (ValidTime, Duration for titles); 0 without a row.
    int32_t ValidSeconds() const;
    // The activation condition of a frame or chat frame: (ActiveType, param 0, param 1); none otherwise.
    struct Condition {
        int32_t activeType = 0;
        int32_t param0 = 0;
        int32_t param1 = 0;
    };
    std::optional<Condition> FrameCondition() const;
};

using HeadItemPtr = std::shared_ptr<PlayerHeadItemParam>;

// The seen list of unlocked head icons, per role. The record is looked up at each use, so every role
// reads its own list (a record cached at first use would leak one role's list to the next).
class HeadSaveDataMgr {
public:
    static HeadSaveDataMgr& Instance();
    bool IsClicked(int32_t headID) const;
    void Add(int32_t headID);
    void Save();
};

class HeadDataMgr : public BaseLogicSys<HeadDataMgr> {
public:
    bool OnInit() override { return true; }
    void OnRoleLogout() override;

    void OnLoginData();
    void LoadHeadCfg();
    void LoadHeadFrameCfg();
    void LoadChatIconCfg();
    void LoadTitleIconCfg();
    void RefreshHeadIconList();
    void UpdatePlayerHeadInfo(const net::CSGetHeadInfoRes& res);
    // Kept beside UpdatePlayerHeadInfo for callers that hand the answer on; it changes nothing.
    void UpdataPlayerHeadInfo(const net::CSGetHeadInfoRes&) {}
    void UpdataPlayerTitleInfo(const net::CSTitleDataNotify* notify);

    std::vector<HeadItemPtr>& GetPlayerIconList() { return m_headIconList; }
    std::vector<HeadItemPtr> ListHeadFrame() const;
    std::vector<HeadItemPtr>& ListChatFrame() { return m_listPlayerChatFrames; }
    std::vector<HeadItemPtr>& ListTitleFrame() { return m_ListPlayerTitleFrames; }
    std::vector<HeadItemPtr> GetListTitleFrameByPageType(int32_t pageType) const;
    uint32_t GetWearTitleID() const { return m_wearTitleID; }
    int32_t CustomSetImgCount() const { return m_customSetImgCount; }
    const net::CSGetHeadInfoRes* HeadInfoRes() const { return m_headInfoRes.get(); }

    HeadItemPtr GetHeadItemParam(uint32_t headID, uint32_t sex) const;
    HeadItemPtr GetHeadFrameItem(uint64_t id) const;
    HeadItemPtr GetChatFrameItem(uint64_t id) const;
    HeadItemPtr GetTitleItem(uint64_t id) const;
    HeadItemPtr GetCurUseHeadParamByType(HeadUIType type) const;
    bool IsCurUseHeadIcon(const PlayerHeadItemParam* item) const;
    bool HaveCanActiveIcon() const;
    bool HaveCanActiveFrame() const;
    bool HaveCanActiveChatIcon() const;
    void SortList(std::vector<HeadItemPtr>* list) const;
    void SortIconList(std::vector<HeadItemPtr>* list) const;
    uint32_t GetHeroIdByHeadId(uint32_t) const { return 0; }
    bool HoldsRoleData() const;

private:
    static uint32_t PlayerSex();

    std::map<uint64_t, HeadItemPtr> m_DicPlayerHeadIcons;
    std::map<uint64_t, HeadItemPtr> m_DicPlayerCustomHeadIcons;
    std::vector<HeadItemPtr> m_headIconList;
    // Keyed by id, and in the order added.
    std::map<uint64_t, HeadItemPtr> m_DicPlayerHeadFrames;
    std::vector<HeadItemPtr> m_headFrameOrder;
    std::unique_ptr<net::CSGetHeadInfoRes> m_headInfoRes;
    int32_t m_customSetImgCount = 0;
    std::map<uint64_t, HeadItemPtr> m_DicPlayerChatFrames;
    std::vector<HeadItemPtr> m_listPlayerChatFrames;
    std::map<uint64_t, HeadItemPtr> m_DicPlayerTitleFrames;
    std::vector<HeadItemPtr> m_ListPlayerTitleFrames;
    uint32_t m_wearTitleID = 0;
};

}  // namespace KyvGame
