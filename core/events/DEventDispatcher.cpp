#include "core/events/DEventDispatcher.h"

#include <algorithm>

#include "core/app/DLogger.h"
#include "core/events/StringId.h"

namespace KyvGame {

namespace {

struct DispatchScope {
    explicit DispatchScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~DispatchScope() { --m_depth; }
    int& m_depth;
};

}  // namespace

DEventDelegateData::DEventDelegateData(int32_t evnetType)
    : m_eventType(evnetType), m_listExist(std::make_shared<const List>()) {}

std::shared_ptr<DEventDelegateData::List> DEventDelegateData::LiveCopy() const {
    auto copy = std::make_shared<List>();
    copy->reserve(m_listExist->size() + 1);
    for (const EventListener& l : *m_listExist) {
        if (l.IsAlive()) copy->push_back(l);
    }
    return copy;
}

bool DEventDelegateData::AddHandler(const EventListener& listener) {
    std::shared_ptr<List> next = LiveCopy();
    if (std::find(next->begin(), next->end(), listener) != next->end()) {
        DLogger::EditorFatal("repeate add handler");
        return false;
    }
    next->push_back(listener);
    m_listExist = std::move(next);
    return true;
}

void DEventDelegateData::RmvHandler(const EventListener& listener) {
    std::shared_ptr<List> next = LiveCopy();
    auto it = std::find(next->begin(), next->end(), listener);
    if (it == next->end()) {
        if (m_dispatchDepth == 0) {
            DLogger::EditorFatal("delete handle failed, not exist, EvntId: {0}", StringId::HashToString(m_eventType));
        }
        return;
    }
    next->erase(it);
    m_listExist = std::move(next);
}

void DEventDelegateData::CallbackErased(EventSignature signature, const void* const* argv) {
    std::shared_ptr<const List> snapshot = m_listExist;
    bool sawDead = false;
    {
        DispatchScope scope(m_dispatchDepth);
        for (const EventListener& l : *snapshot) {
            if (l.Signature() != signature) continue;
            if (!l.IsAlive()) {
                sawDead = true;
                continue;
            }
            l.Invoke(argv);
        }
    }
    if (sawDead) m_listExist = LiveCopy();
}

bool DEventDispatcher::AddListener(int32_t eventType, const EventListener& listener) {
    auto& slot = m_eventTable[eventType];
    if (!slot) slot = std::make_unique<DEventDelegateData>(eventType);
    return slot->AddHandler(listener);
}

void DEventDispatcher::RemoveListener(int32_t eventType, const EventListener& listener) {
    if (DEventDelegateData* data = Find(eventType)) data->RmvHandler(listener);
}

DEventDelegateData* DEventDispatcher::Find(int32_t eventType) {
    auto it = m_eventTable.find(eventType);
    return it == m_eventTable.end() ? nullptr : it->second.get();
}

}  // namespace KyvGame
