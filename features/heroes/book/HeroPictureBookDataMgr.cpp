/*
 * Keeps the picture book entries that the server sends and answers questions about them: which
 * entry a hero has, what its rows add up to, and whether a further star can be activated.
 * UpdateData merges a batch, then refreshes the red dots, the roster's own red check and the
 * listening windows, in that order, so all of them see the finished list. The queries read that
 * list together with the hero tables and change neither. Init has to run for the dots to follow
 * the opening of the feature, and OnLoginData has to fetch the root dot before a refresh has any
 * effect.
 */
#include "features/heroes/book/HeroPictureBookDataMgr.h"

#include <algorithm>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Param.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/heroes/book/HeroDrawAtlasDataMgr.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "features/heroes/data/HeroRoleData.h"
#include "session/datacenter/FuncOpenTypeList.h"

namespace KyvGame {

namespace {

constexpr uint32_t kShowNever = 1;
constexpr uint32_t kShowOnceCollected = 2;

}  // namespace

void HeroPictureBookDataMgr::Init() {
    // The atlas is no data-centre module of its own: it starts with the book it reads.
    HeroDrawAtlasDataMgr::Instance().Init();
    // A second Init would otherwise add the listener again and refresh the dots twice per change.
    // Logout leaves the flag set, just as it leaves the listener in place.
    if (m_listening) return;
    m_listening = true;
    GameEvent::AddListener(IFuncOpenLogic_Event::OnFuncOpenDataChange(), this, &HeroPictureBookDataMgr::OnFuncOpenDataChange);
}

void HeroPictureBookDataMgr::OnLoginData() {
    m_IllustrateBookNoteItem = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedHeroIllIllustratedbook);
    RefreshIllustratrBookRedNote();
}

void HeroPictureBookDataMgr::UpdateData(std::span<const net::CSHeroTuJianEntry> entries, size_t count) {
    // A count beyond the span is cut to its size: count 5 with 3 entries reads 3.
    const size_t n = std::min(count, entries.size());
    for (size_t i = 0; i < n; ++i) {
        const net::CSHeroTuJianEntry& rec = entries[i];
        // The book has a page per hero of the hero table: an entry of a hero the table lacks has none,
        // and left out, what the server sends cannot grow the book past the table.
        if (HeroConfigMgr::Instance().GetHeroBaseConfig(rec.HeroID) == nullptr) {
            if (!m_loggedUnknownHero) {
                m_loggedUnknownHero = true;
                DLogger::Warning("picture book: hero {0} has no hero row, its entry and later ones of such heroes are left out", rec.HeroID);
            }
            continue;
        }
        // Erasing before the append lets the later of two entries for one hero in a batch win. It
        // also frees the old object, so a pointer from GetTuJianDataEntry must not be kept across
        // an update.
        std::erase_if(m_tujianEntryList, [&](const auto& e) { return e->HeroID == rec.HeroID; });
        auto copy = std::make_unique<net::CSHeroTuJianEntry>();
        rec.CopyTo(*copy);
        m_tujianEntryList.push_back(std::move(copy));
    }
    RefreshIllustratrBookRedNote();
    if (HeroDataMgr* roster = HeroRoleData::MainRoster()) roster->CheckCanShowZhenRongRed();
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnTuJianDataChange();
}

const net::CSHeroTuJianEntry* HeroPictureBookDataMgr::GetTuJianDataEntry(uint32_t heroID) const {
    for (const auto& e : m_tujianEntryList)
        if (e->HeroID == heroID) return e.get();
    return nullptr;
}

std::optional<std::vector<const net::CSHeroTuJianEntry*>> HeroPictureBookDataMgr::GetTujianActiviedHeroCnt() const {
    std::vector<const net::CSHeroTuJianEntry*> out;
    for (const auto& e : m_tujianEntryList)
        if (e->CurAciveStar != 0) out.push_back(e.get());
    if (out.empty()) return std::nullopt;
    return out;
}

