#pragma once

// For rule-event tests: a battle at 10 frames a second whose skill 1 (attached unless asked
// otherwise) holds the rule elements under test and repeat watchers that record every event the
// rules raise for skill 1: shoot events of ids 7 and 8 (one record per target), self events of ids
// 11 to 13 and scene hits of id 9, each with the frame it arrived in.

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "battle/skill/SkillRuleEventHandle.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore::testing {

struct SeenEvent {
    SkillRepeatTriggleEvent kind;
    int32_t id;
    uint32_t frame;
    ActorEntity* target;
    TSVector pos;
};

inline SkillElemRuleEvent SelfRule(int32_t selfId = 11) {
    SkillElemRuleEvent r =
        Timed<SkillElemRuleEvent>(SkillTriggleEvent::TimeEvent, FP::Zero, SkillTriggleEvent::NoneEvent, FP::Zero);
    r.m_eventType = SkillRuleEventType::RuleSelfTrigger;
    r.m_selfTriggerEvent.m_triggerSelfId = selfId;
    return r;
}

inline std::vector<SkillTriggerData> Entries(std::vector<std::pair<int32_t, int32_t>> weightAndId) {
    std::vector<SkillTriggerData> list;
    for (const auto& [w, id] : weightAndId) {
        SkillTriggerData& d = list.emplace_back();
        d.m_triggerProbability = w;
        d.m_triggerId = id;
    }
    return list;
}

struct RuleBattle {
    static constexpr int32_t kShootIds[] = {7, 8};
    static constexpr int32_t kSelfIds[] = {11, 12, 13};
    static constexpr int32_t kSceneId = 9;

    // `tree` gets the watchers added; call Cast (or PlaySkill yourself) after placing actors.
    explicit RuleBattle(SkillDispData tree, SkillType type = SkillType::ATTACH_SKILL, int32_t seed = 1234)
        : b(seed, 10) {
        auto& effects = tree.m_allElemEffect.emplace();
        for (int32_t id : kShootIds) {
            SkillElemEffect e = Repeat<SkillElemEffect>(SkillRepeatTriggleEvent::ShootEvent);
            e.m_triggleRepeat.m_shootId = id;
            effects.push_back(std::move(e));
        }
        for (int32_t id : kSelfIds) {
            SkillElemEffect e = Repeat<SkillElemEffect>(SkillRepeatTriggleEvent::TriggerSelf);
            e.m_triggleRepeat.m_triggerSelfId = id;
            effects.push_back(std::move(e));
        }
        SkillElemEffect scene = Repeat<SkillElemEffect>(SkillRepeatTriggleEvent::HitSceneEvent);
        scene.m_triggleRepeat.m_shootId = kSceneId;
        effects.push_back(std::move(scene));
        if (type == SkillType::ACTIVE_SKILL) tree.m_allElemAnimation.emplace().push_back(MainAnim(FP(3)));
        b.Skill(1, type, std::move(tree));
    }

    // Starts the battle with a hero caster at the origin whose AI may attack.
    void Start() {
        b.Start();
        caster = b.Hero();
        caster->SetIsAICanAttackState(true);
        Watch(caster);
    }
    // Records the events of skill 1 that reach the actor's watchers.
    void Watch(ActorEntity* actor) {
        watched = actor;
        SkillRepeatVisualInterface& v = *CasterOf(actor).RepeatTriggerMgr()->VisualInter;
        v.OnShootTarget = [this](uint32_t gid, uint32_t, const SkillShootTargetData& t) {
            raw.push_back({SkillRepeatTriggleEvent::ShootEvent, WatcherId(gid), b.frame, t.m_target, t.m_inDir});
        };
        v.OnSelfTrigger = [this](uint32_t gid, uint32_t) {
            raw.push_back({SkillRepeatTriggleEvent::TriggerSelf, WatcherId(gid), b.frame, nullptr, TSVector::zero});
        };
        v.OnHitScene = [this](uint32_t, uint32_t, const HitWallTriggerData& d) {
            raw.push_back({SkillRepeatTriggleEvent::HitSceneEvent, d.shootId, b.frame, nullptr, d.hitPos});
        };
    }
    // Steps to 1 s, then casts skill 1.
    void Cast(ActorEntity* target = nullptr) {
        b.StepUntil(FP(1));
        CasterOf(caster).PlaySkill(1, target, false, false);
    }
    void RunTo(uint32_t frame) {
        while (b.frame < frame) b.Step();
    }

    // The events seen so far of one kind (and id, unless 0).
    std::vector<SeenEvent> Seen(SkillRepeatTriggleEvent kind, int32_t id = 0) const {
        std::vector<SeenEvent> out;
        for (const SeenEvent& e : raw) {
            if (e.kind == kind && (id == 0 || e.id == id)) out.push_back(e);
        }
        return out;
    }
    std::vector<uint32_t> Frames(SkillRepeatTriggleEvent kind, int32_t id = 0) const {
        std::vector<uint32_t> out;
        for (const SeenEvent& e : Seen(kind, id)) out.push_back(e.frame);
        return out;
    }
    std::vector<int32_t> SelfIds() const {
        std::vector<int32_t> out;
        for (const SeenEvent& e : Seen(SkillRepeatTriggleEvent::TriggerSelf)) out.push_back(e.id);
        return out;
    }
    // The cast handle of the n-th rule element of the running cast of skill 1.
    SkillRuleEventHandleComm& CastRule(size_t n = 0) const {
        SkillPlayData* p = CasterOf(caster).FindAttachPlayData(1);
        size_t seen = 0;
        for (const auto& h : p->m_handleList) {
            auto* rule = dynamic_cast<SkillRuleEventHandle*>(h.get());
            if (rule && seen++ == n) return *rule->m_comm;
        }
        throw std::runtime_error("no rule handle");
    }
    // Draws from the battle's generator until the next Next01 satisfies `pred`.
    template <class Pred>
    void AdvanceUntilNext01(Pred pred) {
        for (int i = 0; i < 10000; ++i) {
            TSRandom peek = b.context->random;
            if (pred(peek.Next01())) return;
            b.context->random.Next01();
        }
        throw std::runtime_error("no such draw");
    }
    uint64_t Draws() const { return b.context->random.DrawCount(); }

    CastBattle b;
    TestActor* caster = nullptr;
    ActorEntity* watched = nullptr;
    std::vector<SeenEvent> raw;

private:
    // The id a watcher listens to, found while its skill is installed.
    int32_t WatcherId(uint32_t gid) const {
        for (const auto& p : CasterOf(watched).RepeatTriggerMgr()->m_listRepeat) {
            for (const auto& h : p->m_listHandle) {
                if (h->m_handleGID != gid) continue;
                const SkillRepeatTriggleParam& param = *h->GetRepeatTriggleParam();
                return param.m_eventType == SkillRepeatTriggleEvent::TriggerSelf ? param.m_triggerSelfId
                                                                                 : param.m_shootId;
            }
        }
        return -1;
    }
};

}  // namespace BattleCore::testing
