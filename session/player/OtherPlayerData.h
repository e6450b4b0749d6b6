#pragma once

// Another player's profile as the server's public role record (2030) describes it: base data, head,
// chapter progress and the heroes of the shown line-up. A fresh object per profile answer.
//
//   RoleDetailNet::RequestRoleDetail(roleId, [](std::shared_ptr<OtherPlayerData> other) { ... });

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/CSMsgResult.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/RoleProfile.h"
#include "session/player/EmojiData.h"
#include "session/player/IFashionData.h"
#include "session/player/IHeroRoster.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerLevelData.h"

namespace net {
class CSFashionData;
class CSNotifyEmojiData;
class CSPkg;
}

// Kept outside the game's namespace; callers inside it name it unqualified.
class OtherPlayerData;

namespace KyvGame {

// What the profile needs of the hero, equipment, badge and treasure modules, which keep the last viewed
// player's pieces; without them nothing is kept.
struct OtherPlayerDataHooks {
    static inline std::function<void(OtherPlayerData&, const net::CSPublicHeroData&)> UpdateHeroData;
    static inline std::function<void(const net::CSPublicEquipData&)> UpdateEquipData;
    static inline std::function<void(const net::CSPublicHuiZhangData&)> UpdateHuiZhangData;
    static inline std::function<void(const net::CSPublicFabaoNewData&)> UpdateFaBaoData;
    // An empty roster of the hero feature's kind, made with every profile.
    static inline std::function<std::unique_ptr<IHeroRoster>()> MakeHeroDataMgr;
    // An empty fashion state of the profile feature's kind, made with every profile.
    static inline std::function<std::unique_ptr<IFashionData>()> MakeFashionData;
    static void Reset();
};

// One hero of the other player's shown line-up.
struct OtherPlayerHero {
    uint32_t HeroID = 0;
    uint32_t Level = 0;
    uint32_t Star = 0;
    uint32_t FightVal = 0;
    uint32_t CurSkinID = 0;
};

}  // namespace KyvGame

class OtherPlayerData {
public:
    OtherPlayerData();
    OtherPlayerData(const OtherPlayerData&) = delete;
    OtherPlayerData& operator=(const OtherPlayerData&) = delete;

    void ProcessRoleData(const net::CSPublicRoleData& roleData);
    void UpdateRoleBaseData(const net::CSRoleBaseData& base);
    void UpdataPlayerHeadInfo(const net::CSRoleBaseData& base);
    void UpdateHeroData(const net::CSPublicHeroData& heroData);
    void UpdataLevelData(const net::CSLevelData& levelData);
    // Equipment, badges and treasures go to the other-player slots of their modules, which keep one
    // viewed player at a time.
    void UpdateEquipData(const net::CSPublicEquipData& equipData);
    void UpdateHuiZhangData(const net::CSPublicHuiZhangData& huiZhangData);
    void UpdateFaBaoData(const net::CSPublicFabaoNewData& faBaoData);
    // The public record carries no fashions: the state stays empty (the figure wears the default cloth)
    // unless a caller hands some here.
    void UpdateFashionData(const net::CSFashionData& fashionData);
    // Null only when no fashion feature is built into the program.
    KyvGame::IFashionData* FashionData() const { return m_playerFashionData.get(); }
    // The profile's own roster, which the hero feature fills; null only when no hero feature is built
    // into the program.
    KyvGame::IHeroRoster* HeroDataMgr() const { return m_heroDataMgr.get(); }
    // The roster as the hero feature rebuilds it (the public record lists at most its line-up).
    void SetHeroes(std::vector<KyvGame::OtherPlayerHero> heroes) { m_heroes = std::move(heroes); }

    // The unlocked level of a chapter group, 0 when the group is absent; isNeedDefault changes nothing.
    int32_t GetCurUnlockLevelID(int32_t difficult, int32_t type, bool isNeedDefault) const;
    // The best record of a level, 0 when it is absent.
    int32_t GetMaxPassStage(int32_t difficult, int32_t levelId) const;

    uint32_t Level() const { return m_level; }
    void SetLevel(uint32_t level) { m_level = level; }
    const KyvGame::PlayerHeadInfo& HeadInfo() const { return m_playerHeadInfo; }
    // Every hero the record lists, in its order; they are also the shown line-up.
    const std::vector<KyvGame::OtherPlayerHero>& Heroes() const { return m_heroes; }
    // The public attribute records of the same heroes, in the same order.
    const net::CSPublicHeroData& PublicHeroData() const { return *m_publicHeroData; }
    // The record carries no emoji: the lists stay empty unless a caller hands a notice here.
    void UpdateEmojiData(const net::CSNotifyEmojiData& data);
    const KyvGame::EmojiDataMgr& EmojiDataMgr() const { return *m_emojiDataMgr; }

    uint32_t roleNo = 0;
    uint64_t roleid = 0;
    uint32_t CreateTime = 0;
    std::string roleName;
    uint32_t GuanZhiID = 0;
    uint32_t JingJieLevel = 0;
    uint32_t TitleID = 0;
    uint32_t Exp = 0;
    uint32_t Diamond = 0;
    uint32_t Gold = 0;
    int32_t DailyRoleRenameCount = 0;
    uint32_t FightVal = 0;
    uint32_t TeamFightVal = 0;
    std::string Sign;
    bool IsFinGuide = false;
    int32_t BodyType = 0;
    bool HaveBuyYueKa = false;
    int32_t WorldID = 0;
    int32_t VIPLevel = 0;
    uint32_t EliteChallengeStar = 0;
    bool m_inited = false;

private:
    uint32_t m_level = 0;
    KyvGame::PlayerHeadInfo m_playerHeadInfo;
    std::unique_ptr<KyvGame::PlayerLevelData> m_levelData;
    std::vector<KyvGame::OtherPlayerHero> m_heroes;
    std::unique_ptr<net::CSPublicHeroData> m_publicHeroData;
    std::unique_ptr<KyvGame::IHeroRoster> m_heroDataMgr;
    std::unique_ptr<KyvGame::EmojiDataMgr> m_emojiDataMgr;
    std::unique_ptr<KyvGame::IFashionData> m_playerFashionData;
};

namespace KyvGame {

// The role-detail request (2029): a fresh profile per answer, kept as the current other player until the
// detail window closes.
class RoleDetailNet {
public:
    using Callback = std::function<void(std::shared_ptr<OtherPlayerData>)>;
    // With the waiting overlay; an error result shows its tip and calls nothing.
    static void RequestRoleDetail(uint64_t roleId, Callback callback);
    static void HandleRoleDetailRes(CSMsgResult result, const net::CSPkg* pkg, const Callback& callback);
    static const std::shared_ptr<OtherPlayerData>& Current();
    static void ClearCurrent();
};

}  // namespace KyvGame
