#pragma once

// Hero skins: the skin table indexed three ways, the owned and worn skins the server's notice carries,
// and the wear and unwear requests.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/Skill.h"
#include "core/app/Singleton.h"
#include "core/util/CSMsgResult.h"
#include "core/events/EventOwner.h"
#include "engine/Math.h"
#include "protocol/schema/SignSkinTalent.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}  // namespace net

namespace ResDef {
class HeroBaseConfig;
class ResAttrImpactData;
}  // namespace ResDef

namespace KyvGame {

enum class SkinQuality : int32_t { Blue = 3, purple = 4, Yellow = 5, Colours = 6 };

class SkinConfigMgr : public Singleton<SkinConfigMgr> {
public:
    SkinConfigMgr();
    const ResDef::SkinBaseConfig* GetSkinBaseConfig(uint32_t heroId, uint32_t skinId);
    const ResDef::SkinBaseConfig* GetSkinBaseConfig(uint32_t skinId);
    // The hero's rows in file order; null when it has none.
    const ResRowList<ResDef::SkinBaseConfig>* GetSkinBaseConfigList(uint32_t heroId);
    static std::vector<const ResDef::ResAttrImpactData*> GetAttrInfoList(const ResDef::SkinBaseConfig& config);

private:
    ResDictionaryList<uint32_t, ResDef::SkinBaseConfig> m_skinBaseConfigDicList;
    ResDictionary<uint64_t, ResDef::SkinBaseConfig> m_skinBaseConfigDic;
    ResDictionary<uint32_t, ResDef::SkinBaseConfig> m_skinKeyConfigDic;
};

class SkinDataMgr : public DataCenterModule<SkinDataMgr> {
public:
    void OnRoleLogout() override;
    bool HoldsRoleData() const override;

    void UpdateSkinData(const net::CSSkinDataNotify& notice);
    const std::vector<const net::CSSkinEntry*>* GetXiSkinEntryList(uint32_t professionId) const;
    bool IsWearing(uint32_t heroId, uint32_t skinId) const;
    bool GetHaveOwner(uint32_t heroId, uint32_t skinId) const;
    bool IsHaveWearingSkin(uint32_t heroId) const;
    const ResDef::SkinBaseConfig* GetWearingSkinBaseConfig(uint32_t heroId) const;
    uint32_t GetWearingSkinId(uint32_t heroId) const;
    int32_t GetHaveOwnerCount(uint32_t heroId) const;
    std::vector<const ResDef::SkinBaseConfig*> GetHaveOwnerSkinConfigList(uint32_t heroId) const;
    // The index of the worn row; else the last default-look row (SkinID 0); else 0.
    int32_t GetWearingIndex(const std::vector<const ResDef::SkinBaseConfig*>& list) const;
    uint32_t GetSkinModelId(const ResDef::HeroBaseConfig& hero) const;
    static Engine::Color GetTopColor(int32_t quality);
    static Engine::Color GetDownColor(int32_t quality);

    // Set while the hero skin page shows, so that other pages leave the model alone.
    bool IsInSKinPanel = false;

private:
    // The owned entries are copies; the profession lists point into them, so a skin listed again is
    // replaced where it stands and counted once.
    std::map<uint64_t, net::CSSkinEntry> m_skinEntryDic;
    std::map<uint32_t, uint32_t> m_heroIdToSkinIdDic;
    std::map<uint32_t, std::vector<const net::CSSkinEntry*>> m_professionSkinEntryListDic;
};

class SkinNetMgr : public DataCenterModule<SkinNetMgr>, public EventOwner {
public:
    void Init() override;
    void WearSkinReq(uint32_t skinId);
    void UnWearSkinReq(uint32_t skinId);
    void OnSkinDataNotify(CSMsgResult result, const net::CSPkg* pkg);
    static void OnWearSkinRes(CSMsgResult result, const net::CSPkg* pkg);
    static void OnUnWearSkinRes(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

}  // namespace KyvGame
