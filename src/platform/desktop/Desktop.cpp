#include "platform/desktop/Desktop.h"

#include "platform/Diagnostics.h"
#include "platform/Package.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DirectoryLock.h"
#include "platform/desktop/MessageBoxFailure.h"
#include "platform/desktop/WindowBackend.h"
#include "platform/services/local/LocalServices.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ranges>

#include <unistd.h>

namespace brisel::platform {
namespace {

constexpr std::string_view ICON_PATH = "assets/icon.png";
/// The longest line of a message box, in characters. The box does not wrap its text, and a long path would stretch
/// it past the screen.
constexpr std::size_t BOX_LINE_LENGTH = 72;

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
    // Before any window opens or any file of the game is read, and until the runtime has put the last one on disk.
    const DirectoryLock lock(settings.dataDirectory);
    WindowBackend backend(options.stageSize);
    Runtime runtime(backend, settings);
    backend.GetWindow().SetIcon(*runtime.GetPackage().ReadPicture(ICON_PATH));
    InstallLocalServices(runtime);
    application(runtime);
    runtime.ConfirmSaved();
}

/// Breaks a text into lines at its spaces, so that none is longer than a box's line where a word allows.
std::string BreakIntoLines(std::string_view text) {
    std::string lines;
    std::size_t lineLength = 0;
    for (const auto word : std::views::split(text, ' ')) {
        const auto length = static_cast<std::size_t>(std::ranges::distance(word));
        if (lineLength > 0) {
            const bool full = lineLength + 1 + length > BOX_LINE_LENGTH;
            lines += full ? '\n' : ' ';
            lineLength = full ? 0 : lineLength + 1;
        }
        lines.append(word.begin(), word.end());
        lineLength += length;
    }
    return lines;
}

/// A report's line as the sentence of a box: capitalised and ended with a full stop.
std::string AsSentence(std::string_view report) {
    std::string sentence(report);
    if (!sentence.empty()) {
        sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence.front())));
    }
    if (!sentence.ends_with('.') && !sentence.ends_with('!') && !sentence.ends_with('?')) {
        sentence += '.';
    }
    return sentence;
}

/// Shows a failure in a box, for a player who started the game from the desktop and has no terminal. Where there is
/// no display, SDL finds nowhere to show it, and the line on the standard error stream is all; where there is one
/// and the box cannot be shown on it, a second line says why.
void ShowInMessageBox(std::string_view report) {
    if (SDL_getenv(NO_MESSAGE_BOXES) != nullptr) {
        return;
    }
    std::optional<std::string> failure;
    {
        const QuietProbing quiet;
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, BRISEL_NAME, BreakIntoLines(AsSentence(report)).c_str(),
                                     nullptr) != 0) {
            failure = WhyNoMessageBox();
        }
    }
    if (failure) {
        Report("cannot show a message box: " + *failure);
    }
}

} // namespace

int RunOnDesktop(std::span<const char* const> arguments, const std::function<void(Runtime&)>& application) {
    int exitCode = EXIT_SUCCESS;
    // A mistake on the command line was made in a terminal, where it is told; what fails after it needs a box too.
    bool launched = false;
    try {
        if (const std::optional<LaunchOptions> options = ParseCommandLine(arguments)) {
            launched = true;
            Launch(*options, application);
        }
    } catch (const std::exception& error) {
        Report(error.what());
        if (launched) {
            ShowInMessageBox(error.what());
        }
        exitCode = EXIT_FAILURE;
    }
    SDL_Quit();
    return exitCode;
}

} // namespace brisel::platform
