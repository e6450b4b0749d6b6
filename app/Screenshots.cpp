#include "app/Screenshots.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/Debug.h"
#include "engine/FrameHooks.h"
#include "engine/Time.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/Png.h"
#include "engine/ui/Canvas.h"

namespace KyvGame {

namespace {

struct DuePicture {
    size_t number;
    std::string name;
    double due;
};

struct ShotState {
    bool started = false;
    std::filesystem::path dir;
    std::vector<std::filesystem::path> written;
    size_t numbers = 0;
    std::vector<DuePicture> due;
    uint64_t hook = 0;
};

ShotState& S() {
    static ShotState state;
    return state;
}

std::string FileNamePart(std::string_view name) {
    std::string out;
    for (char c : name) {
        // No separator survives, so the picture stays in the folder.
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        out.push_back(keep ? c : c == ' ' ? '-' : '_');
        if (out.size() >= 80) break;
    }
    return out.empty() ? "picture" : out;
}

// A picture of the screen now, as "<number>-<name>.png".
std::filesystem::path Write(size_t number, const std::string& name) {
    ShotState& s = S();
    // The meshes of what changed this frame are built now instead of at the frame's canvas step.
    Engine::Canvas::ForceUpdateCanvases();
    Engine::Bytes png = Engine::EncodePng(Engine::CaptureScreen({.legible = true}));
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, "%03zu-", number);
    std::filesystem::path path = s.dir / (prefix + FileNamePart(name) + ".png");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (png.empty() || !out) {
        Engine::Debug::LogWarning("screenshot " + path.string() + " could not be written");
        return {};
    }
    s.written.push_back(path);
    Engine::Debug::Log("screenshot " + path.string());
    return path;
}

}  // namespace

bool Screenshots::Start(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        error = "cannot make the screenshot folder " + dir.string() + (ec ? ": " + ec.message() : "");
        return false;
    }
    if (Started()) Stop();
    ShotState& s = S();
    s.started = true;
    s.dir = dir;
    return true;
}

size_t Screenshots::Stop() {
    ShotState& s = S();
    std::vector<DuePicture> due = std::move(s.due);
    s.due.clear();
    for (const DuePicture& d : due) Write(d.number, d.name);
    if (s.hook != 0) Engine::RemoveFrameHook(s.hook);
    size_t written = s.written.size();
    s = ShotState{};
    return written;
}

bool Screenshots::Started() { return S().started; }

bool Screenshots::Due() { return !S().due.empty(); }

const std::vector<std::filesystem::path>& Screenshots::Written() { return S().written; }

std::filesystem::path Screenshots::Take(std::string_view name) {
    ShotState& s = S();
    if (!s.started) return {};
    return Write(++s.numbers, std::string(name));
}

void Screenshots::TakeStage(std::string_view stageName) {
    ShotState& s = S();
    if (!s.started) return;
    s.due.push_back({++s.numbers, "stage-" + std::string(stageName), Engine::Time::unscaledTime() + kStageDelay});
    if (s.hook != 0) return;
    // After the UI's own canvas step, which the engine added first.
    s.hook = Engine::AddFrameHook(Engine::FrameStage::Canvas, [] {
        ShotState& st = S();
        double now = Engine::Time::unscaledTime();
        std::vector<DuePicture> ready;
        for (size_t i = 0; i < st.due.size();) {
            if (st.due[i].due <= now) {
                ready.push_back(std::move(st.due[i]));
                st.due.erase(st.due.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        for (const DuePicture& d : ready) Write(d.number, d.name);
    });
}

std::filesystem::path Screenshots::TakeWindow(std::string_view windowName) { return Take("window-" + std::string(windowName)); }

}  // namespace KyvGame
