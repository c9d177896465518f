// Runs a fuzz target once on every file of its seed corpus, so that the seeds
// are replayed by every test run with any compiler, without libFuzzer. A
// target fails by aborting; the name of the file it was given is printed
// first, so the failing seed is known.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path.string());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

// Each argument is a corpus folder or a single input. Sorted, so that every
// run replays in the same order.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " CORPUS_FOLDER_OR_FILE...\n";
    return 2;
  }
  try {
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
      const std::filesystem::path argument = argv[i];
      if (std::filesystem::is_directory(argument)) {
        for (const auto& entry : std::filesystem::directory_iterator(argument)) {
          if (entry.is_regular_file()) inputs.push_back(entry.path());
        }
      } else {
        inputs.push_back(argument);
      }
    }
    std::sort(inputs.begin(), inputs.end());
    // An empty or misspelt corpus would otherwise pass without running anything.
    if (inputs.empty()) {
      std::cerr << "no inputs found\n";
      return 1;
    }
    for (const std::filesystem::path& input : inputs) {
      std::cout << "running " << input.string() << std::endl;
      const std::vector<std::uint8_t> bytes = ReadFile(input);
      LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::cout << inputs.size() << " inputs, no failure\n";
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
