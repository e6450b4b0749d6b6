/*
 * Carries a gallery request from the static facade to the registered service in m_imp, and from
 * there to the installed plug-in, whose answer comes back through the callback stored in
 * GalleryPickerImp. Service and plug-in are checked for null separately, so a service may be
 * registered while no plug-in is installed.
 */
#include "platform/GalleryPicker.h"

#include <utility>

#include "platform/SDKLib.h"

namespace WukGame {

namespace {

std::unique_ptr<IGalleryPickerPlugin>& PluginSlot() {
    static std::unique_ptr<IGalleryPickerPlugin> plugin;
    return plugin;
}

}  // namespace

void GalleryPickerPlugin::Install(std::unique_ptr<IGalleryPickerPlugin> plugin) {
    // Assigning destroys the former plug-in, so a pointer taken from Get() before this call must
    // not be used after it.
    PluginSlot() = std::move(plugin);
}

IGalleryPickerPlugin* GalleryPickerPlugin::Get() {
    return PluginSlot().get();
}

int32_t DGalleryPicker::CheckPermission() {
    return m_imp ? m_imp->CheckPermission() : 0;
}
void DGalleryPicker::RequestPermission() {
    if (m_imp) m_imp->RequestPermission();
}
void DGalleryPicker::GetImageFromGallery(IGalleryPicker::PickCallback callBack, const std::string& title,
                                         const std::string& mime, int32_t maxSize) {
    if (m_imp) m_imp->GetImageFromGallery(std::move(callBack), title, mime, maxSize);
}
bool DGalleryPicker::IsMediaPickerBusy() {
    return m_imp && m_imp->IsMediaPickerBusy();
}

int32_t GalleryPickerImp::CheckPermission() {
    IGalleryPickerPlugin* plugin = GalleryPickerPlugin::Get();
    return plugin ? plugin->CheckPermission() : 0;
}

void GalleryPickerImp::RequestPermission() {
    SDKLib::RequestPermission("android.permission.WRITE_EXTERNAL_STORAGE");
}

void GalleryPickerImp::GetImageFromGallery(PickCallback callBack, const std::string& title, const std::string& mime,
                                           int32_t maxSize) {
    // Stored before the plug-in is called, so an answer given inside PickImage already finds it. A
    // second request overwrites it; without a plug-in it is kept but not called.
    m_loadImageCallBack = std::move(callBack);
    // The lambda holds this, so the picker must outlive a pick that is still pending.
    if (IGalleryPickerPlugin* plugin = GalleryPickerPlugin::Get())
        plugin->PickImage(title, mime, maxSize, [this](const std::optional<std::string>& path) { HandleMediaPickCallback(path); });
}

bool GalleryPickerImp::IsMediaPickerBusy() {
    IGalleryPickerPlugin* plugin = GalleryPickerPlugin::Get();
    return plugin != nullptr && plugin->IsBusy();
}

void GalleryPickerImp::HandleMediaPickCallback(const std::optional<std::string>& path) {
    if (m_loadImageCallBack) m_loadImageCallBack(path);
}

}  // namespace WukGame
