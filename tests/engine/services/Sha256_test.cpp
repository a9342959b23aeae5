#include "engine/services/Sha256.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Sha256, MatchesKnownDigests) {
  struct Case { std::string input; std::string hex; };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      // UTF-8 bytes e4 bd a0 e5 a5 bd.
      {"你好", "670d9743542cae3ea7ebe36af56bd53648b0a1126162e78d81a32934a711302e"},
      // An embedded NUL is hashed, not treated as the end.
      {std::string("a\0b", 3), "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
  };
  for (const Case& c : cases) EXPECT_EQ(Sha256Hex(c.input), c.hex) << c.input;
}

}  // namespace
}  // namespace eng
