#include "engine/platform/QuietAudioDriver.h"

#include <alsa/asoundlib.h>

namespace rt {

namespace {
// ALSA's error handler takes printf-style arguments; nothing of them is wanted.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void quietAudioDriverMessages() {
    // SDL loads the same shared libasound, so its device search reports here too.
    snd_lib_error_set_handler(&ignoreAlsaError);
}

}  // namespace rt
