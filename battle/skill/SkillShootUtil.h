#pragma once

namespace BattleCore {

class BattleContext;

// The battle's shooting helper, made with the battle.
class SkillShootUtil {
public:
    explicit SkillShootUtil(BattleContext& context) : m_context(&context) {}
    BattleContext& Context() const { return *m_context; }

private:
    BattleContext* m_context;
};

}  // namespace BattleCore
