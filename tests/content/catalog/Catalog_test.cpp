// The catalogue is the one source of counts: what the scenes build matches its rows, and every
// template a scene or a catalogue row names is registered.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "content/ContentFixture.h"
#include "content/catalog/Heroes.h"
#include "content/catalog/Levels.h"
#include "content/catalog/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/Nimbo_GameController.h"
#include "game/flow/Nimbo_LevelSelection.h"
#include "game/flow/Nimbo_PlayerSelection.h"

namespace {

class Catalog : public content::test::ContentFixture {
 protected:
  // The scene's screen or controller, once the scene is open.
  template <class T>
  T& OpenWith(const char* scene) {
    // A failed ASSERT inside Open leaves only Open, so this function carries on and the lookup
    // runs against whatever is loaded.
    Open(scene);
    T* screen = world_.FindObjectOfType<T>(true);
    EXPECT_NE(screen, nullptr) << scene;
    // The reference points into the open scene, so finish with it before opening another one.
    return *screen;
  }
};

TEST_F(Catalog, TheScenesBuildOneLevelPerRowAndTheGridHasRoomForThem) {
  const int levels = content::catalog::LevelCount();
  ASSERT_GT(levels, 0);
  const int buttons = content::catalog::LevelGridButtons();
  const int columns = content::catalog::kLevelGridColumns;
  EXPECT_GE(buttons, levels) << "every level needs a button";
  EXPECT_EQ(buttons % columns, 0) << "the grid is whole rows";
  EXPECT_LT(buttons - levels, columns) << "no row of the grid is all coming soon";

  const auto& selection = OpenWith<game::Nimbo_LevelSelection>("LevelSelection");
  EXPECT_EQ(selection.PlayableLevels, levels);
  ASSERT_EQ(static_cast<int>(selection.LevelButtons.size()), buttons);
  // The panel grows with the rows: every button lies on it, and the last level's says what it is.
  const eng::RectTransform* panel = selection.LevelsPanel->GetComponent<eng::RectTransform>();
  ASSERT_NE(panel, nullptr);
  for (int number = 1; number <= buttons; ++number) {
    const std::string name = std::to_string(number);
    const eng::GameObject& button = selection.LevelButtons[static_cast<size_t>(number - 1)]->gameObject();
    ASSERT_EQ(button.name, name);
    const eng::RectTransform* place = button.GetComponent<eng::RectTransform>();
    ASSERT_NE(place, nullptr);
    EXPECT_LE(std::fabs(place->anchoredPosition.x) + place->sizeDelta.x / 2, panel->sizeDelta.x / 2) << name;
    EXPECT_LE(std::fabs(place->anchoredPosition.y) + place->sizeDelta.y / 2, panel->sizeDelta.y / 2) << name;
    const eng::GameObject* caption = world_.Find("Canvas/LevelsPanel/" + name + "/Caption");
    ASSERT_NE(caption, nullptr) << name;
    EXPECT_EQ(caption->GetComponent<eng::Text>()->text, number <= levels ? "第" + name + "关" : "敬请期待");
  }

  const auto& controller = OpenWith<game::Nimbo_GameController>("GamePlay");
  EXPECT_EQ(controller.PlayableLevels, levels);
  ASSERT_EQ(static_cast<int>(controller.Levels.size()), levels);
  for (int i = 0; i < levels; ++i) {
    const content::catalog::LevelRow& row = content::catalog::Levels()[static_cast<size_t>(i)];
    EXPECT_EQ(controller.Levels[static_cast<size_t>(i)].Objectives.size(), row.objectives.size()) << row.name;
  }
}

// A level is its row and its playthrough: a row without the script, or a script left behind by a
// level taken out, is a mistake the runs that play them would not all show.
TEST(CatalogPlaythroughs, EveryLevelHasItsPlaythroughAndEveryPlaythroughItsLevel) {
  const std::filesystem::path folder = std::filesystem::path(SKYPATROL_SOURCE_DIR) / "content" / "playthroughs";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  std::set<std::string> expected;
  for (int level = 1; level <= content::catalog::LevelCount(); ++level) {
    expected.insert("level" + std::to_string(level) + ".jsonl");
  }
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".jsonl") found.insert(entry.path().filename().string());
  }
  EXPECT_EQ(found, expected);
  for (const std::string& name : found) EXPECT_GT(std::filesystem::file_size(folder / name), 0u) << name;
}

// Cards and hero rows are matched by index as well, first by name and then by kind.
TEST_F(Catalog, TheHeroSelectionShowsOneCardPerHeroRow) {
  const auto& screen = OpenWith<game::Nimbo_PlayerSelection>("PlayerSelection");
  ASSERT_EQ(screen.Players.size(), content::catalog::Heroes().size());
  for (size_t i = 0; i < screen.Players.size(); ++i) {
    EXPECT_EQ(screen.Players[i].Name, content::catalog::Heroes()[i].name);
  }
  // The robot leads to the first robot level; the others to the level selection.
  const int robotLevel = content::catalog::FirstLevelOf(content::catalog::HeroKind::Robot);
  // Level numbers start at 1 while the rows start at 0, hence robotLevel - 1 below; this check
  // keeps that index from going negative. In StartLevel, 0 stands for no fixed level, which is
  // what the other heroes carry.
  ASSERT_GT(robotLevel, 0);
  EXPECT_EQ(content::catalog::Levels()[static_cast<size_t>(robotLevel - 1)].hero, content::catalog::HeroKind::Robot);
  for (size_t i = 0; i < screen.Players.size(); ++i) {
    const bool robot = content::catalog::Heroes()[i].kind == content::catalog::HeroKind::Robot;
    EXPECT_EQ(screen.Players[i].StartLevel, robot ? robotLevel : 0) << screen.Players[i].Name;
  }
}

// Templates and sounds are referred to by name strings, which the compiler cannot check. The test
// follows those names from the catalogue and from the built levels to the registries.
TEST_F(Catalog, EveryTemplateAndSoundNamedIsRegistered) {
  EXPECT_TRUE(world_.templates().Has(content::catalog::StandInHero().templateName));
  eng::AudioClips& clips = eng::Audio::Of(world_).clips();
  for (const eng::AudioClip& clip : content::catalog::Sounds()) EXPECT_TRUE(clips.Get(clip.name)) << clip.name;

  const auto& controller = OpenWith<game::Nimbo_GameController>("GamePlay");
  // Walks the item lists the controller really carries rather than the catalogue rows, so a name
  // altered while the scene is built is caught too.
  for (const game::Level_Data& level : controller.Levels) {
    for (const game::ItemSpawner& item : level.Items) {
      EXPECT_TRUE(world_.templates().Has(item.Item.name)) << "a level spawns \"" << item.Item.name << "\"";
    }
  }
}

}  // namespace
