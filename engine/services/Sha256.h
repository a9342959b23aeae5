#pragma once
// SHA-256 of a byte string as 64 lowercase hexadecimal digits (the progress file's integrity hash).

#include <string>
#include <string_view>

namespace eng {

std::string Sha256Hex(std::string_view bytes);

}  // namespace eng
