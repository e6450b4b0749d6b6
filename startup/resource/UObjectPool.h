#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace WukGame {

// A plain framework object that UObjectPool can hand out again after it was freed.
class BasePoolObject {
public:
    virtual ~BasePoolObject() = default;
    // Called when handed out, and when freed.
    virtual void Init() = 0;
    virtual void Destroy() = 0;
    virtual std::string GetDebugName() const { return {}; }
    // The key of the object's free list.
    virtual std::string FullTypeName() const = 0;

    uint32_t ValidId = 1;
    bool Respawn = true;
    bool IsDestroyed = false;
};

// Free lists of plain objects by type. The pool owns the objects lying in it; Alloc hands ownership to
// the caller and Free takes it back (or drops the object).
class UObjectPool {
public:
    static constexpr size_t kMaxKeepPerType = 500;

    static UObjectPool& Instance();
    static void ResetForTests();

    template <class T>
    std::unique_ptr<T> Alloc(bool respawn) {
        std::unique_ptr<T> obj;
        auto& list = m_objPool[std::string(T::kFullTypeName)];
        if (respawn && !list.empty()) {
            obj.reset(static_cast<T*>(list.back().release()));
            list.pop_back();
            --m_poolObjectCnt;
        } else {
            obj = std::make_unique<T>();
        }
        obj->Respawn = respawn;
        obj->ValidId = NextObjId();
        obj->Init();
        obj->IsDestroyed = false;
        return obj;
    }
    // A second free of the same object logs and changes nothing; ownership stays with the caller then.
    void Free(std::unique_ptr<BasePoolObject>& obj);
    void Clear();
    uint32_t NextObjId() { return ++m_nextObjId; }
    int PoolObjectCount() const { return m_poolObjectCnt; }
    int PoolTypeCount() const { return static_cast<int>(m_objPool.size()); }

private:
    std::map<std::string, std::vector<std::unique_ptr<BasePoolObject>>> m_objPool;
    uint32_t m_nextObjId = 0;
    int m_poolObjectCnt = 0;
};

}  // namespace WukGame
