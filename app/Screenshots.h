#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
    // The path written, or empty when not started or the file could not be written (logged).
    static std::filesystem::path Take(std::string_view name);
    // Stops after taking the pictures still due; how many pictures were written in all.
    static size_t Stop();
    // The picture of a window the tour opened ("window-<name>"), now.
    static std::filesystem::path TakeWindow(std::string_view windowName);
    // The picture of a stage ("stage-<name>"), kStageDelay seconds of unscaled time after it is reached, at the
    // end of a frame's canvas step: what a stage shows (a window popping in, pages loading) has settled
    // by then. Its number is given now; pictures still due when the pictures stop are taken then.
    static void TakeStage(std::string_view stageName);
    static constexpr float kStageDelay = 0.35f;
    // A stage's picture is due: the headless player holds still meanwhile, so the picture shows the stage.
    static bool Due();
    static const std::vector<std::filesystem::path>& Written();
};

}  // namespace KyvGame
