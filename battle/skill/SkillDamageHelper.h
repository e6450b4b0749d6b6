#pragma once

namespace BattleCore {

class BattleContext;

// The battle's damage helper, made with the battle.
class SkillDamageHelper {
public:
    explicit SkillDamageHelper(BattleContext& context) : m_context(&context) {}
    BattleContext& Context() const { return *m_context; }

private:
    BattleContext* m_context;
};

}  // namespace BattleCore
