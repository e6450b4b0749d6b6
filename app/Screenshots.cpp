#include "app/Screenshots.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <system_error>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Files.h"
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
    // The frame (the engine's count) at whose canvas step it is taken.
    int64_t due;
    std::string logLine;
    // Until then, only once what it shows has come.
    Screenshots::Settled settled;
    int64_t latest = 0;
    // A window's picture: true once the window is gone, and the picture is then dropped.
    std::function<bool()> gone;
};

// One line of the index page.
struct Listed {
    std::string file, name, logLine;
};

struct HeldPicture {
    int64_t frame;
    Engine::RgbaImage picture;
};

struct Span {
    bool on = false;
    std::string name;
    std::function<int64_t()> frame;
    int64_t start = 0, last = 0, step = 1;
    std::vector<HeldPicture> held;
    std::string logLine;
};

// A window's picture from its creation, until a tour's own picture of it takes its place.
struct CreatedPicture {
    size_t number;
    std::string name;
    bool claimed = false;
};

struct ShotState {
    bool started = false;
    std::filesystem::path dir;
    std::vector<std::filesystem::path> written;
    std::map<size_t, Listed> listed;
    size_t numbers = 0;
    std::vector<DuePicture> due;
    uint64_t hook = 0;
    uint64_t logListener = 0;
    std::string lastLogLine;
    Span span;
    std::vector<CreatedPicture> created;
};

ShotState& S() {
    static ShotState state;
    return state;
}

Screenshots::WorldPainter& Painter() {
    static Screenshots::WorldPainter painter;
    return painter;
}

Screenshots::ViewPainter& ViewPainterSlot() {
    static Screenshots::ViewPainter painter;
    return painter;
}

Screenshots::Poser& PoserSlot() {
    static Screenshots::Poser poser;
    return poser;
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

// What the player sees now, drawn for a person to read: the world under the canvases.
Engine::RgbaImage Capture() {
    std::function<void()> putBack = PoserSlot() ? PoserSlot()() : nullptr;
    // The meshes of what changed this frame are built now instead of at the frame's canvas step.
    Engine::Canvas::ForceUpdateCanvases();
    Engine::RgbaImage picture(Engine::Screen::width(), Engine::Screen::height(), {0, 0, 0, 255});
    const bool world = Painter() && Painter()(picture);
    Engine::DrawCanvases(picture, {.legible = true, .overWorld = world});
    if (ViewPainterSlot()) ViewPainterSlot()(picture);
    if (putBack) putBack();
    return picture;
}

// The picture as "<number>-<name>.png".
std::filesystem::path WriteImage(size_t number, const std::string& name, const Engine::RgbaImage& picture, const std::string& logLine) {
    ShotState& s = S();
    Engine::Bytes png = Engine::EncodePng(picture);
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, "%03zu-", number);
    std::filesystem::path path = s.dir / (prefix + FileNamePart(name) + ".png");
    // Written beside its place and then moved there, so a failed write leaves neither an empty
    // file nor a broken picture where an earlier one stood; a picture need not survive a crash of the
    // machine, so nothing waits for the disk.
    if (png.empty() || !Engine::Files::ReplaceAt(path, png.data(), png.size())) {
        Engine::Debug::LogWarning("screenshot " + path.string() + " could not be written");
        return {};
    }
    // A picture that takes another's place keeps its number and file.
    if (!s.listed.count(number)) s.written.push_back(path);
    s.listed[number] = {path.filename().string(), name, logLine};
    Engine::Debug::Log("screenshot " + path.string());
    return path;
}

std::filesystem::path Write(size_t number, const std::string& name, const std::string& logLine) {
    return WriteImage(number, name, Capture(), logLine);
}