std::vector<ActorAttrImpactData> HeroPictureBookDataMgr::GetAttrData(uint32_t heroID, uint32_t level) const {
    ActorAttrImpactMgr sum("HeroPicture");
    if (const auto* rows = HeroConfigMgr::Instance().GetHeroTuJianCfgList(heroID)) {
        // Rows are cumulative: with rows for stars 1, 2 and 3 and level 2, the effects of 1 and 2
        // are added and those of 3 left out.
        for (const auto& row : *rows)
            if (row->Star <= level) sum.AddAttrImpact(row->AttrList, 1.0f);
    }
    return sum.listEffect();
}

bool HeroPictureBookDataMgr::CheckTuJianHasCanActiveComposeLv(uint32_t heroID) const {
    const net::CSHeroTuJianEntry* e = GetTuJianDataEntry(heroID);
    if (e == nullptr) return false;
    // Only the star right after the activated one counts. With CurAciveStar 2 and MaxStar 4, next
    // is 3 and a row for 3 gives true; with both at 4, next is 5 and the answer is false.
    const uint32_t next = e->CurAciveStar + 1;
    const auto* rows = HeroConfigMgr::Instance().GetHeroTuJianCfgList(heroID);
    if (rows == nullptr) return false;
    return std::any_of(rows->begin(), rows->end(), [&](const auto& r) { return r->Star == next && e->MaxStar >= r->Star; });
}

bool HeroPictureBookDataMgr::CheckHasTuJianComposeLvCanActive(uint32_t heroID) const {
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    for (const auto& [id, rows] : cfg.GetTuJianAllCfgDic()) {
        if (heroID != 0 && id != heroID) continue;
        const ResDef::HeroBaseConfig* base = cfg.GetHeroBaseConfig(id);
        if (base == nullptr || base->TuJianShowType == kShowNever) continue;
        if (base->TuJianShowType == kShowOnceCollected && !CheckTuJianUnlocked(id)) continue;
        if (CheckTuJianHasCanActiveComposeLv(id)) return true;
    }
    return false;
}

bool HeroPictureBookDataMgr::CheckHasCanActiveTuJian() const {
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    for (const auto& [id, rows] : cfg.GetTuJianAllCfgDic()) {
        const ResDef::HeroBaseConfig* base = cfg.GetHeroBaseConfig(id);
        if (base == nullptr || base->TuJianShowType == kShowNever) continue;
        const net::CSHeroTuJianEntry* e = GetTuJianDataEntry(id);
        // An entry is itself the proof that the hero was collected, so kShowOnceCollected needs no
        // test of its own here.
        if (e != nullptr && e->FirstActiveAward == 0) return true;
    }
    return false;
}

void HeroPictureBookDataMgr::RefreshIllustratrBookRedNote() {
    // UpdateData may come before OnLoginData has fetched the node; nothing is lit then, and
    // OnLoginData catches up with its own refresh.
    if (!m_IllustrateBookNoteItem) return;
    if (!HeroFuncOpen(ResDef::FuncType::FUNC_TYPE_HERO_TUJIAN, false)) {
        m_IllustrateBookNoteItem->SelfNote(false);
        return;
    }
    for (const auto& hero : HeroConfigMgr::Instance().GetAllHeroCfg()) {
        const net::CSHeroTuJianEntry* e = GetTuJianDataEntry(hero->HeroID);
        // A hero without an entry is set to false rather than skipped, so a dot lit earlier goes
        // out once the entry is gone.
        m_IllustrateBookNoteItem->GetDynamicChild(hero->HeroID, "RedNoteDynamicItem")->SelfNote(e != nullptr && e->FirstActiveAward != kAwardClaimed);
    }
}

void HeroPictureBookDataMgr::OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>& list) {
    if (list && list->ContainsKey(static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_HERO_TUJIAN))) RefreshIllustratrBookRedNote();
}

}  // namespace KyvGame
