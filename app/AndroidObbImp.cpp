/*
 * Drives the expansion-file download by forwarding calls to a Java object and turning failures
 * into fixed fallback values. The public operations go through CallManager, which gets the object
 * from Manager, makes the call and converts the result. Manager keeps the object between calls and
 * drops it when the bridge generation changes. JavaExceptions raised by these calls are caught and
 * logged here, so callers see only the fallback.
 */
#include "app/AndroidObbImp.h"

#include <cstdint>
#include <type_traits>
#include <variant>

#include "core/app/BLogger.h"
#include "platform/WukLib.h"

namespace KyvGame {

using WukGame::JavaAs;
using WukGame::JavaBridge;
using WukGame::JavaException;
using WukGame::JavaObject;
using WukGame::JavaValue;
using State = WukGame::ObbDownloadState;

// The first lookup of the Java manager happens here, so a missing class is already logged during
// construction, and the object stays usable.
AndroidObbImp::AndroidObbImp() {
    JavaObject activity = WukGame::WukLib::GetActivity();
    CallManager<std::monostate>("OnCreate", {activity}, {});
}

JavaObject AndroidObbImp::Manager() {
    WukGame::IJavaBridge* bridge = JavaBridge::Get();
    // An object obtained through an earlier bridge must not be used with a new one, so a changed
    // generation discards it before the lookup below.
    if (m_bridgeGeneration != JavaBridge::Generation()) {
        m_jo = {};
        m_bridgeGeneration = JavaBridge::Generation();
    }
    // Only success is remembered. While the object is missing, each call tries the lookup again.
    if (!m_jo && bridge != nullptr) {
        try {
            if (bridge->LoadClass(kObbMgrClass)) m_jo = JavaAs<JavaObject>(bridge->CallStatic(kObbMgrClass, "Instance", {}));
        } catch (const JavaException&) {
            m_jo = {};
        }
    }
    if (!m_jo) WukGame::BLogger::Warning("Get Android java class failed: {0}", std::string(kObbMgrClass));
    return m_jo;
}

// T is the expected result type, with std::monostate for Java methods whose result is ignored. The
// fallback covers both a missing manager and a thrown JavaException.
template <class T>
T AndroidObbImp::CallManager(const char* method, const WukGame::JavaArgs& args, T fallback) {
    JavaObject manager = Manager();
    if (!manager) return fallback;
    try {
        JavaValue value = JavaBridge::Get()->Call(manager, method, args);
        if constexpr (std::is_same_v<T, std::monostate>) {
            return {};
        } else {
            // The conversion stays inside the try, so a JavaException thrown by it also ends in
            // the fallback.
            return JavaAs<T>(value);
        }
    } catch (const JavaException& e) {
        WukGame::BLogger::Warning("call {0}.{1} failed: {2}", std::string(kObbMgrClass), std::string(method), std::string(e.what()));
        return fallback;
    }
}

std::string AndroidObbImp::GetMainObbFileName(int verCode) {
    return CallManager<std::string>("GetMainObbFileName", {int32_t{verCode}}, {});
}

std::string AndroidObbImp::GetMainObbFilePath(int verCode) {
    return CallManager<std::string>("GetMainObbFilePath", {int32_t{verCode}}, {});
}

// -1 means that the call never reached Java or failed there.
int AndroidObbImp::StartDownLoadObb() { return CallManager<int32_t>("StartDownLoadObb", {}, -1); }

void AndroidObbImp::ContinueDownLoadObb(bool downOverCell) {
    CallManager<std::monostate>("ContinueDownLoadObb", {downOverCell}, {});
}

void AndroidObbImp::PauseDownload() { CallManager<std::monostate>("PauseDownload", {}, {}); }

State AndroidObbImp::GetState() {
    int32_t state = CallManager<int32_t>("GetState", {}, static_cast<int32_t>(State::STATE_IDLE));
    // The cast is made only for values in 1..19; 25, for example, is logged and reported as
    // STATE_FAILED. The STATE_IDLE fallback lies within the range and passes through unchanged.
    if (state >= 1 && state <= 19) return static_cast<State>(state);
    WukGame::BLogger::Warning("invalid android obb download state: {0}", state);
    return State::STATE_FAILED;
}

std::string AndroidObbImp::GetStateString(State state) {
    return CallManager<std::string>("GetStateString", {static_cast<int32_t>(state)}, {});
}

// The result points into this object and is never null; a later call overwrites the same data.
// When there is no new progress, or a field read throws, the fields not yet read keep their
// previous values.
const WukGame::ObbDownloadProgress* AndroidObbImp::GetProgress() {
    if (CallManager<bool>("IsHaveProgress", {}, false)) {
        JavaObject progress = CallManager<JavaObject>("GetProgress", {}, {});
        if (progress) {
            try {
                WukGame::IJavaBridge* bridge = JavaBridge::Get();
                m_progress.mOverallTotal = JavaAs<int64_t>(bridge->GetField(progress, "mOverallTotal"));
                m_progress.mOverallProgress = JavaAs<int64_t>(bridge->GetField(progress, "mOverallProgress"));
                m_progress.mTimeRemaining = JavaAs<int64_t>(bridge->GetField(progress, "mTimeRemaining"));
                m_progress.mCurrentSpeed = JavaAs<float>(bridge->GetField(progress, "mCurrentSpeed"));
            } catch (const JavaException& e) {
                WukGame::BLogger::Warning("read obb download progress failed: {0}", std::string(e.what()));
            }
        }
    }
    // On completion the last reported progress may lag behind: a total of 5000000000 with 100
    // reported becomes 5000000000 of 5000000000.
    if (GetState() == State::STATE_COMPLETED) m_progress.mOverallProgress = m_progress.mOverallTotal;
    return &m_progress;
}

}  // namespace KyvGame
