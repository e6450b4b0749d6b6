#pragma once

// The windows that hold the battle paused. Several can be open at once (a skill pick over the pause
// window): the battle resumes only when the last one lets go.

#include <set>
#include <string>

namespace KyvGame {

class BattlePauseHolders {
public:
    static BattlePauseHolders& Instance();

    // Pauses the battle on the first holder; a holder held twice counts once.
    void Hold(const std::string& holder);
    // Resumes the battle when the last holder lets go; outside a battle the default speed comes back.
    void Release(const std::string& holder);
    // Lets every holder go at once, resuming as the last release does: a hold never outlives its
    // battle (left, ended or replaced by the next) nor the role.
    void ReleaseAll();
    bool IsHeld(const std::string& holder) const { return m_holders.count(holder) != 0; }
    size_t Count() const { return m_holders.size(); }
    void Clear() { m_holders.clear(); }

private:
    void Resume();

    std::set<std::string> m_holders;
};

}  // namespace KyvGame
