#pragma once

// Pools of the battle's short-lived objects. Objects are reused last in, first
// out (the most recently freed one first); which instance comes back can show in
// a battle, because a reused object keeps whatever its reset leaves alone.
//
// A pool owns every object it ever made until the pool itself goes, so a stale
// reference reaches a reused object, never freed memory. Pools belong to one
// battle (its FMemPoolMgr), so battles can run side by side in one process.

#include <cassert>
#include <concepts>
#include <memory>
#include <typeinfo>
#include <vector>
#ifndef NDEBUG
#include <unordered_set>
#endif

#include "core/app/BLogger.h"
#include "battle/fixmath/FTypeSlot.h"
#include "core/app/MemPool.h"

namespace BattleCore {

// A process-wide instance of T, made on first use and never released. For
// shared read-only holders (the config managers); battle state never lives here.
template <typename T>
class FSingleton {
public:
    static T& Instance() {
        static T sInstance;
        return sInstance;
    }
};

// Interface of pooled objects (any type with these two calls can be pooled).
class FMemPoolObject {
public:
    virtual ~FMemPoolObject() = default;
    virtual void InitFromPool() = 0;  // when the pool hands the object out
    virtual void Destroy() = 0;       // when it is given back
};

template <typename T>
concept PooledObject = requires(T& t) {
    t.InitFromPool();
    t.Destroy();
};

class FMemPoolBase {
public:
    virtual ~FMemPoolBase() = default;
    virtual void ClearPool() = 0;
};

// The registry of one battle's pools: ClearAllPool empties each in the order the
// pools were first used.
class FMemPoolMgr {
public:
    FMemPoolMgr() = default;
    FMemPoolMgr(const FMemPoolMgr&) = delete;
    FMemPoolMgr& operator=(const FMemPoolMgr&) = delete;

    void RegMemPool(FMemPoolBase* pool) { m_listPool.push_back(pool); }
    void ClearAllPool() {
        for (FMemPoolBase* pool : m_listPool) pool->ClearPool();
    }
    size_t PoolCount() const { return m_listPool.size(); }

    // The battle's pool of T, made and registered on first use.
    template <typename Pool>
    Pool& GetPool() {
        if (FMemPoolBase* pool = m_owned.Find<Pool>()) return static_cast<Pool&>(*pool);
        return static_cast<Pool&>(m_owned.Put<Pool>(std::make_unique<Pool>(*this)));
    }

private:
    std::vector<FMemPoolBase*> m_listPool;
    struct PoolFamily;
    FTypeSlotTable<PoolFamily, FMemPoolBase> m_owned;
};

// Objects that need InitFromPool/Destroy around each use.
template <PooledObject T>
class FMemPool : public FMemPoolBase {
public:
    explicit FMemPool(FMemPoolMgr& mgr) { mgr.RegMemPool(this); }
    FMemPool(const FMemPool&) = delete;
    FMemPool& operator=(const FMemPool&) = delete;

    T* Alloc() {
        T* obj;
        if (m_objPool.empty()) {
            m_all.push_back(std::make_unique<T>());
            obj = m_all.back().get();
        } else {
            obj = m_objPool.back();
            m_objPool.pop_back();
#ifndef NDEBUG
            m_free.erase(obj);
#endif
        }
        obj->InitFromPool();
        return obj;
    }

    // A new object that the pool owns but did not hand out from its free list (the original's plain
    // `new`): it starts as constructed and joins the free list only when it is freed.
    T* New() {
        m_all.push_back(std::make_unique<T>());
        return m_all.back().get();
    }

    void Free(T* obj) {
        if (!obj) return;
#ifndef NDEBUG
        // A second free would hand the object out twice.
        const bool fresh = m_free.insert(obj).second;
        assert(fresh && "object freed twice");
        (void)fresh;
#endif
        obj->Destroy();
        m_objPool.push_back(obj);
    }

    void ClearPool() override {
        WukGame::BLogger::Info("clear memory[{0}] count[{1}]", KyvGame::PoolTypeName(typeid(T)), m_objPool.size());
        m_objPool.clear();
#ifndef NDEBUG
        m_free.clear();
#endif
    }

    size_t FreeCount() const { return m_objPool.size(); }

private:
    std::vector<T*> m_objPool;  // free list, last freed at the back
    std::vector<std::unique_ptr<T>> m_all;
#ifndef NDEBUG
    std::unordered_set<T*> m_free;
#endif
};

// Plain data objects: no callbacks, not registered, so ClearAllPool keeps them.
template <typename T>
class FDataPool {
public:
    FDataPool() = default;
    FDataPool(const FDataPool&) = delete;
    FDataPool& operator=(const FDataPool&) = delete;

    T* Alloc() {
        if (m_objPool.empty()) {
            m_all.push_back(std::make_unique<T>());
            return m_all.back().get();
        }
        T* obj = m_objPool.back();
        m_objPool.pop_back();
        return obj;
    }
    void Free(T* obj) {
        if (obj) m_objPool.push_back(obj);
    }
    size_t FreeCount() const { return m_objPool.size(); }

private:
    std::vector<T*> m_objPool;
    std::vector<std::unique_ptr<T>> m_all;
};

// Collections, handed out empty.
template <typename TCollection>
class FCollectionPool : public FMemPoolBase {
public:
    explicit FCollectionPool(FMemPoolMgr& mgr) { mgr.RegMemPool(this); }
    FCollectionPool(const FCollectionPool&) = delete;
    FCollectionPool& operator=(const FCollectionPool&) = delete;

    TCollection* Alloc() {
        TCollection* obj;
        if (m_objPool.empty()) {
            m_all.push_back(std::make_unique<TCollection>());
            obj = m_all.back().get();
        } else {
            obj = m_objPool.back();
            m_objPool.pop_back();
        }
        obj->clear();
        return obj;
    }
    void Free(TCollection* obj) {
        if (!obj) return;
        obj->clear();
        m_objPool.push_back(obj);
    }
    void ClearPool() override {
        WukGame::BLogger::Info("clear memory[{0}] count[{1}]", KyvGame::PoolTypeName(typeid(TCollection)),
                               m_objPool.size());
        m_objPool.clear();
    }
    size_t FreeCount() const { return m_objPool.size(); }

private:
    std::vector<TCollection*> m_objPool;
    std::vector<std::unique_ptr<TCollection>> m_all;
};

}  // namespace BattleCore
