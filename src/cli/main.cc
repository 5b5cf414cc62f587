// zun: the command-line program.
#include <exception>
#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "usage: zun COMMAND [ARGS]\n"
    "\n"
    "Rule-based Spanish <-> Catalan translator and Catalan checker.\n"
    "\n"
    "commands:\n"
    "  help       show this text\n";

int Run(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "help";
  if (command == "help" || command == "--help" || command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  std::cerr << "zun: unknown command '" << command << "'\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) try {
  return Run(argc, argv);
} catch (const std::exception& e) {
  std::cerr << "zun: " << e.what() << '\n';
  return 1;
}
