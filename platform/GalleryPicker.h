#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/services/BaseClsTemplate.h"

namespace WukGame {

// The image-gallery picker service. Permission states: 0 denied, 1 granted, 2 should ask.
class IGalleryPicker {
public:
    // The picked file's path, or none when the player picked nothing.
    using PickCallback = std::function<void(const std::optional<std::string>& path)>;

    virtual ~IGalleryPicker() = default;
    virtual int32_t CheckPermission() = 0;
    virtual void RequestPermission() = 0;
    virtual void GetImageFromGallery(PickCallback callBack, const std::string& title, const std::string& mime,
                                     int32_t maxSize) = 0;
    virtual bool IsMediaPickerBusy() = 0;
};

// Facade: 0 and false without a service, nothing for the others.
class DGalleryPicker : public BaseClsTemplate<IGalleryPicker> {
public:
    static int32_t CheckPermission();
    static void RequestPermission();
    static void GetImageFromGallery(IGalleryPicker::PickCallback callBack, const std::string& title,
                                    const std::string& mime, int32_t maxSize);
    static bool IsMediaPickerBusy();
};

// The gallery plug-in itself.
class IGalleryPickerPlugin {
public:
    virtual ~IGalleryPickerPlugin() = default;
    virtual int32_t CheckPermission() = 0;
    // Lets the player pick one image; `done` gets the path, or none.
    virtual void PickImage(const std::string& title, const std::string& mime, int32_t maxSize,
                           IGalleryPicker::PickCallback done) = 0;
    virtual bool IsBusy() = 0;
};

// The plug-in in use; without one nothing can be picked and the permission reads as denied.
class GalleryPickerPlugin {
public:
    static void Install(std::unique_ptr<IGalleryPickerPlugin> plugin);
    static IGalleryPickerPlugin* Get();
};

// The picker over the plug-in; it keeps only the latest pick's callback.
class GalleryPickerImp : public IGalleryPicker {
public:
    int32_t CheckPermission() override;
    // Asks the platform SDK for the storage permission.
    void RequestPermission() override;
    void GetImageFromGallery(PickCallback callBack, const std::string& title, const std::string& mime,
                             int32_t maxSize) override;
    bool IsMediaPickerBusy() override;

    void HandleMediaPickCallback(const std::optional<std::string>& path);

private:
    PickCallback m_loadImageCallBack;
};

}  // namespace WukGame
