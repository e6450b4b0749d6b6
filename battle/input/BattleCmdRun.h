#pragma once

// Command runs: one pooled object per frame command, made when the command reaches its player's
// command manager, run at the start of the frame and given back to its pool at the frame's end.

#include <cstdint>
#include <memory>

#include "battle/fixmath/FMemPool.h"
#include "battle/frame/FProtoUtil.h"
#include "battle/input/IBattleCmdHost.h"
#include "battle/schema/FrameCmd.h"

namespace BattleCore {

class BattleCmdRun : public FMemPoolObject {
public:
    void InitFromPool() override { OnInit(); }
    void Destroy() override { OnDestroy(); }

    IBattleCmdHost* Context() const { return m_context; }
    virtual uint8_t CmdType() const = 0;
    // Copies the run's command into `cmd` through the battle's record buffers; false when it does
    // not pack (a run holds only commands that did) or the run serves no battle.
    virtual bool PackData(BattleFrameCmd& cmd) const = 0;
    // Gives the run back to the pool of its class.
    virtual void SelfDestroy() = 0;
    // The run's own copy of its command.
    virtual const BattleFrameCmd& CmdData() const = 0;

    // `player` is null when the frame's player does not exist.
    void Run(IBattleCmdPlayer* player) { OnRun(player); }
    void Clear() { OnClear(); }
    void BindActor(IBattleCmdHost* context) { m_context = context; }

protected:
    virtual void OnRun(IBattleCmdPlayer* /*player*/) {}
    virtual void OnClear() {}
    virtual void OnInit() {}
    virtual void OnDestroy() {}

    IBattleCmdHost* m_context = nullptr;
};

// The base of every run class: the run's own command with the payload member of its type, and the
// pool it returns to.
template <class TRun, class TData, FrameCmdType kType, std::unique_ptr<TData> BattleFrameData::*kMember>
class BattleCmdRunTemplate : public BattleCmdRun {
public:
    BattleCmdRunTemplate() { Init(); }

    void Init() {
        m_cmdData.Type = static_cast<uint8_t>(kType);
        m_cmdData.Data.create(m_cmdData.Type);
        m_data = (m_cmdData.Data.*kMember).get();
    }
    // Copies `cmdData` into the run's own command through the codec. False when the command is of
    // another type, or does not pack (no payload, a GM text too long): the input record and the relay
    // could not carry it, so it must not run here either.
    bool Create(const BattleFrameCmd& cmdData, FProtoUtil& proto) {
        if (cmdData.Type != static_cast<uint8_t>(kType)) return false;
        if (!proto.Copy(cmdData, m_cmdData)) return false;
        m_data = (m_cmdData.Data.*kMember).get();
        return m_data != nullptr;
    }
    // The pool of the run class; a base pointer, because TRun is still incomplete here.
    void SetPool(FMemPoolBase* pool) { m_pool = pool; }

    uint8_t CmdType() const override { return m_cmdData.Type; }
    bool PackData(BattleFrameCmd& cmd) const override {
        return m_context && m_context->ProtoUtil().Copy(m_cmdData, cmd) != nullptr;
    }
    void SelfDestroy() override {
        if (m_pool) static_cast<FMemPool<TRun>*>(m_pool)->Free(static_cast<TRun*>(this));
    }
    const BattleFrameCmd& CmdData() const override { return m_cmdData; }
    const TData& Data() const { return *m_data; }

protected:
    BattleFrameCmd m_cmdData;
    TData* m_data = nullptr;
    FMemPoolBase* m_pool = nullptr;
};

#define BATTLE_CMD_RUN(Name, Data, Type, Member)                                                      \
    class Name final : public BattleCmdRunTemplate<Name, Data, FrameCmdType::Type, &BattleFrameData::Member> { \
    protected:                                                                                        \
        void OnRun(IBattleCmdPlayer* player) override;                                                \
        void OnClear() override {}                                                                    \
    }

BATTLE_CMD_RUN(BattleCmdGmRun, FrameCmdGmInfo, FRAME_CMD_GM, Gm);
BATTLE_CMD_RUN(BattleCmdReliveRun, FrameCmdRelive, FRAME_CMD_RELIVE, Relive);
BATTLE_CMD_RUN(BattleCmdSelectRandomSkill, FrameCmdSelectRandomSkill, FRAME_CMD_SELECT_RANDOM_SKILL,
               SelectRandomSkill);
BATTLE_CMD_RUN(BattleCmdLearnAllRandomSkill, FrameCmdLearnAllRandomSkill, FRAME_CMD_LEARN_ALL_RANDOM_SKILL,
               LearnAllRandomSkill);
BATTLE_CMD_RUN(BattleCmdReRandSkillRun, FrameCmdReRandomSkill, FRAME_CMD_RERAND_GPSKILL, ReRandGPSkill);
BATTLE_CMD_RUN(BattleCmdGetPropRun, FrameCmdGetBattleProp, FRAME_CMD_GET_BATTLE_PROP, GetBattleProp);
BATTLE_CMD_RUN(BattleCmdSelectHeroRun, FrameCmdSelectHero, FRAME_CMD_SELECT_HERO, SelectHero);
BATTLE_CMD_RUN(BattleCmdTouchScreen, FrameCmdTouchScreen, FRAME_CMD_TOUCH_SCREEN, TouchScreen);
BATTLE_CMD_RUN(BattleCmdAutoAttack, FrameCmdAutoAtk, FRAME_CMD_AUTO_ATK_STATE, AutoAtk);
BATTLE_CMD_RUN(BattleCmdUpgradeHero, FrameCmdUpgradeHero, FRAME_CMD_UPGRAED_HERO, UpgradeHero);
BATTLE_CMD_RUN(BattleCmdClickDropItem, FrameCmdClickDropItem, FRAME_CMD_CLICK_DROP_ITEM, ClickDropItem);

#undef BATTLE_CMD_RUN

class BattleCmdRunFactory {
public:
    // A run of the command's type from that class's pool in `pools`, holding its own copy of the
    // payload; nullptr for a type without a run class (0, 5, 7 and unknown values) and, with an
    // error logged, for a command that lacks its payload.
    static BattleCmdRun* CreateRunData(FMemPoolMgr& pools, FProtoUtil& proto, const BattleFrameCmd& cmdData);
};

}  // namespace BattleCore
