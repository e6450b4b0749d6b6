/*
 * Shows the expansion-file download and unpacks the finished file. DownloadUIBase keeps title,
 * progress, message and button state itself and mirrors it to a view when one is set.
 * ObbDownBehaviour asks the platform downloader to start, then a routine polls its state each
 * frame and picks the text and the button action for it. Button presses change the downloader and
 * restart that routine. ObbMgr::DecompressAllObb is a separate routine that writes the archive's
 * entries to the external bundle folder.
 */
#include "startup/release/ObbDownBehaviour.h"

#include <cstdio>

#include "core/app/BLogger.h"
#include "core/services/BaseConfigInfo.h"
#include "core/util/StringFormat.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/StartupText.h"
#include "startup/vfs/ZipUtil.h"

namespace WukGame {

using S = ObbDownloadState;
using T = StartupTextDefine;

DownloadUIBase::DownloadUIBase() : m_confirmUI(std::make_unique<ReleaseConfirmBehaviour>(nullptr)) {}

// Replays the kept title, progress and button, so a view set late shows the current state. A null
// view detaches the message box too.
void DownloadUIBase::SetView(std::unique_ptr<IDownloadScreenView> view) {
    m_view = std::move(view);
    m_confirmUI->SetView(m_view ? m_view->MessageBoxView() : nullptr);
    if (!m_view) return;
    m_view->SetTitle(m_title);
    m_view->SetProgress(m_process);
    m_view->SetButton(m_btnShown, m_btnText, [this] { OnCtrlBtnClick(); });
}

void DownloadUIBase::SetTitle(std::string title) {
    m_title = std::move(title);
    if (m_view) m_view->SetTitle(m_title);
}

void DownloadUIBase::SetProcess(float value) {
    m_process = value;
    if (m_view) m_view->SetProgress(m_process);
}

void DownloadUIBase::ShowText(const std::string& text) {
    if (text.empty()) {
        // The box is closed as if it had been confirmed; ShowText installs empty handlers, so
        // nothing else follows from that.
        if (m_confirmUI->isShown()) m_confirmUI->OnConfirm();
        return;
    }
    m_confirmUI->ShowConfirm(text, false, {}, {});
}

// Counts in units of 1024 * 1024 bytes: 10000000 bytes give "9.537M".
std::string DownloadUIBase::GetDataSizeDisp(int64_t size) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3fM", static_cast<double>(size) / 1024.0 / 1024.0);
    return buffer;
}

void DownloadUIBase::ShowCtrlBtn(std::string labelText, std::function<void()> onBtnClick) {
    m_btnText = std::move(labelText);
    m_ctrlBtnOnClick = std::move(onBtnClick);
    m_btnShown = true;
    // The view gets a forwarder rather than the action itself, so a press runs whatever action is
    // current at that moment.
    if (m_view) m_view->SetButton(true, m_btnText, [this] { OnCtrlBtnClick(); });
}

void DownloadUIBase::OnCtrlBtnClick() {
    // Copied first, because the action may call ShowCtrlBtn and replace the member while it is
    // running.
    auto action = m_ctrlBtnOnClick;
    if (action) action();
}

void ObbDownBehaviour::Start() {
    if (!m_view && CreateView) SetView(CreateView());
    m_obbImp = &ObbMgr::Instance().GetObbInterface();
    // A result of 0 means there is nothing to fetch: the message stays up and no polling starts.
    if (m_obbImp->StartDownLoadObb() == 0) {
        ShowText(StartupText(T::ID_STARTUP_OBB_DOWNLOAD_NONE));
        return;
    }
    RestartStatus();
}

void ObbDownBehaviour::OnCompleteClick() { Engine::SceneManager::LoadScene("SceneRelease"); }

// Stops the previous poll first, so two routines never drive the screen at once. It also revives
// polling after the routine has ended by itself.
void ObbDownBehaviour::RestartStatus() {
    if (m_status) Engine::detail::StopRoutine(m_status.id());
    m_status = StartRoutine(StatusRoutine());
}

void ObbDownBehaviour::ShowProgress(bool detail) {
    const ObbDownloadProgress* p = m_obbImp->GetProgress();
    // Missing progress or a total below 1 counts as 0, which avoids dividing by zero. The
    // percentage is cut, not rounded: 0.999 shows as "99%".
    float value = p && p->mOverallTotal >= 1 ? static_cast<float>(p->mOverallProgress) / static_cast<float>(p->mOverallTotal) : 0;
    SetProcess(value);
    SetTitle(std::to_string(static_cast<int>(value * 100)) + "%");
    if (detail && p)
        ShowText(StartupText(T::ID_STARTUP_OBB_PROGRESS, {GetDataSizeDisp(p->mOverallProgress), GetDataSizeDisp(p->mOverallTotal),
                                                          KyvGame::StringFormat::Format("{0}", p->mCurrentSpeed)}));
}

