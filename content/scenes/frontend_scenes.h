// The front end's scenes: start-up consent and splash, main menu, mode selection with the
// level lists, vehicle selection. Registered in the build settings as indices 0 to 3.
#pragma once

namespace content {

void build_QN_Startup();
void build_QN_MainMenu();
void build_QN_ModeSelection();
void build_QN_VehicleSelection();

// The front end's watched values for the runner; called by each builder.
void register_frontend_watches();

}  // namespace content
