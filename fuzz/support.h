// What every fuzz target shares: a scratch data folder for the readers that take a file,
// a way to cut one input into several files, and a check that stops the run loudly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A data folder (ending in "/") made once per process and removed at its exit. Targets
// write the input into it as the files the code under test reads.
const std::string &scratchFolder();

// Writes `content` to `name` in the scratch folder, replacing what was there.
void writeFile(const std::string &name, std::string_view content);
// Removes every file of the scratch folder, so one input never sees the last one's files.
void clearScratch();

// Cuts the input into `parts` pieces at the separator line "\n---\n", so that seed files
// stay readable; missing pieces are empty.
std::vector<std::string_view> splitInput(const std::uint8_t *data, std::size_t size,
                                         std::size_t parts);

// Aborts with the message when the condition fails, so libFuzzer keeps the input.
void check(bool condition, const char *what);

} // namespace fuzz
