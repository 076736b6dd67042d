#include <iostream>
#include <string>
#include <vector>

#include "dispatch.h"
#include "play.h"

namespace {

// One line per command; each command lives in its own file.
const CliCommand Commands[] = {
    {"play", "", "a two-player shell: type columns, b (back), f (forward), n (new), q (quit)", RunPlay},
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return RunCli(Commands, args, ExecutableFolder(), std::cin, std::cout, std::cerr);
}
