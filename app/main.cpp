// Sky Patrol: reads the command line and runs the game.

#include <iostream>

#include "app/CommandLine.h"
#include "app/Program.h"

int main(int argc, char** argv) {
  const app::CommandLineResult parsed = app::ParseCommandLine(argc, argv, std::cout, std::cerr);
  if (!parsed.options) return parsed.exitCode;
  return app::Program(*parsed.options).Run();
}
