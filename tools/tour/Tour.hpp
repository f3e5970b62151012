#pragma once

#include "tour/Album.hpp"

// The legs of the tour. Each launches the game anew, and fails if it cannot get somewhere or meets a fault.
namespace tools {

/// From the launch through the intro, every lesson and level and the outro back to the title.
void tourCampaign(Album& album);
/// What a flawless run does not meet: the menu, restarting, getting hurt and the survey.
void tourSetbacks(Album& album);
/// The pages that speak of touches.
void tourTablet(Album& album);
/// The online edition, before a stand-in for the learning platform on this computer.
void tourSignIn(Album& album);
/// The developer bar and the developer panel.
void tourDeveloperTools(Album& album);
/// The level editor, with each of its flyouts and panels.
void tourEditor(Album& album);

inline void tourEverything(Album& album) {
    tourCampaign(album);
    tourSetbacks(album);
    tourTablet(album);
    tourSignIn(album);
    tourDeveloperTools(album);
    tourEditor(album);
}

} // namespace tools
