#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "platform/webgl/WebGLAssetFileSet.h"
#include "startup/vfs/VfsSystem.h"

namespace WukGame {
class XGameStartup;
}

namespace WebGLMiniGame {

// The mini-game build's start-up on the web player, which the start-up behaviour runs once its
// services are registered. There is no installed package to unpack or update: the base config comes
// from the host and the files from the asset server. In order:
//   1. the bundle settings of the web build (the web mode stays on) and the bundle folder;
//   2. the preparation (WebGLPrepare): the web root information and the base config;
//   3. the download addresses of the start-up pictures (WebGLImagePrepare);
//   4. the version check, whose answer gives the address of the asset server;
//   5. the asset list "webgl_root.bytes" there (WebGLAssetFileSet);
//   6. the web file system over that list and the bundle loader, which reads its index there, the
//      start-up preload list "preload_webgl.bytes" among it;
//   7. the start-up preload of the bundles that list names;
//   8. the file cache of the start-up files (WukWebGLFileCache);
//   9. the persist list and the main scene, as the phone build enters them.
// Each step logs one line. A failure shows its text or a dialog on the start-up screen: retry from a
// failed version check or list, quit elsewhere.
class WebGLStartup {
public:
    static constexpr std::string_view kAssetListName = "webgl_root.bytes";
    // Downloads of the start-up preload at once.
    static constexpr int kPreloadCountOnce = 10;

    // The texts the file cache holds for their readers (the mini-game audio table), each skippable.
    static const std::vector<std::string>& StartupFiles();

    // The routine, run on the start-up behaviour.
    static Engine::Routine Run(WukGame::XGameStartup& startup);

    // The asset server's address the version check gave, and its asset list.
    static const std::string& AssetUrl();
    static const WebGLAssetFileSet& Files();
    // The web file system's driver over the asset list.
    static std::unique_ptr<WukGame::IVfsDriver> CreateVfsDriver();
    static void ResetForTests();
};

}  // namespace WebGLMiniGame
