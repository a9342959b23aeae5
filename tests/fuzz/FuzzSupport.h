#pragma once
// Shared set-up of the fuzz targets: a quiet log and a private data directory. Every target is a
// LLVMFuzzerTestOneInput; it is built with libFuzzer for campaigns (scripts/fuzz) and with
// ReplayMain.cpp as a plain program that the test suite runs over the target's corpus.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Once per process: drops every log line (a campaign runs millions of inputs) and points the data
// directory at a fresh folder that is removed at exit.
const std::filesystem::path& PrepareProcess();

// Writes `bytes` to `file` in the data directory, replacing what was there.
void WriteDataFile(const std::string& file, std::string_view bytes);

}  // namespace fuzz
