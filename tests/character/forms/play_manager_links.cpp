// The aim assist's side of a change of form, for as long as its own source is not in this tree: weak, so
// that its own replaces this wherever both are linked. Delete this file once it is.
#include "combat/aim/aim_lock_controller.h"

[[gnu::weak]] void AimLockController::ChangePlayerStats() {}
