#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace soak {

/// What is counted after each spell of play.
struct Census {
    /// The objects outside the windows.
    double objects = 0;
    /// The objects below each window, by name.
    std::map<std::string, double, std::less<>> windows;
    double tweens = 0, tasks = 0, megabytes = 0;
};

/// Whether what a run counts levels off: the typical value of its last quarter may exceed that of its second by a
/// little slack. A window's objects count from the census in which it was first met, so that a window built once,
/// however late in the run, is no growth, while one that grows afterwards is. Prints the figures, and gives the faults.
std::vector<std::string> JudgeLevels(const std::vector<Census>& counts);

}  // namespace soak
