#pragma once

namespace KyvGame {

// One lazily created instance per type, alive until the process ends.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace KyvGame

namespace WukGame {

// The framework's twin of KyvGame::Singleton. (Its existence check after creation cannot fail here:
// the instance is a value.)
template <class T>
class BSingleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    BSingleton() = default;
    ~BSingleton() = default;
};

}  // namespace WukGame