// The line without the times a logger puts in front ("WARNING|1.47|26-12-29 11:32:00|text" becomes
// "WARNING|text"), so the index of a run is the same at every run.
std::string WithoutStamps(std::string_view line) {
    std::string out;
    for (int field = 0; field < 4; ++field) {
        const size_t bar = line.find('|');
        if (bar == std::string_view::npos) break;
        const std::string_view head = line.substr(0, bar);
        const bool stamp = !head.empty() && head.find_first_not_of("0123456789.-: ") == std::string_view::npos;
        if (!stamp && field > 0) break;
        if (!stamp) {
            if (head.empty() || head.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string_view::npos) break;
            out.append(head).push_back('|');
        }
        line.remove_prefix(bar + 1);
    }
    return out.append(line);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A line of the run's own steps (a stage reached, a press, a page shown): those come in the same order
// in every run, while the other lines (loads, answers, tips) fall where the server's latency puts them.
bool StepLine(std::string_view line) {
    const size_t bar = line.find('|');
    if (bar != std::string_view::npos && bar > 0 && line.substr(0, bar).find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos)
        line.remove_prefix(bar + 1);
    for (std::string_view head : {"stage ", "run failed:", "tour:", "page:", "player:", "action:", "actions:", "fight:", "fights:", "dialog:"})
        if (line.starts_with(head)) return true;
    return false;
}

// A dotted IPv4 address, "localhost" or a bracketed IPv6 address ends just before at.
bool HostEndsAt(std::string_view line, size_t at) {
    const std::string_view head = line.substr(0, at);
    if (head.ends_with("localhost") || head.ends_with(']')) return true;
    size_t start = at, dots = 0;
    while (start > 0 && (IsDigit(line[start - 1]) || line[start - 1] == '.')) {
        dots += line[start - 1] == '.';
        --start;
    }
    const std::string_view host = line.substr(start, at - start);
    return dots == 3 && !host.empty() && IsDigit(host.front()) && IsDigit(host.back()) && host.find("..") == std::string_view::npos;
}

// The line with the port after each loopback host masked ("127.0.0.1:33761" reads "127.0.0.1:<port>"):
// the stand-ins listen on ports the system picks, which change from run to run.
std::string WithoutPorts(std::string_view line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        out.push_back(line[i]);
        if (line[i] != ':' || !HostEndsAt(line, i)) continue;
        size_t end = i + 1;
        while (end < line.size() && IsDigit(line[end])) ++end;
        if (end == i + 1 || end - i - 1 > 5) continue;
        out += "<port>";
        i = end - 1;
    }
    return out;
}

