/*
 * Derives the atlas from the picture book's entries and the hero config rows: which heroes it
 * lists, which of them have a step open, and the attribute bonus of the activated rows. The
 * entries stay in HeroPictureBookDataMgr and are read afresh on each query, so a merge there shows
 * at once. The red dots are the exception: they are stored in the node and change only on a
 * refresh. OnLoginData must have taken the node first, and whoever merges entries must call the
 * refresh afterwards.
 */
#include "features/heroes/book/HeroDrawAtlasDataMgr.h"

#include <algorithm>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/util/RedNoteMgr.h"
#include "features/heroes/book/HeroPictureBookDataMgr.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "session/datacenter/FuncOpenTypeList.h"

namespace KyvGame {

namespace {

constexpr uint8_t kHideAlways = 1;
constexpr uint8_t kHideUntilCollected = 2;

}  // namespace

void HeroDrawAtlasDataMgr::Init() {
    // Without this guard a second Init would add the listener again, and one event would refresh
    // the dots twice.
    if (m_listening) return;
    m_listening = true;
    GameEvent::AddListener(IFuncOpenLogic_Event::OnFuncOpenDataChange(), this, &HeroDrawAtlasDataMgr::OnFuncOpenDataChange);
}

void HeroDrawAtlasDataMgr::OnLoginData() {
    m_drawAtlasNoteItem = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedDrawAtlas);
    // Entries may have been merged before the node was taken, when a refresh does nothing, so the
    // dots are worked out now.
    RefreshDrawAtlasRedNote();
}

void HeroDrawAtlasDataMgr::OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>& list) {
    // A null list or one without the atlas's function changes nothing here.
    if (list && list->ContainsKey(static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_HERO_DRAWATLAS))) RefreshDrawAtlasRedNote();
}

void HeroDrawAtlasDataMgr::RefreshDrawAtlasRedNote() {
    if (!m_drawAtlasNoteItem) return;
    if (!HeroFuncOpen(ResDef::FuncType::FUNC_TYPE_HERO_DRAWATLAS, false)) {
        // Closing turns off only the node's own note. The children keep their last state until the
        // function opens and they are worked out again.
        m_drawAtlasNoteItem->SelfNote(false);
        return;
    }
    for (const auto& prof : HeroConfigMgr::Instance().GetHeroProfessionConfigs())
        m_drawAtlasNoteItem->GetDynamicChild(prof->ProfessionID, "RedNoteDynamicItem")->SelfNote(IsCanActiveOrUpProfession(prof->ProfessionID));
}

// Works from the data alone, without the node or the function gate, so it can also answer before
// the login data.
bool HeroDrawAtlasDataMgr::IsShowRed() const {
    for (const auto& prof : HeroConfigMgr::Instance().GetHeroProfessionConfigs())
        if (IsCanActiveOrUpProfession(prof->ProfessionID)) return true;
    return false;
}

bool HeroDrawAtlasDataMgr::IsCanActiveOrUpProfession(uint32_t professionID) const { return CanActiveOrUpHeroID(professionID) != 0; }

// Returns the first match in display order, so with several heroes ready the one with the lowest
// SortNum is chosen. 0 means none.
uint32_t HeroDrawAtlasDataMgr::CanActiveOrUpHeroID(uint32_t professionID) const {
    for (const ResDef::HeroBaseConfig* hero : GetHeroListByProfessionType(professionID))
        if (IsCanActive(hero->HeroID) || IsCanUpStar(hero->HeroID)) return hero->HeroID;
    return 0;
}

std::vector<const ResDef::HeroBaseConfig*> HeroDrawAtlasDataMgr::GetHeroListByProfessionType(uint32_t professionID) const {
    std::vector<const ResDef::HeroBaseConfig*> list = HeroConfigMgr::Instance().GetHeroesByHeroProfession(professionID);
    std::erase_if(list, [&](const ResDef::HeroBaseConfig* hero) {
        const ResDef::HeroTuJianConfig* row = hero ? GetInitStarConfig(*hero) : nullptr;
        // A null hero also gives a null row and is dropped here, so the lines below and the sort
        // can dereference the hero.
        if (row == nullptr || row->IsHide == kHideAlways) return true;
        if (row->IsHide == kHideUntilCollected && GetTuJianDataEntry(hero->HeroID) == nullptr) return true;
        // Profession 0 switches this filter off.
        return professionID != 0 && professionID != hero->ProfessionID;
    });
    std::stable_sort(list.begin(), list.end(),
                     [](const ResDef::HeroBaseConfig* a, const ResDef::HeroBaseConfig* b) { return HeroDataCompare(a, b) < 0; });
    return list;
}

