#pragma once

namespace brisken {

// "Scene_Splash", the application's first scene, and "Scene_Loading", which skips it.
void RegisterSplashTemplates();

}  // namespace brisken
