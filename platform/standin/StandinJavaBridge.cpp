/*
 * Plays the Java side of the bridge from two tables, classes by name and objects by numeric
 * handle, which hold scripted fields and handlers. The setup methods fill the tables. The
 * IJavaBridge methods then look a target up, run its handler or return its field, and raise
 * JavaException when the lookup fails. Field reads and writes, class loads and method calls pass
 * through Record first, so a failed one is logged too. HeadlessPhone builds a ready scripted
 * device whose handlers keep names and text in the bridge itself, for use by later replies.
 */
#include "platform/standin/StandinJavaBridge.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Archive.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "platform/SDKLib.h"
#include "platform/WukADLib.h"
#include "platform/WukLib.h"
#include "platform/WukShareLib.h"

namespace WukGame {

namespace {

// A login key must not stay in a record of the calls.
JavaValue Redacted(const JavaValue& value) {
    const std::string* text = std::get_if<std::string>(&value);
    // Most arguments leave here unchanged and unparsed: only a string that contains the word is
    // worth the cost of JSON parsing.
    if (text == nullptr || text->find("loginkey") == std::string::npos) return value;
    // The last argument turns parse exceptions off, so broken JSON comes back as a discarded value
    // and recording a call does not fail because of its arguments.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    // Text that has the word but is no JSON object cannot be edited by key, so the whole string is
    // masked.
    if (json.is_discarded() || !json.is_object()) return std::string("***");
    for (auto& [key, item] : json.items())
        if (key == "loginkey") item = "***";
    // The ordered type keeps the keys in their given order: {"a":1,"loginkey":"k"} is recorded as
    // {"a":1,"loginkey":"***"}. The replace handler stops dump from throwing on bytes that are not
    // valid UTF-8.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Used inside handlers to read a string argument. A bad index or type becomes a JavaException,
// which passes out through Call or CallStatic, so the game sees it as a failure on the Java side.
std::string TextArg(const JavaArgs& args, size_t index) {
    if (index >= args.size()) throw JavaException("IllegalArgumentException: missing argument");
    const std::string* text = std::get_if<std::string>(&args[index]);
    if (text == nullptr) throw JavaException("IllegalArgumentException: argument is not a String");
    return *text;
}

// A packaged asset of the engine's installed package.
std::vector<uint8_t> ReadStreamAsset(const std::string& relative) {
    const std::string& base = Engine::Application::streamingAssetsPath();
    const std::string jar = "jar:file://";
    if (base.rfind(jar, 0) == 0) {
        size_t bang = base.find('!');
        std::string zip = base.substr(jar.size(), bang - jar.size());
        std::string entry = (bang == std::string::npos ? std::string() : base.substr(bang + 2)) + "/" + relative;
        std::string error;
        std::optional<Engine::Bytes> bytes = Engine::ReadZipEntry(zip, entry, error);
        // A failed read gives an empty array and the error text is dropped, so a caller cannot
        // tell an absent asset from an empty one.
        return bytes ? std::move(*bytes) : Engine::Bytes{};
    }
    std::optional<Engine::Bytes> bytes = Engine::Files::ReadAllBytes(base + "/" + relative);
    return bytes ? std::move(*bytes) : Engine::Bytes{};
}

}  // namespace

// try_emplace leaves a class that is already there alone, with its fields and handlers, so adding
// it twice does no harm.
void StandinJavaBridge::AddClass(std::string className) {
    m_classes.try_emplace(std::move(className));
}

// Only the static side goes. Objects made with this class name stay callable, because Call looks
// in m_objects and never in m_classes.
void StandinJavaBridge::RemoveClass(std::string_view className) {
    auto it = m_classes.find(className);
    if (it != m_classes.end()) m_classes.erase(it);
}

// Handles count up from 1, so 0 is never given out, and an object is never removed again. The
// class name is only a label here: LoadClass still fails for it until AddClass, SetField or
// OnStatic creates the class.
JavaObject StandinJavaBridge::NewObject(std::string className) {
    JavaObject object{++m_nextObject};
    m_objects[object.id].className = std::move(className);
    return object;
}

// Creates the class when it is not there yet, unlike SetStaticField, which is the game's own write
// and throws for an unknown class.
void StandinJavaBridge::SetField(std::string className, std::string field, JavaValue value) {
    m_classes[std::move(className)].fields[std::move(field)] = std::move(value);
}

// A quiet look for the owner of the bridge: it records nothing and throws nothing. An unknown
// class or field gives an empty value, where GetStaticField would raise an exception.
JavaValue StandinJavaBridge::Field(std::string_view className, std::string_view field) const {
    auto c = m_classes.find(className);
    if (c == m_classes.end()) return {};
    auto f = c->second.fields.find(field);
    return f == c->second.fields.end() ? JavaValue{} : f->second;
}

// A handle that NewObject did not give out is ignored, so create the object before setting its
// fields.
void StandinJavaBridge::SetObjectField(JavaObject object, std::string field, JavaValue value) {
    auto it = m_objects.find(object.id);
    if (it != m_objects.end()) it->second.fields[std::move(field)] = std::move(value);
}

// Scripting a static method also brings its class into being, so no AddClass is needed before it.
void StandinJavaBridge::OnStatic(std::string className, std::string method, Handler handler) {
    m_classes[std::move(className)].methods[std::move(method)] = std::move(handler);
}

// Handlers belong to one object, not to its class: two objects with the same class name need their
// own scripts. An unknown handle is ignored.
void StandinJavaBridge::OnCall(JavaObject object, std::string method, Handler handler) {
    auto it = m_objects.find(object.id);
    if (it != m_objects.end()) it->second.methods[std::move(method)] = std::move(handler);
}

// The value is fixed when the script is set up, and each call returns a copy of it. Use a lambda
// instead when the reply must follow a state that can change later.
StandinJavaBridge::Handler StandinJavaBridge::Returns(JavaValue value) {
    return [value](const JavaArgs&) { return value; };
}

StandinJavaBridge::Handler StandinJavaBridge::Throws(std::string javaException) {
    return [javaException](const JavaArgs&) -> JavaValue { throw JavaException(javaException); };
}

void StandinJavaBridge::SendToGame(const std::string& object, const std::string& method, const std::string& text) {
    Engine::SendNativeMessage(object, method, text);
}

// Matches on the name alone, whatever the kind of record, so a field name finds both its reads and
// its writes. The result holds copies, which stay valid after ClearCalls.
std::vector<StandinJavaBridge::Recorded> StandinJavaBridge::CallsOf(std::string_view method) const {
    std::vector<Recorded> out;
    for (const Recorded& c : m_calls)
        if (c.method == method) out.push_back(c);
    return out;
}

size_t StandinJavaBridge::CountOf(std::string_view method) const {
    size_t n = 0;
    for (const Recorded& c : m_calls)
        if (c.method == method) ++n;
    return n;
}

// Only the stored copy of the arguments goes through Redacted; handlers still receive the real
// values.
void StandinJavaBridge::Record(std::string kind, std::string target, JavaObject object, std::string_view method,
                               const JavaArgs& args) {
    Recorded call{std::move(kind), std::move(target), object, std::string(method), {}};
    call.args.reserve(args.size());
    for (const JavaValue& a : args) call.args.push_back(Redacted(a));
    m_calls.push_back(std::move(call));
}

// A load is recorded under an empty method name, with the class as its target.
bool StandinJavaBridge::LoadClass(std::string_view className) {
    Record("load", std::string(className), {}, "", {});
    return m_classes.find(className) != m_classes.end();
}

JavaValue StandinJavaBridge::GetStaticField(std::string_view className, std::string_view field) {
    Record("get", std::string(className), {}, field, {});
    auto c = m_classes.find(className);
    if (c == m_classes.end()) throw JavaException("ClassNotFoundException: " + std::string(className));
    auto f = c->second.fields.find(field);
    if (f == c->second.fields.end()) throw JavaException("NoSuchFieldError: " + std::string(field));
    return f->second;
}

// The class must exist but the field need not: writing an unknown field adds it, and
// GetStaticField finds it from then on.
void StandinJavaBridge::SetStaticField(std::string_view className, std::string_view field, const JavaValue& value) {
    Record("set", std::string(className), {}, field, {value});
    auto c = m_classes.find(className);
    if (c == m_classes.end()) throw JavaException("ClassNotFoundException: " + std::string(className));
    c->second.fields[std::string(field)] = value;
}

JavaValue StandinJavaBridge::CallStatic(std::string_view className, std::string_view method, const JavaArgs& args) {
    Record("static", std::string(className), {}, method, args);
    auto c = m_classes.find(className);
    if (c == m_classes.end()) throw JavaException("ClassNotFoundException: " + std::string(className));
    auto m = c->second.methods.find(method);
    if (m == c->second.methods.end()) throw JavaException("NoSuchMethodError: " + std::string(method));
    // Runs a copy, since a handler may script its own method anew or remove its class, and that
    // would destroy the function while it is still running.
    Handler handler = m->second;
    return handler(args);
}

JavaValue StandinJavaBridge::Call(JavaObject target, std::string_view method, const JavaArgs& args) {
    // The lookup comes before Record because the record wants the object's class name. For an
    // unknown handle the target is recorded as an empty string, and then the exception follows.
    auto o = m_objects.find(target.id);
    Record("call", o == m_objects.end() ? std::string() : o->second.className, target, method, args);
    if (o == m_objects.end()) throw JavaException("NullPointerException");
    auto m = o->second.methods.find(method);
    if (m == o->second.methods.end()) throw JavaException("NoSuchMethodError: " + std::string(method));
    Handler handler = m->second;
    return handler(args);
}

JavaValue StandinJavaBridge::GetField(JavaObject target, std::string_view field) {
    auto o = m_objects.find(target.id);
    Record("field", o == m_objects.end() ? std::string() : o->second.className, target, field, {});
    if (o == m_objects.end()) throw JavaException("NullPointerException");
    auto f = o->second.fields.find(field);
    if (f == o->second.fields.end()) throw JavaException("NoSuchFieldError: " + std::string(field));
    return f->second;
}

// Leaves no trace in the recorded calls, so asking for a class name does not disturb counts.
std::string StandinJavaBridge::ClassOf(JavaObject target) {
    auto o = m_objects.find(target.id);
    if (o == m_objects.end()) throw JavaException("NullPointerException");
    return o->second.className;
}

// The signature is ignored, because handlers are kept by name alone and overloads share one
// handler. The question is not recorded.
bool StandinJavaBridge::HasStaticMethod(std::string_view className, std::string_view method, std::string_view) {
    auto c = m_classes.find(className);
    return c != m_classes.end() && c->second.methods.find(method) != c->second.methods.end();
}

std::unique_ptr<StandinJavaBridge> StandinJavaBridge::HeadlessPhone() {
    auto bridge = std::make_unique<StandinJavaBridge>();
    // Several handlers below keep this reference. It stays good when the unique_ptr is moved, as
    // the bridge itself does not move, and the handlers die with the bridge that holds them. A
    // copy of the bridge would still have handlers that write to the first one.
    StandinJavaBridge& b = *bridge;
    Phone& p = b.m_phone;
    auto none = [](const JavaArgs&) { return JavaValue{}; };

    const std::string player(WukLib::kEnginePlayerClass);
    const std::string platformClass(SDKLib::kPlatformClass);
    b.AddClass(player);
    // The objects are made before the scripts, because OnCall ignores unknown handles and Returns
    // copies the handle at once.
    p.activity = b.NewObject("engine.android.PlayerActivity");
    p.lib = b.NewObject(std::string(WukLib::kLibClass));
    p.device = b.NewObject("com.brakka.wuklib.DeviceMgr");
    p.platform = b.NewObject(platformClass);
    p.ad = b.NewObject(std::string(WukADLib::kAdHelperClass));
    p.share = b.NewObject(std::string(WukShareLib::kShareHelperClass));
    // This is where the chain starts: the game reads currentActivity, asks it for GetWukLib, and
    // reaches the device object through GetDeviceMgr.
    b.SetField(player, "currentActivity", p.activity);

    b.OnCall(p.activity, "GetWukLib", Returns(p.lib));
    b.OnCall(p.activity, "getPackageName", Returns(std::string("com.gameclient.headless")));

    // A lambda and not Returns, so the path is read at the time of the call and not while the
    // phone is being built.
    b.OnCall(p.lib, "GetDataDir", [](const JavaArgs&) { return JavaValue(Engine::Application::persistentDataPath()); });
    b.OnCall(p.lib, "GetBatteryLevel", Returns(int32_t{100}));
    b.OnCall(p.lib, "IsSDKVersion", Returns(false));
    b.OnCall(p.lib, "GetChannelId", Returns(int32_t{0}));
    b.OnCall(p.lib, "GetPackageID", Returns(int32_t{0}));
    b.OnCall(p.lib, "GetArchName", Returns(std::string("x86_64")));
    b.OnCall(p.lib, "getIPAddress", Returns(std::string("127.0.0.1")));
    b.OnCall(p.lib, "SaveStringToClipboard", [&b](const JavaArgs& args) {
        b.m_clipboard = TextArg(args, 0);
        return JavaValue{};
    });
    b.OnCall(p.lib, "addMedia", none);
    for (const char* method : {"ManualDownload", "StartDownloadProg", "InstallApk"}) b.OnCall(p.lib, method, Returns(false));
    b.OnCall(p.lib, "GetDownloadStateData",
             Returns(std::string(R"({"DownloadedSize":0,"TotalSize":0,"Status":0,"StatusReason":""})")));
    b.OnCall(p.lib, "LoadStreamAssetFile", [](const JavaArgs& args) { return JavaValue(ReadStreamAsset(TextArg(args, 0))); });
    b.OnCall(p.lib, "RestartApp", none);
    b.OnCall(p.lib, "GetDeviceMgr", Returns(p.device));

    b.OnCall(p.device, "GetStorageFreeSpaceSize", [](const JavaArgs&) {
        // The cast picks the 64-bit integer of JavaValue, so a reader that expects a Java long
        // finds that type.
        return JavaValue(static_cast<int64_t>(Engine::Files::FreeSpaceBytes(Engine::Application::runRoot())));
    });
    b.OnCall(p.device, "GetDeviceID", [](const JavaArgs&) { return JavaValue(Engine::SystemInfo::deviceUniqueIdentifier()); });
    b.OnCall(p.device, "GetSystemVersion", [](const JavaArgs&) { return JavaValue(Engine::SystemInfo::device().operatingSystem); });
    b.OnCall(p.device, "GetSystemModel", [](const JavaArgs&) { return JavaValue(Engine::SystemInfo::deviceModel()); });
    b.OnCall(p.device, "GetGAID", [](const JavaArgs&) { return JavaValue(Engine::SystemInfo::deviceUniqueIdentifier()); });
    b.OnCall(p.device, "GetMemoryInfo", [](const JavaArgs&) {
        return JavaValue("{\"totalMem\":" + std::to_string(Engine::SystemInfo::device().systemMemorySize) + "}");
    });
    b.OnCall(p.device, "HasNotchInScreen", Returns(false));

    const std::string config(WukLib::kLibConfigClass);
    b.OnStatic(config, "GetPlatformName", Returns(std::string()));
    b.OnStatic(config, "GetChannelName", Returns(std::string()));
    b.OnStatic(config, "HaveHotProgram", Returns(false));

    // The platform SDK is split in two: most requests are static methods of the class, while the
    // privacy questions go to the object returned here.
    b.OnStatic(platformClass, "GetPlatformObj", Returns(p.platform));
    b.OnStatic(platformClass, "SetListener", [&b](const JavaArgs& args) {
        b.m_listenerName = TextArg(args, 0);
        return JavaValue{};
    });
    b.OnStatic(platformClass, "doSdkLogin", Returns(int32_t{0}));
    b.OnStatic(platformClass, "ExitGame", Returns(int32_t{1}));
    b.OnStatic(platformClass, "supportSwitchAccount", Returns(true));
    b.OnStatic(platformClass, "GetLocalLanguage", Returns(std::string("zh-CN")));
    for (const char* method : {"GetSdkCountryInfo", "getChannelName", "GetStaticsName"})
        b.OnStatic(platformClass, method, Returns(std::string()));
    // The SDK configuration names the advert parameter entry 0, so adverts play; nothing else is set.
    b.OnStatic(platformClass, "GetWukSdkCfg", [](const JavaArgs& args) {
        // With no argument, or one that is not a string, the name is null and the reply is the
        // empty string, as for any other entry.
        const std::string* name = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
        return JavaValue(std::string(name != nullptr && *name == "AdParamId" ? "0" : ""));
    });
    for (const char* method : {"GameToPlatformLogout", "DealMessage", "doSdkPay", "ReqSpringGameFBAct", "RequestPermission",
                               "WechatShare", "RequestStoreReview", "LaunchAppDetail"})
        b.OnStatic(platformClass, method, none);
    b.OnCall(p.platform, "NeedShowUserPrivcy", Returns(false));
    b.OnCall(p.platform, "ShowUserPrivcyView", none);

    b.OnStatic(std::string(WukLib::kSdkUtilsClass), "getWukUUID",
               [](const JavaArgs&) { return JavaValue("headless-" + Engine::SystemInfo::deviceUniqueIdentifier()); });
    b.OnStatic(std::string(WukLib::kVibratorClass), "StartVibrate", [](const JavaArgs&) {
        Engine::SystemInfo::Vibrate();
        return JavaValue{};
    });
    b.SetField(std::string(WukLib::kLibClass), "isFinish", false);
    // The class loads but has no handlers, so calling a static method on it raises
    // NoSuchMethodError.
    b.AddClass(std::string(WukLib::kPermissionClass));

    b.OnStatic(std::string(WukADLib::kAdHelperClass), "getInstance", Returns(p.ad));
    b.OnCall(p.ad, "Init", [&b](const JavaArgs& args) {
        // The second argument names the game object that gets the advert replies. Init has to run
        // before ShowVideoAD, which sends its answer to this name.
        b.m_adObjectName = TextArg(args, 1);
        return JavaValue{};
    });
    b.OnCall(p.ad, "ShowVideoAD", [&b](const JavaArgs& args) {
        // The first argument is echoed as "msg", so the game can match the answer to its request:
        // "7" gives {"ret":"0","msg":"7"}.
        nlohmann::ordered_json answer{{"ret", "0"}, {"msg", TextArg(args, 0)}};
        SendToGame(b.m_adObjectName, "OnMessage", answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        return JavaValue{};
    });
    b.OnCall(p.ad, "LoadAdReadyEvent", none);
    b.OnCall(p.ad, "PrepareGameLoadAd", none);

    b.OnStatic(std::string(WukShareLib::kShareHelperClass), "getInstance", Returns(p.share));
    b.OnCall(p.share, "Init", [&b](const JavaArgs& args) {
        b.m_shareObjectName = TextArg(args, 1);
        return JavaValue{};
    });
    b.OnCall(p.share, "ShowShare", [&b](const JavaArgs&) {
        // The share result goes to the name kept by the share module's own Init, separate from the
        // advert one, so the two modules can report to different objects.
        SendToGame(b.m_shareObjectName, "OnMessage", R"({"ret":"0"})");
        return JavaValue{};
    });

    const std::string obbClass = "com.brakka.obb.ObbMgr";
    b.AddClass(obbClass);
    p.obb = b.NewObject(obbClass);
    b.OnStatic(obbClass, "Instance", Returns(p.obb));
    b.OnCall(p.obb, "OnCreate", none);
    for (const char* method : {"GetMainObbFileName", "GetMainObbFilePath"}) {
        // Both methods share one handler body, and the flag is captured by value for each. Version
        // 12 gives "main.12.com.gameclient.headless.obb", and the path variant puts the persistent
        // data folder in front. Without an integer argument the version is 0.
        const bool path = std::string_view(method) == "GetMainObbFilePath";
        b.OnCall(p.obb, method, [path](const JavaArgs& args) {
            const int32_t* ver = args.empty() ? nullptr : std::get_if<int32_t>(&args[0]);
            std::string name = "main." + std::to_string(ver ? *ver : 0) + ".com.gameclient.headless.obb";
            return JavaValue(path ? Engine::Application::persistentDataPath() + "/" + name : name);
        });
    }
    b.OnCall(p.obb, "StartDownLoadObb", Returns(int32_t{0}));
    b.OnCall(p.obb, "ContinueDownLoadObb", none);
    b.OnCall(p.obb, "PauseDownload", none);
    b.OnCall(p.obb, "GetState", Returns(int32_t{1}));
    b.OnCall(p.obb, "GetStateString", Returns(std::string("STATE_IDLE")));
    b.OnCall(p.obb, "IsHaveProgress", Returns(false));
    return bridge;
}

}  // namespace WukGame
