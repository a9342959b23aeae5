#pragma once
// The sign-in panel's day items: "SignInDay" for days 1 to 6 and "SignInFinalDay" for day 7,
// each a button with a SignInItem and every part it shows and hides.

namespace eng {
class World;
}

namespace content::templates {

inline constexpr const char* kSignInDayTemplate = "SignInDay";
inline constexpr const char* kSignInFinalDayTemplate = "SignInFinalDay";

void RegisterSignInItemTemplates(eng::World& world);

}  // namespace content::templates
