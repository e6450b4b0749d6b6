/*
 * Takes freed plain objects back into lists keyed by type name, from which Alloc serves later
 * requests. Free marks and destroys the object, gives it a new id, then keeps or deletes it.
 */
#include "startup/resource/UObjectPool.h"

#include "core/app/BLogger.h"

namespace WukGame {

namespace {
std::unique_ptr<UObjectPool>& UObjectPoolSlot() {
    static std::unique_ptr<UObjectPool> instance;
    return instance;
}
}  // namespace

UObjectPool& UObjectPool::Instance() {
    if (!UObjectPoolSlot()) UObjectPoolSlot() = std::make_unique<UObjectPool>();
    return *UObjectPoolSlot();
}

void UObjectPool::ResetForTests() { UObjectPoolSlot().reset(); }

void UObjectPool::Free(std::unique_ptr<BasePoolObject>& obj) {
    if (!obj) {
        BLogger::Warning("free null object");
        return;
    }
    if (obj->IsDestroyed) {
        BLogger::Warning("SceneObject repeated free: {0} {1}", obj->FullTypeName(), obj->GetDebugName());
        return;
    }
    obj->IsDestroyed = true;
    obj->Destroy();
    obj->ValidId = NextObjId();
    if (!obj->Respawn) {
        obj.reset();
        return;
    }
    // This name must equal the T::kFullTypeName that Alloc looks up, because Alloc casts whatever
    // lies in that list to T without a check.
    auto& list = m_objPool[obj->FullTypeName()];
    // A list can reach one more than the limit.
    if (list.size() <= kMaxKeepPerType) {
        list.push_back(std::move(obj));
        ++m_poolObjectCnt;
    } else {
        BLogger::Info("MemPool is full for type: {0}", obj->FullTypeName());
        obj.reset();
    }
}

void UObjectPool::Clear() {
    m_objPool.clear();
    m_poolObjectCnt = 0;
}

}  // namespace WukGame
