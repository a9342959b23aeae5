#pragma once
// The level controller's configuration, edited in the gameplay scene: one Level_Data per level with
// its content, hero spawners, objectives, timing and reward bands.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"

namespace game {

struct ItemSpawner {
  eng::TemplateRef Item;                 // template to spawn, in practice the hero
  eng::Ref<eng::GameObject> SpawnPoint;  // gives position and rotation
};

struct Objectives_Info {
  eng::Ref<eng::GameObject> FinishPoint;  // marks the objective; may be empty
  std::string Instruction;                // shown while the objective is active
};

enum class RewardTypes { Coins = 0, Other = 1 };

struct Reward_Info {
  RewardTypes RewardType = RewardTypes::Coins;
  int RewardAmount = 0;
};

struct Reward_Data {
  int MinTime = 0;  // percent of the level time left, inclusive
  int MaxTime = 0;  // percent, inclusive
  std::vector<Reward_Info> RewardInfo;
};

struct Level_Data {
  eng::Ref<eng::GameObject> LevelObject;  // holds the level's content
  std::vector<ItemSpawner> Items;
  std::vector<Objectives_Info> Objectives;
  bool isTimeBased = false;
  int Minutes = 0;
  int Seconds = 0;
  bool GiveReward = false;
  std::vector<Reward_Data> RewardLevels;
};

}  // namespace game
