/*
 * Runs this program's executable anew within the same process.
 */
#include "standins/device/ProcessRestarter.h"

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace standins {

void ProcessRestarter::Relaunch(char** arguments) {
    ::execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), arguments);
    // Reached only if `execv` failed, since on success it does not return.
    throw std::system_error(errno, std::generic_category(), "cannot restart");
}

}  // namespace standins
