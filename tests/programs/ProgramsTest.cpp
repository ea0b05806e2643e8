// The programs as they are shipped: separate processes, real sockets, real time and a real window.
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <memory>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <rapidjson/document.h>
#include <unistd.h>

#include "engine/base/Geometry.h"
#include "engine/base/JsonText.h"
#include "tests/support/TablePlaces.h"
#include "tests/support/TempDir.h"
#include "tests/support/process/Process.h"
#include "tools/drive/Onlooker.h"

namespace baccarat::test {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Where a player taps, in design coordinates.
constexpr engine::Size kDesign{640, 1136};
constexpr Vec2 kTutorialNext{560, 563};
constexpr Vec2 kFreeBox{464, 60};
constexpr Vec2 kGoToClassic{130, 211};
constexpr Vec2 kPopupOk{320, 428};

constexpr int kTutorialPages = 6;

std::string program(const std::string& name) {
    return PROGRAMS_DIR "/" + name;
}

/// The game's port is fixed, so each test process takes a loopback address of its own.
std::string ownAddress() {
    const int id = ::getpid();
    return fmt::format("127.{}.{}.{}", 1 + (id >> 16), (id >> 8) & 0xff, id & 0xff);
}

bool comesTrue(const std::function<bool()>& attempt) {
    const auto deadline = std::chrono::steady_clock::now() + Process::kPatience;
    while (!attempt()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
    }
    return true;
}

/// `baccarat-drive`, joined to the server at this test's address.
class Guest {
public:
    std::string ask(const std::string& command) {
        process_.writeLine(command);
        return process_.waitFor("{\"ok\":").value_or("");
    }

    void tap(Vec2 point) { ask(fmt::format("tap {} {}", point.x, point.y)); }

    /// Lets a moment pass first.
    bool shows(const std::string& part) {
        ask("wait 0.05");
        return ask("tree").find(part) != std::string::npos;
    }

    /// Taps `point` for as long as it takes until `part` shows.
    bool tapUntil(Vec2 point, const std::string& part) {
        return comesTrue([&] {
            tap(point);
            return shows(part);
        });
    }

    void sitDown() {
        ASSERT_TRUE(tapUntil(kTutorialNext, "tutorial_btn_play_now"));
        ASSERT_TRUE(comesTrue([&] { return shows("RoomCell") && !shows("commonProgress"); }));
        for (const Vec2 point : {kTutorialNext, kGoToClassic, kFirstRoom}) {
            tap(point);
            ask("step 0.5");
        }
        ASSERT_TRUE(comesTrue([&] { return shows("GameScene"); }));
    }

    /// The texts and images of each seat. The player's own comes last.
    std::vector<std::vector<std::string>> seats() {
        ask("wait 0.05");
        rapidjson::Document tree;
        std::vector<std::vector<std::string>> seats;
        if (!engine::parseJson(ask("tree"), tree)) return seats;
        int seatDepth = 0;
        for (const auto& node : tree["nodes"].GetArray()) {
            if (node["depth"].GetInt() <= seatDepth) seatDepth = 0;
            if (node["class"] == "UserLayer") {
                seatDepth = node["depth"].GetInt();
                seats.emplace_back();
            }
            for (const char* key : {"text", "image"}) {
                if (seatDepth && node.HasMember(key)) seats.back().emplace_back(node[key].GetString());
            }
        }
        return seats;
    }

    int finish() { return process_.finish(); }

private:
    Process process_{{program("baccarat-drive"), "--server", ownAddress()}};
};

class Programs : public testing::Test {
protected:
    /// With this seed a round begins as the server starts.
    void startServer() {
        server_ = std::make_unique<Process>(std::vector<std::string>{program("baccarat-server"), "--listen",
                                                                     ownAddress(), "--data-dir",
                                                                     folder_.path(), "--seed", "2"});
        ASSERT_TRUE(server_->waitFor("Listening")) << server_->output();
    }

