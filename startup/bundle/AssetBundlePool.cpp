/*
 * Keeps the registry of open bundles by name, counts who holds them and frees the ones without a
 * holder. While a load runs, the bundles it opens carry a temporary reference from its stack; when
 * the stack is popped, lasting references from dependents to their dependencies take over. A
 * bundle left without references enters the unused set unless it is persistent, and
 * UnloadAllUnused and the expiry routine empty that set. Freeing goes through FreeAssetBundle,
 * which also releases the bundle's dependencies, so one free can make others unused.
 */
#include "startup/bundle/AssetBundlePool.h"

#include <algorithm>

#include "core/app/BLogger.h"
#include "engine/Time.h"
#include "startup/bundle/AssetBundleDepend.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/release/AssetBundleUtil.h"

namespace WukGame {

// Refuses a second reference from the same dependent bundle: "a" added twice leaves a count of 1
// and returns false. "__from_stack" may be added by two overlapping loads and then counts 2.
bool AssetBundleInfo::AddRef(const std::string& source) {
    bool multi = !source.empty() && source[0] == '_';
    if (!multi && std::find(m_referedBy.begin(), m_referedBy.end(), source) != m_referedBy.end()) {
        BLogger::EditorFatal("repeat assetbundle depend refer count, ab:{0},refer by {1}", m_assetMd5Path, source);
        return false;
    }
    m_referedBy.push_back(source);
    ++m_refCnt;
    BLogger::Assert(m_refCnt == static_cast<int>(m_referedBy.size()));
    return true;
}

// Takes away one entry, not all of that source, so a source that was added twice has to be removed
// twice. An unknown source changes nothing and returns false.
bool AssetBundleInfo::DecRef(const std::string& source) {
    auto it = std::find(m_referedBy.begin(), m_referedBy.end(), source);
    if (it == m_referedBy.end()) {
        BLogger::EditorFatal("DecRef failed, AbPath: {0}, refer by {1} not exist", m_assetMd5Path, source);
        return false;
    }
    m_referedBy.erase(it);
    --m_refCnt;
    BLogger::Assert(m_refCnt == static_cast<int>(m_referedBy.size()));
    return true;
}

void AssetBundleInfo::Refresh() { m_refreshTime = Engine::Time::time(); }

// The limit itself does not count as expired: refreshed at 100 with an expiry time of 20, a bundle
// is still fresh at 120 and expired just after.
bool AssetBundleInfo::CheckExpire(float expireTime) const { return m_refreshTime + expireTime < Engine::Time::time(); }

void AssetBundlePool::Start() { StartRoutine(CortCheckExpire()); }

std::shared_ptr<AssetBundleInfo> AssetBundlePool::FindInfo(const std::string& name) const {
    auto it = m_allAssetBundle.find(name);
    return it == m_allAssetBundle.end() ? nullptr : it->second;
}

// A lookup counts as use and restarts the expiry clock, but it takes no reference. The pointer
// stays good only as long as something else keeps the bundle open.
Engine::AssetBundle* AssetBundlePool::TryGetAssetBundle(const std::string& name) {
    auto info = FindInfo(name);
    if (!info) return nullptr;
    info->Refresh();
    return info->m_assetBundle.get();
}

// The count and the unused set have to change together, so code in the pool takes references
// through here and not on the info directly.
void AssetBundlePool::AddRefInfo(AssetBundleInfo& info, const std::string& source) {
    info.AddRef(source);
    m_unusedRefAbSet.erase(info.m_assetMd5Path);
}

void AssetBundlePool::DecRefInfo(AssetBundleInfo& info, const std::string& source) {
    info.DecRef(source);
    // A persistent bundle fails this test even at count 0, which keeps it out of the unused set.
    if (IsUnusedAb(info)) m_unusedRefAbSet.insert(info.m_assetMd5Path);
}

bool AssetBundlePool::AddRef(const std::string& name, const std::string& source) {
    auto info = FindInfo(name);
    if (!info) {
        BLogger::Warning("Add refer failed, find abpath error: {0}", Display(name));
        return false;
    }
    AddRefInfo(*info, source);
    return true;
}

void AssetBundlePool::DecRef(const std::string& name, const std::string& source) {
    // Unlike AddRef, an unknown name passes without a warning.
    if (auto info = FindInfo(name)) DecRefInfo(*info, source);
}

void AssetBundlePool::BindAbToStack(AssetBundleLoadStackItem& stack, const std::string& name) {
    // One stack holds a bundle once, however often the load meets it, which matches the single
    // release in PopAbStatck.
    if (!stack.PushAssetBundle(name)) return;
    BLogger::Assert(AddRef(name, kFromStack));
}

// Registers a freshly opened bundle, or refreshes one already known. A known name has to come with
// the same bundle object, and it gets no stack reference here; that takes a call to BindAbToStack.
void AssetBundlePool::BindAssetsToPool(AssetBundleLoadStackItem& stack, const std::string& name,
                                       Engine::AssetBundle* bundle, bool persist, const std::string& from) {
    if (bundle == nullptr) {
        BLogger::Warning("BindAssetsToPool failed. AssetBundle is null, abPath: {0}", name);
        return;
    }
    auto info = FindInfo(name);
    if (info) {
        BLogger::Assert(info->m_assetBundle.get() == bundle);
    } else {
        info = std::make_shared<AssetBundleInfo>(name, bundle, from);
        // The map entry has to exist before BindAbToStack, because that looks the bundle up by
        // name to add the reference.
        m_allAssetBundle[name] = info;
        ++m_openedCount;
        BindAbToStack(stack, name);
        if (AssetBundleDepend::Instance().IsNeverExpireAb(name)) {
            // This reference has no dependent behind it. It keeps the bundle out of the unused set
            // until UnloadAllUnused(true) or ForceUnloadAll drops it.
            AddRefInfo(*info, kFromNeverExpire);
            m_neverExpireAssetBundleList.push_back(name);
        }
    }
    info->Refresh();
    // Persistence is raised here and not lowered: a later bind with persist false leaves the flag
    // as it is. The bundle may already be waiting in the unused set, so it is taken out.
    if ((IsNeedPersistAb(name) || persist) && !info->m_persist) {
        info->m_persist = true;
        m_persitAssetBundle.insert(name);
        m_unusedRefAbSet.erase(name);
    }
}

void AssetBundlePool::PushAbStack(std::shared_ptr<AssetBundleLoadStackItem> stack) {
    // As long as a stack is listed here, HasOpenStack holds back the expiry routine, so bundles
    // are not expired in the middle of a load.
    m_listAllocStack.push_back(std::move(stack));
}

// Takes one reference on each listed dependency that is open, and records it in m_listAddRefer so
// that FreeAssetBundle can give back exactly what was taken. Dependencies already recorded are
// skipped, so a later load that touches the same bundle adds only those opened since.
void AssetBundlePool::RefToAllDependAb(const std::shared_ptr<AssetBundleInfo>& info) {
    const auto* deps = AssetBundleDepend::Instance().GetAssetDeps(info->m_assetMd5Path);
    if (!deps) return;
    for (const auto& dep : *deps) {
        if (dep == info->m_assetMd5Path) continue;
        auto depInfo = FindInfo(dep);
        if (!depInfo) continue;
        if (std::find(info->m_listAddRefer.begin(), info->m_listAddRefer.end(), depInfo) != info->m_listAddRefer.end())
            continue;
        info->m_listAddRefer.push_back(depInfo);
        AddRefInfo(*depInfo, info->m_assetMd5Path);
    }
}

// Ends a load by turning its temporary references into lasting ones. With r depending on a and b,
// and both of these on c, the stack r, a, c, b leaves r at 0 and unused, a and b held by r, and c
// held by a and b. A stack that is not listed, such as one popped before, is ignored.
void AssetBundlePool::PopAbStatck(const std::shared_ptr<AssetBundleLoadStackItem>& stack) {
    auto it = std::find(m_listAllocStack.begin(), m_listAllocStack.end(), stack);
    if (it == m_listAllocStack.end()) return;
    m_listAllocStack.erase(it);
    for (const auto& name : stack->m_listAbPath) {
        auto info = FindInfo(name);
        if (!info) {
            BLogger::Warning("PopAbStatck faield, get asetbundle failed: {0}", Display(name));
            continue;
        }
        RefToAllDependAb(info);
        // A dependency that stands before its dependent in the stack may enter the unused set here
        // for a moment. AddRefInfo takes it out again at the dependent's turn, and nothing is
        // freed inside this loop.
        DecRefInfo(*info, kFromStack);
    }
    FreeAbStackItem(*stack);
}

bool AssetBundlePool::IsNeedPersistAb(const std::string& name) const {
    if (name == AssetBundleUtil::GetShaderBundlePath()) return true;
    for (const auto& prefix : m_mapNeedPersistPath)
        if (name.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

// Registers what GetAssetAllDeps returns for each name. Bundles already open are not changed by
// this; they get the flag at their next BindAssetsToPool.
void AssetBundlePool::RegPersistAssetBundlePath(const std::vector<std::string>& names) {
    for (const auto& name : names)
        for (const auto& dep : AssetBundleDepend::Instance().GetAssetAllDeps(name))
            if (std::find(m_mapNeedPersistPath.begin(), m_mapNeedPersistPath.end(), dep) == m_mapNeedPersistPath.end())
                m_mapNeedPersistPath.push_back(dep);
}

bool AssetBundlePool::IsAssetBundleDependLoad(const std::string& name) const {
    auto info = FindInfo(name);
    return info && info->m_persitAndLoadAllDep;
}

void AssetBundlePool::MarkAssetBundleDependLoad(const std::string& name) {
    auto info = FindInfo(name);
    // Goes by the name rules and not by m_persist, so a bundle made persistent only through the
    // argument of BindAssetsToPool is not marked.
    if (info && IsNeedPersistAb(name)) info->m_persitAndLoadAllDep = true;
}

// The one place where a bundle is closed. It checks neither references nor persistence, so callers
// decide that first. A second call for the same info returns at once, because the bundle pointer
// is cleared below.
void AssetBundlePool::FreeAssetBundle(const std::shared_ptr<AssetBundleInfo>& info) {
    if (!info || !info->m_assetBundle) return;
    auto holder = info;  // the registry entry goes below
    // A dependency whose last holder this was enters the unused set here and can be freed by a
    // later round.
    for (const auto& dep : holder->m_listAddRefer) DecRefInfo(*dep, holder->m_assetMd5Path);
    holder->m_listAddRefer.clear();
    // Through the web build's own transport when one is installed; loaded objects stay in both cases.
    AssetBundleLoader* loader = AssetBundleLoader::Instance();
    // The pool can be asked to free bundles while there is no loader, so the instance is checked
    // first.
    if (IWebRequestABHandle* handler = loader ? loader->CustomHandler() : nullptr) {
        handler->UnloadAssetBundle(holder->m_assetBundle.get(), false);
    } else {
        holder->m_assetBundle->Unload(false);
    }
    holder->m_assetBundle = nullptr;
    m_persitAssetBundle.erase(holder->m_assetMd5Path);
    m_allAssetBundle.erase(holder->m_assetMd5Path);
    m_unusedRefAbSet.erase(holder->m_assetMd5Path);
}

// Frees in waves until no unused bundle is left. For r over a and b, both over c, the first wave
// frees r, the second a and b, the third c, and freed ends at 4.
void AssetBundlePool::UnloadAllUnused(bool clearNeverExpire) {
    // Lets a running ExpirePass see that its list is out of date and stop.
    ++m_currUnloadSeq;
    float start = Engine::Time::realtimeSinceStartup();
    if (clearNeverExpire) {
        for (const auto& name : m_neverExpireAssetBundleList) DecRef(name, kFromNeverExpire);
        m_neverExpireAssetBundleList.clear();
    }
    int freed = 0;
    while (!m_unusedRefAbSet.empty()) {
        std::vector<std::shared_ptr<AssetBundleInfo>> list;
        for (const auto& name : m_unusedRefAbSet) {
            auto info = FindInfo(name);
            // A name can be in the set without a registered bundle: if a dependency is
            // force-unloaded before its dependent, the dependent's release inserts the name again.
            if (!info) continue;
            if (!IsUnusedAb(*info)) {
                BLogger::Warning("ab is used, maybe bug: {0}", Display(name));
                continue;
            }
            list.push_back(info);
        }
        // Cleared before the freeing starts, because FreeAssetBundle inserts the next wave's names
        // into this same set.
        m_unusedRefAbSet.clear();
        for (const auto& info : list) {
            FreeAssetBundle(info);
            ++freed;
        }
    }
    BLogger::Info("------------unloadunused pool used time: {0}, abCount[{1}]--------------",
                  Engine::Time::realtimeSinceStartup() - start, freed);
}

// Only notes the request. The expiry routine carries it out in a later frame, so a bundle that is
// taken up again in between can stay.
void AssetBundlePool::UnloadBinAssetBundle(const std::string& name) {
    if (!FindInfo(name)) return;
    m_waitUnloadAbList.push_back(name);
    m_unloadWaitLastFrame = Engine::Time::frameCount();
}

void AssetBundlePool::RealUnloadBinAssetBundle(const std::string& name) {
    auto info = FindInfo(name);
    // Checked at the time of freeing, since references may have been added after the request.
    if (info && !info->m_persist && info->m_refCnt < 1) FreeAssetBundle(info);
}

void AssetBundlePool::BatFreeWaitUnloadAb() {
    while (!m_waitUnloadAbList.empty()) {
        // Copied before pop_back destroys the string. A name requested twice is harmless, as the
        // second round no longer finds it.
        std::string name = m_waitUnloadAbList.back();
        m_waitUnloadAbList.pop_back();
        RealUnloadBinAssetBundle(name);
    }
}

void AssetBundlePool::ForceUnloadBinAssetBundle(const std::string& name) {
    if (auto info = FindInfo(name)) FreeAssetBundle(info);
}

// Closes bundles whether held or persistent, with the shader bundle as the one exception.
void AssetBundlePool::ForceUnloadAll() {
    for (const auto& name : m_neverExpireAssetBundleList) DecRef(name, kFromNeverExpire);
    m_neverExpireAssetBundleList.clear();
    // Gathered first, because FreeAssetBundle erases from the map that is being walked.
    std::vector<std::shared_ptr<AssetBundleInfo>> all;
    for (const auto& [name, info] : m_allAssetBundle)
        if (name != AssetBundleUtil::GetShaderBundlePath()) all.push_back(info);
    for (const auto& info : all) FreeAssetBundle(info);
}

void AssetBundlePool::StartAutoExpire() { m_startAutoExpireTime = Engine::Time::time(); }

void AssetBundlePool::MarkAssetBundleUnloadHot(const std::string& name) {
    if (auto info = FindInfo(name)) info->m_unloadHot = true;
}

// Refills one shared member on each call, so the returned reference shows new numbers after the
// next call. Hooks that were not installed count as 0.
const AssetBundlePoolStat& AssetBundlePool::GetStat() {
    m_stat.assetBundleCount = static_cast<int>(m_allAssetBundle.size());
    m_stat.noClearnAssetBundleCout = static_cast<int>(m_persitAssetBundle.size());
    m_stat.abLoadingStackCount = static_cast<int>(m_listAllocStack.size());
    m_stat.abUnusedCount = static_cast<int>(m_unusedRefAbSet.size());
    m_stat.templateCacheCount = GetTemplateCacheCount ? GetTemplateCacheCount() : 0;
    m_stat.loadingResourceCount = GetLoadingResourceCount ? GetLoadingResourceCount() : 0;
    return m_stat;
}

std::string AssetBundlePool::GetAllAssetBundleDebugInfo() const {
    std::string persist, normal;
    int persistCount = 0, normalCount = 0;
    for (const auto& [name, info] : m_allAssetBundle) {
        std::string& block = info->m_persist ? persist : normal;
        (info->m_persist ? persistCount : normalCount)++;
        block += name + ",ref count:" + std::to_string(info->m_refCnt) + ",persist:" + (info->m_persist ? "True" : "False") +
                 ",unused set:" + (IsInUnusedSet(name) ? "True" : "False") + ", from:" + info->m_debugFrom + "\n";
        for (const auto& source : info->m_referedBy) block += "\t-" + source + "\n";
    }
    return persist + "--------------------------persistCount:" + std::to_string(persistCount) + "\n" + normal +
           "--------------------------normalCount:" + std::to_string(normalCount);
}

// Gathers the expired bundles first and frees them afterwards, since freeing changes the set.
// Dependencies released on the way are not in this pass's list and wait for a later one.
void AssetBundlePool::ExpirePass() {
    m_unloadTempList.clear();
    for (const auto& name : m_unusedRefAbSet) {
        auto info = FindInfo(name);
        if (!info) continue;
        if (info->m_refCnt > 0) {
            BLogger::Warning("Assetbundle has refer num , but in unused list: {0}", Display(name));
            continue;
        }
        if (info->CheckExpire(AssetBundlePoolConfig::AutoFreeAssetBundleExpireTime)) m_unloadTempList.push_back(info);
    }
    float start = Engine::Time::realtimeSinceStartup();
    uint32_t seq = m_currUnloadSeq;
    for (size_t i = 0; i < m_unloadTempList.size(); ++i) {
        if (seq != m_currUnloadSeq) break;
        // Tested before each free, so it limits when the next one may start; a single slow unload
        // can still run past the budget.
        if (Engine::Time::realtimeSinceStartup() - start >= AssetBundlePoolConfig::AutoFreeMaxDurOnce) break;
        if (static_cast<int>(i) > AssetBundlePoolConfig::AutoFreeMaxFreeAssetOnce) break;
        const auto& info = m_unloadTempList[i];
        if (!IsUnusedAb(*info)) {
            BLogger::Info("CortCheckExpire faield, abInfo[{0}] is used again, cancel this unload", Display(info->m_assetMd5Path));
            break;
        }
        if (HasOpenStack() || !info->m_assetBundle) break;
        if (info->CheckExpire(AssetBundlePoolConfig::AutoFreeAssetBundleExpireTime)) FreeAssetBundle(info);
    }
    m_unloadTempList.clear();
}

// Runs for the life of the pool and handles both requested unloads and expiry. The requested ones
// come before the check on auto expiry, so they are carried out even when that is switched off.
Engine::Routine AssetBundlePool::CortCheckExpire() {
    co_await Engine::NextFrame{};
    for (;;) {
        if (m_unloadWaitLastFrame >= 0 && Engine::Time::frameCount() != m_unloadWaitLastFrame && !m_waitUnloadAbList.empty())
            BatFreeWaitUnloadAb();
        // Expiry starts 10 seconds after StartAutoExpire: started at 100, the first pass can run
        // at 110. A start time of 0, as StopAutoExpire sets it, means off. Queued loads and open
        // stacks put the pass off to a later frame.
        if (m_startAutoExpireTime <= 1 || Engine::Time::time() < m_startAutoExpireTime + 10 ||
            (IsHaveLoadingTask && IsHaveLoadingTask()) || HasOpenStack()) {
            co_await Engine::NextFrame{};
            continue;
        }
        ExpirePass();
        co_await Engine::WaitForSeconds{AssetBundlePoolConfig::AutoCheckFreeAssetBundleInterval};
    }
}

}  // namespace WukGame
