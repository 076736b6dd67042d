#include <iostream>
#include <string>
#include <vector>

#include "dispatch.h"
#include "match_command.h"
#include "move_command.h"
#include "play.h"

namespace {

// One line per command; each command lives in its own file.
const CliCommand Commands[] = {
    {"move", "[--time S | --infinite]", "the engine's move, value, depth, nodes, time", RunMove},
    {"match", "--games N --time S", "the engine against itself; prints each game's moves and result", RunMatch},
    {"play", "", "a two-player shell: type columns, b (back), f (forward), n (new), q (quit)", RunPlay},
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return RunCli(Commands, args, ExecutableFolder(), std::cin, std::cout, std::cerr);
}