std::string Html(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

// The page listing every picture in the order of its number; nothing in it changes from run to run
// but what the run showed.
void WriteIndex(const ShotState& s) {
    std::string page =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Pictures of the run</title>\n"
        "<style>body{font-family:sans-serif;background:#222;color:#ddd;margin:1em}figure{display:inline-block;margin:0 1em 1.5em 0;"
        "vertical-align:top;width:660px}img{width:640px;border:1px solid #555}figcaption{font-size:13px}code{color:#9cf}"
        "a{color:#fc6}</style></head><body>\n<h1>Pictures of the run</h1>\n<p>" +
        std::to_string(s.listed.size()) + " pictures, in the order they were taken.</p>\n";
    for (const auto& [number, item] : s.listed) {
        page += "<figure id=\"p" + std::to_string(number) + "\"><a href=\"" + Html(item.file) + "\"><img src=\"" + Html(item.file) +
                "\" loading=\"lazy\" alt=\"" + Html(item.name) + "\"></a><figcaption><b>" + std::to_string(number) + ". " + Html(item.name) +
                "</b><br><code>" + Html(WithoutPorts(item.logLine)) + "</code></figcaption></figure>\n";
    }
    page += "</body></html>\n";
    if (!Engine::Files::ReplaceAt(s.dir / Screenshots::kIndexPage, page.data(), page.size()))
        Engine::Debug::LogWarning("the picture index in " + s.dir.string() + " could not be written");
}

// Holds a picture of the span now and then: every step frames, the step doubling whenever the held
// pictures are thinned to every other one.
void SampleSpan() {
    Span& sp = S().span;
    if (!sp.on || !sp.frame) return;
    int64_t f = sp.frame();
    if (!sp.held.empty() && f - sp.last < sp.step) return;
    sp.last = f;
    sp.held.push_back({f, Capture()});
    if (sp.held.size() < Screenshots::kHeldSpan) return;
    std::vector<HeldPicture> kept;
    for (size_t i = 0; i < sp.held.size(); i += 2) kept.push_back(std::move(sp.held[i]));
    sp.held = std::move(kept);
    sp.step *= 2;
}

void EnsureHook() {
    ShotState& s = S();
    if (s.hook != 0) return;
    // After the UI's own canvas step, which the engine added first.
    s.hook = Engine::AddFrameHook(Engine::FrameStage::Canvas, [] {
        ShotState& st = S();
        // Frames, not seconds: the same run pictures the same frames, however long each took.
        const int64_t now = Engine::Time::frameCount();
        std::vector<DuePicture> ready;
        for (size_t i = 0; i < st.due.size();) {
            const DuePicture& d = st.due[i];
            if (d.gone && d.gone()) {
                st.due.erase(st.due.begin() + static_cast<long>(i));
                continue;
            }
            if (d.due <= now && (!d.settled || now >= d.latest || d.settled())) {
                ready.push_back(std::move(st.due[i]));
                st.due.erase(st.due.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        for (const DuePicture& d : ready) Write(d.number, d.name, d.logLine);
        SampleSpan();
    });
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
    s.logListener = Engine::Debug::AddLogListener([](std::string_view text, std::string_view, Engine::LogType) {
        std::string line = WithoutStamps(text.substr(0, 400));
        if (StepLine(line)) S().lastLogLine = std::move(line);
    });
    return true;
}

size_t Screenshots::Stop() {
    ShotState& s = S();
    if (!s.started) return 0;
    if (s.span.on) EndSpan();
    std::vector<DuePicture> due = std::move(s.due);
    s.due.clear();
    for (const DuePicture& d : due)
        if (!d.gone || !d.gone()) Write(d.number, d.name, d.logLine);
    if (s.hook != 0) Engine::RemoveFrameHook(s.hook);
    if (s.logListener != 0) Engine::Debug::RemoveLogListener(s.logListener);
    WriteIndex(s);
    size_t written = s.written.size();
    s = ShotState{};
    return written;
}

bool Screenshots::Started() { return S().started; }

bool Screenshots::Due() { return !S().due.empty(); }

const std::vector<std::filesystem::path>& Screenshots::Written() { return S().written; }

void Screenshots::SetWorldPainter(WorldPainter painter) { Painter() = std::move(painter); }

void Screenshots::SetViewPainter(ViewPainter painter) { ViewPainterSlot() = std::move(painter); }

void Screenshots::SetPoser(Poser poser) { PoserSlot() = std::move(poser); }

std::filesystem::path Screenshots::Take(std::string_view name) {
    ShotState& s = S();
    if (!s.started) return {};
    return Write(++s.numbers, std::string(name), s.lastLogLine);
}

void Screenshots::TakeStage(std::string_view stageName, int delayFrames) {
    ShotState& s = S();
    if (!s.started) return;
    s.due.push_back({++s.numbers, "stage-" + std::string(stageName), Engine::Time::frameCount() + std::max(delayFrames, 0), s.lastLogLine, nullptr, 0, nullptr});
    EnsureHook();
}

std::filesystem::path Screenshots::TakeWindow(std::string_view windowName, std::string_view typeName) {
    ShotState& s = S();
    if (!s.started) return {};
    const std::string name = "window-" + std::string(windowName);
    const std::string created = typeName.empty() ? name : "window-" + std::string(typeName);
    for (auto it = s.created.rbegin(); it != s.created.rend(); ++it) {
        if (it->claimed || it->name != created) continue;
        it->claimed = true;
        const size_t number = it->number;
        std::erase_if(s.due, [&](const DuePicture& d) { return d.number == number; });
        return Write(number, name, s.lastLogLine);
    }
    return Take(name);
}

void Screenshots::WindowCreated(std::string_view windowName, Settled settled, std::function<bool()> gone) {
    ShotState& s = S();
    if (!s.started) return;
    const std::string name = "window-" + std::string(windowName);
    const int64_t now = Engine::Time::frameCount();
    s.due.push_back({++s.numbers, name, now, s.lastLogLine, std::move(settled), now + kSettleFrames, std::move(gone)});
    // Only recent openings can be a tour's; the oldest go.
    constexpr size_t kRecent = 32;
    if (s.created.size() >= kRecent) s.created.erase(s.created.begin());
    s.created.push_back({s.numbers, name});
    EnsureHook();
}

void Screenshots::TakeSettled(std::string_view name, Settled settled) {
    ShotState& s = S();
    if (!s.started) return;
    const int64_t now = Engine::Time::frameCount();
    s.due.push_back({++s.numbers, std::string(name), now, s.lastLogLine, std::move(settled), now + kSettleFrames, nullptr});
    EnsureHook();
}

Screenshots::Settled Screenshots::SteadyLists(std::function<std::optional<std::vector<int>>()> rows) {
    struct Seen {
        std::vector<int> last;
        int same = 0;
    };
    return [rows = std::move(rows), seen = std::make_shared<Seen>()] {
        std::optional<std::vector<int>> now = rows ? rows() : std::nullopt;
        if (!now) return true;
        seen->same = *now == seen->last ? seen->same + 1 : 0;
        seen->last = std::move(*now);
        const bool filled = std::all_of(seen->last.begin(), seen->last.end(), [](int n) { return n > 0; });
        return filled && seen->same >= kSteadyFrames;
    };
}

void Screenshots::BeginSpan(std::string_view name, std::function<int64_t()> frame) {
    ShotState& s = S();
    if (!s.started || !frame) return;
    s.span = Span{};
    s.span.on = true;
    s.span.name = "stage-" + std::string(name);
    s.span.frame = std::move(frame);
    s.span.start = s.span.frame();
    s.span.logLine = s.lastLogLine;
    EnsureHook();
}

void Screenshots::EndSpan() {
    ShotState& s = S();
    if (!s.started || !s.span.on) return;
    Span sp = std::move(s.span);
    s.span = Span{};
    const int64_t middle = sp.start + (sp.frame() - sp.start) / 2;
    const HeldPicture* best = nullptr;
    for (const HeldPicture& h : sp.held)
        if (!best || std::llabs(h.frame - middle) < std::llabs(best->frame - middle)) best = &h;
    const std::string line = sp.logLine + (best ? " (frame " + std::to_string(best->frame) + ")" : "");
    if (best)
        WriteImage(++s.numbers, sp.name, best->picture, line);
    else
        Write(++s.numbers, sp.name, line);
}

}  // namespace KyvGame
