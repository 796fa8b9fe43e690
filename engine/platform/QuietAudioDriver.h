#pragma once
// Keeps the audio driver library's own diagnostics off the terminal. On a machine without a
// sound card ALSA writes a screen of configuration errors while SDL looks for a device; the
// sound mixer already says in one line that sounds are silent.
namespace rt {

void quietAudioDriverMessages();

}  // namespace rt
