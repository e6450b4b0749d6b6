#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/app/DLogger.h"

namespace WukGame {

// A small free list for the UI's vertex effects. Elements are owned by the pool while free and by the
// caller between Get and Release.
template <class T>
class UiEffectObjectPool {
public:
    using Action = std::function<void(T&)>;
    UiEffectObjectPool(Action onGet = {}, Action onRelease = {})
        : m_ActionOnGet(std::move(onGet)), m_ActionOnRelease(std::move(onRelease)) {}

    int countAll = 0;
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll - countInactive(); }

    std::unique_ptr<T> Get() {
        std::unique_ptr<T> element;
        if (m_Stack.empty()) {
            element = std::make_unique<T>();
            ++countAll;
        } else {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    void Release(std::unique_ptr<T> element) {
        if (!element) return;
        if (!m_Stack.empty() && m_Stack.back().get() == element.get()) {
            KyvGame::DLogger::Error("Internal error. Trying to destroy object that is already released to pool.");
            // Pushing it again would hand the same object out twice.
            (void)element.release();
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push_back(std::move(element));
    }

    void Clear() {
        m_Stack.clear();
        countAll = 0;
    }

private:
    std::vector<std::unique_ptr<T>> m_Stack;
    Action m_ActionOnGet, m_ActionOnRelease;
};

// Pooled lists, emptied when they come back.
template <class T>
class UiEffectListPool {
public:
    static std::unique_ptr<std::vector<T>> Get() { return Pool().Get(); }
    static void Release(std::unique_ptr<std::vector<T>> list) { Pool().Release(std::move(list)); }
    static UiEffectObjectPool<std::vector<T>>& Pool() {
        static UiEffectObjectPool<std::vector<T>> pool({}, [](std::vector<T>& l) { l.clear(); });
        return pool;
    }
};

}  // namespace WukGame
