#pragma once

#include <string>

#include "engine/Math.h"

namespace KyvGame {

// Mutable 2D vector with in-place arithmetic, component by component with an engine vector.
// Magnitudes and distances are computed in double and returned as float; dot products stay in float.
class WukVector2 {
public:
    float x = 0;
    float y = 0;

    WukVector2() = default;
    WukVector2(float _x, float _y) : x(_x), y(_y) {}

    WukVector2 Clone() const { return *this; }
    void SetZero() { x = y = 0; }
    void Set(float _x, float _y) {
        x = _x;
        y = _y;
    }
    void Set(Engine::Vector2 val) {
        x = val.x;
        y = val.y;
    }
    Engine::Vector2 ToEngine() const { return {x, y}; }
    // x² + y² (in double, as float) at most 1e-7.
    bool IsZero() const;
    static WukVector2 zero() { return {0, 0}; }
    static WukVector2 one() { return {1, 1}; }
    std::string ToString() const;

    void Mut(float val);
    void Mut(Engine::Vector2 val);
    void Mut(float _x, float _y);
    void Div(float val);
    void Div(Engine::Vector2 val);
    void Div(float _x, float _y);
    void Add(Engine::Vector2 add);
    void Add(float _x, float _y);

    float magnitude() const;
    float sqrMagnitude() const;
    // Leaves a vector shorter than 1e-6 unchanged.
    void Normalize();

    static float Dot(const WukVector2& v1, const WukVector2& v2);
    static float Distance(const WukVector2& v1, const WukVector2& v2);
};

// Mutable 3D vector; the same rules, except that sqrMagnitude stays in float.
class WukVector3 {
public:
    float x = 0;
    float y = 0;
    float z = 0;

    WukVector3() = default;
    WukVector3(float _x, float _y, float _z) : x(_x), y(_y), z(_z) {}

    WukVector3 Clone() const { return *this; }
    void SetZero() { x = y = z = 0; }
    void Set(float _x, float _y, float _z) {
        x = _x;
        y = _y;
        z = _z;
    }
    void Set(const WukVector3& val) { *this = val; }
    void Set(Engine::Vector3 val) {
        x = val.x;
        y = val.y;
        z = val.z;
    }
    Engine::Vector3 ToEngine() const { return {x, y, z}; }
    static WukVector3 zero() { return {0, 0, 0}; }
    static WukVector3 one() { return {1, 1, 1}; }
    std::string ToString() const;

    void Mut(float val);
    void Mut(const WukVector3& val);
    void Mut(float _x, float _y, float _z);
    void Div(float val);
    void Div(const WukVector3& val);
    void Div(float _x, float _y, float _z);
    void Add(const WukVector3& add);
    void Sub(const WukVector3& add);
    void Add(float _x, float _y, float _z);
    void Sub(float _x, float _y, float _z);

    float magnitude() const;
    float sqrMagnitude() const;
    void Normalize();

    static float Dot(const WukVector3& v1, const WukVector3& v2);
    static WukVector3 Cross(const WukVector3& lhs, const WukVector3& rhs);
    static float DistanceSquare(const WukVector3& v1, const WukVector3& v2);
};

}  // namespace KyvGame
