#include "core/app/BehaviourSingleton.h"

namespace KyvGame {

void BehaviourSingleSystem::RegSingleton(BaseBehaviourSingleton& inst) {
    m_listInst.push_back(&inst);
    m_listStart.push_back(&inst);
}

void BehaviourSingleSystem::OnUpdate() {
    // A singleton registered during another's Start is started in this pass too. Each leaves the
    // waiting list as its Start is called, so one whose Start raises is never started twice and joins
    // no update list.
    while (!m_listStart.empty()) {
        BaseBehaviourSingleton* inst = m_listStart.front();
        m_listStart.erase(m_listStart.begin());
        inst->m_isStart = true;
        inst->Start();
        m_listUpdate.push_back(inst);
        if (inst->IsHaveLateUpdate()) m_listLateUpdate.push_back(inst);
    }

    // One registered during this phase waits for the next frame's start phase.
    size_t count = m_listUpdate.size();
    for (size_t i = 0; i < count; ++i) m_listUpdate[i]->Update();
}

void BehaviourSingleSystem::OnLateUpdate() {
    size_t count = m_listLateUpdate.size();
    for (size_t i = 0; i < count; ++i) m_listLateUpdate[i]->LateUpdate();
}

}  // namespace KyvGame
