#pragma once

// The picture atlas: which collected heroes can activate or raise their atlas row, the red dots per
// profession (node 56) and the bonus the activated rows give the heroes on the current plans. It keeps
// no role data: everything is read from the picture book and the tables.

#include <cstdint>
#include <memory>
#include <vector>

#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSHeroTuJianEntry;
}
namespace ResDef {
class HeroBaseConfig;
class HeroTuJianConfig;
}  // namespace ResDef

namespace KyvGame {

class FuncOpenTypeList;
class RedNoteItem;

// One record of the bonus, keyed by its data type.
struct DrawAtlasAttr {
    int16_t DataType = 0;
    uint8_t AddType = 0;
    float Value = 0;
};

class HeroDrawAtlasDataMgr : public DataCenterModule<HeroDrawAtlasDataMgr> {
public:
    void Init() override;
    void OnLoginData();
    void OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>& list);
    void RefreshDrawAtlasRedNote();

    bool IsShowRed() const;
    bool IsCanActiveOrUpProfession(uint32_t professionID) const;
    uint32_t CanActiveOrUpHeroID(uint32_t professionID) const;
    std::vector<const ResDef::HeroBaseConfig*> GetHeroListByProfessionType(uint32_t professionID) const;
    // Atlas order: ascending sort number, then id; negative when a goes first. Both heroes have rows.
    static int HeroDataCompare(const ResDef::HeroBaseConfig* a, const ResDef::HeroBaseConfig* b);
    // The hero's first row of that star, else its first row; null without rows.
    static const ResDef::HeroTuJianConfig* GetHeroTuJianConfig(uint32_t heroID, uint32_t star);
    // The row at the hero's grading's initial star.
    static const ResDef::HeroTuJianConfig* GetInitStarConfig(const ResDef::HeroBaseConfig& hero);
    bool IsCanActive(uint32_t heroID) const;
    bool IsCanUpStar(uint32_t heroID) const;
    bool IsActived(uint32_t heroID) const;
    uint32_t GetCurActiveStar(uint32_t heroID) const;
    const net::CSHeroTuJianEntry* GetTuJianDataEntry(uint32_t heroID) const;
    // In insertion order of the data types.
    std::vector<DrawAtlasAttr> GetAllAttrChange() const;
    const std::shared_ptr<RedNoteItem>& DrawAtlasRedItem() const { return m_drawAtlasNoteItem; }

private:
    std::shared_ptr<RedNoteItem> m_drawAtlasNoteItem;
    bool m_listening = false;
};

}  // namespace KyvGame
