#include "platform/desktop/Desktop.h"

#include "platform/Diagnostics.h"
#include "platform/Package.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/WindowBackend.h"
#include "platform/services/local/LocalServices.h"

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace brisel::platform {
namespace {

constexpr std::string_view ICON_PATH = "assets/icon.png";

std::string UserDataDirectory() {
    return SdlString(Require(SDL_GetPrefPath("", "brisel"), "cannot create the data directory")).get();
}

/// Creates the directory when it is missing, and makes sure that files can be kept in it.
std::string PrepareDataDirectory(const std::string& requested) {
    const std::filesystem::path directory = requested.empty() ? UserDataDirectory() : requested;
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (!error && access(directory.c_str(), R_OK | W_OK | X_OK) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        throw std::system_error(error, "cannot use the data directory " + directory.string());
    }
    return std::filesystem::absolute(directory);
}

void Launch(const LaunchOptions& options, const std::function<void(Runtime&)>& application) {
    const RuntimeSettings settings{.device = options.device,
                                   .dataDirectory = PrepareDataDirectory(options.dataDirectory)};
    WindowBackend backend(options.stageSize);
    Runtime runtime(backend, settings);
    backend.GetWindow().SetIcon(*runtime.GetPackage().ReadPicture(ICON_PATH));
    InstallLocalServices(runtime);
    application(runtime);
    runtime.ConfirmSaved();
}

} // namespace

int RunOnDesktop(std::span<const char* const> arguments, const std::function<void(Runtime&)>& application) {
    int exitCode = EXIT_SUCCESS;
    try {
        if (const std::optional<LaunchOptions> options = ParseCommandLine(arguments)) {
            Launch(*options, application);
        }
    } catch (const std::exception& error) {
        Report(error.what());
        exitCode = EXIT_FAILURE;
    }
    SDL_Quit();
    return exitCode;
}

} // namespace brisel::platform