// Lower SortNum comes first and HeroID settles ties: 1011 with sort 1 stands before 1001 with sort
// 3. Both heroes must have a row, since the result of the lookup is read unchecked.
int HeroDrawAtlasDataMgr::HeroDataCompare(const ResDef::HeroBaseConfig* a, const ResDef::HeroBaseConfig* b) {
    // Heroes without a row were dropped before the sort, so the order stays strict.
    const uint32_t sa = GetInitStarConfig(*a)->SortNum;
    const uint32_t sb = GetInitStarConfig(*b)->SortNum;
    if (sa != sb) return sa < sb ? -1 : 1;
    if (a->HeroID != b->HeroID) return a->HeroID < b->HeroID ? -1 : 1;
    return 0;
}

// Returns the exact star's row or else the hero's first row, and null only for a hero without
// rows. A caller that needs an exact match must compare Star. The row belongs to the config table.
const ResDef::HeroTuJianConfig* HeroDrawAtlasDataMgr::GetHeroTuJianConfig(uint32_t heroID, uint32_t star) {
    const auto* rows = HeroConfigMgr::Instance().GetHeroTuJianCfgList(heroID);
    if (rows == nullptr || rows->empty()) return nullptr;
    for (const auto& row : *rows)
        if (row->Star == star) return row.get();
    return rows->front().get();
}

// A hero with an unknown grading has no row and so never appears in the atlas list.
const ResDef::HeroTuJianConfig* HeroDrawAtlasDataMgr::GetInitStarConfig(const ResDef::HeroBaseConfig& hero) {
    const ResDef::HeroGradingConfig* grading = HeroConfigMgr::Instance().GetHeroGradingConfig(hero.Grading);
    return grading ? GetHeroTuJianConfig(hero.HeroID, grading->InitStar) : nullptr;
}

bool HeroDrawAtlasDataMgr::IsCanActive(uint32_t heroID) const {
    const net::CSHeroTuJianEntry* e = GetTuJianDataEntry(heroID);
    return e != nullptr && e->CurAciveStar == 0;
}

bool HeroDrawAtlasDataMgr::IsCanUpStar(uint32_t heroID) const {
    const net::CSHeroTuJianEntry* e = GetTuJianDataEntry(heroID);
    // At highest star 4, row 2 can be raised and row 4 cannot. Row 0 is left to IsCanActive, so
    // the two are never true together.
    return e != nullptr && e->CurAciveStar != 0 && e->CurAciveStar < e->MaxStar;
}

bool HeroDrawAtlasDataMgr::IsActived(uint32_t heroID) const {
    const net::CSHeroTuJianEntry* e = GetTuJianDataEntry(heroID);
    return e != nullptr && e->CurAciveStar != 0;
}

uint32_t HeroDrawAtlasDataMgr::GetCurActiveStar(uint32_t heroID) const {
    const net::CSHeroTuJianEntry* e = GetTuJianDataEntry(heroID);
    return e ? e->CurAciveStar : 0;
}

const net::CSHeroTuJianEntry* HeroDrawAtlasDataMgr::GetTuJianDataEntry(uint32_t heroID) const {
    return HeroPictureBookDataMgr::Instance().GetTuJianDataEntry(heroID);
}

std::vector<DrawAtlasAttr> HeroDrawAtlasDataMgr::GetAllAttrChange() const {
    std::vector<DrawAtlasAttr> out;
    auto active = HeroPictureBookDataMgr::Instance().GetTujianActiviedHeroCnt();
    // No value means that no hero is activated, which gives an empty bonus.
    if (!active) return out;
    for (const net::CSHeroTuJianEntry* e : *active) {
        const ResDef::HeroTuJianConfig* row = GetHeroTuJianConfig(e->HeroID, e->CurAciveStar);
        if (row == nullptr) continue;
        for (const auto& a : row->AttrList) {
            if (a.DataType == 0) continue;
            // Equal types are added into one record, and a new type goes to the end. The result
            // therefore keeps the order in which the types are first met.
            auto it = std::find_if(out.begin(), out.end(), [&](const DrawAtlasAttr& k) { return k.DataType == a.DataType; });
            if (it == out.end()) {
                out.push_back({a.DataType, a.AddType, a.Value});
            } else {
                it->Value += a.Value;
            }
        }
    }
    return out;
}

}  // namespace KyvGame
