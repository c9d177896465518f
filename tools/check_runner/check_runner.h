#pragma once

// What the on-demand checks share: their command line and the split of the
// values to check over threads, each with a seed of its own.

#include <chrono>
#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace dorvex::check_runner {

struct CheckOptions {
  std::uint64_t count = 100'000'000;  // values to check
  std::uint64_t seed = 1;
  unsigned threads = 1;
};

// Reads "--<countName> N --seed S --threads T", each optional. Prints the
// usage and returns nothing for any other command line.
inline std::optional<CheckOptions> ReadCheckOptions(int argc, char** argv, std::string_view program,
                                                    std::string_view countName) {
  CheckOptions options;
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string_view name = argv[i];
      if (i + 1 >= argc) throw std::invalid_argument("no value");
      const std::uint64_t value = std::stoull(argv[++i]);
      if (name.substr(0, 2) == "--" && name.substr(2) == countName) {
        options.count = value;
      } else if (name == "--seed") {
        options.seed = value;
      } else if (name == "--threads" && value > 0) {
        options.threads = static_cast<unsigned>(value);
      } else {
        throw std::invalid_argument("unknown option");
      }
    }
  } catch (const std::exception&) {
    std::cerr << "usage: " << program << " [--" << countName << " N] [--seed S] [--threads T]\n";
    return std::nullopt;
  }
  return options;
}

// Runs checkPart(first, count, seed) over options.count values cut into one
// share per thread, adds the shares' tallies with Tally::Add, and returns the
// total with the seconds it took.
template <class Tally, class CheckPart>
std::pair<Tally, double> RunCheck(const CheckOptions& options, CheckPart checkPart) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<Tally> parts(options.threads);
  std::vector<std::thread> workers;
  const std::uint64_t share = options.count / options.threads;
  for (unsigned t = 0; t < options.threads; ++t) {
    const std::uint64_t first = t * share;
    const std::uint64_t count = t + 1 == options.threads ? options.count - first : share;
    workers.emplace_back([&parts, &checkPart, t, first, count, &options] {
      parts[t] = checkPart(first, count, options.seed * 1'000'003 + t);
    });
  }
  for (std::thread& worker : workers) worker.join();
  Tally tally;
  for (const Tally& part : parts) tally.Add(part);
  return {tally, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

}  // namespace dorvex::check_runner
