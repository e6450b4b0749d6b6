#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bridge/JavaBridge.h"

namespace WukGame {

// An in-process Java side: classes, objects, fields and methods scripted by handlers. Every call is
// recorded (a login key inside a JSON argument is recorded as "***"). Replies that the real Java side
// sends later go to the game as native messages (SendToGame). A missing class, object or method
// raises JavaException, as a Java call would.
class StandinJavaBridge : public IJavaBridge {
public:
    using Handler = std::function<JavaValue(const JavaArgs&)>;

    struct Recorded {
        std::string kind;    // "load", "get", "set", "static", "call" or "field"
        std::string target;  // class name, or the object's class name for "call"
        JavaObject object;
        std::string method;  // method or field
        JavaArgs args;
    };

    // The handles of the headless phone.
    struct Phone {
        JavaObject activity, lib, device, platform, ad, share, obb;
    };

    void AddClass(std::string className);
    void RemoveClass(std::string_view className);
    JavaObject NewObject(std::string className);
    void SetField(std::string className, std::string field, JavaValue value);
    void SetObjectField(JavaObject object, std::string field, JavaValue value);
    JavaValue Field(std::string_view className, std::string_view field) const;
    // Later scripts of the same method win.
    void OnStatic(std::string className, std::string method, Handler handler);
    void OnCall(JavaObject object, std::string method, Handler handler);

    static Handler Returns(JavaValue value);
    static Handler Throws(std::string javaException);
    // As the Java side answers: a native message delivered at the next frame.
    static void SendToGame(const std::string& object, const std::string& method, const std::string& text);

    const std::vector<Recorded>& Calls() const { return m_calls; }
    std::vector<Recorded> CallsOf(std::string_view method) const;
    size_t CountOf(std::string_view method) const;
    void ClearCalls() { m_calls.clear(); }
    // The listener name the platform SDK was given.
    const std::string& ListenerName() const { return m_listenerName; }

    // A headless phone: the engine's activity with the library and device objects, the build config,
    // the platform SDK class of a build without SDK login (its SDK configuration holds only the advert
    // parameter id "AdParamId" 0), vibration, advert and share modules that
    // answer every request with success, and an expansion-file manager whose file is never needed
    // (nothing to download, idle). No voice or gallery plug-in.
    static std::unique_ptr<StandinJavaBridge> HeadlessPhone();
    const Phone& phone() const { return m_phone; }
    const std::string& Clipboard() const { return m_clipboard; }

    // IJavaBridge
    bool LoadClass(std::string_view className) override;
    JavaValue GetStaticField(std::string_view className, std::string_view field) override;
    void SetStaticField(std::string_view className, std::string_view field, const JavaValue& value) override;
    JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArgs& args) override;
    JavaValue Call(JavaObject target, std::string_view method, const JavaArgs& args) override;
    JavaValue GetField(JavaObject target, std::string_view field) override;
    std::string ClassOf(JavaObject target) override;
    bool HasStaticMethod(std::string_view className, std::string_view method, std::string_view signature) override;

private:
    struct ClassInfo {
        std::map<std::string, JavaValue, std::less<>> fields;
        std::map<std::string, Handler, std::less<>> methods;
    };
    struct ObjectInfo {
        std::string className;
        std::map<std::string, Handler, std::less<>> methods;
        std::map<std::string, JavaValue, std::less<>> fields;
    };
    void Record(std::string kind, std::string target, JavaObject object, std::string_view method, const JavaArgs& args);

    std::map<std::string, ClassInfo, std::less<>> m_classes;
    std::map<uint64_t, ObjectInfo> m_objects;
    uint64_t m_nextObject = 0;
    std::vector<Recorded> m_calls;
    std::string m_listenerName;
    std::string m_clipboard;
    std::string m_adObjectName, m_shareObjectName;
    Phone m_phone;
};

}  // namespace WukGame
