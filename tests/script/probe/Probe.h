/*
 * Declares the data that the probe hands to a script: plain values, containers, a shared object, a
 * value type with a reference in it, and callbacks.
 */
#pragma once

#include "engine/base/Bytes.h"
#include "engine/math/Curve.h"
#include "engine/meta/ScriptObject.h"
#include "engine/scene/SceneObject.h"

// 200 fits the unsigned byte but would not fit a signed one.
enum class Mood : std::uint8_t { Calm = 1, Wild = 200 };

struct Ticket {
    Ticket() { ++live; }
    ~Ticket() { --live; }

    // Shows whether a ticket that the script held has been destroyed.
    static inline int live = 0;
    int number = 0;
};

struct Sighting {
    bool isSure = false;
    vantor::Ref<vantor::Transform> what;
};

/// A member of every kind that can cross to the script.
class Probe : public vantor::Component {
public:
    std::string text;
    std::optional<std::string> optionalText;
    std::int64_t big = 0;
    Mood mood = Mood::Calm;
    vantor::Bytes bytes;
    std::vector<int> numbers;
    std::map<std::string, float> weights;
    vantor::Curve curve;
    vantor::Any anything;
    Sighting sighting;
    std::shared_ptr<Ticket> ticket;
    vantor::Callback<std::string(int)> speller;
    vantor::Callback<void(std::int64_t, float)> unregistered;
};
