#include "platform/desktop/Browser.h"

#include "platform/Runtime.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/DataDirectory.h"
#include "support/Process.h"
#include "support/ScriptedServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace brisel::platform {
namespace {

using namespace std::chrono_literals;

/// Puts one folder in the place of the programs' search path while it lives.
struct SearchPath {
    explicit SearchPath(const std::string& folder) { setenv("PATH", folder.c_str(), 1); }
    ~SearchPath() { setenv("PATH", saved.c_str(), 1); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

    std::string saved = std::getenv("PATH");
};

void WriteOpener(const DataDirectory& programs, const std::string& script) {
    programs.Write("xdg-open", "#!/bin/sh\n" + script);
    std::filesystem::permissions(programs.Path() + "/xdg-open", std::filesystem::perms::owner_all);
}

/// The only opener on the search path. It notes its process, then sleeps until it is told how to end.
class SlowOpener {
public:
    SlowOpener() {
        // The search path is the folder alone, and the opener needs its own tools back.
        WriteOpener(_programs, R"(folder=$PATH
PATH=')" + _path.saved + R"('
echo $$ >"$folder/process.part" && mv "$folder/process.part" "$folder/process"
tries=0
while [ ! -e "$folder/end" ] && [ $tries -lt 6000 ]; do
    sleep 0.01
    tries=$((tries + 1))
done
read -r code <"$folder/end"
exit "${code:-0}"
)");
    }
    ~SlowOpener() { End(0); }
    SlowOpener(const SlowOpener&) = delete;
    SlowOpener& operator=(const SlowOpener&) = delete;

    void End(int code) const {
        _programs.Write("end.part", std::to_string(code) + "\n");
        std::filesystem::rename(_programs.Path() + "/end.part", _programs.Path() + "/end");
    }

    /// Waits until it has started.
    pid_t Process() const {
        if (!Eventually([&] { return _programs.Read("process").has_value(); })) {
            throw std::runtime_error("The opener did not start.");
        }
        return std::stoi(_programs.Read("process").value());
    }

    /// Whether it is still there, running or waiting to be reaped.
    bool Exists() const { return Waitable(false); }
    bool Running() const { return Waitable(true); }

private:
    bool Waitable(bool running) const {
        siginfo_t info{};
        // Looks without reaping.
        const bool waitable = waitid(P_PID, static_cast<id_t>(Process()), &info, WEXITED | WNOHANG | WNOWAIT) == 0;
        return waitable && (!running || info.si_pid == 0);
    }

    DataDirectory _programs;
    SearchPath _path{_programs.Path()};
};

/// A world without a window, whose addresses go to the desktop's opener.
struct DesktopOpenerBackend : HeadlessBackend {
    explicit DesktopOpenerBackend(std::chrono::milliseconds verdictTime)
        : HeadlessBackend({640, 960}, 1, {2027, 3, 12, 10, 0, 0}), _verdictTime(verdictTime) {}

    std::unique_ptr<Opening> OpenUrl(const std::string& address) override {
        return OpenInBrowser(address, _verdictTime);
    }

private:
    std::chrono::milliseconds _verdictTime;
};

/// A runtime that has asked the slow opener to open a page, and notes the answer.
struct OpeningRun {
    explicit OpeningRun(std::chrono::milliseconds verdictTime) : backend(verdictTime) {
        runtime.OpenUrl("https://example.org", runtime, [this](bool opened) { verdict = opened; });
    }

    /// Runs frames in real time until the condition holds.
    bool FramesUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            runtime.RunFrame();
            return condition();
        });
    }

    SlowOpener opener;
    DesktopOpenerBackend backend;
    DataDirectory data;
    Runtime runtime{backend, {.dataDirectory = data.Path()}};
    ScriptedAlerts& alerts = Install<ScriptedAlerts>(runtime.GetServices().alerts);
    std::optional<bool> verdict;
};

TEST(BrowserTest, TheOpenerGetsTheAddressAsOneArgumentAndAProcessGroupOfItsOwn) {
    const DataDirectory programs;
    const SearchPath only{programs.Path()};
    const std::string address = "https://example.org/a b;$(exit 1)&c";
    EXPECT_EQ(OpenInBrowser(address)->Verdict(), false);

    WriteOpener(programs, R"(read -r id name state parent group rest </proc/$$/stat
echo "$group" >"$PATH/group"
echo "$# $1" >"$PATH/arguments"
)");
    const std::unique_ptr<Opening> opening = OpenInBrowser(address);
    ASSERT_TRUE(Eventually([&] { return opening->Verdict().has_value(); }));
    EXPECT_EQ(opening->Verdict(), true);
    ASSERT_TRUE(Eventually([&] { return programs.Read("arguments").value_or("").ends_with('\n'); }));
    EXPECT_EQ(programs.Read("arguments"), "1 " + address + "\n");
    EXPECT_NE(std::stoi(programs.Read("group").value()), getpgrp());
}

TEST(BrowserTest, AnOpenerThatEndsWithinTheTimeIsJudgedByItsExitCode) {
    for (const int code : {0, 1}) {
        const SlowOpener opener;
        const std::unique_ptr<Opening> opening = OpenInBrowser("https://example.org", 10min);
        opener.End(code);
        ASSERT_TRUE(Eventually([&] { return opening->Verdict().has_value(); }));
        EXPECT_EQ(opening->Verdict(), code == 0);
        EXPECT_TRUE(opening->Ended());
        EXPECT_FALSE(opener.Exists());
    }
}

TEST(BrowserTest, ASlowOpenerHoldsUpNoFrameAndItsFailureIsToldInALaterFrame) {
    OpeningRun run(10min);
    for (int frame = 0; frame < 10; ++frame) {
        run.runtime.RunFrame();
    }
    EXPECT_TRUE(run.opener.Running());
    EXPECT_FALSE(run.verdict);
    EXPECT_TRUE(run.alerts.shown.empty());

    run.opener.End(1);
    ASSERT_TRUE(run.FramesUntil([&] { return run.verdict.has_value(); }));
    EXPECT_FALSE(*run.verdict);
    ASSERT_EQ(run.alerts.shown.size(), 1);
    EXPECT_EQ(run.alerts.shown[0].message, "No browser on this device could open the page.");
    EXPECT_FALSE(run.opener.Exists());
    EXPECT_EQ(run.runtime.ListenerCount(), 0);
}

TEST(BrowserTest, AnOpenerThatOutlivesTheTimeHasOpenedThePageAndIsReapedWhenItEnds) {
    OpeningRun run(0ms);
    ASSERT_TRUE(run.FramesUntil([&] { return run.verdict.has_value(); }));
    EXPECT_TRUE(*run.verdict);
    EXPECT_TRUE(run.opener.Running());

    // A browser closed later, however it ends, is no failure to open.
    run.opener.End(1);
    ASSERT_TRUE(run.FramesUntil([&] { return !run.opener.Exists(); }));
    EXPECT_TRUE(run.alerts.shown.empty());
    EXPECT_EQ(run.runtime.ListenerCount(), 0);
}

} // namespace
} // namespace brisel::platform
