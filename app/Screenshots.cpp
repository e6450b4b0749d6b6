#include "app/Screenshots.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/Debug.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/Png.h"
#include "engine/ui/Canvas.h"

namespace KyvGame {

namespace {

struct ShotState {
    bool started = false;
    std::filesystem::path dir;
    std::vector<std::filesystem::path> written;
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

}  // namespace

bool Screenshots::Start(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        error = "cannot make the screenshot folder " + dir.string() + (ec ? ": " + ec.message() : "");
        return false;
    }
    ShotState& s = S();
    s = ShotState{};
    s.started = true;
    s.dir = dir;
    return true;
}

void Screenshots::Stop() { S() = ShotState{}; }

bool Screenshots::Started() { return S().started; }

const std::vector<std::filesystem::path>& Screenshots::Written() { return S().written; }

std::filesystem::path Screenshots::Take(std::string_view name) {
    ShotState& s = S();
    if (!s.started) return {};
    // The meshes of what changed this frame are built now instead of at the frame's canvas step.
    Engine::Canvas::ForceUpdateCanvases();
    Engine::Bytes png = Engine::EncodePng(Engine::CaptureScreen());
    char number[16];
    std::snprintf(number, sizeof number, "%03zu-", s.written.size() + 1);
    std::filesystem::path path = s.dir / (number + FileNamePart(name) + ".png");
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

std::filesystem::path Screenshots::TakeStage(std::string_view stageName) { return Take("stage-" + std::string(stageName)); }

std::filesystem::path Screenshots::TakeWindow(std::string_view windowName) { return Take("window-" + std::string(windowName)); }

}  // namespace KyvGame
