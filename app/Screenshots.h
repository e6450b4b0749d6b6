#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
struct RgbaImage;
}

namespace KyvGame {

// Pictures of the screen for "gameclient --screenshots DIR": one per stage of the run and one per
// window the tour opens. Nothing is drawn unless they were started.
class Screenshots {
public:
    // Takes pictures into dir from now on (the folder is made); false with the reason when it cannot be.
    static bool Start(const std::filesystem::path& dir, std::string& error);
    static bool Started();
    // A picture of the screen now (canvases brought up to date first), written as "<nnn>-<name>.png"
    // in the order taken; the name keeps letters, digits, '-', '_' and '.', a space becomes '-' and
    // anything else '_'.
    // The path written, or empty when not started or the file could not be written (logged). The index
    // page shows the picture with its name and the last line of the run's steps (stage, tour, page,
    // player, action, fight, dialog lines) logged before it was asked for.
    static std::filesystem::path Take(std::string_view name);
    // Stops after taking the pictures still due and writes the index page; how many pictures were
    // written in all.
    static size_t Stop();
    // The picture of a window the tour opened ("window-<name>"), now. It takes the place of the picture
    // taken at the creation of a window of class typeName (windowName when empty), if one is still unclaimed.
    static std::filesystem::path TakeWindow(std::string_view windowName, std::string_view typeName = {});
    // The picture of a stage ("stage-<name>"), kStageDelayFrames frames after it is reached, at the
    // end of a frame's canvas step: what a stage shows (a window popping in, pages loading) has settled
    // by then. Its number is given now; pictures still due when the pictures stop are taken then.
    // A stage whose next frames depend on the network (the start-up, which goes on to the version check
    // and the download) is pictured with a delay of 0: at the end of the frame it was reached in.
    static constexpr int kStageDelayFrames = 16;
    static void TakeStage(std::string_view stageName, int delayFrames = kStageDelayFrames);
    // Counted in frames, not seconds, so that two runs of the same command picture the same frame.
    // Whether what a picture is to show has come (a window's lists have their cells).
    using Settled = std::function<bool()>;
    // A window whose creation succeeded: pictured as "window-<name>" at the end of this frame's canvas
    // step, or, given settled, of the first frame's at which it holds, kSettleFrames frames later at
    // most (a window whose lists fill from an answer or a later frame is pictured filled). When a tour
    // then takes the picture of a window of that name itself (TakeWindow), its picture takes this one's
    // place and number, so each window opened has one picture and each page the tour shows one more.
    // A window gone before its picture was taken (one that closed as it opened, having nothing to show)
    // is not pictured: what would be pictured under its name is the screen without it.
    static void WindowCreated(std::string_view windowName, Settled settled = nullptr, std::function<bool()> gone = nullptr);
    // A picture named name ("<nnn>-<name>.png", numbered now) at the end of the first frame's canvas
    // step at which settled holds, kSettleFrames frames later at most: what the screen is still
    // bringing in (a draw's cards one after another) is pictured once it came.
    static void TakeSettled(std::string_view name, Settled settled);
    static constexpr int kSettleFrames = 90;
    // Settled once the lists rows reads (the rows of each, none when what it reads is gone) each have a
    // row and have stayed the same for kSteadyFrames readings: cells that come one after another are
    // waited for.
    static Settled SteadyLists(std::function<std::optional<std::vector<int>>()> rows);
    static constexpr int kSteadyFrames = 4;
    // A stage's picture is due: the headless player holds still meanwhile, so the picture shows the stage.
    static bool Due();
    static const std::vector<std::filesystem::path>& Written();

    // What lies under the canvases in every picture (the battle world as its camera sees it): drawn onto
    // the black screen first; false when it drew nothing. Kept across Start and Stop.
    using WorldPainter = std::function<bool(Engine::RgbaImage&)>;
    static void SetWorldPainter(WorldPainter painter);
    // What lies over the canvases in every picture (the platform's own views, as the web view's page):
    // drawn after them. Kept across Start and Stop.
    using ViewPainter = std::function<void(Engine::RgbaImage&)>;
    static void SetViewPainter(ViewPainter painter);
    // Before every picture: shows what is in motion on a real clock as it will come to rest (windows
    // popping up), so the same run gives the same pictures; returns what puts it back after the picture.
    // Kept across Start and Stop.
    using Poser = std::function<std::function<void()>()>;
    static void SetPoser(Poser poser);
    // A span of the run (a battle) whose middle gets a picture: from now on a picture is held every few
    // frames of the span's own count (at most kHeldSpan of them, spread evenly), and EndSpan writes the
    // one nearest the span's middle as "stage-<name>", numbered then.
    static void BeginSpan(std::string_view name, std::function<int64_t()> frame);
    static void EndSpan();
    static constexpr size_t kHeldSpan = 16;
    // The page listing the pictures written, in the order of their numbers: "index.html" in the folder,
    // written at Stop. Its lines leave out the logger's times and the ports of loopback addresses, so
    // two runs of the same command write the same page.
    static constexpr const char* kIndexPage = "index.html";
};

}  // namespace KyvGame