    /// `display` is empty for none.
    std::vector<std::string> gameCommand(const std::string& display) const {
        return {"env",
                "--unset=WAYLAND_DISPLAY",
                "--unset=SDL_VIDEODRIVER",
                "SDL_AUDIODRIVER=dummy",
                fmt::format("LSAN_OPTIONS=print_suppressions=0:suppressions='{}'", LEAK_SUPPRESSIONS),
                "DISPLAY=" + display,
                program("baccarat"),
                "--listen",
                ownAddress(),
                "--data-dir",
                folder_.path()};
    }

    void expectOneLineOfError(const std::string& part) const {
        Process game(gameCommand(""));
        EXPECT_EQ(game.finish(), EXIT_FAILURE);
        EXPECT_THAT(game.output(), testing::MatchesRegex("baccarat: [^\n]*" + part + "[^\n]*\n"));
    }

    TempDir folder_;
    std::unique_ptr<Process> server_;
};

TEST_F(Programs, NoDisplayIsOneLineOfError) {
    expectOneLineOfError("cannot open a window");
}

TEST_F(Programs, APortInUseIsOneLineOfError) {
    startServer();
    expectOneLineOfError("is in use");
}

TEST_F(Programs, ARecordingThatCannotBeWrittenWholeIsOneLineOfErrorAndCountsOnlyWhatWasWritten) {
    struct Case {
        const char* what;
        std::string file;
        std::string error;
        bool filling = false;
    };
    const std::string missing = folder_.path() / "missing" / "sound.wav";
    const std::string limited = folder_.path() / "limited.wav";
    const Case cases[] = {
        {"no folder", missing, "cannot write " + missing + ": No such file or directory"},
        {"a full disk", "/dev/full", "cannot write /dev/full: No space left on device"},
        {"no name", "", "no file named to record into"},
        {"a disk that fills as it plays", limited, "cannot write " + limited + ": File too large", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A limit on the size of a file stands for a disk that fills up, once the header is written.
        Process driver({"sh", "-c", R"(ulimit -f 64; exec "$0" --record-sound "$1")",
                        program("baccarat-drive"), c.file});
        // More than the recording keeps before it first writes.
        if (c.filling) driver.writeLine("wait 7");
        EXPECT_EQ(driver.finish(), EXIT_FAILURE);
        EXPECT_EQ(driver.output(), "baccarat-drive: " + c.error + "\n");
    }
    std::ifstream file(limited, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(written.size(), 44U);
    std::uint32_t dataBytes = 0;
    std::memcpy(&dataBytes, written.data() + 40, sizeof dataBytes);
    EXPECT_EQ(dataBytes, written.size() - 44) << "The header counts what reached the file";
}

TEST_F(Programs, TwoGamesOnOneServerSeeEachOthersBets) {
    startServer();
    Guest ann;
    Guest bob;
    ASSERT_NO_FATAL_FAILURE(ann.sitDown());
    ASSERT_NO_FATAL_FAILURE(bob.sitDown());

    const auto betsAndIsSeen = [](Guest& better, Vec2 area, const std::string& frame, Guest& watcher) {
        // The house bets too, but from fuller purses than a new player's, with or without the present.
        const auto isBetter = testing::Matches(
            testing::AllOf(Contains(frame), Contains("1K"), Contains(testing::AnyOf("49K", "59K"))));
        return comesTrue([&] {
            const auto seats = better.seats();
            if (!seats.empty() && !isBetter(seats.back())) better.tap(area);
            return std::ranges::any_of(watcher.seats(), isBetter);
        });
    };
    EXPECT_TRUE(betsAndIsSeen(ann, kOnPlayer, "ui/user/user_bg_blue.png", bob));
    EXPECT_TRUE(betsAndIsSeen(bob, kOnBanker, "ui/user/user_bg_red.png", ann));

    EXPECT_EQ(ann.finish(), 0);
    EXPECT_EQ(bob.finish(), 0);
    EXPECT_EQ(server_->stop(SIGTERM), 0);
}

/// The game in a window of a virtual X server. The test follows it by its debug lines.
class RealWindow : public Programs {
protected:
    void SetUp() override {
        // The server says which display it took once it has one. When another server takes the same one at
        // that moment, it first complains of the clash, and then takes the next.
        while (const auto line = screen_.waitFor("")) {
            if (line->empty() || !std::isdigit(line->front())) continue;
            display_ = ":" + *line;
            break;
        }
        ASSERT_FALSE(display_.empty()) << screen_.output();
    }

    void TearDown() override {
        if (HasFailure() && game_) ADD_FAILURE() << "The game's log:\n" << game_->output();
    }

    /// Returns with the lobby showing and no spinner over it.
    void startGame() {
        auto command = gameCommand(display_);
        command.emplace_back("--verbose");
        game_ = std::make_unique<Process>(command);
        ASSERT_TRUE(game_->waitFor("Received roomlist"));
        const std::string geometry = xdotool(
            {"search", "--sync", "--onlyvisible", "--name", "Baccarat", "windowfocus", "getwindowgeometry"});
        // NOLINTBEGIN(bugprone-unchecked-string-to-number-conversion): the count of fields is checked.
        ASSERT_EQ(
            std::sscanf(geometry.c_str(), "Window %*d Position: %f,%f (screen: 0) Geometry: %fx%f",
                        &window_.origin.x, &window_.origin.y, &window_.size.width, &window_.size.height),
            4)
            << geometry;
        // NOLINTEND(bugprone-unchecked-string-to-number-conversion)
    }

    std::string xdotool(std::vector<std::string> command) const {
        command.insert(command.begin(), {"env", "DISPLAY=" + display_, "xdotool"});
        Process tool(command);
        EXPECT_EQ(tool.finish(), 0) << tool.output();
        return tool.output();
    }

    void click(Vec2 point) const {
        const long x = std::lround(window_.origin.x + point.x / kDesign.width * window_.size.width);
        const long y = std::lround(window_.origin.y + (1 - point.y / kDesign.height) * window_.size.height);
        xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
    }

    void escape() const { xdotool({"key", "Escape"}); }

    /// Whether the log holds `part` by now or comes to, wherever in it.
    bool logs(const std::string& part) const {
        return game_->output().find(part) != std::string::npos || game_->waitFor(part);
    }

    /// Clicks until the next line of the log that holds `part`.
    bool clickUntil(const std::vector<Vec2>& points, const std::string& part) const {
        return comesTrue([&] {
            for (const Vec2 point : points) click(point);
            return game_->waitFor(part, 300ms).has_value();
        });
    }

    /// From the lobby. Gives the last balance that the game was told.
    std::string quit() const {
        escape();
        click(kPopupOk);
        EXPECT_EQ(game_->finish(), 0);
        const std::string& log = game_->output();
        EXPECT_THAT(log, Not(testing::ContainsRegex(" (warning|error) ")));
        const auto last = log.rfind("Balance: ");
        return last == std::string::npos ? "" : log.substr(last, log.find('\n', last) - last);
    }

    // A small screen, since every pixel is drawn in software.
    Process screen_{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp", "-noreset"}};
    std::string display_;
    std::unique_ptr<Process> game_;
    engine::Rect window_;
};

TEST_F(RealWindow, ANewPlayerBetsQuitsAndKeepsThePurse) {
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_TRUE(logs("Answer to pushtoken"));
    for (int page = 0; page < kTutorialPages; ++page) click(kTutorialNext);

    // The box changes the purse, whatever becomes of the bet. Its show outlasts the pager's slide.
    ASSERT_TRUE(clickUntil({kGoToClassic, kFreeBox}, "/reqreward"));
    ASSERT_TRUE(game_->waitFor("Answer to reqreward"));
    ASSERT_TRUE(clickUntil({kFirstRoom}, "Received joinroom"));
    ASSERT_TRUE(clickUntil({kOnPlayer}, "Sent betting"));
    escape();
    ASSERT_TRUE(game_->waitFor("Sent joinstat"));
    ASSERT_TRUE(game_->waitFor("Received roomlist"));
    const std::string purse = quit();
    EXPECT_THAT(purse, testing::AllOf(HasSubstr("Balance"), Not("Balance: 50000")));

    ASSERT_NO_FATAL_FAILURE(startGame());
    EXPECT_EQ(quit(), purse);
}

}  // namespace
}  // namespace baccarat::test
