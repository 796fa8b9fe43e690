#pragma once
// Dresses a drawn diver in a given outfit instead of the worn one, for the previews of the first
// set-up: head and body of one set, no harpoon. The figure shows it from its next pose.
#include "mc/PlayerMC.h"

namespace SetupDiver {
void dress(PlayerMC& figure, int headNo, int bodyNo);
}
