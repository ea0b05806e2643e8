// baccarat-drive: plays the real game without a window, by commands on standard input.

#include <csignal>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/drive/Commands.h"

namespace {

constexpr char kCommandHelp[] =
    R"(Commands, one a line, each answered by a line of JSON. Coordinates are 640 by 1136 from the bottom left.
  step SECONDS              run frames as fast as possible
  wait SECONDS              run frames in real time
  tap X Y                   touch down and up
  drag X1 Y1 X2 Y2 SECONDS  touch down, move, touch up
  back                      the back key
  type TEXT                 type into the open edit box and press return
  away SECONDS              go to the background while the game's clock gains SECONDS
  shot FILE                 save the frame as a PNG
  tree                      the scene and every node that shows
  effects                   sounds with their volumes, addresses and SDK calls since last asked
  stats                     nodes, draw calls, texture bytes and missing assets

--record-sound writes all that the mixer puts out, after its limiter, from launch until the driver ends. The mixer
plays to no device, in real time, so the recording keeps step with `wait`, but for the moment that each command
takes beyond its frames, and `away` stays silent in it for a tenth of a second of real time, which it takes only
while recording. The frames of `step`, and of every other command, pass in a moment of the recording, and the sounds
that they start pile up there. A recording that cannot be written whole ends the driver with an error.)";

}  // namespace

// Launches the driver from the options, then answers one input line at a time until the input
// ends, the game quits or the recording fails. All three ways lead to the stop of the recording,
// whose result decides the exit status.
int main(int argc, char** argv) {
    // A file that outgrows its limit is a failed write, which the recording reports, and not the end.
    std::signal(SIGXFSZ, SIG_IGN);
    baccarat::Driver::Options options;
    std::string dataDir;
    std::string recording;
    CLI::App command("Plays Baccarat without a window.", "baccarat-drive");
    command.add_option("--server", options.server, "Use the game server on HOST, not one in this process")
        ->type_name("HOST");
    command.add_option("--data-dir", dataDir, "Keep settings and accounts in DIR")->type_name("DIR");
    command.add_option("--language", options.language, "The device's language, such as zh_TW")
        ->type_name("CODE");
    command.add_option("--seed", options.seed, "Make the run repeat exactly")->type_name("N");
    // Kept so that count() can tell after parsing whether the option was given at all; the string
    // alone would not tell an absent option from an empty file name.
    const CLI::Option* recordSound =
        command.add_option("--record-sound", recording, "Record what the player hears into a WAV file")
            ->type_name("FILE");
    command.footer(kCommandHelp);
    // The macro returns from main on a parse error and on --help, so no driver is launched then.
    // The bound variables are filled in only here, which is why dataDir and recording are copied
    // into the options afterwards.
    CLI11_PARSE(command, argc, argv);
    options.dataDir = dataDir;
    if (recordSound->count() > 0) options.soundRecording = recording;

    std::string error;
    const auto driver = baccarat::Driver::launch(options, error);
    if (!driver) {
        std::cerr << "baccarat-drive: " << error << '\n';
        return EXIT_FAILURE;
    }
    // A recording that fails ends the run, so that nobody takes what it missed for what the game played.
    for (std::string line; !driver->hasQuit() && std::getline(std::cin, line);) {
        const std::string answer = baccarat::runCommand(*driver, line);
        // Tested before the answer is printed, so the command during which the recording failed
        // gets no answer.
        if (!driver->soundRecordingError().empty()) break;
        // The flush lets a program that drives this through a pipe read each answer before it
        // sends the next command.
        std::cout << answer << '\n' << std::flush;
    }
    if (!driver->stopRecordingSound(error)) {
        std::cerr << "baccarat-drive: " << error << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
