/*
 * Runs two kinds of short effect under one shared root: drops that fly to a target and call back
 * on arrival, and bursts that end by timer. Each effect is taken from a pool, given a scene object
 * by Take, and listed under its effect id while it runs; that list owns it and supplies the count
 * for the limit. Arrival, timeout and refusal all end in Recycle, which moves the object from the
 * list back to its pool. Destroy empties the lists, the pools and the root together, and a late
 * arrival callback then finds its item no longer listed and does nothing.
 */
#include "features/battle/DropItemsCtrl.h"

#include <algorithm>
#include <string>

#include "config/mgr/BattleConfigMgr.h"
#include "config/schema/EffectFont.h"
#include "core/services/CoreHooks.h"
#include "core/services/ScriptBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "features/battle/BattleMainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

// ---- one effect object

DropItems::~DropItems() { DestroyEffect(); }

// The scene object is allocated and bound once and stays with the pooled object, so a later use
// only has to show it again. False means the allocation failed and nothing was bound.
bool DropItems::Take() {
    if (!m_go) {
        Engine::Transform* root = DropItemsCtrl::DropItemRoot();
        m_go = UIResources::AllocSceneObject(DropItemPath, root);
        if (!m_go) return false;
        UIBindingMisses::Own("DropItem", m_go->transform());
        m_tfEffect = UIWindowBase::FindChild(m_go->transform(), "m_tfEffect");
        m_EffectSortingLayer = UIWindowBase::ComponentOf<WukGame::UIEffectSortingLayer>(m_tfEffect.get());
        m_go->transform()->SetParent(root, false);
        m_go->transform()->SetLocalPosition({0, 0, 0});
        m_go->transform()->SetLocalScale({1, 1, 1});
        if (WukGame::UIEffectSortingLayer* layer = m_EffectSortingLayer.get()) layer->ResetLayer();
    }
    m_go->SetActive(true);
    return true;
}

void DropItems::DestroyEffect() {
    // The particle mover was looked up on this effect's object, so its raw pointer is cleared with
    // the effect; the next flight then looks it up again.
    if (m_goEff) m_goEff->Destroy();
    m_goEff.reset();
    m_particleTargetMove = nullptr;
}

// The scene object, the effect and the current id are kept, which lets the next drop with the same
// id skip the config lookup and the effect's creation. Clearing the action releases whatever the
// caller's callback captured.
void DropItems::Destroy() {
    m_timer.Reset();
    m_action = nullptr;
    if (m_goEff) m_goEff->SetActive(false);
    if (Engine::SceneObject* go = m_go.get()) go->SetActive(false);
}

// ---- the controller

int32_t DropItemsCtrl::MaxCount() { return CoreHooks::IsMiniGame && CoreHooks::IsMiniGame() ? 10 : 30; }

Engine::Transform* DropItemsCtrl::DropItemRoot() {
    // The root is built on first demand, and again after Destroy has cleared the handle.
    if (!m_dropItemRootRoot) {
        UIManager* mgr = UISys::Mgr();
        Engine::Transform* parent = mgr && mgr->RootCanvas() ? mgr->RootCanvas()->transform() : nullptr;
        m_dropItemRootRoot = UIResources::AllocSceneObject("UI/DropItemRoot", parent);
        if (!m_dropItemRootRoot) return nullptr;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(m_dropItemRootRoot->transform())) rect->SetAnchoredPosition({0, 0});
        m_dropItemRootRoot->transform()->SetLocalScale({1, 1, 1});
        UIBindingMisses::Own("DropItemRoot", m_dropItemRootRoot->transform());
        m_rootCanvas = UIWindowBase::ComponentOf<Engine::Canvas>(m_dropItemRootRoot.get());
        BattleMainUI* hud = mgr ? mgr->GetWindow<BattleMainUI>() : nullptr;
        // The layer sits 5 above the HUD's sorting order, so a HUD at 100 puts it at 105. The
        // order is read once, when the root is made, and only if the HUD is already created.
        if (m_rootCanvas && hud && hud->IsCreated()) m_rootCanvas->SetSortingOrder(hud->SortingOrder() + 5);
    }
    return m_dropItemRootRoot ? m_dropItemRootRoot->transform() : nullptr;
}

size_t DropItemsCtrl::RunningCount(uint32_t effectId) {
    // A lookup by find keeps a mere count query from adding an empty list for the id.
    auto it = m_dicDropTips.find(effectId);
    return it == m_dicDropTips.end() ? 0 : it->second.size();
}

// Only addresses are compared and the item is never dereferenced, so the question can be asked
// about an object that has already been freed.
bool DropItemsCtrl::IsRunning(uint32_t effectId, const DropItems* item) {
    auto it = m_dicDropTips.find(effectId);
    return it != m_dicDropTips.end() &&
           std::any_of(it->second.begin(), it->second.end(), [item](const auto& p) { return p.get() == item; });
}

// Takes the object out of the running list before handing it to the pool. An item that is no
// longer listed is ignored, so a repeated call does no harm.
void DropItemsCtrl::Recycle(uint32_t effectId, DropItems* item) {
    auto it = m_dicDropTips.find(effectId);
    if (it == m_dicDropTips.end()) return;
    std::vector<std::unique_ptr<DropItems>>& list = it->second;
    auto found = std::find_if(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; });
    if (found == list.end()) return;
    std::unique_ptr<DropItems> obj = std::move(*found);
    list.erase(found);
    // Bursts and drops share the running lists but have separate pools, so the actual type decides
    // where the object goes. Ownership is released first, so that two smart pointers never hold
    // the same object.
    if (auto* boom = dynamic_cast<ResBoomEff*>(obj.get())) {
        obj.release();
        GameMemPool<ResBoomEff>::Instance().Free(std::unique_ptr<ResBoomEff>(boom));
        return;
    }
    GameMemPool<DropItems>::Instance().Free(std::move(obj));
}

