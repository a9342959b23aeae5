/*
 * Checks which directory the data and config lookups choose when their environment variables are
 * set, empty or unset, and how an override of the data directory comes and goes. The environment
 * and the override are both process-wide, so a test that left one changed would affect later
 * tests. ScopedEnv restores the variables on scope exit, while the override is cleared by an
 * explicit call.
 */
#include "engine/services/DataDirectory.h"
#include "engine/services/ConfigDirectory.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace eng {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string before the variable changes, because setenv or unsetenv may invalidate
    // the pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value means unset, which is a different case from an empty string; the data table
    // below uses both.
    if (value) ::setenv(name, value, 1); else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1); else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataDirectory, PlatformDefaultFollowsXdgThenHomeThenLocal) {
  struct Case { const char* xdg; const char* home; std::filesystem::path expected; };
  const Case cases[] = {
      {"/x/data", "/home/p", "/x/data/skypatrol"},
      {nullptr, "/home/p", "/home/p/.local/share/skypatrol"},
      {"", "/home/p", "/home/p/.local/share/skypatrol"},
      {nullptr, nullptr, "data"},
  };
  for (const Case& c : cases) {
    const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    const ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DataDirectory::PlatformDefault(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(ConfigDirectory, PlatformDefaultFollowsXdgThenHomeThenLocal) {
  struct Case { const char* xdg; const char* home; std::filesystem::path expected; };
  const Case cases[] = {
      {"/x/config", "/home/p", "/x/config/skypatrol"},
      {nullptr, "/home/p", "/home/p/.config/skypatrol"},
      {nullptr, nullptr, "config"},
  };
  for (const Case& c : cases) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
    const ScopedEnv home("HOME", c.home);
    EXPECT_EQ(ConfigDirectory().PlatformDefault(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(DataDirectory, OverrideIsCreatedOnFirstUseAndCanBeCleared) {
  const test::TempDirectory temp;
  // Points the default location inside the temporary directory, so what Path() creates after
  // ClearOverride() is removed with it. The path string is a temporary, but setenv copies it.
  const ScopedEnv xdg("XDG_DATA_HOME", (temp.path() / "xdg").c_str());
  const auto overridden = temp / "nested/override";

  DataDirectory::SetOverride(overridden);
  EXPECT_EQ(DataDirectory::Path(), overridden);
  EXPECT_TRUE(std::filesystem::is_directory(overridden));

  DataDirectory::ClearOverride();
  EXPECT_EQ(DataDirectory::Path(), temp.path() / "xdg/skypatrol");
  EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "xdg/skypatrol"));
}

}  // namespace
}  // namespace eng