// Waits two frames before the first look, which gives a start, pause or resume request time to
// show in the state.
Engine::Routine ObbDownBehaviour::StatusRoutine() {
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    for (;;) {
        S state = m_obbImp->GetState();
        int n = static_cast<int>(state);
        auto text = [&] { ShowText(m_obbImp->GetStateString(state)); };
        // These handlers outlive the loop pass, so they capture by value; text captures by
        // reference and is used only within the pass.
        auto resume = [this](bool cellular) {
            return [this, cellular] {
                m_obbImp->ContinueDownLoadObb(cellular);
                RestartStatus();
            };
        };
        if (n == 1) {
            text();
            ShowCtrlBtn(StartupText(T::ID_STARTUP_OBB_BTN_START), [this] {
                m_obbImp->StartDownLoadObb();
                RestartStatus();
            });
            // Polling ends here; pressing the button starts it again.
            co_return;
        } else if (n == 2 || n == 3) {
            text();
            ShowCtrlBtn(StartupText(T::ID_STARTUP_OBB_BTN_PAUSE), [this] {
                m_obbImp->PauseDownload();
                RestartStatus();
            });
        } else if (n == 4) {
            ShowProgress(true);
            ShowCtrlBtn(StartupText(T::ID_STARTUP_OBB_BTN_PAUSE), [this] {
                m_obbImp->PauseDownload();
                RestartStatus();
            });
        } else if (n == 5) {
            text();
            ShowProgress(false);
            m_btnShown = false;
            if (m_view) m_view->SetButton(false, m_btnText, {});
            // The download is complete: back to the start-up, which now finds the file.
            Engine::SceneManager::LoadScene("SceneRelease");
            co_return;
        } else if (n == 6 || n == 7 || n == 12) {
            text();
            ShowCtrlBtn(StartupText(T::ID_STARTUP_OBB_BTN_RESUME), resume(false));
        } else if (n == 8 || n == 9) {
            text();
            ShowCtrlBtn(StartupText(T::ID_STARTUP_OBB_BTN_RESUME), resume(true));
        } else {
            // States 13 to 19 are expected here and get the retry button without a warning; other
            // numbers are logged as well.
            if (n < 13 || n > 19) BLogger::Warning("invvalid obb download state: {0}", ObbDownloadStateName(state));
            text();
            ShowCtrlBtn(StartupText(T::ID_STARTUP_OBB_BTN_RETRY), resume(false));
        }
        co_await Engine::NextFrame{};
    }
}

// Runs on the caller's behaviour, and process may be null. An archive with no entries ends it at
// once.
Engine::Routine ObbMgr::DecompressAllObb(StartupUI* process) {
    XMiniZipFile zip(m_obbImp->GetMainObbFilePath(BaseConfigInfo::obbVer));
    int count = zip.entryCount();
    if (count < 1) co_return;
    const std::string out = AssetBundleUtil::GetExternAssetBundleDir();
    float last = Engine::Time::realtimeSinceStartup();
    for (int i = 0; i < count; ++i) {
        auto entry = zip.GetFileEntryByIdx(i);
        // An entry that cannot be fetched gets an empty name. The path check has to refuse that
        // name, since entry is dereferenced right after it.
        std::string name = entry ? zip.EntryName(i) : std::string();
        if (!AssetBundleUtil::IsSafeRelativePath(name)) {
            BLogger::Warning("expansion file entry refused: {0}", name);
            continue;
        }
        auto bytes = entry->Read();
        if (bytes) AssetBundleUtil::WriteToFile(out, name, std::span<const uint8_t>(*bytes));
        float now = Engine::Time::realtimeSinceStartup();
        // Yields only once a second has passed, so many small entries share a frame. The bar takes
        // the zero-based index and the text counts from one: index 4 of 10 gives 4 and "5".
        if (now - last >= 1) {
            if (process) {
                process->SetProgress(static_cast<uint32_t>(i), static_cast<uint32_t>(count), false);
                process->ShowText(StartupText(T::ID_STARTUP_UNCOMPRESS_RES, {std::to_string(i + 1), std::to_string(count)}));
            }
            last = now;
            co_await Engine::NextFrame{};
        }
    }
}

}  // namespace WukGame
