#pragma once

#include <string>

namespace vakora {

// The base of the player's state files: $XDG_STATE_HOME when it is an
// absolute path, else ~/.local/state. Either argument may be null; empty
// when neither gives an absolute path.
std::string StateHome(const char* xdgStateHome, const char* home);

// stateHome/vakora-straatrijk/autosave.straatrijk; empty when stateHome is.
std::string AutosavePath(const std::string& stateHome);

// AutosavePath for this process's user. WriteSavedGame makes the folder.
std::string AutosavePath();

// Moves a damaged saved game out of the way, so that it is neither read
// again nor lost: path becomes path.beschadigd, or path.beschadigd.2 and so
// on when that is taken; nothing is overwritten. Returns the new path;
// throws IoError "Unable to rename <path>" when it cannot be moved.
std::string SetAsideDamaged(const std::string& path);

} // namespace vakora