DropItems* DropItemsCtrl::CreateDropActorDieResEff(uint32_t effectId, const Engine::Vector3& start, Engine::Transform* target,
                                                   std::function<void()> onArrive) {
    // The limit counts this effect id alone, so drops with other ids do not use up its places.
    if (static_cast<int32_t>(RunningCount(effectId)) > MaxCount()) {
        if (onArrive) onArrive();
        return nullptr;
    }
    std::unique_ptr<DropItems> obj = GameMemPool<DropItems>::Instance().Alloc();
    if (!obj->Take()) return nullptr;
    DropItems* item = obj.get();
    // The object is listed before its effect is set up, because a refusal below relies on Recycle
    // finding it there.
    m_dicDropTips[effectId].push_back(std::move(obj));
    // A drop that cannot fly (no effect config, no effect or no particle mover) is refused as the
    // limit refuses one: it arrives at once and its object goes back to the pool, so it never holds
    // a place of its id's limit nor keeps its caller waiting.
    auto refuse = [effectId, item](std::function<void()> action) -> DropItems* {
        // The callback travels as a parameter, so it survives the recycling of the item. It runs
        // after the place is free again, so a callback that starts another drop does not compete
        // with this one.
        item->m_action = nullptr;
        Recycle(effectId, item);
        if (action) action();
        return nullptr;
    };
    // A pooled object may still carry the effect of another id; with the same id the old effect is
    // reused.
    if (item->m_curId != effectId) item->DestroyEffect();
    item->m_curId = effectId;
    if (!item->m_goEff) {
        const ResDef::CommonEffectConfig* cfg = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(effectId);
        if (cfg == nullptr) return refuse(std::move(onArrive));
        item->m_goEff = WukGame::UIEffectHelper::CreateUIEffectGo(std::string(cfg->EffectPath), item->m_tfEffect.get(),
                                                                 item->m_EffectSortingLayer.get(), true, {});
    }
    if (!item->m_goEff) return refuse(std::move(onArrive));
    item->m_goEff->SetActive(true);
    item->m_action = std::move(onArrive);
    if (item->m_go) item->m_go->transform()->SetPosition(start);
    item->m_initPos = start;
    if (item->m_particleTargetMove == nullptr)
        item->m_particleTargetMove = WukGame::DScriptBehaviour::GetParticleTargetMove(item->m_goEff->m_GoObj(), true);
    // From here on the item holds the callback, so it is moved back out of the item for the
    // refusal.
    if (item->m_particleTargetMove == nullptr) return refuse(std::move(item->m_action));
    item->m_particleTargetMove->Play(target, [item, effectId] {
        // The object may have gone with the layer before the particles arrived.
        if (!IsRunning(effectId, item)) return;
        // The copy keeps the function alive while it runs, even if it tears down the whole layer
        // and with it the item; Recycle then finds nothing to do. Here the item still counts
        // towards its limit during the callback.
        std::function<void()> action = item->m_action;
        if (action) action();
        Recycle(effectId, item);
    });
    return item;
}

void DropItemsCtrl::CreateResBoomEff(const Engine::Vector3& position, uint32_t effectId) {
    // A burst has no callback, so one over the limit is simply dropped.
    if (static_cast<int32_t>(RunningCount(effectId)) > MaxCount()) return;
    std::unique_ptr<ResBoomEff> obj = GameMemPool<ResBoomEff>::Instance().Alloc();
    if (!obj->Take()) return;
    ResBoomEff* item = obj.get();
    m_dicDropTips[effectId].push_back(std::move(obj));
    if (item->m_go) item->m_go->transform()->SetPosition(position);
    if (!item->m_goEff) item->m_goEff = WukGame::UIEffectHelper::CreateUIEffectGoById(effectId, item->m_tfEffect.get(), nullptr, true, {});
    if (item->m_goEff) item->m_goEff->SetActive(true);
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // The item owns the timer, and returning it to the pool resets that timer.
    item->m_timer = ScopedGameTimer(timers, timers.CreateOnceTimer("ShowGoldBoomRecycleItem", kBoomTime, [item, effectId] {
        Recycle(effectId, item);
    }));
}

void DropItemsCtrl::Destroy() {
    // The lists are moved out first, so a callback fired during teardown sees no running items and
    // cannot change the containers being walked.
    std::map<uint32_t, std::vector<std::unique_ptr<DropItems>>> all = std::move(m_dicDropTips);
    // A moved-from map is valid but its content is unspecified, so it is emptied explicitly.
    m_dicDropTips.clear();
    for (auto& [id, list] : all) {
        for (std::unique_ptr<DropItems>& obj : list) {
            obj->DestroyEffect();
            obj->Destroy();
        }
    }
    all.clear();
    GameMemPool<DropItems>::Instance().ClearPool();
    GameMemPool<ResBoomEff>::Instance().ClearPool();
    // The root goes last, after the objects whose scene objects were allocated under it.
    if (Engine::SceneObject* root = m_dropItemRootRoot.get()) UIResources::SafeDestroy(root);
    m_dropItemRootRoot = nullptr;
    m_rootCanvas = nullptr;
}

}  // namespace KyvGame
