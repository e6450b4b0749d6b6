#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/app/BLogger.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// An object that a GameMemPool hands out and takes back.
class IMemPoolObject {
public:
    virtual ~IMemPoolObject() = default;
    // Called on every allocation, for new and reused objects alike.
    virtual void InitFromPool() = 0;
    // Called when the object goes back to its pool.
    virtual void Destroy() = 0;
};

class DMemPoolBase {
public:
    virtual ~DMemPoolBase() = default;
    virtual int GetPoolCount() const = 0;
    virtual void ClearPool() = 0;
};

// Every GameMemPool, in the order they were first used.
class DMemPoolMgr : public Singleton<DMemPoolMgr> {
public:
    void RegMemPool(DMemPoolBase* pool);
    void ClearAllPool();

private:
    std::vector<DMemPoolBase*> m_listPool;
};

// "Ns.Type" for log lines.
std::string PoolTypeName(const std::type_info& type);

// Reuses short-lived objects, the last freed first. An object handed out belongs to the caller
// until it gives it back with Free; the pool keeps only the free ones, without an upper bound.
template <class T>
    requires std::derived_from<T, IMemPoolObject> && std::default_initializable<T>
class GameMemPool final : public Singleton<GameMemPool<T>>, public DMemPoolBase {
public:
    GameMemPool() { DMemPoolMgr::Instance().RegMemPool(this); }

    std::unique_ptr<T> Alloc() {
        std::unique_ptr<T> obj;
        if (m_objPool.empty()) {
            obj = std::make_unique<T>();
        } else {
            obj = std::move(m_objPool.back());
            m_objPool.pop_back();
        }
        obj->InitFromPool();
        return obj;
    }

    // An absent object is ignored. Holding objects by unique_ptr makes a second free of the same
    // object impossible.
    void Free(std::unique_ptr<T> obj) {
        if (!obj) return;
        obj->Destroy();
        m_objPool.push_back(std::move(obj));
    }

    void ClearPool() override {
        WukGame::BLogger::Info("clear memory[{0}] count[{1}]", PoolTypeName(typeid(T)), GetPoolCount());
        m_objPool.clear();
    }

    int GetPoolCount() const override { return static_cast<int>(m_objPool.size()); }

private:
    std::vector<std::unique_ptr<T>> m_objPool;
};

}  // namespace KyvGame
