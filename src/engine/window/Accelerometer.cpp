#include "engine/window/Accelerometer.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {

Accelerometer::Accelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int index = 0; index < SDL_NumSensors() && !sensor_; ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(index);
    }
}

Accelerometer::~Accelerometer() {
    if (sensor_) SDL_SensorClose(sensor_);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void Accelerometer::Read() const {
    float push[3];
    if (!sensor_ || SDL_SensorGetData(sensor_, push, std::size(push)) != 0) return;
    // SDL measures the push against gravity, and its z points towards the viewer.
    Input::acceleration = Vector3(-push[0], -push[1], push[2]) / SDL_STANDARD_GRAVITY;
}

}  // namespace engine
