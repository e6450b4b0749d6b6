#include "features/battle/BattlePauseHolders.h"

#include "battle_client/session/BattleSys.h"

namespace KyvGame {

BattlePauseHolders& BattlePauseHolders::Instance() {
    static BattlePauseHolders holders;
    return holders;
}

void BattlePauseHolders::Hold(const std::string& holder) {
    m_holders.insert(holder);
    BattleSys::Instance().PauseGame(true);
}

void BattlePauseHolders::Release(const std::string& holder) {
    if (m_holders.erase(holder) == 0 || !m_holders.empty()) return;
    Resume();
}

void BattlePauseHolders::ReleaseAll() {
    if (m_holders.empty()) return;
    m_holders.clear();
    Resume();
}

void BattlePauseHolders::Resume() {
    BattleSys& session = BattleSys::Instance();
    session.PauseGame(false);
    // A pick window left open after the battle must not carry the battle's speed to the main screen.
    if (!session.IsRunningBattle()) session.DefaultGameTimeScale();
}

}  // namespace KyvGame
