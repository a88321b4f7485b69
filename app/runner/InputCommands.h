// The runner's input and placement commands: `axis NAME VALUE` sets a virtual axis (NAME may
// hold spaces: "Mouse X"), `key NAME down|up` presses or lets go of a key, `move PATH X Y Z`
// places an object at a world position and `move-to PATH PATH2` at another object's
// position; a placed rigid body's Bullet body follows at once.
#pragma once

namespace runner {

// Idempotent; called before a script is checked.
void register_input_commands();

}  // namespace runner
