/*
 * Fills the config tables and the player's start data, starts the battle and copies the offers it
 * sends into a list that tests can compare. The constructor and the row helpers come first, then
 * StartRecording, because RandomSkillCtrl sorts the library rows into its own lists when it is
 * built. The readers below then show its pool, the heroes on the grid and the random numbers
 * spent.
 */
#pragma once

// A unit battle for the offer, gameplay-skill and drop tests: heroes 1..8 of professions 1..7
// (hero 8 shares profession 2) with compose levels 1..3, a level row whose kind the test picks,
// library rows that the player's start data lists, and a record of the offers sent.

#include <vector>

#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/EntityVisualParams.h"
#include "battle/player/RandomSkillCtrl.h"
#include "battle/player/UnitTestUtil.h"

namespace BattleCore::testing {

// Holds a full copy of the offer, so it stays readable after the controller drops its own.
struct SentOffer {
    RandomSkillData data;
    bool isReRand = false;
};

class OfferBattle : public UnitBattle {
public:
    // Logic type 4 keeps hero rows out of feather pools; the default of 1 lets them in.
    explicit OfferBattle(uint8_t logicType = 1) {
        for (uint32_t id = 1; id <= 8; ++id) {
            tables.Hero(id, id == 8 ? 2 : id);
            for (uint32_t lv = 1; lv <= 3; ++lv) tables.Compose(id, lv, 0);
            PlayerParam().heroBaseData.push_back(LineUpHero(id));
        }
        LevelBaseConfig& level = tables.Add<LevelBaseConfig>();
        level.LevelID = 10101;
        level.ChapterID = 101;
        level.LogicType = logicType;
        // Must equal the RandomLibID that Row writes.
        level.RandomLibId = 1;
        level.DropBootyItemType = 2;
    }

    // A library row the player may draw from.
    void Row(uint32_t randomType, uint32_t bindId, uint32_t preSkill = 0, uint32_t weight = 100) {
        SkillRandomConfig& row = tables.Add<SkillRandomConfig>();
        row.RandomLibID = 1;
        row.RandomID = ++m_rowId;
        // 1 files the row as a hero and 2 as a skill; the controller puts other values in neither
        // library.
        row.RandomType = static_cast<uint8_t>(randomType);
        row.BindID = bindId;
        row.PreSkill = preSkill;
        row.Weights = weight;
        // The same id goes into the table and the start list, which is what opens the row to this
        // player.
        PlayerParam().RandomSkillLib.push_back(row.RandomID);
    }
    // A gameplay skill group with up to four skills.
    GamePlayGongFaCfg& Group(uint32_t id, std::vector<int32_t> skills = {}, uint8_t tag = 0) {
        GamePlayGongFaCfg& g = tables.Add<GamePlayGongFaCfg>();
        g.GongFaID = id;
        g.GongFaTag = tag;
        // Skills past the end of SkillID are dropped, and slots without a value keep their
        // default.
        for (size_t i = 0; i < skills.size() && i < g.SkillID.size(); ++i) g.SkillID[i] = skills[i];
        return g;
    }
    GamePlaySkillCfg& Skill(uint32_t id, GamePlaySkillFuncType type, std::vector<FP> params) {
        GamePlaySkillCfg& s = tables.Add<GamePlaySkillCfg>();
        s.SkillId = id;
        s.FuncType = static_cast<int32_t>(type);
        for (size_t i = 0; i < params.size() && i < s.FuncParam.size(); ++i) s.FuncParam[i] = params[i];
        return s;
    }
    BattleDropItemCfg& DropItem(uint32_t id, uint8_t funcType, FP val0 = FP::Zero, FP animTime = FP::Zero) {
        BattleDropItemCfg& d = tables.Add<BattleDropItemCfg>();
        d.ItemId = id;
        d.FuncType = funcType;
        // Only the first function value is set here; a test sets others through the returned
        // reference.
        d.FuncVal[0] = val0;
        d.AnimPlayTime = animTime;
        return d;
    }

    bool StartRecording() {
        if (!Start()) return false;
        // The hook is set after Start, so offers sent while starting are not recorded.
        visuals.visuals[0]->onEvent = [this](int32_t id) {
            if (id != static_cast<int32_t>(EntityVisualEvent::LEVEL_SELECT_RANDOM_SKILL)) return;
            auto* p = dynamic_cast<LevelSelectRandomSkill*>(Logic().EventParam().GetCurrentParam(id));
            // The data is copied by value because the event parameter owns the original.
            if (p && p->randomSkillData) offers.push_back({*p->randomSkillData, p->isReRand});
        };
        return true;
    }
    RandomSkillCtrl& Offers() { return *Player().m_randomSkillCtrl; }
    std::vector<uint32_t> Binds(const std::vector<BattleSkillData>& list) const {
        std::vector<uint32_t> ids;
        for (const BattleSkillData& s : list) ids.push_back(s.BindID);
        return ids;
    }
    // Shows the pool as the last request left it, so after a reroll the removed rows are already
    // gone.
    std::vector<uint32_t> TempBinds() {
        std::vector<uint32_t> ids;
        for (const SkillRandomConfig* row : Offers().TempLib()) ids.push_back(row->BindID);
        return ids;
    }
    std::vector<uint32_t> GridIds() {
        std::vector<uint32_t> ids;
        for (HeroEntity* h : Heroes().GetHeroList()) ids.push_back(h->ActorConfigId());
        return ids;
    }
    // Compare the count before and after a call to see whether it drew: a feather pool of three
    // rows is offered whole and spends nothing.
    uint64_t Draws() const { return context->random.DrawCount(); }

    std::vector<SentOffer> offers;

private:
    uint32_t m_rowId = 0;
};

}  // namespace BattleCore::testing
