/*
 * Runs the registration function of each template family against one world, sounds first. The
 * native-ad and demo families only hand over named builder functions at this point, and their
 * objects are made when a template is used. A new family needs its include and its call here to be
 * registered along with the rest.
 */
#include "content/templates/Templates.h"

#include "content/templates/audio/SoundClips.h"
#include "content/templates/channel/NativeAdTemplates.h"
#include "content/templates/demo/DemoTemplates.h"
#include "content/templates/enemies/DroidTemplates.h"
#include "content/templates/enemies/EnemyTemplates.h"
#include "content/templates/heroes/EagleTemplate.h"
#include "content/templates/heroes/HeroTemplates.h"
#include "content/templates/heroes/PoliceCarTemplate.h"
#include "content/templates/robots/RobotTemplates.h"
#include "content/templates/radar/RadarTemplates.h"
#include "content/templates/signin/SignInItemTemplates.h"
#include "content/templates/weapons/WeaponTemplates.h"

namespace content::templates {

void RegisterTemplates(eng::World& world) {
  RegisterSoundClips(world);
  RegisterWeaponTemplates(world);
  RegisterEnemyTemplates(world);
  RegisterDroidTemplates(world);
  RegisterHeroTemplates(world);
  RegisterEagleTemplates(world);
  RegisterPoliceCarTemplate(world);
  RegisterRobotTemplates(world);
  RegisterRadarTemplates(world);
  RegisterSignInItemTemplates(world);
  RegisterNativeAdTemplates(world);
  RegisterDemoTemplates(world);
}

}  // namespace content::templates
