#pragma once

#include <SDL_sensor.h>

namespace engine {

/// The machine's motion sensor, if SDL knows of one. Without one, `Input::acceleration` stays that of a device at rest.
class Accelerometer {
public:
    Accelerometer();
    ~Accelerometer();
    Accelerometer(const Accelerometer&) = delete;
    Accelerometer& operator=(const Accelerometer&) = delete;

    /// Hands `Input` the reading that came with the last events.
    void Read() const;

private:
    SDL_Sensor* sensor_ = nullptr;
};

}  // namespace engine
