/*
 * Checks that a content pack survives writing and reading, that malformed packs are turned down
 * with a telling error, and that file paths cannot lead out of a pack. A pack is a format line, a
 * line with the manifest's length in bytes, a JSON manifest, and then the bytes of the files. The
 * refusal cases either damage a good pack or assemble one from the helpers here, so that a single
 * thing is wrong. Everything happens in memory.
 */
#include "engine/packs/ContentPack.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/services/Sha256.h"

namespace eng {
namespace {

const std::vector<ContentPackFile> kFiles = {{"scenes/Bonus.json", R"({"name":"Bonus"})"}, {"readme.txt", "hello"}};

// Builds a new string on each call, so a case can cut or alter its copy freely.
std::string GoodPack() { return WriteContentPack("sample", kFiles); }

// A pack whose manifest is `manifest` followed by `data`.
std::string Pack(const std::string& manifest, const std::string& data) {
  // The length line always fits the manifest given, so packs made here fail because of their
  // manifest or data and not because of their framing.
  return "SKYPACK 1\n" + std::to_string(manifest.size()) + "\n" + manifest + data;
}

std::string Entry(const std::string& path, const std::string& bytes) {
  // Size and digest are computed from the bytes and are therefore right. The path is inserted
  // without JSON escaping, so a caller must escape it: "a\\\\b" in the source is a\\b in the
  // manifest and a\b once parsed.
  return R"({"path":")" + path + R"(","size":)" + std::to_string(bytes.size()) + R"(,"sha256":")" + Sha256Hex(bytes) + "\"}";
}

TEST(ContentPack, ReadsBackWhatWasWritten) {
  const ContentPackReadResult result = ReadContentPack(GoodPack());
  // Stops the test here on failure, since the lines below dereference the pack.
  ASSERT_TRUE(result.pack) << result.error;
  EXPECT_EQ(result.pack->name, "sample");
  ASSERT_EQ(result.pack->files.size(), 2u);
  EXPECT_EQ(result.pack->File("readme.txt")->bytes, "hello");
  EXPECT_EQ(result.pack->File("scenes/Bonus.json")->bytes, kFiles[0].bytes);
  EXPECT_EQ(result.pack->File("missing"), nullptr);
}

struct RefusalCase {
  std::string name;
  // A function rather than a finished string, so the pack is built when its test runs and not
  // while the case list is put together.
  std::function<std::string()> pack;
  std::string error;
};

class ContentPackRefusals : public ::testing::TestWithParam<RefusalCase> {};

// Looks for a fragment of the error, which shows that the pack was refused for the intended reason
// and leaves the rest of the wording free.
TEST_P(ContentPackRefusals, RefuseThePackWithTheirReason) {
  const ContentPackReadResult result = ReadContentPack(GetParam().pack());
  EXPECT_FALSE(result.pack);
  EXPECT_NE(result.error.find(GetParam().error), std::string::npos) << result.error;
}

// Thirty bytes end inside the manifest, as two entries with 64-digit digests are far longer.
// Changing the last byte keeps all lengths valid, so only the digest can reveal it. The duplicate
// case supplies "xx", enough data for both entries, so it cannot fail as truncated. HugeSize is
// 2^64 - 1: added to an offset in 64 bits it would wrap round to a small number, yet it must still
// be reported as truncated.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentPackRefusals,
    ::testing::Values(
        RefusalCase{"Empty", [] { return std::string(); }, "SKYPACK"},
        RefusalCase{"OtherFormat", [] { return std::string("PK\3\4 a zip file"); }, "SKYPACK"},
        RefusalCase{"BrokenLengthLine", [] { return std::string("SKYPACK 1\n12x\n{}"); }, "length line"},
        RefusalCase{"TruncatedManifest", [] { return GoodPack().substr(0, 30); }, "truncated inside its manifest"},
        RefusalCase{"TruncatedFiles", [] { std::string p = GoodPack(); return p.substr(0, p.size() - 3); }, "truncated"},
        RefusalCase{"TrailingBytes", [] { return GoodPack() + "extra"; }, "does not list"},
        RefusalCase{"TamperedFile", [] { std::string p = GoodPack(); p.back() = 'X'; return p; }, "SHA-256"},
        RefusalCase{"ManifestNotJson", [] { return Pack("{not json", ""); }, "not a JSON object"},
        RefusalCase{"NoName", [] { return Pack(R"({"files":[]})", ""); }, "\"name\""},
        RefusalCase{"NameWithSlash", [] { return Pack(R"({"name":"../x","files":[]})", ""); }, "\"name\""},
        RefusalCase{"FilesNotAList", [] { return Pack(R"({"name":"x","files":{}})", ""); }, "not a list"},
        RefusalCase{"SizeNotAWholeNumber", [] { return Pack(R"({"name":"x","files":[{"path":"a","size":-1,"sha256":"00"}]})", ""); },
                    "whole \"size\""},
        RefusalCase{"ParentPath", [] { return Pack(R"({"name":"x","files":[)" + Entry("../evil.sh", "x") + "]}", "x"); },
                    "not a plain path"},
        RefusalCase{"NestedParentPath", [] { return Pack(R"({"name":"x","files":[)" + Entry("a/../../b", "x") + "]}", "x"); },
                    "not a plain path"},
        RefusalCase{"AbsolutePath", [] { return Pack(R"({"name":"x","files":[)" + Entry("/etc/passwd", "x") + "]}", "x"); },
                    "not a plain path"},
        RefusalCase{"BackslashPath", [] { return Pack(R"({"name":"x","files":[)" + Entry("a\\\\b", "x") + "]}", "x"); },
                    "not a plain path"},
        RefusalCase{"DuplicatePath",
                    [] { return Pack(R"({"name":"x","files":[)" + Entry("a", "x") + "," + Entry("a", "x") + "]}", "xx"); },
                    "listed twice"},
        RefusalCase{"MissingFileBytes", [] { return Pack(R"({"name":"x","files":[)" + Entry("a", "xyz") + "]}", ""); },
                    "truncated"},
        RefusalCase{"BadDigest", [] { return Pack(R"({"name":"x","files":[{"path":"a","size":1,"sha256":"ABC"}]})", "x"); },
                    "64 lowercase"},
        RefusalCase{"HugeSize",
                    [] { return Pack(R"({"name":"x","files":[{"path":"a","size":18446744073709551615,"sha256":")" +
                                         Sha256Hex("x") + "\"}]}", "x"); },
                    "truncated"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Spaces and dots within a name are fine. Refused are empty, "." and ".." segments, a leading or
// trailing slash, a drive letter, a backslash, a control character and a leading tilde.
TEST(ContentPack, PathsMustStayInsideThePack) {
  for (const char* good : {"a", "scenes/Bonus.json", "pictures/sky 1.png", "a.b.c"}) EXPECT_TRUE(IsSafePackPath(good)) << good;
  for (const char* bad : {"", "/a", "a/", "a//b", "./a", "a/./b", "..", "a/..", "C:/x", "a\\b", "a\nb", "~/x"}) {
    EXPECT_FALSE(IsSafePackPath(bad)) << bad;
  }
}

}  // namespace
}  // namespace eng
